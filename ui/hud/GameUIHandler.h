#pragma once
// The in-game HUD of the play scene: clock or lives, best score, score, missions, energy,
// bomb shields, skipped-bottle markers, bottle-effect banners, the pause button and the
// overlays. The level controller calls Reset at every set-up; the result rules drive it
// through the events Reset binds.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "play/GameResultManager.h"
#include "ui/dialogs/UIMode.h"

namespace engine {
class Camera;
class GridLayoutGroup;
class Label;
}  // namespace engine

class UIComboEffect;
class UIFrozenEffect;
class UIHubGameScore;
class UIManualSpriteAnimation;
class UIRequireItem;
class UIShieldBreakEffect;
class UISkipBottle;
class UITweenColor;
class UseUserItemEffect;
class UserItemHandler;
class UserItemMenu;

class GameUIHandler : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> x2Score;
    engine::Ref<UIFrozenEffect> UIFrozenClock;
    engine::Ref<engine::GameObject> bottleFrozenClock;
    engine::Ref<engine::Transform> top;
    engine::Ref<engine::Transform> bot;
    // The clock's normal and boss captions; the HUD's code does not use it.
    UIMode::UITextChooseWhichMode TxtTime;
    engine::Ref<engine::Label> lbTime;
    engine::Ref<engine::Label> lbCombo;
    engine::Ref<engine::Label> lbLive;
    engine::Ref<engine::Label> lbBestScore;
    engine::Ref<UIHubGameScore> uiScore;
    engine::Ref<engine::GridLayoutGroup> requireGrid;
    engine::Ref<engine::GameObject> requireItemPrefab;
    engine::Ref<UIComboEffect> largeCombo;
    float timeForPlay = 10.0f;
    engine::Ref<engine::GameObject> countDown;
    engine::Ref<UseUserItemEffect> useFrozen;
    engine::Ref<UseUserItemEffect> useBone;
    engine::Ref<UseUserItemEffect> useLighting;
    engine::Ref<UseUserItemEffect> useClock;
    engine::Ref<UIShieldBreakEffect> shieldBreak;
    engine::Ref<engine::GameObject> bottleClock_RedEffect;
    engine::Ref<engine::GameObject> bottleClock_BlackEffect;
    engine::Ref<engine::GameObject> effectLightingEffect;
    // The item buttons; the HUD does not call them.
    engine::Ref<UserItemMenu> userItemMenu;
    engine::Ref<engine::Transform> energy;
    std::vector<engine::Ref<engine::GameObject>> energyFill;
    engine::Ref<engine::Label> energyStack;
    engine::Ref<UIManualSpriteAnimation> energyAnim;
    engine::Ref<UITweenColor> flashEffect;
    engine::Ref<UISkipBottle> outCheck;
    std::vector<engine::Ref<UISkipBottle>> outChecks;
    engine::Ref<engine::Camera> uiCam;
    engine::Ref<engine::Label> bombShield;
    std::map<std::string, engine::Ref<UIRequireItem>> requireDict;
    engine::Vector3 startPosTop, startPosBot, hidePosTop, hidePosBot;
    bool startDecreaseEnergy = false;

    void Start() override;

    // Binds the HUD to the level the controller has just set up.
    void Reset();
    // Reset, the score label at "0", and play starts again one second later.
    void ReplayReset();
    void OnPause();
    void UpdateBombShield();
    void ShieldBreak();
    void ShowBottleEffect(const std::string& id);
    void UpdateItemRequire(const std::string& key, int count);
    void ShowComboEffect(int combo, const engine::Vector3& pos);
    void HideUI();
    void ShowUI();
    void Flash();
    void ShowUseItemEffect(UserItemHandler* item, const std::string& id);

    // Handlers of the level's result events.
    void OnGameEnd(bool win, int numLose, float timeWait);
    void UpdateFinishTime(float time);
    void UpdateTime(float timeRun);
    void UpdateLive(int live);
    void UpdateSkipBottle(const engine::Vector3& position);
    void StartGame() {}

    // Scene buttons.
    void OnEnergyClick();
    void UserClose();
    void ButtonClick() {}
    void UpdateEnergyBar(float curEnergy);
    void Test() {}
    // Logs "Hide Panel" every 0.05 s while `percent` counts down by 0.05 to below 0.
    engine::Routine HidePanel(float percent);

    // "m:ss" of the time left, the way the clock label shows it.
    static std::string FormatClock(int remaining);

  private:
    engine::Routine ShowResultLater(float timeWait);
    engine::Routine StartPlayLater();
    engine::Routine BlinkBanner(engine::Ref<engine::GameObject> banner);
    engine::Routine HideBannerLater(engine::Ref<engine::GameObject> banner);
    void MoveBars(const engine::Vector3& fromTop, const engine::Vector3& toTop,
                  const engine::Vector3& fromBot, const engine::Vector3& toBot);
    void BuildMissions(int level);
    void BindResultEvents(GameResultManager& result);
    void ShowLoseCondition(LoseCondition condition);
    void ShowBestScore();
};
