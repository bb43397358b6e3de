/*
 * Moves an object with the mouse by two routes that write the same transform: Update polls the
 * first button and puts the object under the pointer, while the collider callbacks record a grab
 * offset and add it back. Both turn pixels into world points through the main camera and leave the
 * object where it is when there is none.
 */
#include "app/MouseDrag.h"

#include "engine/physics/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace {
engine::Vector3 MouseAt(float depth) {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y, depth};
}
}  // namespace

void MouseDrag::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        isDown = true;
        engine::Log::Info("Down");
    }
    const engine::Camera* cam = engine::Camera::main();
    if (isDown && cam) transform().SetPosition(cam->ScreenToWorldPoint(MouseAt(0)));
    // Cleared after the move, so the object still follows on the release frame.
    if (engine::Input::GetMouseButtonUp(0)) isDown = false;
}

void MouseDrag::OnMouseDown() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    screenPoint = cam->WorldToScreenPoint(transform().position());
    // Measured at the object's own screen depth, so the first drag step does not make the object
    // jump to the pointer.
    offset = transform().position() - cam->ScreenToWorldPoint(MouseAt(screenPoint.z));
}

void MouseDrag::OnMouseDrag() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    transform().SetPosition(cam->ScreenToWorldPoint(MouseAt(screenPoint.z)) + offset);
}

void DraggableObject::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (const engine::Camera* cam = engine::Camera::main())
        static_cast<void>(cam->ScreenToWorldPoint(MouseAt(0)));
}

void MouseDrag::CrashBottleOnContact(engine::Collider2D& other) {
    if (crashBottleOf) crashBottleOf(other.gameObject());
}
