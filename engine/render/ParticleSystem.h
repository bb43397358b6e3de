#pragma once
// Particles, simulated in the animation phase (scaled time unless main.useUnscaledTime).
// Life of a system: Play starts emitting (from time 0 when stopped, from where it was when
// paused). It emits for main.duration seconds (each loop again when main.loop), then stops
// emitting; it is playing until its last particle has died, so a system that does not loop
// stops by itself after about duration + start lifetime, and then runs main.stopAction.
// Stop(StopEmitting) lets the living particles finish; StopEmittingAndClear ends at once.
// Emit(n) adds n particles now, on a stopped system too (which then plays them out without
// emitting). Simulate(t, withChildren, restart) fast-forwards by t and leaves the system
// paused; Play resumes it. `withChildren` reaches the systems on the object's descendants.
// Activation plays the system when main.playOnAwake; deactivation clears and stops it.
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

ENGINE_ENUM(ParticleSystemStopBehavior, int, StopEmittingAndClear = 0, StopEmitting)
ENGINE_ENUM(ParticleSystemStopAction, int, None = 0, Disable, Destroy)

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0;
    float remainingLifetime = 0;
    float size = 1;
    Color color = Color::white();
};

class ParticleSystem final : public Component {
  public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        bool playOnAwake = true;
        int maxParticles = 1000;
        bool useUnscaledTime = false;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };

    ParticleSystem();

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    // 0: drawn from the clock when the system first plays.
    unsigned randomSeed = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    // Seconds into the current loop.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // One step by `delta` seconds (the animation service calls it).
    void Step(float delta);

  protected:
    void EngineEnable() override;
    void EngineDisable() override;

  private:
    template <typename F>
    void ForSystems(bool withChildren, F&& f);
    void Advance(float delta);
    void Spawn(int count);
    void Register();
    void Finished();

    MainModule main_;
    EmissionModule emission_;
    std::vector<Particle> particles_;
    std::mt19937 rng_;
    bool seeded_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0;       // in the current loop, delay included
    float emitCarry_ = 0;  // fractional particles owed by the rate
    std::size_t nextBurst_ = 0;
};

}  // namespace engine
