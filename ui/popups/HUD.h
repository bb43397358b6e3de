#pragma once
// The coin-flow popup, the last step of a level: pays the level's coins into the player
// record while coins fly to the coin label, then goes back to the main menu.
#include <chrono>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/UIPopup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class HUDUIItemFlow {
  public:
    HUDUIItemFlow(int c, int g, int s, engine::Vector3 p) : coin(c), gem(g), stamina(s), pos(p) {}
    int coin = 0;
    int gem = 0;
    int stamina = 0;
    // World position the coins fly from.
    engine::Vector3 pos;
};

class HUD : public UIPopup {
  public:
    static constexpr float WAIT_FOR_CLOSE = 0.8f;
    static constexpr float WAIT_FOR_END_ANIM = 1.5f;
    static constexpr float NUM_TWEEN_TIME = 0.5f;
    static constexpr int NUM_TWEEN = 7;

    engine::Ref<engine::Label> coinLb;
    engine::Ref<engine::Label> gemLb;
    engine::Ref<engine::Label> liveLb;
    engine::Ref<engine::Label> timeLb;
    engine::Ref<engine::Image> unlimitedLive;
    engine::Ref<engine::Transform> gemIcon;
    engine::Ref<engine::Transform> coinIcon;
    // Its first child is the template of further coins.
    engine::Ref<engine::Transform> coinSpr;
    engine::Ref<engine::Transform> gemSpr;
    std::vector<engine::Ref<engine::GameObject>> coins;
    std::vector<engine::Ref<engine::GameObject>> gems;
    engine::RoutineHandle coinCoroutine;
    engine::RoutineHandle gemCoroutine;
    engine::Vector3 itemFlowPos;

    void OnEnable() override;
    void OnDisable() override;
    void Show() override;
    void Shown() override;
    void UpdateCoin(int before, int after);
    void UpdateGem(int before, int after);
    void UpdateTimeLb(std::chrono::seconds time);
    void UpdateUnlimitedLb(std::chrono::seconds time);
    void FullTimeLable();
    void UpLifeLb();

    // A coin ready to fly from `container`: an idle one, or a copy of the first.
    static engine::GameObject* ReadyCoin(engine::Transform* container);

  private:
    engine::Routine Close();
    engine::Routine CountUp(engine::Ref<engine::Label> label, int start, int end, int kind);
    void FlyCoin(engine::GameObject& coin, std::function<void()> arrived);
    engine::EventToken coinToken_{};
    bool subscribed_ = false;
};
