#pragma once
// The five plain kinds of timed effect: thrown dogs, scaled cat bottles, the frozen clock,
// a lightning strike and a change of game speed. Each sets its id when made and installs its
// hooks when it first becomes active.
#include "engine/tween/Ease.h"
#include "play/effects/Effect.h"

// Dogs dropped when its timer runs out (a throw while it runs restarts the timer).
class ThrowDogEffect : public Effect {
  public:
    ThrowDogEffect();
    ThrowDogEffect(int amount, float timeThrow);
    int exist = 0;
    void Awake() override;

  private:
    void InstallHooks();
};

// Cat bottles grow (Useful) or shrink (Harmful) for the run.
class ScalingEffect : public Effect {
  public:
    ScalingEffect();
    ScalingEffect(float Factor, float timeEffect);
    float DurationScaling = 1;
    engine::Ease In = engine::Ease::OutElastic;
    engine::Ease Out = engine::Ease::OutBounce;
    void Awake() override;
    void StartEffect(EffectParam param) override;
    // The size cat bottles take while the effect lasts.
    float ScaledSize() const;

  protected:
    void RestoreOnInterrupt() override;

  private:
    void InstallHooks();
    void ScaleCats(float size, float seconds, engine::Ease ease, bool glowOn);
};

// The level clock stands still and time runs at `Value`.
class FrozenEffect : public Effect {
  public:
    FrozenEffect();
    FrozenEffect(float scale, float Time);
    void Awake() override;
    void StartEffect(EffectParam param) override;
    // Real time the current freeze started.
    float timeFrozenStart = 0;

  protected:
    void RestoreOnInterrupt() override;

  private:
    void InstallHooks();
    void EndFreeze();
    bool freezing_ = false;
};

// One strike at the start of a short run.
class LighttingEffect : public Effect {
  public:
    LighttingEffect();
    inline static int Count = 0;
    void Awake() override;
    void StartEffect(EffectParam param) override;

  private:
    void Strike();
};

// The game runs at `Value` speed; the level clock is unaffected.
class BuffSpeedEffect : public Effect {
  public:
    BuffSpeedEffect();
    void Awake() override;
    void StartEffect(EffectParam param) override;

  protected:
    void RestoreOnInterrupt() override;

  private:
    void EndSpeed();
};
