#pragma once
// Base of the game's scripts. The engine calls, as the original engine did: Awake when the
// object first becomes active in the hierarchy (even when this behaviour is disabled),
// OnEnable on each activation, Start once before the first Update, then FixedUpdate, Update
// and LateUpdate each frame while active and enabled, OnDisable, and OnDestroy (only after
// Awake). A callback that throws is logged with the type name and the frame goes on.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider2D;
struct Collision2D;

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool enabledSelf() const override { return enabled_; }
    bool isActiveAndEnabled() const { return enabledState(); }
    bool started() const { return started_; }

    // Routines. Starting one on an inactive object fails with a log line and answers an
    // invalid handle.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Lifecycle and event callbacks; the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(Collision2D& collision) {}
    virtual void OnCollisionStay2D(Collision2D& collision) {}
    virtual void OnCollisionExit2D(Collision2D& collision) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    // Immediate-mode GUI pass (developer tools); called only while a GUI back end is on.
    virtual void OnGUI() {}

  protected:
    Behaviour() = default;
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;

  private:
    friend class World;
    bool destroyingSelf() const;
    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    std::size_t listIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
