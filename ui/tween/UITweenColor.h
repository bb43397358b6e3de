#pragma once
// Tweens the colour of the object's UI image (and of further images) on unscaled time, so a
// dialog's background fades while the game is paused.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class UITweenColor : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;
    engine::Ref<engine::Image> mainImg;
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();
    engine::Color oriColor = engine::Color::white();
    bool pingPong = false;
    bool playOnAwake = false;
    bool excluseMainImg = false;
    bool returnToOriginalColor = true;
    int loop = 1;
    float duration = 0.3f;
    std::vector<engine::Ref<engine::Image>> childs;

    void Awake() override;
    void Start() override;
    // From `from` to `to`; `cb` runs when the main image's tween completes.
    void Play(Callback cb);
    // Back from `to` to `from`.
    void Revert(Callback cb);
    void Play(const engine::Color& fromColor, const engine::Color& toColor, float time, int loops,
              bool yoyo);
    void Play(const engine::Color& fromColor, const engine::Color& toColor);
    // Ends the tweens and turns every image white.
    void Stop();

  private:
    engine::Image* MainImage();
    void Run(const engine::Color& a, const engine::Color& b, float time, int loops, bool yoyo,
             Callback cb, bool withCompletion);
};
