/*
 * Holds the default fade, which the Play forms use in full, in part or not at all.
 */
#pragma once
// Fades the alpha of its object's sprite renderer on scaled time.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

class MyTweenAlpha : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;
    // Start replaces this with the renderer on the same object.
    engine::Ref<engine::SpriteRenderer> rdr;
    float from = 1.0f;
    float to = 0.0f;
    float duration = 1.0f;
    bool pingPong = false;
    // With pingPong each loop turns back, so 2 loops end at `from`.
    int loop = 1;
    bool playOnAwake = false;

    void Start() override;
    void Play(bool hideWhenFinish);
    void Play(Callback onFinish);
    // Uses these values for one run and leaves the fields as they are.
    void Play(float fromAlpha, float toAlpha, float time, int loops, bool yoyo);
    void Play(float fromAlpha, float toAlpha);
    void Stop();

  private:
    void Run(float a, float b, float time, int loops, bool yoyo, Callback done);
};
