/*
 * Holds an object's place in the scene tree: local position, rotation and scale, plus links to a
 * parent and an ordered list of children. The world-space direction getters derive their result
 * from rotation() at the time of the call. Each local setter writes its field and then calls
 * Changed(), so code that compares version() or anyChange() with a remembered number can tell
 * whether a cached result is out of date. World uses the private links to cut a subtree loose when
 * it destroys it.
 */
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale relative to the parent; ordered children.
class Transform : public Component {
  public:
    Transform() = default;

    Transform* parent() const { return parent_; }
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A reference to the live list, so reparenting during a loop over it can invalidate the
    // iterators; World::SyncTree walks a copy for that reason.
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        // Normalized on the way in, so rounding drift from repeated multiplication does not build
        // up in the stored rotation.
        localRotation_ = q.normalized();
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Changed();
    }
    // Computed from the quaternion, not remembered, so the angles read back may be others that
    // describe the same turn.
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the scales up the chain (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void SetUp(const Vector3& up);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Uses the rotation alone: a direction of length 2 keeps that length whatever the scale or
    // position.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const {
        return Quaternion::Inverse(rotation()) * d;
    }
    Vector3 TransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);

    // Bumped on every change of this transform; physics uses it to notice moves.
    std::uint64_t version() const { return version_; }
    // Bumped on every change of any transform: a query can tell that nothing moved at all.
    static std::uint64_t anyChange() { return anyChange_; }

  protected:
    virtual void OnTransformChanged() {}

  private:
    friend class GameObject;
    friend class World;
    void Changed();
    void AttachChild(Transform* child, int index);
    void DetachChild(Transform* child);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    std::uint64_t version_ = 0;
    // Shared by the transforms of all worlds and not atomic, so changes have to come from one
    // thread.
    inline static std::uint64_t anyChange_ = 0;
};

}  // namespace engine
