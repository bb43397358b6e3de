#pragma once
// A transform with a rectangle, placed against its parent's rectangle by anchors:
//   anchor corners = parent rect min + anchorMin/anchorMax * parent size
//   size           = (anchor corners' span) + sizeDelta
//   local position = anchor reference (the span's point at `pivot`) + anchoredPosition
// The anchored position is kept when the parent's rectangle changes; moving the transform
// (localPosition, position, a tween) moves the anchored position with it.
#include <array>

#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);

    // The lower-left and upper-right corners relative to the anchor corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Stretches over the whole parent (anchors 0..1, no offsets).
    void StretchToParent();

  protected:
    void OnTransformChanged() override;

  private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;
    // Writes the local position from the anchored position.
    void ApplyPosition();
    // This rectangle changed: children keep their anchored positions.
    void RectChanged();
    void EnsureAnchored() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchored_;
    mutable bool anchoredValid_ = false;
    bool applying_ = false;
};

}  // namespace engine
