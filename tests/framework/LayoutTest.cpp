/*
 * Checks scope objects that open a GUI group or change a GUI setting when constructed and undo it
 * when destroyed. The layout calls are recorded as a list of commands, so the tests compare the
 * recorded order and the number of groups still open. The inner blocks matter: they make the
 * destructors run before the checks.
 */
#include "framework/Layout.h"

#include <gtest/gtest.h>

using engine::GUICommand;
using engine::GUILayout;
using GFramework::Layout;

namespace {
// Keeps just the kind of each command, so the order can be compared without options or rectangles.
std::vector<GUICommand::Kind> Kinds() {
    std::vector<GUICommand::Kind> out;
    for (const auto& c : GUILayout::commands())
        out.push_back(c.kind);
    return out;
}
}  // namespace

TEST(Layout, ScopesCloseOnceAndInReverseOrder) {
    GUILayout::BeginFrame();
    {
        Layout::Vertical column(
            engine::GUILayoutOptions{{engine::GUILayoutOption::Kind::Width, 200}});
        Layout::Horizontal row;
        // Closing early ends the group here; the destructor at the end of the block must then add
        // nothing.
        row.Dispose();
        row.Dispose();  // one end, not two
        Layout::AlignToCenter centre;
        Layout::Area area(engine::Rect{0, 0, 10, 10});
    }
    using K = GUICommand::Kind;
    // Centring shows up as two flexible spaces around its content, and the area closes before the
    // second one because it was declared later.
    EXPECT_EQ(Kinds(), (std::vector<K>{K::BeginVertical, K::BeginHorizontal, K::EndHorizontal,
                                       K::FlexibleSpace, K::BeginArea, K::EndArea, K::FlexibleSpace,
                                       K::EndVertical}));
    EXPECT_EQ(GUILayout::commands()[0].options.size(), 1u);
    EXPECT_EQ(GUILayout::openCount(), 0);
}

TEST(Layout, SettingsComeBack) {
    ASSERT_TRUE(engine::GUI::enabled());
    {
        Layout::GUIEnabled outer(false);
        {
            // Leaving this scope must restore the previous value, false, and not simply switch the
            // GUI back on.
            Layout::GUIEnabled inner(false);
            Layout::SetColor tint(engine::Color::red());
            EXPECT_EQ(engine::GUI::color(), engine::Color::red());
        }
        EXPECT_FALSE(engine::GUI::enabled());
    }
    EXPECT_TRUE(engine::GUI::enabled());
    EXPECT_EQ(engine::GUI::color(), engine::Color::white());
}

TEST(Layout, ScrollViewWritesThePositionBack) {
    GUILayout::BeginFrame();
    engine::Vector2 position{0, 0};
    GUILayout::ScrollBy({0, 40});  // the user scrolled
    {
        auto view = Layout::Scroll::ScrollView(position, true, false, engine::GUILayoutOptions{});
        // The caller's variable is updated as soon as the scope opens, not when it closes.
        EXPECT_EQ(position, engine::Vector2(0, 40));
        EXPECT_EQ(GUILayout::openCount(), 1);
    }
    EXPECT_EQ(GUILayout::openCount(), 0);
    GUILayout::EndScrollView();  // unbalanced: logged, nothing breaks
    EXPECT_EQ(GUILayout::openCount(), 0);
}
