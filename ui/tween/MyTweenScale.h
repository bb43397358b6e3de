#pragma once
// Tweens the uniform local scale of its object on scaled time.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"

class MyTweenScale : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;
    float from = 0.0f;
    float to = 1.0f;
    float duration = 0.3f;
    bool isPingPong = false;
    engine::Ease ease = engine::Ease::Linear;
    int numLoop = 1;
    bool playOnAwake = false;

    void Start() override;
    void Play(Callback callback);
    // Calls back `delayAtCallback` + `duration` seconds after the start, loops or not.
    void Play(float delayAtCallback, Callback callback);
    void Stop();
    engine::Routine PlayWithDelayCallback(float delay, Callback callback);

  private:
    void StartTween(bool withEase, Callback onDone);
};
