/*
 * Pointer calls append to a queue, which the input phase replays event by event. Each event finds
 * the object hit at its position, then updates that pointer's stored state and calls handlers on
 * the object or its ancestors. That state, kept per pointer id, links a press with the moves and
 * the release that follow: the press picks who will get the release, click and drag, and the
 * release clears it. Hover is brought up to date before press, drag and release are dealt with, so
 * enter and exit calls come first.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Components of `go` that handle H, active and enabled.
template <typename H>
std::vector<H*> HandlersOn(GameObject& go) {
    std::vector<H*> out;
    if (!go.activeInHierarchy()) return out;
    for (const auto& c : go.components()) {
        auto* h = dynamic_cast<H*>(c.get());
        if (!h) continue;
        if (!c->enabledSelf()) continue;
        out.push_back(h);
    }
    return out;
}

// The first object from `go` upwards that handles H.
template <typename H>
GameObject* HandlerTarget(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

template <typename H, typename F>
void Send(GameObject* go, const char* name, F&& call) {
    if (!go) return;
    // The handlers are gathered before the first call, so one that a handler adds to the object
    // gets nothing from this event.
    for (H* h : HandlersOn<H>(*go)) {
        auto* c = dynamic_cast<Component*>(h);
        World::SafeCall(*c, name, [&] { call(*h); });
    }
}

// Sends to the first object from `go` upwards that handles H; answers it.
template <typename H, typename F>
GameObject* SendUpwards(GameObject* go, const char* name, F&& call) {
    GameObject* target = HandlerTarget<H>(go);
    Send<H>(target, name, call);
    return target;
}

}  // namespace

void EventSystem::PointerDown(int id, Vector2 p, bool touch) {
    queue_.push_back({Kind::Down, id, p, touch});
    // Recorded at once, not when the queue is handled, so IsPointerOverUI(id) answers for the
    // newest position even before the event is processed.
    latest_[id] = p;
}

void EventSystem::PointerMove(int id, Vector2 p) {
    queue_.push_back({Kind::Move, id, p, true});
    latest_[id] = p;
}

void EventSystem::PointerUp(int id, Vector2 p) {
    queue_.push_back({Kind::Up, id, p, true});
    latest_[id] = p;
}

GameObject* EventSystem::RaycastObject(Vector2 p) {
    Graphic* g = world_.Service<CanvasSystem>().Raycast(p);
    return g ? &g->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverUI(Vector2 p) {
    return RaycastObject(p) != nullptr;
}

bool EventSystem::IsPointerOverUI(int id) {
    const auto it = latest_.find(id);
    return it != latest_.end() && IsPointerOverUI(it->second);
}

void EventSystem::ProcessQueued() {
    // Handlers may queue more input; that waits for the next frame.
    std::vector<Queued> work;
    work.swap(queue_);
    for (const Queued& q : work)
        Handle(q);
}

void EventSystem::Handle(const Queued& q) {
    Pointer& p = pointers_[q.id];
    PointerEventData& d = p.data;
    d.pointerId = q.id;
    d.delta = q.position - d.position;
    d.position = q.position;
    // Moves and releases are queued with touch set to true whatever the device, so the flag is
    // taken from the press alone.
    if (q.kind == Kind::Down) p.touch = q.touch;
    GameObject* hit = RaycastObject(q.position);
    switch (q.kind) {
        case Kind::Down:
            Down(p, hit);
            break;
        case Kind::Move:
            Move(p, hit);
            break;
        case Kind::Up:
            Up(p, hit);
            break;
    }
}

void EventSystem::Down(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    if (d.pressed) Up(p, hit);  // a lost release
    UpdateHover(p, hit);
    d.pressed = true;
    d.dragging = false;
    d.eligibleForClick = true;
    d.pressPosition = d.position;
    d.delta = {};
    d.rawPointerPress = hit;
    GameObject* pressed = SendUpwards<PointerDownHandler>(
        hit, "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler, the click handler takes the press: a picture without handlers inside a
    // button makes the button the pressed object. A down handler found first takes it instead, and
    // then only that object can get the click.
    if (!pressed) pressed = HandlerTarget<PointerClickHandler>(hit);
    d.pointerPress = pressed;
    d.pointerDrag = HandlerTarget<DragHandler>(hit);
}

void EventSystem::Move(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    UpdateHover(p, hit);
    if (!d.pressed || !d.pointerDrag) return;
    // The distance is from the press point, not the last move: from (0, 0) to (6, 8) is 10 and
    // starts the drag. Once set, dragging holds until release even if the pointer comes back, and
    // this same event goes on to send OnDrag.
    if (!d.dragging && Vector2::Distance(d.position, d.pressPosition) >= kDragThreshold) {
        d.dragging = true;
        Send<DragHandler>(d.pointerDrag.get(), "OnBeginDrag",
                          [&](DragHandler& h) { h.OnBeginDrag(d); });
        // A drag on something else than the pressed object ends the press without a click.
        if (d.pointerPress && d.pointerPress.get() != d.pointerDrag.get()) {
            Send<PointerUpHandler>(d.pointerPress.get(), "OnPointerUp",
                                   [&](PointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress = nullptr;
            d.eligibleForClick = false;
        }
    }
    if (d.dragging)
        Send<DragHandler>(d.pointerDrag.get(), "OnDrag", [&](DragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Up(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    UpdateHover(p, hit);
    if (!d.pressed) return;
    GameObject* press = d.pointerPress.get();
    Send<PointerUpHandler>(press, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    // The release must be over the pressed object, or over something inside it whose nearest click
    // handler is that object. Dragging the pressed object itself does not cancel the click.
    if (press && d.eligibleForClick && press == HandlerTarget<PointerClickHandler>(hit))
        Send<PointerClickHandler>(press, "OnPointerClick",
                                  [&](PointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging)
        Send<DragHandler>(d.pointerDrag.get(), "OnEndDrag",
                          [&](DragHandler& h) { h.OnEndDrag(d); });
    d.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    if (p.touch) UpdateHover(p, nullptr);
}

void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
    std::vector<Ref<GameObject>> now;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        now.emplace_back(&t->gameObject());
    auto contains = [](const std::vector<Ref<GameObject>>& v, const GameObject* go) {
        return std::any_of(v.begin(), v.end(),
                           [&](const Ref<GameObject>& r) { return r.get() == go; });
    };
    // Both lists run from the hit object up to the root. Moving from child A to its sibling B
    // under P exits A and enters B; P is in both lists and gets neither call. The new state is
    // stored before the handlers run.
    const std::vector<Ref<GameObject>> before = p.hovered;
    p.hovered = now;
    p.data.pointerEnter = hit;
    for (const Ref<GameObject>& old : before)
        if (old && !contains(now, old.get()))
            Send<PointerExitHandler>(old.get(), "OnPointerExit",
                                     [&](PointerExitHandler& h) { h.OnPointerExit(p.data); });
    // Enter from the outermost object inwards.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (*it && !contains(before, it->get()))
            Send<PointerEnterHandler>(it->get(), "OnPointerEnter",
                                      [&](PointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

}  // namespace engine
