/*
 * Turns queued pointer, key and mouse button events into per-frame state for polling, and into
 * gesture and OnMouse callbacks. The Inject calls only append to queue_; OnInput then clears the
 * previous frame's edges, handles the batch in arrival order and reports dragging last. A pressed
 * pointer gets a finger number, which ties together its entry in pointers_, its touch and what the
 * gesture recognizer is told. Finger 0 also drives the mouse position, button 0 and the object
 * picked at the press, which later receives the drag and release calls.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Consecutive touches within this time and distance count as one run of taps.
constexpr double kTapRunInterval = 0.3;
constexpr float kTapRunDistance = 50;
}  // namespace

InputSystem::InputSystem(World& world) : world_(world), gestures_(new GestureRecognizer(*this)) {}

InputSystem& InputSystem::Current() {
    return World::Current().Service<InputSystem>();
}

void InputSystem::InjectPointerDown(Vector2 screen, int pointerId) {
    queue_.push_back({Kind::Down, pointerId, screen});
}
void InputSystem::InjectPointerMove(Vector2 screen, int pointerId) {
    queue_.push_back({Kind::Move, pointerId, screen});
}
void InputSystem::InjectPointerUp(Vector2 screen, int pointerId) {
    queue_.push_back({Kind::Up, pointerId, screen});
}
void InputSystem::InjectKeyDown(KeyCode key) {
    queue_.push_back({Kind::KeyDown, 0, {}, key});
}
void InputSystem::InjectKeyUp(KeyCode key) {
    queue_.push_back({Kind::KeyUp, 0, {}, key});
}

void InputSystem::InjectMouseButton(int button, bool down) {
    if (button < 1 || button > 2) return;  // button 0 is a pointer
    queue_.push_back({down ? Kind::ButtonDown : Kind::ButtonUp, button, {}});
}

// Ids start at 1, so a device finger cannot collide with kMousePointer. They are not reused: if
// device finger 7 gets id 1 and is released, its next contact gets id 2.
int InputSystem::PointerForDeviceFinger(std::int64_t deviceFinger) {
    auto [it, inserted] = deviceFingers_.try_emplace(deviceFinger, 0);
    if (inserted) it->second = nextDevicePointer_++;
    return it->second;
}

void InputSystem::ReleaseDeviceFinger(std::int64_t deviceFinger) {
    deviceFingers_.erase(deviceFinger);
}

bool InputSystem::GetMouseButton(int button) const {
    return button >= 0 && button < 3 && buttons_[static_cast<std::size_t>(button)];
}
bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && buttonDowns_[static_cast<std::size_t>(button)];
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 3 && buttonUps_[static_cast<std::size_t>(button)];
}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return {};
    return touches_[static_cast<std::size_t>(index)];
}

void InputSystem::OnInput() {
    BeginFrame();
    std::vector<RawEvent> batch;
    // Swapping leaves queue_ empty before any handler runs, so an event injected from a callback
    // waits for the next frame instead of growing the vector being iterated.
    batch.swap(queue_);
    const double now = Time::unscaledTimeAsDouble();
    for (const RawEvent& e : batch)
        Handle(e, now);
    MouseDragFrame();
}

void InputSystem::BeginFrame() {
    downs_.clear();
    ups_.clear();
    buttonDowns_.fill(false);
    buttonUps_.fill(false);
    // A finished touch stays readable for the one frame in which it ended and is dropped here. The
    // survivors become Stationary until a move in this frame says otherwise.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
}

void InputSystem::Handle(const RawEvent& e, double now) {
    switch (e.kind) {
        case Kind::Down:
            PointerDown(e.pointer, e.position, now);
            break;
        case Kind::Move:
            PointerMove(e.pointer, e.position);
            break;
        case Kind::Up:
            PointerUp(e.pointer, e.position, now);
            break;
        case Kind::KeyDown:
            // Only a real change of held_ makes an edge, so a repeated down is not reported again.
            // A press and release in one batch leaves the key in both downs_ and ups_ but not in
            // held_.
            if (held_.insert(e.key).second) downs_.insert(e.key);
            break;
        case Kind::KeyUp:
            if (held_.erase(e.key) > 0) ups_.insert(e.key);
            break;
        case Kind::ButtonDown:
        case Kind::ButtonUp: {
            // For button events the pointer field carries the button number. InjectMouseButton
            // lets only 1 and 2 through, which keeps this index inside the three-element arrays.
            const auto b = static_cast<std::size_t>(e.pointer);
            const bool down = e.kind == Kind::ButtonDown;
            if (buttons_[b] != down) (down ? buttonDowns_ : buttonUps_)[b] = true;
            buttons_[b] = down;
            break;
        }
    }
}

void InputSystem::PointerDown(int pointer, Vector2 position, double now) {
    if (pointers_.count(pointer)) {
        PointerMove(pointer, position);  // a repeated down is a move
        return;
    }
    // Takes the lowest free finger number. With fingers 0 and 1 down, lifting 0 makes the next
    // press finger 0 again, and so the mouse.
    int finger = 0;
    while (std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const auto& p) { return p.second.finger == finger; }))
        ++finger;
    // The refused pointer is not stored in pointers_, so its later up finds nothing and is
    // ignored.
    if (finger >= GestureRecognizer::kMaxFingers) return;  // more fingers than any hand has
    pointers_[pointer] = {finger, position};
    touches_.push_back({finger, position, {}, TouchPhase::Began, TapCount(position, now)});
    // The mouse state is set before the gesture and OnMouseDown calls below, so code they run
    // already sees button 0 down at the new position.
    if (finger == 0) {
        mousePosition_ = position;
        buttons_[0] = true;
        buttonDowns_[0] = true;
    }
    gestures_->FingerDown(finger, position, now);
    if (finger == 0) MousePressed(position);
}

void InputSystem::PointerMove(int pointer, Vector2 position) {
    const auto it = pointers_.find(pointer);
    if (it == pointers_.end()) {
        if (pointer == kMousePointer && !buttons_[0]) mousePosition_ = position;  // hovering
        return;
    }
    const int finger = it->second.finger;
    if (Touch* t = TouchOf(finger)) {
        // Deltas add up over the moves of one frame: from x 10 to 14 and then 20 gives a delta of
        // 10, not 6.
        t->deltaPosition += position - t->position;
        t->position = position;
        // Began outlasts a move in the same frame, otherwise a reader polling once a frame would
        // miss the start of the touch.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
    it->second.position = position;
    if (finger == 0) mousePosition_ = position;
    gestures_->FingerMove(finger, position);
}

void InputSystem::PointerUp(int pointer, Vector2 position, double now) {
    const auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    // A release at a new place is first played as a move, so the touch's delta and the gesture
    // recognizer include the last stretch.
    if (it->second.position != position) PointerMove(pointer, position);
    const int finger = it->second.finger;
    pointers_.erase(it);
    if (Touch* t = TouchOf(finger)) t->phase = TouchPhase::Ended;
    gestures_->FingerUp(finger, position, now);
    if (finger == 0) {
        mousePosition_ = position;
        buttons_[0] = false;
        buttonUps_[0] = true;
        MouseReleased();
    }
}

Touch* InputSystem::TouchOf(int finger) {
    // One finger number can have two entries in a frame, when it ended and was pressed again.
    // Searching from the back and skipping Ended finds the live one.
    for (auto it = touches_.rbegin(); it != touches_.rend(); ++it)
        if (it->fingerId == finger && it->phase != TouchPhase::Ended) return &*it;
    return nullptr;
}

// Each press is compared with the one before it, not with the first of the run. Presses at one
// spot at 0.0, 0.25 and 0.6 seconds count 1, 2 and 1, because the last gap of 0.35 exceeds the
// interval.
int InputSystem::TapCount(Vector2 position, double now) {
    const bool chained = lastTapTime_ >= 0 && now - lastTapTime_ <= kTapRunInterval &&
                         Vector2::Distance(position, lastTapPosition_) <= kTapRunDistance;
    tapRun_ = chained ? tapRun_ + 1 : 1;
    lastTapTime_ = now;
    lastTapPosition_ = position;
    return tapRun_;
}

GameObject* InputSystem::Pick(Vector2 position) const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const auto hits = world_.Service<PhysicsWorld>().RaycastAll(
        cam->ScreenPointToRay({position.x, position.y, 0}), Physics::Infinity,
        Physics::DefaultRaycastLayers);
    return hits.empty() ? nullptr : hits.front().gameObject();
}

namespace {
template <typename F>
void ForEachEnabledBehaviour(GameObject& go, const char* callback, F&& f) {
    // The behaviours are collected as Refs first, because a callback may change the component
    // list. Each is checked again just before its call, so one disabled by an earlier callback is
    // skipped.
    std::vector<Ref<Behaviour>> list;
    for (const auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
    for (const auto& ref : list)
        if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled())
            World::SafeCall(*b, callback, [&] { f(*b); });
}
}  // namespace

void InputSystem::MousePressed(Vector2 position) {
    mousePressed_ = Ref<GameObject>(Pick(position));
    if (GameObject* go = mousePressed_.get())
        ForEachEnabledBehaviour(*go, "OnMouseDown", [](Behaviour& b) { b.OnMouseDown(); });
}

void InputSystem::MouseReleased() {
    // The field is cleared before the callbacks run, so they find no pressed object left. The
    // release goes to the object that was pressed, wherever the pointer is now.
    const Ref<GameObject> pressed = mousePressed_;
    mousePressed_.reset();
    if (GameObject* go = pressed.get(); go && go->activeInHierarchy())
        ForEachEnabledBehaviour(*go, "OnMouseUp", [](Behaviour& b) { b.OnMouseUp(); });
}

// Dragging is reported every frame the button stays down, moved or not.
void InputSystem::MouseDragFrame() {
    // The frame of the press is left out, so OnMouseDrag starts one frame after OnMouseDown at the
    // earliest.
    if (!buttons_[0] || buttonDowns_[0]) return;
    if (GameObject* go = mousePressed_.get(); go && go->activeInHierarchy())
        ForEachEnabledBehaviour(*go, "OnMouseDrag", [](Behaviour& b) { b.OnMouseDrag(); });
}

}  // namespace engine
