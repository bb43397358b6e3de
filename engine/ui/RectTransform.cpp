/*
 * Treats the anchored position as the lasting value and the local position as derived from it. A
 * change of anchors or pivot settles the anchored position first, then rewrites the local position
 * and walks down to the children, whose placement hangs on this rectangle. A move made directly on
 * the transform runs the other way and re-reads the anchored position. The applying_ flag tells
 * the two directions apart.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    const Vector2 a{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    const Vector2 b{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    return {a.x + (b.x - a.x) * pivot_.x, a.y + (b.y - a.y) * pivot_.y};
}

// Fills the cache from the local position on first need. With both anchors at 0 and a parent
// rectangle starting at x = -200, a local x of 30 gives an anchored x of 230.
void RectTransform::EnsureAnchored() const {
    if (anchoredValid_) return;
    const Vector3 lp = localPosition();
    anchored_ = Vector2{lp.x, lp.y} - AnchorReference(ParentRect());
    anchoredValid_ = true;
}

Vector2 RectTransform::anchoredPosition() const {
    EnsureAnchored();
    return anchored_;
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    // Someone moved the transform itself (or re-parented it): re-read the anchored position
    // against the current parent.
    anchoredValid_ = false;
    EnsureAnchored();
}

void RectTransform::ApplyPosition() {
    EnsureAnchored();
    const Vector2 ref = AnchorReference(ParentRect());
    const Vector3 lp = localPosition();
    const Vector3 want{ref.x + anchored_.x, ref.y + anchored_.y, lp.z};
    if (want.x == lp.x && want.y == lp.y) return;
    // While set, OnTransformChanged ignores this write; otherwise it would drop the anchored
    // position just applied and derive it again.
    applying_ = true;
    SetLocalPosition(want);
    applying_ = false;
}

void RectTransform::RectChanged() {
    for (Transform* child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) {
            rt->ApplyPosition();
            // With equal anchors the child's size is its sizeDelta alone, so its own children have
            // nothing to adapt to and the walk stops there.
            if (rt->anchorMin_ != rt->anchorMax_) rt->RectChanged();
        }
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchored_ = v;
    anchoredValid_ = true;
    ApplyPosition();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Must run before the anchors change: a cache filled afterwards would be measured against the
    // new reference and the old offset would be lost.
    EnsureAnchored();
    if (min.x == anchorMin_.x && min.y == anchorMin_.y && max.x == anchorMax_.x &&
        max.y == anchorMax_.y)
        return;
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyPosition();
    RectChanged();
}

void RectTransform::SetPivot(Vector2 v) {
    EnsureAnchored();
    if (v.x == pivot_.x && v.y == pivot_.y) return;
    pivot_ = v;
    ApplyPosition();
    RectChanged();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v.x == sizeDelta_.x && v.y == sizeDelta_.y) return;
    sizeDelta_ = v;
    // The local position does not depend on this size, so only the children need placing again.
    RectChanged();
}

Vector2 RectTransform::offsetMin() const {
    const Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    const Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Read before the size changes, since this corner must stay put. With pivot 0.5, size 100 and
    // anchored 0 it is 50; setting the minimum to -30 gives size 80 and anchored 10, and the
    // maximum is still 50.
    const Vector2 max = offsetMax();
    const Vector2 size = max - v;
    SetSizeDelta(size);
    SetAnchoredPosition({v.x + size.x * pivot_.x, v.y + size.y * pivot_.y});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = offsetMin();
    const Vector2 size = v - min;
    SetSizeDelta(size);
    SetAnchoredPosition({min.x + size.x * pivot_.x, min.y + size.y * pivot_.y});
}

Rect RectTransform::rect() const {
    const Rect pr = ParentRect();
    const float w = (anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x;
    const float h = (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y;
    return Rect{-pivot_.x * w, -pivot_.y * h, w, h};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> c = GetLocalCorners();
    for (Vector3& p : c)
        p = TransformPoint(p);
    return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // Solves the size formula of rect() for sizeDelta: anchors 0 and 1 in a parent 400 wide need
    // -100 for a width of 300.
    const Rect pr = ParentRect();
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal)
        d.x = size - (anchorMax_.x - anchorMin_.x) * pr.width;
    else
        d.y = size - (anchorMax_.y - anchorMin_.y) * pr.height;
    SetSizeDelta(d);
}

void RectTransform::StretchToParent() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

}  // namespace engine
