#pragma once
// Places the active children of its object in a row, a column or a grid, every UI update,
// so children added at run time fall into place. Switched off, it leaves them where they are.
// Children keep their own sizes unless the group controls them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/TextLayout.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void LayoutChildren() = 0;

  protected:
    void EngineEnable() override;
    void EngineDisable() override;
    std::vector<RectTransform*> LayoutChildrenList() const;
    Rect ContentRect() const;
    // Puts a child's rectangle at (x, y) from the parent's top-left corner (y down).
    static void Place(RectTransform& child, float x, float y, float w, float h);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void LayoutChildren() override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

ENGINE_ENUM(GridCorner, int, UpperLeft = 0, UpperRight, LowerLeft, LowerRight)
ENGINE_ENUM(GridAxis, int, Horizontal = 0, Vertical)
ENGINE_ENUM(GridConstraint, int, Flexible = 0, FixedColumnCount, FixedRowCount)

class GridLayoutGroup : public LayoutGroup {
  public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void LayoutChildren() override;
};

}  // namespace engine
