#pragma once
// A frame-by-frame sprite animation on a UI image, looping or back and forth.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

class UIManualSpriteAnimation : public engine::Behaviour {
  public:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    float timeEachFrame = 0.1f;
    bool isPingPong = false;
    bool playOnAwake = false;
    bool disableWhenComplete = false;
    engine::Ref<engine::Image> sprRenderer;
    int currentFrame = 0;
    int maxFrame = 0;
    bool isRewind = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Play();
    void Stop();
    engine::Routine Animating();

  private:
    // Shows the current frame and moves on; false when the run ends.
    bool StepFrame();
};
