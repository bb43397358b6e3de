#pragma once
// The scene's popup registry: shows and hides its dialogs by key and remembers the current
// one. The last manager created in a scene wins.
#include <any>
#include <functional>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/UIPopup.h"

class UIPopupManager : public engine::Behaviour {
  public:
    inline static engine::Ref<UIPopupManager> instance;

    void Awake() override;

    static engine::Ref<UIPopupManager> Instance() { return instance; }
    // Logs "show UI: <key>"; without a manager nothing more happens.
    static void Show(UIPopupName name, std::any param, bool hideCurPopup, bool hideBlbg);
    static void Hide(UIPopupName name, std::function<void()> callback, bool hideBlbg);
    // Hides every active popup.
    static void HideAll(std::function<void()> finish);
    UIPopup* GetPopup(UIPopupName name) const;
    static UIPopup* GetCurrentPopup();

  private:
    void LoadPopup(UIPopupName name, std::any param);
    std::map<UIPopupName, engine::Ref<UIPopup>> allPopup;
    engine::Ref<UIPopup> curPopup;
};
