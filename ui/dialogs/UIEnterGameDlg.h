#pragma once
// The pre-game dialog between the main menu and play: the mode, the level it plays (Classic 8,
// Zen 1 to 3, Arcade 30), the level's score target and missions, the mode's objective and one
// button per booster the level unlocks. Play loads the level; Home empties the chosen boosters.
#include <optional>
#include <vector>

#include "data/GameMode.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIPopup.h"

class BoosterItem;
class UIMissionRequire;

class UIEnterGameDlg : public UIPopup {
  public:
    using Close = engine::Event<>;
    inline static Close closeEvt;
    // The mode last chosen here; Classic until the first choice.
    inline static GameMode gameMode = GameMode::Classic;
    // The mode of the level this dialog last started; empty once a level starts from the grid.
    inline static std::optional<GameMode> launchedMode;

    engine::Ref<engine::Label> lblStage;
    std::vector<engine::Ref<engine::Image>> gridBooster;
    engine::Ref<UIMissionRequire> missionRequire;
    engine::Ref<engine::Label> lbObjective;
    std::shared_ptr<const engine::Sprite> unactiveBooster;
    std::shared_ptr<const engine::Sprite> boosterBG;
    std::vector<engine::Ref<BoosterItem>> boosterItems;
    int level = 1;
    bool play = false;

    void Show() override;
    void ReShow() override;
    void Shown() override;
    void Hidden() override;

    void SetLevelGameMode(GameMode mode);
    void OnPlay();
    void OnGoHome();
    void ActiveCloseEvt();

    // The boosters the level unlocks, each as a button in the next free slot of `slots`.
    static std::vector<engine::Ref<BoosterItem>> FillBoosterSlots(
        UIPopup& owner, const std::vector<engine::Ref<engine::Image>>& slots, int level,
        const std::shared_ptr<const engine::Sprite>& empty,
        const std::shared_ptr<const engine::Sprite>& filled);
    static std::string ObjectiveText(GameMode mode);
};
