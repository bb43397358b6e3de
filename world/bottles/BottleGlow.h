#pragma once
// The glow behind a bottle: its colour and size tell whether the bottle is good to slice, and
// it pulses on real time (so it goes on while the game is paused).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "world/bottles/ObjectBaseHandler.h"

namespace engine {
class SpriteRenderer;
}

class BottleGlow : public engine::Behaviour {
  public:
    engine::Ref<engine::SpriteRenderer> BG;

    // Harmful: red (magenta while scaling) at 1.5; Useful: green at 0.8 (1.5 while scaling).
    void Play(eUseful bottle, bool isScaling);
    // The look of a bottle of that usefulness without scaling; the pulse goes on.
    void Stop(eUseful usefule);

  private:
    void SetLook(eUseful bottle, bool isScaling);
    void TweenColor();
    void FadeTo(float alpha);
    engine::TweenHandle fade_;
};
