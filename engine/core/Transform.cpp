/*
 * Keeps a tree of transforms linked by a parent pointer and an ordered child list, storing only
 * local position, rotation and scale. World values are not cached here: each read recurses up the
 * parent chain, so a moved parent shows in its descendants at once. World setters go the other
 * way, turning the value into the parent's space before storing it. SetParent changes both ends of
 * a link together, then notifies components and the world.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Doesn't walk the children itself, although their world pose moves too.
void Transform::Changed() {
    ++version_;
    ++anyChange_;
    OnTransformChanged();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Takes one child name per '/' step: "a/b" looks for "a" here, then "b" under it. The first child
// with a matching name wins, with no return to a later namesake if the rest of the path fails. An
// empty path gives this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// Counts a transform as its own child, which lets SetParent also refuse a transform as its own
// parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Edits only the list; the caller sets the child's parent_. An index out of range, such as the -1
// from SetParent, appends.
void Transform::AttachChild(Transform* child, int index) {
    if (index < 0 || index > childCount()) index = childCount();
    children_.insert(children_.begin() + index, child);
}

void Transform::DetachChild(Transform* child) {
    std::erase(children_, child);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot make a transform the child of its own descendant");
        return;
    }
    // The world pose must be read before relinking, since these getters go through parent_.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) parent_->DetachChild(this);
    parent_ = parent;
    if (parent_) parent_->AttachChild(this, -1);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        // World scale 6 under a parent of scale 2 gives local 3. On an axis where the parent's
        // scale is 0, the world value is kept as the local one.
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)};
    }
    Changed();
    GameObject& go = gameObject();
    // Runs after links and pose are set, so handlers see the new parent.
    go.ForEachInHierarchy([](GameObject& o) {
        for (const auto& c : o.components())
            c->EngineParentChanged();
    });
    go.world().SyncTree(go);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto roots = gameObject().world().Roots();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (&roots[i]->transform() == this) return static_cast<int>(i);
        return 0;
    }
    const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order follows creation
    parent_->DetachChild(this);
    // The clamp uses the count after detaching. With three children, index 3 becomes 2, the end of
    // the remaining two; SetAsLastSibling relies on this.
    parent_->AttachChild(this, std::clamp(index, 0, parent_->childCount()));
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::DetachChildren() {
    // Iterates over a copy because SetParent removes each child from children_.
    const auto kids = children_;
    for (Transform* c : kids)
        c->SetParent(nullptr, true);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Changed();
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    localRotation_ =
        parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
    Changed();
}

// Multiplies scales per axis and ignores rotations between levels.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetUp(const Vector3& up) {
    SetRotation(Quaternion::FromToRotation(Vector3::up(), up));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    const Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse order: ancestors first, then translation, rotation and scale.
// An axis with scale 0 yields 0.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    const Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

// Subtracting the transformed origin cancels translation, leaving rotation and scale.
Vector3 Transform::TransformVector(const Vector3& v) const {
    return TransformPoint(v) - TransformPoint(Vector3::zero());
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

// Self space multiplies on the right of the local rotation, turning about the transform's own
// axes; otherwise the turn goes on the left of the world rotation, about world axes.
void Transform::Rotate(const Vector3& euler, Space space) {
    const Quaternion q = Quaternion::Euler(euler);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

}  // namespace engine
