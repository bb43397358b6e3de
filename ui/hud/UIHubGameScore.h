#pragma once
// The score label of the HUD: walks one point per 0.2 s toward the score the score manager
// reports, punching its icon at every step.
#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/JobScheduler.h"

namespace engine {
class Label;
class Image;
}  // namespace engine

class UIHubGameScore : public engine::Behaviour {
  public:
    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Transform> scoreImg;
    engine::Ref<engine::Image> checkImg;
    // Made with the widget; nothing is scheduled on it.
    GFramework::JobScheduler scheduler;
    float score = 0;
    int passScore = 2147483647;
    float uiCurScore = -1;

    float Score() const { return score; }
    // Subscribes to score changes (once for the widget's life) and starts the stepping.
    void Init();
    void SetScore(float value);
    void ChangeScoreEvent(int newScore);
    void UpdateScoreCheck(int value);
    void PlayScoreTween();
    // Where a flying icon of `type` would land: the widget keeps none, so always the origin.
    engine::Vector3 GetTargetPos(const std::string& type) const { return {}; }
    // Builds the stepping routine without starting it; answers true.
    bool OnUpdateProfileInteval(const std::any& param);
    void OnDestroy() override;

  private:
    engine::Routine Stepping();
    bool subscribed_ = false;
};
