#pragma once
// A jelly wobble: a few shrinking punches of the scale, one axis against the other.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

ENGINE_ENUM(JellyDir, int, horizontal = 0, vertical = 1)

class JellyEffect : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;
    bool startOnAwake = false;
    float vibrate = 0.5f;
    // Punches left; each run uses them up.
    int effectCount = 0;
    JellyDir dir = JellyDir::horizontal;
    float delayStart = 0;
    engine::Vector3 punchX{0.5f, 0, 0};
    engine::Vector3 punchY{0, 0.5f, 0};

    void OnEnable() override;
    void PlayJellyEffect(Callback callback);
    void PlayJellyEffect(engine::Transform& target, JellyDir axis, int count, Callback callback);
    engine::Routine StartEffect();

  private:
    // One punch of `target`; `count` is the punches left.
    void Step(engine::Ref<engine::Transform> target, JellyDir axis, int* count, Callback callback);
    int targetCount_ = 0;
};
