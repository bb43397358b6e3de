// The text face stays usable however many sizes are asked for: old sizes are closed to keep
// memory down and opened again when they come back.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/FontLibrary.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

TEST(FontLibrary, ASizeClosedForOthersDrawsTheSameWhenItComesBack) {
    TestWorld tw;
    if (!FontLibrary::Available()) GTEST_SKIP() << "no font";
    const SurfacePtr first = FontLibrary::Render("Score 120", 20);
    ASSERT_TRUE(first);
    const float width = FontLibrary::MeasureWidth("Score 120", 20);
    for (int size = 21; size < 80; ++size)  // a dialog popping in: a new size each frame
        ASSERT_TRUE(FontLibrary::Render("Score 120", size)) << size;
    const SurfacePtr again = FontLibrary::Render("Score 120", 20);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->w, first->w);
    EXPECT_EQ(again->h, first->h);
    EXPECT_EQ(FontLibrary::MeasureWidth("Score 120", 20), width);
    EXPECT_EQ(FontLibrary::LineHeight(20), static_cast<float>(first->h));
}
