/*
 * Steps a RandomizeColor component in frames of 0.01 s and watches the colour of the image beside
 * it. One test counts the distinct colours over a second and checks their channel range; the other
 * runs the component on an object with no image.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/RandomizeColor.h"
#include "app/ScreenImage.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

TEST(RandomizeColor, NewOpaqueColourEveryTenthOfASecond) {
    engine::TestWorld tw;
    ScreenImage& image = ScreenImage::Create("Flicker");
    const engine::Color start = image.color;
    auto& flicker = image.gameObject().AddComponent<RandomizeColor>();
    flicker.Seed(7);
    std::set<float> reds;
    for (int frame = 0; frame < 100; ++frame) {
        tw.Step(1, 0.01);
        const engine::Color c = image.color;
        // The starting red is collected too, so about nine changes in one second give about ten
        // values, inside the limits of 8 and 11.
        reds.insert(c.r);
        if (c == start) continue;  // not changed yet
        for (float channel : {c.r, c.g, c.b}) {
            EXPECT_GE(channel, 0.1f);
            EXPECT_LE(channel, 0.9f);
        }
        EXPECT_EQ(c.a, 1.0f);
    }
    // About one change per 0.11 s over 1 s.
    EXPECT_GE(reds.size(), 8u);
    EXPECT_LE(reds.size(), 11u);
}

TEST(RandomizeColor, WithoutAnImageDoesNothing) {
    engine::TestWorld tw;
    auto& go = tw.world().CreateGameObject("Plain");
    auto& flicker = go.AddComponent<RandomizeColor>();
    // Thirty frames make 0.3 s, long enough for two changes if an image were there, yet the timer
    // stays at zero.
    tw.Step(30, 0.01);
    EXPECT_EQ(flicker.count, 0.0f);
    EXPECT_FALSE(flicker.me);
}
