/*
 * Exercises a colour that is one 32-bit word read as four bytes, so 0xFF102030 splits into 255,
 * 16, 32 and 48. Values go in as words, bytes or float colours, and the resulting word is compared
 * as a whole, which also exposes damage to neighbouring bytes.
 */
#include "framework/GColor.h"

#include <gtest/gtest.h>

#include <limits>

using GFramework::GColor;

TEST(GColor, WordAndBytesAreOneValue) {
    const GColor c(0xFF102030u);
    EXPECT_EQ(c.r(), 16);
    EXPECT_EQ(c.g(), 32);
    EXPECT_EQ(c.b(), 48);
    EXPECT_EQ(c.a(), 255);
    EXPECT_EQ(c.UnityColor(), engine::Color(16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1));

    GColor z(0u);
    // Starting from zero, this changes one byte and leaves the top byte at 0; the three-value Set
    // below also fills the top byte with 255.
    z.SetR(1);
    EXPECT_EQ(z.color, 0x00010000u);
    z.Set(1, 2, 3);
    EXPECT_EQ(z.color, 0xFF010203u);
    EXPECT_EQ(GColor(255, 0, 0).ToString(), "_RGBA( 255, 0, 0, 255 )");
}

TEST(GColor, FloatColoursTruncateAndWrap) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        engine::Color in;
        std::uint32_t word;
    };
    // Floats are scaled by 255 and truncated, not rounded: 0.5 gives 127.5, hence 0x7F.
    const Case cases[] = {
        {{1, 0.5f, 0, 1}, 0xFFFF7F00u},
        {{1.5f, 0, 0, 1}, 0xFF7E0000u},     // 382 wraps to 126
        {{-0.5f, 0, 0, 1}, 0xFF810000u},    // -127 keeps its low byte
        {{nan, 1e30f, 0, 1}, 0xFF000000u},  // beyond any integer: no undefined cast
    };
    for (const auto& c : cases)
        EXPECT_EQ(GColor(c.in).color, c.word) << std::hex << c.word;
}

TEST(GColor, EqualityAndNamedColours) {
    EXPECT_TRUE(GColor(0xFF000000u) == GColor(0, 0, 0));
    EXPECT_TRUE(GColor(1, 2, 3).Equals(std::any(GColor(1, 2, 3))));
    // The same word held as a plain integer is not equal, because the type inside the any must
    // match first.
    EXPECT_FALSE(GColor(1, 2, 3).Equals(std::any(0xFF010203u)));
    EXPECT_FALSE(GColor(1, 2, 3).Equals(std::any()));
    EXPECT_EQ(GColor(0xFFFFFFFFu).GetHashCode(), -1);

    EXPECT_EQ(GColor::GrassGreen.color, 0xFF408080u);
    EXPECT_EQ(GColor::MediumPurple.color, 0xFF9370D8u);
    EXPECT_EQ(GColor::Darkorange.color, 0xFFFF8C00u);
    EXPECT_EQ(GColor::LightGrey.color, 0xFFD3D3D3u);
    EXPECT_EQ(GColor::AliceBlue.color, 0xFFF0F8FFu);
}
