/*
 * Positions child rectangles in a row, a column or a grid. A group registers with the canvas
 * system while enabled; a layout pass gathers the active children, works out sizes and positions
 * measured right and down from the top-left corner, and hands each child to Place. Place
 * overwrites the child's anchors, size and position, so values set there by other code last only
 * until the next pass.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {
namespace {
// Reads the anchor as a cell in a three by three table: value 5 is column 2 and row 1, giving 1
// across and 0.5 down.
float AlignFactorX(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
float AlignFactorY(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}
}  // namespace

void LayoutGroup::EngineEnable() {
    Behaviour::EngineEnable();
    gameObject().world().Service<CanvasSystem>().Register(*this);
}

void LayoutGroup::EngineDisable() {
    gameObject().world().Service<CanvasSystem>().Unregister(*this);
    Behaviour::EngineDisable();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildrenList() const {
    std::vector<RectTransform*> out;
    // An inactive child, or one without a RectTransform, takes no slot, so the others close up.
    for (Transform* t : transform().children())
        if (auto* rt = dynamic_cast<RectTransform*>(t); rt && rt->gameObject().activeSelf())
            out.push_back(rt);
    return out;
}

Rect LayoutGroup::ContentRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    return rt ? rt->rect() : Rect{};
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float w, float h) {
    // Anchored to the parent's top-left corner, as layout-driven children are.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta({w, h});
    const Vector2 pivot = child.pivot();
    // The position is that of the pivot, with y up: a 100 by 40 child at (10, 20) with a centred
    // pivot gets (60, -40).
    child.SetAnchoredPosition({x + w * pivot.x, -(y + h * (1.0f - pivot.y))});
}

void HorizontalOrVerticalLayoutGroup::LayoutChildren() {
    const std::vector<RectTransform*> kids = LayoutChildrenList();
    if (kids.empty()) return;
    const Rect r = ContentRect();
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    const float n = static_cast<float>(kids.size());
    // From here on, main is the direction the children follow and cross the other one, so a single
    // routine serves rows and columns.
    const float mainInner = vertical_ ? innerH : innerW;
    const float crossInner = vertical_ ? innerW : innerH;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    std::vector<float> mainSizes, crossSizes;
    float total = spacing * (n - 1);
    for (RectTransform* k : kids) {
        const Vector2 size = k->rect().size();
        float m = vertical_ ? size.y : size.x;
        float c = vertical_ ? size.x : size.y;
        // Controlled children share the room equally after the gaps: 320 with three children and
        // spacing 10 gives 100 each. Too little room gives 0, not a negative size.
        if (controlMain) m = std::max(0.0f, (mainInner - spacing * (n - 1)) / n);
        if (controlCross && expandCross) c = crossInner;
        mainSizes.push_back(m);
        crossSizes.push_back(c);
        total += m;
    }
    // Extra room: spread between children when they expand, else aligned as a block.
    const float slack = mainInner - total;
    const float alignMain = vertical_ ? AlignFactorY(childAlignment) : AlignFactorX(childAlignment);
    const float alignCross =
        vertical_ ? AlignFactorX(childAlignment) : AlignFactorY(childAlignment);
    if (expandMain && !controlMain && n > 0 && slack > 0) {
        // Each child gets an equal cell and sits in it by the alignment.
        const float cell = (mainInner - spacing * (n - 1)) / n;
        // In a room of 320 with spacing 10, three centred children 60 wide get cells of 100 and an
        // offset of 20, so they start at 20, 130 and 240.
        float pos = 0;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            const float offset = (cell - mainSizes[i]) * alignMain;
            const float cross = (crossInner - crossSizes[i]) * alignCross;
            const float w = vertical_ ? crossSizes[i] : mainSizes[i];
            const float h = vertical_ ? mainSizes[i] : crossSizes[i];
            const float x = padding.left + (vertical_ ? cross : pos + offset);
            const float y = padding.top + (vertical_ ? pos + offset : cross);
            Place(*kids[i], x, y, w, h);
            pos += cell + spacing;
        }
        return;
    }
    // Negative slack moves the block out past the start: at -40, centred children begin at -20 and
    // overflow both ends equally.
    float pos = slack * alignMain;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const float cross = (crossInner - crossSizes[i]) * alignCross;
        const float w = vertical_ ? crossSizes[i] : mainSizes[i];
        const float h = vertical_ ? mainSizes[i] : crossSizes[i];
        const float x = padding.left + (vertical_ ? cross : pos);
        const float y = padding.top + (vertical_ ? pos : cross);
        Place(*kids[i], x, y, w, h);
        pos += mainSizes[i] + spacing;
    }
}

void GridLayoutGroup::LayoutChildren() {
    const std::vector<RectTransform*> kids = LayoutChildrenList();
    if (kids.empty()) return;
    const Rect r = ContentRect();
    const int n = static_cast<int>(kids.size());
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    auto fit = [](float inner, float cell, float gap) {
        // A line of cells has one gap fewer than cells, so one gap is added to the room: 320 with
        // cells of 100 and gap 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell
        // that just fits, and at least one is returned.
        return std::max(1, static_cast<int>(std::floor((inner + gap + 0.001f) / (cell + gap))));
    };
    int cols = 1, rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        // Rounds up, so a part-filled row counts: 7 children in 3 columns need 3 rows.
        rows = (n + cols - 1) / cols;
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = (n + rows - 1) / rows;
    } else if (startAxis == GridAxis::Horizontal) {
        cols = std::min(n, fit(innerW, cellSize.x, spacing.x));
        rows = (n + cols - 1) / cols;
    } else {
        rows = std::min(n, fit(innerH, cellSize.y, spacing.y));
        cols = (n + rows - 1) / rows;
    }
    const float usedW = cols * cellSize.x + (cols - 1) * spacing.x;
    const float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
    const float startX = padding.left + (innerW - usedW) * AlignFactorX(childAlignment);
    const float startY = padding.top + (innerH - usedH) * AlignFactorY(childAlignment);
    const bool fromRight =
        startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom =
        startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 columns filled along rows, child 5 lands in column 2, row 1; a right-hand start
        // corner then mirrors it to column 0.
        int col = startAxis == GridAxis::Horizontal ? i % cols : i / rows;
        int row = startAxis == GridAxis::Horizontal ? i / cols : i % rows;
        if (fromRight) col = cols - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        Place(*kids[static_cast<std::size_t>(i)], startX + col * (cellSize.x + spacing.x),
              startY + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace engine
