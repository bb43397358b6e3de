#pragma once
// The scene's popup registry: shows and hides its dialogs by key over one dark background,
// remembers the current popup and a history of hidden ones for going back, and arms the
// background tap. The last manager created in a scene wins.
#include <any>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/UIPopup.h"

class UITweenColor;

class UIPopupManager : public engine::Behaviour {
  public:
    inline static engine::Ref<UIPopupManager> instance;
    // The dark background's colour tween; its object carries the UIHidePopup.
    inline static engine::Ref<UITweenColor> blbg;

    // Every popup a manager Hide finished hiding, oldest first.
    std::vector<engine::Ref<UIPopup>> recentUsePopup;
    engine::Ref<UIPopup> curPopup;
    std::map<UIPopupName, engine::Ref<UIPopup>> allPopup;

    void Awake() override;

    static engine::Ref<UIPopupManager> Instance() { return instance; }
    UITweenColor* BlackBg();

    // Logs "show UI: <key>"; without a manager nothing more happens. With hideCurPopup the
    // current popup is hidden first (without the background).
    static void Show(UIPopupName name, std::any param, bool hideCurPopup, bool hideBlbg);
    // `callback` runs when the hide has finished; hideBlbg fades the background out.
    static void Hide(UIPopupName name, std::function<void()> callback, bool hideBlbg);
    // Hides `name` and shows the last popup of the history again.
    static void Back(UIPopupName name, std::function<void()> callback);
    // Hides every active popup and fades the background out.
    static void HideAll(std::function<void()> finish);
    static void SetCurrentPopup(UIPopupName name);
    static UIPopup* GetCurrentPopup();
    UIPopup* GetPopup(UIPopupName name) const;

  private:
    void LoadPopup(UIPopupName name, std::any param);
    void FadeOutBackground();
    void ArmBackgroundTap(UIPopupName name);
    // Bumped by every load, so a hide finishing late does not clear a newer current popup.
    int loadSerial_ = 0;
    // Inside a popup's own Show: a nested Show waits until the outer one has finished.
    int showDepth_ = 0;
    bool fadingOut_ = false;
    struct PendingShow {
        UIPopupName name;
        std::any param;
        bool hideCurPopup;
    };
    std::vector<PendingShow> pending_;
    void RunPendingShows();
};
