/*
 * Moves particles on the CPU and keeps the playing, paused and emitting flags that decide what a
 * step does. Play, Emit and Simulate set those flags and register the system with the animation
 * service. Step passes its time slice to Advance, which ages and moves the particles, spawns new
 * ones and calls Finished once emission is over and the list is empty. Spawn draws from the random
 * generator, so Play and Emit seed it first.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/AnimationService.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr float kSimulateStep = 1.0f / 30.0f;
}

ParticleSystem::ParticleSystem() = default;

template <typename F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
    if (!withChildren) return f(*this);
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::Register() {
    if (gameObject().activeInHierarchy())
        gameObject().world().Service<AnimationService>().Add(*this);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& p) {
        if (!p.seeded_) {
            // The instance id is mixed in so that systems started in the same millisecond get
            // different sequences.
            p.rng_.seed(p.randomSeed ? p.randomSeed
                                     : static_cast<unsigned>(Time::TickMilliseconds()) ^
                                           static_cast<unsigned>(p.GetInstanceID() * 2654435761u));
            p.seeded_ = true;
        }
        // Only a stopped system rewinds. A resumed one keeps its clock and burst index, or its
        // bursts would fire again.
        if (!p.playing_ && !p.paused_) {
            p.time_ = 0;
            p.emitCarry_ = 0;
            p.nextBurst_ = 0;
        }
        p.playing_ = true;
        p.paused_ = false;
        p.emitting_ = true;
        p.Register();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& p) {
        p.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            p.particles_.clear();
            p.playing_ = false;
            p.paused_ = false;
        } else if (p.paused_ || p.particles_.empty()) {
            p.playing_ = p.paused_ = false;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    if (!seeded_) {
        rng_.seed(randomSeed ? randomSeed : static_cast<unsigned>(Time::TickMilliseconds()));
        seeded_ = true;
    }
    Spawn(count);
    // Marking a stopped system as playing lets Advance age the new particles, while emitting_
    // stays off so no others follow.
    if (!playing_) {
        playing_ = true;
        emitting_ = false;
    }
    Register();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForSystems(withChildren, [t, restart](ParticleSystem& p) {
        // Dropping both flags makes the Play below rewind the clock.
        if (restart) {
            p.particles_.clear();
            p.playing_ = p.paused_ = false;
        }
        p.Play(false);
        // A t of 0.05 runs as one step of 0.033 and one of 0.017; a negative t runs none.
        for (float left = std::max(0.0f, t); left > 0; left -= kSimulateStep)
            p.Advance(std::min(left, kSimulateStep));
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Spawn(int count) {
    std::uniform_real_distribution<float> angle(0.0f, 2.0f * Mathf::PI);
    const Vector3 origin = transform().position();
    // Particles beyond maxParticles are dropped, not owed to a later step.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main_.maxParticles; ++i) {
        const float a = angle(rng_);
        Particle p;
        p.position = origin;
        p.velocity = Vector3{std::cos(a), std::sin(a), 0} * main_.startSpeed;
        p.startLifetime = p.remainingLifetime = main_.startLifetime;
        p.size = main_.startSize;
        p.color = main_.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Advance(float delta) {
    if (!playing_ || paused_ || delta <= 0) return;
    for (auto& p : particles_) {
        p.remainingLifetime -= delta;
        p.velocity.y -= 9.81f * main_.gravityModifier * delta;
        p.position += p.velocity * delta;
    }
    // The dead go before spawning, so their places count as free in this same step.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (emitting_) {
        const float before = time_;
        time_ += delta;
        const float start = main_.startDelay;
        const float end = start + main_.duration;
        // Only the part of the step inside the emission window earns particles: with a delay of
        // 0.5, a step from 0.48 to 0.52 counts 0.02 seconds.
        const float from = std::max(before, start);
        const float to = std::min(time_, end);
        if (emission_.enabled && to > from) {
            emitCarry_ += emission_.rateOverTime * (to - from);
            const int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Spawn(n);
            // Stops at the first burst not yet due, so bursts must be listed by ascending time.
            for (; nextBurst_ < emission_.bursts.size() &&
                   start + emission_.bursts[nextBurst_].time <= to;
                 ++nextBurst_)
                Spawn(emission_.bursts[nextBurst_].count);
        }
        if (time_ >= end) {
            if (main_.loop) {
                // Wraps to the end of the delay, which is thus waited out once: delay 1, duration
                // 5 and time 6.2 give 1.2. The lower bound avoids a zero divisor.
                time_ = start + std::fmod(time_ - start, std::max(main_.duration, 1e-3f));
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) Finished();
}

void ParticleSystem::Finished() {
    playing_ = false;
    paused_ = false;
    switch (main_.stopAction) {
        case ParticleSystemStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            gameObject().world().Destroy(gameObject());
            break;
        case ParticleSystemStopAction::None:
            break;
    }
}

void ParticleSystem::Step(float delta) {
    Advance(delta);
}

void ParticleSystem::EngineEnable() {
    if (main_.playOnAwake) Play(false);
}

// With both flags down, the next Play starts from time 0.
void ParticleSystem::EngineDisable() {
    particles_.clear();
    playing_ = paused_ = emitting_ = false;
}

}  // namespace engine
