/*
 * Checks easing functions and the point generators built on them. An ease takes start, change,
 * elapsed time and duration, so f(2, 10, t, 4) runs from 2 to 12, not to 10. The generators apply
 * such an ease to vectors and return whole paths, while EaseRun hands out one position per call.
 */
#include "framework/Interpolate.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector3;
using GFramework::Interpolate;
using Ease = Interpolate::EaseType;

TEST(Interpolate, EveryEaseRunsFromStartToEnd) {
    for (const Ease type : engine::EnumValues<Ease>()) {
        const auto f = Interpolate::Ease(type);
        // The tolerance has to admit the exponential start: 10 / 1024 is about 0.0098, just under
        // 0.01.
        EXPECT_NEAR(f(2, 10, 0, 4), 2, 1e-2f) << engine::EnumName(type);  // expo starts at 2^-10
        EXPECT_NEAR(f(2, 10, 4, 4), 12, 1e-2f) << engine::EnumName(type);
        EXPECT_NEAR(f(2, 10, 9, 4), 12, 1e-2f) << engine::EnumName(type);      // held at the end
        EXPECT_TRUE(std::isfinite(f(2, 10, 1, 0))) << engine::EnumName(type);  // zero duration
    }
    struct Mid {
        Ease type;
        float value;
    };
    // Values at half time tell the curves apart, since the end points are shared. For instance,
    // 0.5 to the fourth power is 0.0625, and 2^(10 x (0.5 - 1)) is 1/32.
    const Mid mids[] = {
        {Ease::Linear, 0.5f},          {Ease::EaseInQuad, 0.25f},
        {Ease::EaseOutQuad, 0.75f},    {Ease::EaseInCubic, 0.125f},
        {Ease::EaseOutCubic, 0.875f},  {Ease::EaseInOutQuad, 0.5f},
        {Ease::EaseInQuart, 0.0625f},  {Ease::EaseInSine, 1 - std::cos(engine::Mathf::PI / 4)},
        {Ease::EaseInExpo, 1.0f / 32}, {Ease::EaseInOutCirc, 0.5f}};
    for (const auto& m : mids)
        EXPECT_NEAR(Interpolate::Ease(m.type, 0, 1, 0.5f, 1), m.value, 1e-5f)
            << engine::EnumName(m.type);
}

TEST(Interpolate, PathGenerators) {
    const auto line = Interpolate::NewEase(Interpolate::Linear, {0, 0, 0}, {4, 0, 0}, 4);
    // Four steps give five points because both ends are included.
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(line[1], Vector3(1, 0, 0));

    const auto curve =
        Interpolate::NewBezier(Interpolate::Linear, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 2);
    ASSERT_EQ(curve.size(), 3u);
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so y is 0.5 x 2 = 1.
    EXPECT_EQ(curve[1], Vector3(1, 1, 0));
    EXPECT_EQ(curve[2], Vector3(2, 0, 0));

    const std::vector<Vector3> nodes{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    const auto open = Interpolate::NewCatmullRom(nodes, 4, false);
    // Two spans of four steps plus the starting point make 9, which puts the nodes at indices 0, 4
    // and 8.
    ASSERT_EQ(open.size(), 9u);  // passes through every node
    EXPECT_EQ(open[0], nodes[0]);
    EXPECT_EQ(open[4], nodes[1]);
    EXPECT_EQ(open[8], nodes[2]);
    // A closed path adds a span back to the first node.
    EXPECT_EQ(Interpolate::NewCatmullRom(nodes, 4, true).back(), nodes[0]);

    Interpolate::EaseRun run(Interpolate::Linear, {0, 0, 0}, {10, 0, 0}, 1);
    EXPECT_EQ(run.Next(0.25f), Vector3(2.5f, 0, 0));
    EXPECT_FALSE(run.done());
    EXPECT_EQ(run.Next(5), Vector3(10, 0, 0));
    EXPECT_TRUE(run.done());
}
