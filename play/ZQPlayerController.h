#pragma once
// The play scene's player controller: moves the finger trail, slices the bottles under the
// finger, counts harmless crashes into combos, and holds slicing back while an ice lock is
// on. Every bottle and animal of a level lives under its `bottleContainner`.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/ManualSingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Routine.h"

class BottleHanlder;
namespace engine {
class Collider2D;
}

class ZQPlayerController : public ManualSingletonMono<ZQPlayerController> {
  public:
    static constexpr float kSliceRadius = 0.25f;
    static constexpr float kComboWindow = 0.4f;
    static constexpr const char* kBottleLayer = "Bottle_0";

    // Bottles found by one move event keyed by their generated id, in the order found; a
    // later bottle with the same id replaces the earlier one in place. Valid for the call.
    using BottleMap = std::vector<std::pair<int, BottleHanlder*>>;

    bool isLockTouch = false;
    bool isDragging = false;
    engine::Ref<engine::GameObject> bottleContainner;
    std::string lockEffect;
    engine::Vector2 lastBottleHit;
    engine::Vector2 moveCache{-10000, -10000};
    engine::Ref<engine::TrailRenderer> trail;
    bool isOnCombo = false;
    engine::Vector2 oldHit;
    int combo = 0;
    bool canCombo = true;
    engine::SwipeDirection curDir = engine::SwipeDirection::None;
    bool hitAnything = false;

    void Start() override;

    virtual void OnFingerDown(engine::Vector3 hitPoint);
    virtual void OnFingerUp();
    virtual void OnDrag() {}
    virtual void OnFingerMoveEnd();
    virtual void OnFingerMoveStart() {}
    virtual void OnFingerMove(engine::Vector3 hitPoint);
    virtual void OnHitScreen(engine::Vector2 hitPoint, const BottleMap& listID);
    void OnHitBottle(BottleHanlder& bottle, engine::Vector2 hitPoint);
    void ProcessBottleByID(engine::Vector2 hitPoint, const std::vector<int>& genIDs);

    // A harmless bottle crashed: opens the combo window when none is open, counts it.
    void AddCombo();
    // Reports the open combo to the score and closes it.
    void UpdateCombo();
    void EndCombo();
    engine::Routine ComboTime();

    // Locks slicing for `time` seconds of game time; a lock in force is kept as it is.
    void LockTouch(const std::string& effect, float time);
    engine::Routine WaitLockTouch(float time);
    void ResetLockTouch();
    void SetLockTouch(bool value) { isLockTouch = value; }
    bool IsLockTouch() const { return isLockTouch; }
    bool CheckDir(engine::SwipeDirection dir) const;
    void UnleashedEnergy() {}

    // The bottles that one move event at `point` slices, in the order found, into `out`;
    // notes the last one found in `lastBottleHit`.
    void FindBottles(engine::Vector2 point, BottleMap& out);

  private:
    void PlayTrailParticles(bool play);
    void LockedMove(engine::Vector3 hitPoint);
    BottleHanlder* BottleOf(engine::GameObject& go);
    // Which bottle component an object carries, remembered per object: a move event asks
    // for the same few bottles many times a second.
    struct KnownObject {
        engine::Ref<engine::GameObject> object;
        engine::Ref<BottleHanlder> bottle;
    };
    std::unordered_map<const engine::GameObject*, KnownObject> known_;
    BottleMap found_;                             // reused by every move event
    std::vector<engine::Collider2D*> colliders_;  // the same
    engine::RoutineHandle comboRoutine;
    engine::RoutineHandle lockRoutine;
};
