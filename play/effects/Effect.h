#pragma once
// The base of every timed effect: a run of `timeEffect` seconds with a hook before, one every
// frame and one after. The run counts unscaled time only while play runs, so a pause holds it
// and the time scale does not stretch it.
#include <functional>
#include <variant>

#include "engine/core/Behaviour.h"
#include "records/EffectID.h"
#include "world/bottles/ObjectBaseHandler.h"

// What a throw hands an effect: nothing, a usefulness, or an effect-pattern id.
using EffectParam = std::variant<std::monostate, eUseful, int>;

class IEffect {
  public:
    virtual ~IEffect() = default;
    virtual float TimeEffect() const = 0;
    virtual float Duration() const = 0;
    virtual void StartEffect(EffectParam param) = 0;
};

class Effect : public engine::Behaviour, public IEffect {
  public:
    float duration = 0;
    bool isRunning = false;
    float timeEffect = 0;
    float Value = 0;
    eUseful useful = eUseful::Useful;
    EffectID effectID = EffectID::None;
    std::function<void()> before, excuting, after;

    EffectID ID() const { return effectID; }
    eUseful UseFull() const { return useful; }
    float TimeEffect() const override { return timeEffect; }
    float Duration() const override { return duration; }
    // The run in progress, or the last one (which then reads as finished).
    const engine::RoutineHandle& Run() const { return run_; }
    // True while a run is in progress (from the throw, before the first counted frame too).
    bool HasRun() const { return run_.IsRunning(); }

    virtual void Init(float Time, float Value);
    void AddListener(std::function<void()> before, std::function<void()> excuting,
                     std::function<void()> after);
    void StartEffect(EffectParam param) override;
    // Stops the run without its `after` hook, and puts back what the run changed.
    virtual void Interup();

  protected:
    virtual engine::Routine ImplementEffect();
    // Puts back what `before` changed when a run ends without `after`; kinds that change
    // shared state (the time scale, an overlay) override it.
    virtual void RestoreOnInterrupt() {}
    // Whether the level controller reports play as running.
    static bool PlayIsRunning();
    // The loop every run counts its time in.
    engine::Routine CountDuration();

  private:
    engine::RoutineHandle run_;
};
