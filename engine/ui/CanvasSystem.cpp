/*
 * Keeps the registered canvases and layout groups, brings their layout up to date, and flattens
 * each canvas's tree into a list of graphics with their transform, alpha and pointer flag.
 * Collect, hooked into the render service, draws that list in order, while Raycast reads it
 * backwards to meet the topmost graphic first. Both call UpdateCanvases beforehand, so drawing and
 * hits use the same layout. The lists are members reused between calls: what Walk or
 * SortedCanvases answers holds only until the next call.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// Origin plus the images of the x and y axes after scale and rotation, with z dropped. A scale of
// 2 turned 90 degrees about z gives the axes (0, 2) and (-2, 0).
Affine2D LocalAffine(const Transform& t) {
    const Vector3 p = t.localPosition();
    const Vector3 s = t.localScale();
    const Quaternion q = t.localRotation();
    const Vector3 x = q * Vector3{s.x, 0, 0};
    const Vector3 y = q * Vector3{0, s.y, 0};
    return Affine2D{{p.x, p.y}, {x.x, x.y}, {y.x, y.y}};
}

Affine2D WorldAffine(const Transform& t) {
    const Vector3 o = t.TransformPoint({0, 0, 0});
    const Vector3 x = t.TransformPoint({1, 0, 0}) - o;
    const Vector3 y = t.TransformPoint({0, 1, 0}) - o;
    return Affine2D{{o.x, o.y}, {x.x, x.y}, {y.x, y.y}};
}

// Overlay world points are screen points with y up, so y is flipped: on a screen 600 high, y = 100
// lands at 500. In camera mode the map is recovered by probing the origin and one unit along each
// axis.
Affine2D WorldToTarget(const Canvas& c, const FrameView& view) {
    if (c.renderMode == RenderMode::ScreenSpaceOverlay)
        return Affine2D{{0, view.screenSize.y}, {1, 0}, {0, -1}};
    const Vector2 o = view.WorldToTarget({0, 0, 0});
    return Affine2D{o, view.WorldToTarget({1, 0, 0}) - o, view.WorldToTarget({0, 1, 0}) - o};
}

// Drops the refs whose object is gone. The loops over canvases and layouts dereference without a
// check, so this has to run before them.
template <typename T>
void Compact(std::vector<Ref<T>>& v) {
    std::erase_if(v, [](const Ref<T>& r) { return !r; });
}

}  // namespace

CanvasSystem::CanvasSystem(World& world) : world_(world) {
    // The collector captures this, so the system must still exist whenever the render service
    // calls it.
    render().AddScreenCollector(
        [this](World&, const FrameView& view, DrawList& out) { Collect(view, out); });
}

RenderService& CanvasSystem::render() const {
    return world_.Service<RenderService>();
}

void CanvasSystem::Register(Canvas& c) {
    Compact(canvases_);
    // A second registration is ignored; otherwise the canvas would be drawn twice.
    for (const auto& r : canvases_)
        if (r.get() == &c) return;
    canvases_.emplace_back(&c);
}

void CanvasSystem::Unregister(Canvas& c) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == &c; });
}

void CanvasSystem::Register(LayoutGroup& g) {
    Compact(layouts_);
    for (const auto& r : layouts_)
        if (r.get() == &g) return;
    layouts_.emplace_back(&g);
}

void CanvasSystem::Unregister(LayoutGroup& g) {
    std::erase_if(layouts_, [&](const Ref<LayoutGroup>& r) { return !r || r.get() == &g; });
}

// Answers a copy, so the caller's list survives the next sort.
std::vector<Canvas*> CanvasSystem::Canvases() {
    return SortedCanvases();
}

// Sorted on (key, registration index), which orders as a stable sort would without the
// scratch buffer a stable sort allocates every frame.
const std::vector<Canvas*>& CanvasSystem::SortedCanvases() {
    Compact(canvases_);
    order_.clear();
    // The first key puts overlay canvases after camera ones whatever their sorting order: a camera
    // canvas at 50 still comes before an overlay at 0. Nested canvases are left out, as their
    // graphics are reached by the root's walk.
    for (const auto& r : canvases_)
        if (r->isActiveAndEnabled() && r->isRootCanvas())
            order_.push_back({r->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0,
                              r->sortingOrder, static_cast<int>(order_.size()), r.get()});
    std::sort(order_.begin(), order_.end(), [](const Ranked<Canvas>& a, const Ranked<Canvas>& b) {
        return std::tie(a.overlay, a.key, a.index) < std::tie(b.overlay, b.key, b.index);
    });
    sorted_.clear();
    for (const Ranked<Canvas>& r : order_)
        sorted_.push_back(r.item);
    return sorted_;
}

void CanvasSystem::UpdateCanvases() {
    const FrameView view = render().frameView();
    // Canvases come before layout groups, which may take their size from the root.
    for (Canvas* c : SortedCanvases())
        c->UpdateCanvas(view.screenSize, view.camera);
    Compact(layouts_);
    // Parents first, so a group sized by its parent lays out its own children after.
    groups_.clear();
    for (const auto& r : layouts_) {
        if (!r->isActiveAndEnabled()) continue;
        int depth = 0;
        for (const Transform* t = r->transform().parent(); t; t = t->parent())
            ++depth;
        groups_.push_back({0, depth, static_cast<int>(groups_.size()), r.get()});
    }
    std::sort(groups_.begin(), groups_.end(),
              [](const Ranked<LayoutGroup>& a, const Ranked<LayoutGroup>& b) {
                  return std::tie(a.key, a.index) < std::tie(b.key, b.index);
              });
    for (const Ranked<LayoutGroup>& r : groups_) {
        LayoutGroup* g = r.item;
        World::SafeCall(*g, "Layout", [&] { g->LayoutChildren(); });
    }
}

// Lists a node's graphics before those of its children, so later entries lie on top. Alpha and
// blocks are passed by value, so a group affects its own subtree and not its siblings.
void CanvasSystem::WalkNode(Transform& t, const Affine2D& m, float alpha, bool blocks) {
    GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    for (const auto& comp : go.components()) {
        if (auto* g = dynamic_cast<CanvasGroup*>(comp.get()); g && g->enabled()) {
            // Clears what the ancestors passed down before this group's own values apply: under a
            // parent alpha of 0.5, a group at 0.8 gives 0.4, or 0.8 when it ignores parents.
            if (g->ignoreParentGroups) {
                alpha = 1.0f;
                blocks = true;
            }
            alpha *= g->alpha;
            blocks = blocks && g->blocksRaycasts;
        }
    }
    // A second pass, so a group listed after a graphic on the same object still affects it.
    for (const auto& comp : go.components())
        if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->enabled())
            entries_.push_back(Entry{g, m, alpha, blocks});
    for (Transform* child : t.children())
        WalkNode(*child, LocalAffine(*child).Then(m), alpha, blocks);
}

const std::vector<CanvasSystem::Entry>& CanvasSystem::Walk(Canvas& canvas, const FrameView& view) {
    entries_.clear();
    const Affine2D root = WorldAffine(canvas.transform()).Then(WorldToTarget(canvas, view));
    WalkNode(canvas.transform(), root, 1.0f, true);
    return entries_;
}

Graphic* CanvasSystem::Raycast(Vector2 screenPoint) {
    UpdateCanvases();
    const FrameView view = render().frameView();
    const Vector2 target = view.ToTarget(screenPoint);
    const std::vector<Canvas*>& canvases = SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const std::vector<Entry>& entries = Walk(**it, view);
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
            if (!e->blocksRaycasts || !e->graphic->raycastTarget) continue;
            Affine2D inverse;
            // A graphic whose transform cannot be inverted, such as one scaled to zero, cannot be
            // hit.
            if (!e->toTarget.Inverse(inverse)) continue;
            if (e->graphic->HitTest(inverse.Apply(target))) return e->graphic;
        }
    }
    return nullptr;
}

void CanvasSystem::Collect(const FrameView& view, DrawList& out) {
    UpdateCanvases();
    for (Canvas* c : SortedCanvases())
        for (const Entry& e : Walk(*c, view))
            World::SafeCall(*e.graphic, "Draw", [&] { e.graphic->Draw(out, e.toTarget, e.alpha); });
}

}  // namespace engine
