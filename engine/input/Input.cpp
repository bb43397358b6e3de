/*
 * Forwards each query to the current world's InputSystem and answers false, zero or a default
 * value when there is no world, so callers need no check of their own.
 */
#include "engine/input/Input.h"

namespace engine {
namespace {
// Looked up afresh on every call rather than cached, so a change of world takes effect at once and
// no old pointer is kept.
const InputSystem* Live() {
    return World::HasCurrent() ? &InputSystem::Current() : nullptr;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return Live() && Live()->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Live() && Live()->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return Live() && Live()->GetKeyUp(key);
}
bool Input::anyKey() {
    return Live() && Live()->anyKey();
}
bool Input::anyKeyDown() {
    return Live() && Live()->anyKeyDown();
}
bool Input::GetMouseButton(int button) {
    return Live() && Live()->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return Live() && Live()->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return Live() && Live()->GetMouseButtonUp(button);
}
Vector3 Input::mousePosition() {
    return Live() ? Live()->mousePosition() : Vector3{};
}
// Zero without a world means a loop over the touches does not run.
int Input::touchCount() {
    return Live() ? Live()->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
    return Live() ? Live()->GetTouch(index) : Touch{};
}

}  // namespace engine
