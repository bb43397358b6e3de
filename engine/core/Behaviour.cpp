/*
 * Wraps the lifecycle callbacks in World::SafeCall and passes routine requests to the world's
 * scheduler with this behaviour as their owner. Enabling runs OnEnable and then queues Start if it
 * is still due; destruction stops the routines before OnDestroy runs.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshLifecycle();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return StartRoutine(std::string(), std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
    // Only the object's state counts, so a disabled behaviour on an active object can still start
    // routines. Refusal returns an empty handle.
    if (!gameObject().activeInHierarchy()) {
        Log::Errorf("Routine couldn't be started because the game object '{}' is inactive!",
                    gameObject().name());
        return {};
    }
    return gameObject().world().routines().Start(*this, std::move(routine), std::move(name));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    gameObject().world().routines().Stop(handle);
}

void Behaviour::StopRoutine(std::string_view name) {
    gameObject().world().routines().Stop(*this, name);
}

void Behaviour::StopAllRoutines() {
    gameObject().world().routines().StopAll(*this);
}

bool Behaviour::destroyingSelf() const {
    return gameObject().destroying_;
}

void Behaviour::EngineAwake() {
    World::SafeCall(*this, "Awake", [&] { Awake(); });
}

void Behaviour::EngineEnable() {
    // Taken before the callback, since OnEnable may destroy this behaviour. The flag must be
    // tested before destroyingSelf(), which reads members.
    const auto alive = anchor();
    World::SafeCall(*this, "OnEnable", [&] { OnEnable(); });
    if (!alive->alive || destroyingSelf()) return;
    // Both flags are needed so that switching off and on again does not queue Start twice.
    if (!started_ && !startQueued_) gameObject().world().QueueStart(*this);
}

void Behaviour::EngineDisable() {
    World::SafeCall(*this, "OnDisable", [&] { OnDisable(); });
    // Routines stop with the object's deactivation, not with the behaviour's own switch.
    if (!gameObject().activeInHierarchy() || gameObject().destroying_) StopAllRoutines();
}

void Behaviour::EngineDestroy() {
    StopAllRoutines();
    World::SafeCall(*this, "OnDestroy", [&] { OnDestroy(); });
}

}  // namespace engine
