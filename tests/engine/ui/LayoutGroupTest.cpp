/*
 * Checks where layout groups put their children. Each test builds a group under a fresh canvas,
 * adds children, calls tw.Step() to let the layout run, and reads the result as distances from the
 * group's top-left corner. Every check of a position therefore comes after a Step. A group that is
 * switched off leaves its children where they are.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestUtil.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

// Child rectangles relative to the group's top-left corner: (left, top) distances, y down.
std::vector<Vector2> TopLeftOffsets(const RectTransform& group) {
    // Corner 1 is the top left. World y runs up, so the child's y is taken from the group's to get
    // a distance down.
    const auto g = group.GetWorldCorners();
    std::vector<Vector2> out;
    for (Transform* t : group.children()) {
        const auto c = static_cast<RectTransform*>(t)->GetWorldCorners();
        out.push_back({c[1].x - g[1].x, g[1].y - c[1].y});
    }
    return out;
}

class LayoutGroupTest : public ::testing::Test {
  protected:
    RectTransform& Group(Vector2 size) {
        Canvas& canvas = MakeCanvas();
        return MakeRect("Group", canvas.transform(), size);
    }
    TestWorld tw;
};

TEST_F(LayoutGroupTest, RowsAndColumnsPlaceChildrenAddedAtRunTime) {
    struct Case {
        const char* name;
        bool vertical;
        TextAnchor alignment;
        // For the centred row, the content is 50 + 5 + 60 = 115 wide within the 380 between the
        // paddings, so it starts at 10 + 265 / 2 = 142.5. Each child is centred by its own height,
        // A at 10 + 240 / 2 = 130.
        std::vector<Vector2> want;
    };
    // Group 400 x 300, padding 10 all round, spacing 5, children 50 x 40 then 60 x 20.
    const Case cases[] = {
        {"row, upper left", false, TextAnchor::UpperLeft, {{10, 10}, {65, 10}}},
        {"row, middle centre", false, TextAnchor::MiddleCenter, {{142.5f, 130}, {197.5f, 140}}},
        {"column, upper left", true, TextAnchor::UpperLeft, {{10, 10}, {10, 55}}},
        {"column, lower right", true, TextAnchor::LowerRight, {{340, 225}, {330, 270}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& group = Group({400, 300});
        HorizontalOrVerticalLayoutGroup* layout =
            c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                             &group.gameObject().AddComponent<VerticalLayoutGroup>())
                       : &group.gameObject().AddComponent<HorizontalLayoutGroup>();
        layout->padding = {10, 10, 10, 10};
        layout->spacing = 5;
        layout->childAlignment = c.alignment;
        // Lets the group lay itself out while empty, so the children added below must cause a new
        // layout.
        tw.Step();
        MakeRect("A", group, {50, 40}, {123, 45});
        MakeRect("B", group, {60, 20});
        MakeRect("Hidden", group, {500, 500}).gameObject().SetActive(false);
        tw.Step();
        // The list holds inactive children too; Hidden was made last, so its entry is at the end.
        std::vector<Vector2> got = TopLeftOffsets(group);
        got.pop_back();  // the inactive child is left alone
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.want[i].x, 1e-3f) << i;
            EXPECT_NEAR(got[i].y, c.want[i].y, 1e-3f) << i;
        }
        tw.world().DestroyImmediate(group.root().gameObject());
    }
}

TEST_F(LayoutGroupTest, ControlledWidthSharesTheRow) {
    RectTransform& group = Group({320, 100});
    auto& layout = group.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 10;
    // (320 - 2 * 10) / 3 gives each card 100 in place of its own width of 10.
    layout.childControlWidth = true;
    for (int i = 0; i < 3; ++i)
        MakeRect("Card", group, {10, 100});
    tw.Step();
    for (Transform* t : group.children())
        EXPECT_FLOAT_EQ(static_cast<RectTransform*>(t)->rect().width, 100);
    EXPECT_EQ(TopLeftOffsets(group), (std::vector<Vector2>{{0, 0}, {110, 0}, {220, 0}}));
}

TEST_F(LayoutGroupTest, GridFillsRowsAndAFrozenGridKeepsItsChildren) {
    RectTransform& group = Group({330, 400});
    auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
    // Three columns take 3 * 100 + 2 * 10 = 320 of the 330, so the fourth cell starts a new row at
    // 50 + 5 = 55.
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    for (int i = 0; i < 4; ++i)
        MakeRect("Cell", group, {1, 1});
    tw.Step();
    EXPECT_EQ(TopLeftOffsets(group), (std::vector<Vector2>{{0, 0}, {110, 0}, {220, 0}, {0, 55}}));
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(group.GetChild(0))->rect().height, 50);

    grid.SetEnabled(false);
    MakeRect("Late", group, {1, 1}, {0, 0});
    // The order becomes second, third, fourth, first, Late. Late is 1 x 1 and centred, so it lies
    // at (330 - 1) / 2 = 164.5 and (400 - 1) / 2 = 199.5.
    static_cast<RectTransform*>(group.GetChild(0))->SetSiblingIndex(3);
    tw.Step();
    const std::vector<Vector2> frozen = TopLeftOffsets(group);
    EXPECT_EQ(frozen[0], (Vector2{110, 0}));          // the old second cell, not moved
    EXPECT_EQ(frozen[3], (Vector2{0, 0}));            // the old first cell, now fourth, not moved
    EXPECT_EQ(frozen[4], (Vector2{164.5f, 199.5f}));  // the new one stays where it was put

    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.SetEnabled(true);
    tw.Step();
    // With two columns the fifth child opens the third row, 2 * 55 = 110 down.
    EXPECT_EQ(TopLeftOffsets(group)[4], (Vector2{0, 110}));
}

}  // namespace
