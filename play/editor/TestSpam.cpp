/*
 * Turns gestures into changes of the scene: a drag moves or turns the object it began on, while a
 * finger move carries the trail along and hits the bottles near the finger. The move path runs
 * from screen point to world point, to the colliders around it, to one bottle per generated id,
 * and then to OnHit. The main camera is looked up at each event, and a finger move without one is
 * ignored.
 */
#include "play/editor/TestSpam.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/TransformExtensions.h"
#include "data/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "world/bottles/BottleHanlder.h"

void TestSpam::Awake() {
    instance = this;
    ConfigManager::LoadAllDynamicConfig(nullptr);
    _collider = gameObject().GetComponent<engine::Collider2D>();
}

void TestSpam::Start() {
    if (!trail) return;
    trail->SetSortingLayerName("Ingame");
    trail->SetSortingOrder(99);
    engine::Log::Warning(trail->sortingLayerName() + "  " + std::to_string(trail->sortingOrder()));
}

void TestSpam::OnDrag(const engine::DragGesture& gesture) {
    // An event without a selection still passes while an object is held, so the finger may leave
    // the object during a drag.
    if (!gesture.selection && !curSelection) return;
    if (gesture.fingers.empty()) return;
    const engine::GestureFinger& finger = gesture.fingers.front();
    if (gesture.phase == engine::ContinuousGesturePhase::Started) {
        dragFingerIndex = finger.index;
        curSelection = gesture.selection;
    }
    if (gesture.phase == engine::ContinuousGesturePhase::Updated && curSelection) {
        const engine::Vector3 target = GetWorldPos(finger.position);
        if (curSelection->CompareTag("Dragable")) {
            curSelection->transform().SetPosition(target);
        } else if (curSelection->CompareTag("Rotatable")) {
            if (engine::Transform* parent = curSelection->transform().parent())
                Extensions::TransformExtensions::LookAt2D(*parent, target, {0, 1});
        }
    }
    if (gesture.phase == engine::ContinuousGesturePhase::Ended) curSelection.reset();
}

void TestSpam::OnFingerMove(const engine::FingerMotionEvent& e) {
    if (e.phase != engine::FingerMotionPhase::Updated) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    FingerMove(cam->ScreenToWorldPoint({e.position.x, e.position.y, 0}));
}

engine::Vector3 TestSpam::GetWorldPos(engine::Vector2 screenPos) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {screenPos.x, screenPos.y, 0};
    const engine::Ray ray = cam->ScreenPointToRay({screenPos.x, screenPos.y, 0});
    // A ray parallel to the plane meets it nowhere: keep its origin.
    if (ray.direction.z == 0) return {ray.origin.x, ray.origin.y, 0};
    // Solves origin.z + t * direction.z = 0 to land on the z = 0 plane: from z = -10 with a
    // direction z of 1, t is 10.
    return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

void TestSpam::FingerMove(engine::Vector3 hit) {
    if (trail) {
        engine::Transform& t = trail->transform();
        // Only x and y follow the finger; the trail keeps its own depth.
        t.SetPosition({hit.x, hit.y, t.position().z});
    }
    std::vector<engine::GameObject*> objects;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(
             {hit.x, hit.y}, 0.1f, engine::LayerMask::GetMask({"Bottle_0"}))) {
        engine::GameObject* go = &c->gameObject();
        // An object with several colliders in the circle is listed once, at its first place.
        if (std::find(objects.begin(), objects.end(), go) == objects.end()) objects.push_back(go);
    }
    BottleMap found;
    for (engine::GameObject* go : objects) {
        auto* bottle = go->GetComponent<BottleHanlder>();
        if (!bottle) continue;
        // For ids 4, 7, 4 the last bottle takes the first slot, leaving two entries in the order
        // 4, 7.
        auto it = std::find_if(found.begin(), found.end(),
                               [&](const auto& e) { return e.first == bottle->generateID; });
        if (it != found.end())
            it->second = bottle;
        else
            found.emplace_back(bottle->generateID, bottle);
    }
    OnHitScreen({hit.x, hit.y}, found);
}

void TestSpam::OnHitScreen(engine::Vector2, const BottleMap& listID) {
    // References to the whole list are taken before the first hit, and each is tested just before
    // its own, so one emptied by an earlier hit is skipped.
    std::vector<engine::Ref<BottleHanlder>> bottles;
    for (const auto& [id, bottle] : listID)
        bottles.emplace_back(bottle);
    for (const auto& bottle : bottles)
        if (bottle) bottle->OnHit();
}
