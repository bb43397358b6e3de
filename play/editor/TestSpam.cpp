#include "play/editor/TestSpam.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

void TestSpam::Awake() {
    instance = this;
    _collider = gameObject().GetComponent<engine::Collider2D>();
}

void TestSpam::Start() {
    if (!trail) return;
    trail->SetSortingLayerName("Ingame");
    trail->SetSortingOrder(99);
    engine::Log::Warning(trail->sortingLayerName() + "  " + std::to_string(trail->sortingOrder()));
}

void TestSpam::OnDrag(const engine::DragGesture&) {}

void TestSpam::OnFingerMove(const engine::FingerMotionEvent&) {}

engine::Vector3 TestSpam::GetWorldPos(engine::Vector2 screenPos) {
    return {screenPos.x, screenPos.y, 0};
}

void TestSpam::FingerMove(engine::Vector3) {}

void TestSpam::OnHitScreen(engine::Vector2, const std::map<int, BottleHanlder*>&) {}
