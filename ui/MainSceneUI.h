#pragma once
// The main menu's screen: coins and lives with the lives timers, the level grid, the three
// mode buttons that open the pre-game dialog, the settings, lives and gift buttons, and the
// bars that slide out of the way while a dialog is open and back when it closes.
#include <vector>

#include "data/StaminaCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "data/GameMode.h"

class BackgroundContainer;

class MainSceneUI : public engine::Behaviour {
  public:
    engine::Ref<engine::Label> coinLb;
    engine::Ref<engine::Label> liveLb;
    engine::Ref<engine::Label> timeLb;
    engine::Ref<engine::Image> unlimitedLive;
    // The level-button template; its copies go under levelPrfGrid.
    engine::Ref<engine::GameObject> levelPrf;
    engine::Ref<engine::Transform> levelPrfGrid;
    engine::Ref<engine::GameObject> lvlChoose;
    engine::Ref<BackgroundContainer> bg;
    std::vector<engine::Ref<engine::Transform>> topBar;
    std::vector<engine::Ref<engine::Transform>> bottomCenter;
    bool isCompleteTween = true;
    // The bars are slid out; an open while out, or a close while in, does nothing.
    bool barsOut = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OpenTweenUIPartition();
    void CloseTweenUIPartition();

    void OnLevelClick(engine::GameObject& levelButton);
    void OnLevelChooseClick(bool isOn);
    void OnLevelChooseClick();
    void OnPlayClassicClick() { OnPlayGame(GameMode::Classic); }
    void OnPlayZenClick() { OnPlayGame(GameMode::Zen); }
    void OnPlayArcadeClick() { OnPlayGame(GameMode::Arcade); }
    void OnPlayGame(GameMode mode);
    void OpenFB();
    void ActiveUnlimitedLife();
    void OnClickSetting();
    void OnClickMoreLive();
    void OnShowGift();
    void OnSwitchClick() {}

    void UpdateCoin(int before, int after);
    void UpdateTimeLb(StaminaCounter::TimeSpan ts);
    void UpdateUnlimitedLb(StaminaCounter::TimeSpan ts);
    void FullTimeLable();
    void UpLifeLb();

  private:
    void BuildLevelGrid();
    void BindCloseEvents();
    void Slide(float direction);
    engine::EventToken coinToken_ = 0;
    bool coinBound_ = false;
};
