#pragma once
// Frame-by-frame animation of a sprite renderer, looping or back and forth, on scaled time.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"

class ManualSpriteAnimation : public engine::Behaviour {
  public:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    float timeEachFrame = 0.1f;
    bool isPingPong = false;
    bool playOnAwake = false;
    // A looping animation stops after one pass and clears the sprite.
    bool disableWhenComplete = false;
    engine::Ref<engine::SpriteRenderer> sprRenderer;
    int currentFrame = 0;
    int maxFrame = -1;
    bool isRewind = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Starts again from the current frame.
    void Play();
    void Stop();
    engine::Routine Animating();

  private:
    // Moves to the next frame; false when a single pass is over.
    bool NextFrame();
    engine::RoutineHandle routine_;
};
