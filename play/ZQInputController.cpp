/*
 * Listens to finger gestures while enabled, turns screen positions into rays and hands the points
 * they hit to the player controllers. A finger going down can enter its controller in
 * mapFingerToPlayers; motion and lift find it through ControllerFor, and the lift removes the
 * entry. The down ray tests the touch layer, while moves test only this object's own collider,
 * which Awake must have found.
 */
#include "play/ZQInputController.h"

#include <limits>

#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "play/ZQPlayerController.h"

namespace {
engine::Ray RayAt(engine::Vector2 screen) {
    const engine::Camera* cam = engine::Camera::main();
    // Both callers test for a main camera first, so the empty ray is only a fallback.
    if (!cam) return engine::Ray{};
    return cam->ScreenPointToRay({screen.x, screen.y, 0});
}
}  // namespace

void ZQInputController::Awake() {
    _collider = engine::Ref<engine::Collider>(gameObject().GetComponent<engine::Collider>());
}

void ZQInputController::OnEnable() {
    auto& g = engine::InputSystem::Current().gestures();
    downToken =
        g.fingerDown.Add(*this, [this](const engine::FingerDownEvent& e) { OnFingerDown(e); });
    upToken = g.fingerUp.Add(*this, [this](const engine::FingerUpEvent& e) { OnFingerUp(e); });
    motionToken = g.fingerMotion.Add(
        *this, [this](const engine::FingerMotionEvent& e) { OnFingerMotion(e); });
    doubleTapToken =
        g.doubleTap.Add(*this, [this](const engine::TapGesture& e) { OnDoubleTap(e); });
}

void ZQInputController::OnDisable() {
    // Each token goes back to the event that issued it. Without this a disabled object would still
    // receive fingers, and enabling it again would add a second set of handlers.
    auto& g = engine::InputSystem::Current().gestures();
    g.fingerDown.Remove(downToken);
    g.fingerUp.Remove(upToken);
    g.fingerMotion.Remove(motionToken);
    g.doubleTap.Remove(doubleTapToken);
}

void ZQInputController::OnFingerDown(const engine::FingerDownEvent& e) {
    if (playerControllers.empty() || !engine::Camera::main()) return;
    const auto hits =
        engine::Physics::RaycastAll(RayAt(e.position), engine::Physics::Infinity, 1 << kTouchLayer);
    for (const engine::RaycastHit& hit : hits) {
        const engine::GameObject* hitObject = hit.gameObject();
        // A single controller takes the touch whichever object was hit. The finger is not entered
        // in the map, since ControllerFor falls back to the first controller anyway.
        if (playerControllers.size() == 1) {
            if (ZQPlayerController* only = playerControllers.front().get())
                only->OnFingerDown(hit.point);
            continue;
        }
        for (const auto& ref : playerControllers) {
            ZQPlayerController* pc = ref.get();
            // With several controllers, the finger belongs to the one whose own object was hit,
            // unless that one is already dragging.
            if (!pc || &pc->gameObject() != hitObject || pc->isDragging) continue;
            pc->OnFingerDown(hit.point);
            mapFingerToPlayers[e.fingerIndex] = ref;
        }
    }
}

ZQPlayerController* ZQInputController::ControllerFor(int finger) const {
    if (const auto it = mapFingerToPlayers.find(finger); it != mapFingerToPlayers.end())
        if (ZQPlayerController* pc = it->second.get()) return pc;
    return playerControllers.empty() ? nullptr : playerControllers.front().get();
}

void ZQInputController::OnFingerUp(const engine::FingerUpEvent& e) {
    if (ZQPlayerController* pc = ControllerFor(e.fingerIndex)) pc->OnFingerUp();
    // Finger indices are used again, so an entry left behind would send a later touch to the old
    // controller.
    mapFingerToPlayers.erase(e.fingerIndex);
}

void ZQInputController::OnFingerMotion(const engine::FingerMotionEvent& e) {
    ZQPlayerController* pc = ControllerFor(e.fingerIndex);
    if (!pc) return;
    if (e.phase == engine::FingerMotionPhase::Updated) {
        const engine::Collider* surface = _collider.get();
        if (!surface || !engine::Camera::main()) return;
        engine::RaycastHit hit;
        // A ray that misses the surface sends no move.
        if (surface->Raycast(RayAt(e.position), hit, std::numeric_limits<float>::max()))
            pc->OnFingerMove(hit.point);
    } else if (e.phase == engine::FingerMotionPhase::Ended) {
        pc->OnFingerMoveEnd();
    }
}
