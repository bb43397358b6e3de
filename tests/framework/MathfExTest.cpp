/*
 * Pins down a set of stateless maths helpers with hand-computed results: comparison and angles,
 * easing curves, distances between points and segments, rotation axes, frustum planes, damping and
 * number bases. Several helpers return more than one result by writing to reference arguments,
 * such as the nearest end, the closest points or the current speed. Much of the data sits at the
 * edges, where segments have no length, lines are parallel or an integer has no positive
 * counterpart.
 */
#include "framework/MathfEx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using engine::Vector2;
using engine::Vector3;
using GFramework::MathfEx;

TEST(MathfEx, ComparisonClampAndAngles) {
    EXPECT_FALSE(MathfEx::Approx(1.0f, 1.5f, 0.5f));  // strictly less than the range
    EXPECT_TRUE(MathfEx::Approx(1.0f, 1.25f, 0.5f));
    EXPECT_TRUE(MathfEx::Approx(Vector3(1, 1, 1), Vector3(1.2f, 1, 1), 0.25f));
    EXPECT_FALSE(MathfEx::Approx(Vector3(1, 1, 1), Vector3(1.3f, 1, 1), 0.25f));

    EXPECT_EQ(MathfEx::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathfEx::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(MathfEx::Clamp(2, 3, 1), 1);  // Max is tested first

    struct Clerp {
        float start, end, t, expected;
    };
    // The short way round is taken and the result is not wrapped: 350 to 10 is treated as 350 to
    // 370, with 360 halfway, while 10 to 350 goes down 20 degrees and passes 0.
    for (const Clerp c :
         {Clerp{350, 10, 0.5f, 360}, Clerp{10, 350, 0.5f, 0}, Clerp{0, 90, 0.5f, 45}})
        EXPECT_FLOAT_EQ(MathfEx::Clerp(c.start, c.end, c.t), c.expected)
            << c.start << "->" << c.end;

    // The angle is signed, positive when turning from the x axis towards the y axis, so swapping
    // the arguments flips the sign.
    EXPECT_FLOAT_EQ(MathfEx::AngleBetweenVectors({1, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(MathfEx::AngleBetweenVectors({0, 1}, {1, 0}), -90.0f);
    // These vectors lie on either side of the 180 degree seam, at about 179.943 and -179.943; the
    // difference has to come out as 0.1146, not near -360.
    EXPECT_NEAR(MathfEx::AngleBetweenVectors({-1, 0.001f}, {-1, -0.001f}), 0.1146f, 1e-3f);
}

TEST(MathfEx, CurvesClampTheirParameter) {
    EXPECT_FLOAT_EQ(MathfEx::Lerp(0, 10, 2), 20);  // plain Lerp does not clamp
    // The weight is t x t x (3 - 2t), here 0.25 x 2 = 0.5.
    EXPECT_FLOAT_EQ(MathfEx::Hermite(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(MathfEx::Hermite(0, 10, 2), 0);  // 4 x (3 - 4) = -4, clamped to 0
    EXPECT_FLOAT_EQ(MathfEx::Sinerp(0, 10, 1), 10);
    // The cosine of a quarter turn is not exactly zero in floating point, hence the tolerance.
    EXPECT_NEAR(MathfEx::Coserp(0, 10, 1), 10, 1e-5f);
    EXPECT_FLOAT_EQ(MathfEx::Berp(0, 10, 0), 0);
    EXPECT_FLOAT_EQ(MathfEx::Berp(0, 10, 1), 10);
    EXPECT_FLOAT_EQ(MathfEx::Bounce(1), 0);
    EXPECT_EQ(MathfEx::Hermite(Vector3(0, 0, 0), Vector3(10, 20, 30), 0.5f), Vector3(5, 10, 15));
}

TEST(MathfEx, PointToSegment) {
    struct Case {
        Vector3 p;
        float sqr;
        int part;
    };
    // The part code tells where the nearest point lies: 1 is the first end, 2 the second end and 4
    // the inside. For x = -3 the first end at -1 is 2 away, giving 4 squared.
    const Case cases[] = {{{0, 1, 0}, 1, 4}, {{-3, 0, 0}, 4, 1}, {{2, 0, 0}, 1, 2}};
    for (const auto& c : cases) {
        int part = 0;
        EXPECT_FLOAT_EQ(MathfEx::SqrDistancePointToSegment(c.p, {-1, 0, 0}, {1, 0, 0}, part),
                        c.sqr);
        EXPECT_EQ(part, c.part);
    }
    int part = 0;  // a segment whose ends coincide takes the first end
    EXPECT_FLOAT_EQ(MathfEx::SqrDistancePointToSegment({0, 2, 0}, {0, 0, 0}, {0, 0, 0}, part), 4);
    EXPECT_EQ(part, 1);

    // The line is unbounded here, so x = 5 lies past the second point; the strict form below stops
    // at the segment's end.
    EXPECT_EQ(MathfEx::NearestPoint({0, 0, 0}, {1, 0, 0}, {5, 3, 0}), Vector3(5, 0, 0));
    EXPECT_EQ(MathfEx::NearestPointStrict({0, 0, 0}, {1, 0, 0}, {5, 3, 0}), Vector3(1, 0, 0));
    // Two distinct points are required: equal ones give a direction without length, and the result
    // is NaN.
    EXPECT_TRUE(std::isnan(MathfEx::NearestPoint({1, 1, 1}, {1, 1, 1}, {5, 3, 0}).x));
}

TEST(MathfEx, SegmentToSegment) {
    Vector3 a, b;
    EXPECT_FLOAT_EQ(
        MathfEx::SqrDistanceSegmentToSegment({0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 3, 0}, a, b), 1);
    EXPECT_EQ(a, Vector3(1, 0, 0));
    EXPECT_EQ(b, Vector3(1, 1, 0));
    // For parallel segments many pairs are equally close, so only the squared distance, 2 x 2, is
    // checked and not which points were chosen.
    EXPECT_FLOAT_EQ(
        MathfEx::SqrDistanceSegmentToSegment({0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0}, a, b), 4);
    // Zero-length segments stay defined.
    EXPECT_FLOAT_EQ(
        MathfEx::SqrDistanceSegmentToSegment({0, 0, 0}, {0, 0, 0}, {0, 3, 0}, {0, 3, 0}, a, b), 9);
}

TEST(MathfEx, SegmentIntersection) {
    struct Case {
        Vector2 p1, p2, p3, p4;
        bool meets;
    };
    // In the second case the lines do cross at (3, 3), but that is beyond the first segment's end
    // at (2, 2).
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {{0, 0}, {2, 2}, {3, 3}, {4, 0}, false},
        {{0, 0}, {1, 0}, {0, 0}, {2, 0}, false},  // collinear counts as parallel
        {{0, 0}, {2, 0}, {2, 0}, {2, 2}, true},   // touching at an end
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathfEx::FasterLineSegmentIntersection(c.p1, c.p2, c.p3, c.p4), c.meets);
}

TEST(MathfEx, RotationAxesAndPlanes) {
    EXPECT_EQ(MathfEx::GetForwardVector(engine::Quaternion::identity()), Vector3(0, 0, 1));
    const float h = std::sqrt(0.5f);
    // This quaternion is a quarter turn about the x axis, which carries forward onto negative y.
    EXPECT_EQ(MathfEx::GetForwardVector({h, 0, 0, h}), Vector3(0, -1, 0));
    EXPECT_EQ(MathfEx::GetUpVector(engine::Quaternion::identity()), Vector3(0, 1, 0));
    EXPECT_EQ(MathfEx::GetRightVector(engine::Quaternion::identity()), Vector3(1, 0, 0));

    // With the identity the planes can be read off by hand: the last row plus the first gives (1,
    // 0, 0) with distance 1 for the left, and minus the first gives the right.
    const GFramework::MatrixRows identity{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    const auto planes = MathfEx::GetFrustrumPlanes(identity);
    EXPECT_EQ(planes[0].normal, Vector3(1, 0, 0));  // left
    EXPECT_EQ(planes[1].normal, Vector3(-1, 0, 0));
    EXPECT_EQ(planes[5].normal, Vector3(0, 0, -1));  // far
    EXPECT_FLOAT_EQ(planes[0].distance, 1);
    // Height is ignored: only 3 and 4 count, so the length is 5 and the direction 0.6 and 0.8.
    EXPECT_EQ(MathfEx::GetPlanarDirection({0, 0, 0}, {3, 9, 4}), Vector3(0.6f, 0, 0.8f));
    EXPECT_FLOAT_EQ(MathfEx::GetPlanarDistance({0, 0, 0}, {3, 9, 4}), 5);
}

TEST(MathfEx, SmoothDampStaysOnTheLineAndUpdatesTheSpeed) {
    float speed = 0;
    // The speed is passed by reference and must be kept by the caller between steps.
    const Vector3 next = MathfEx::SmoothDamp({0, 0, 0}, {10, 0, 0}, speed, 0.3f, 1000, 0.02f);
    EXPECT_GT(next.x, 0);
    EXPECT_LT(next.x, 10);
    EXPECT_FLOAT_EQ(next.y, 0);
    EXPECT_NE(speed, 0);
    // Zero distance and zero time together must still return the point, not NaN.
    EXPECT_EQ(MathfEx::SmoothDamp({1, 1, 1}, {1, 1, 1}, speed, 0.3f, 1000, 0.0f), Vector3(1, 1, 1));
}

TEST(MathfEx, NumberTexts) {
    EXPECT_EQ(MathfEx::DecimalToArbitrarySystem(255, 16), "FF");
    EXPECT_EQ(MathfEx::DecimalToArbitrarySystem(-10, 2), "-1010");
    EXPECT_EQ(MathfEx::DecimalToArbitrarySystem(0, 7), "0");
    // Negating this value would overflow, since its magnitude 2^63 does not fit in a signed 64-bit
    // integer.
    EXPECT_EQ(MathfEx::DecimalToArbitrarySystem(std::numeric_limits<std::int64_t>::min(), 16),
              "-8000000000000000");
    // A plain EXPECT_THROW would not check the message.
    try {
        MathfEx::DecimalToArbitrarySystem(5, 37);
        ADD_FAILURE() << "radix 37 accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The radix must be >= 2 and <= 36");
    }

    struct Case {
        int from, to;
        const char* s;
        const char* expected;
    };
    // Failures come back as text in place of the number, without an exception. Lower-case digits
    // are accepted and leading zeros dropped. The long number is 2^128 - 1, too large for a 64-bit
    // integer, and binary 255 becomes 73 because 7 x 36 + 3 = 255. The "12a" and "1-2" cases
    // differ: the first has a digit too large for base 10, the second a character that is no digit
    // in any base.
    const Case cases[] = {
        {16, 10, "ff", "255"},
        {10, 2, "0", "0"},
        {10, 16, "000255", "FF"},
        {2, 36, "11111111", "73"},
        {10, 16, "340282366920938463463374607431768211455", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
        {10, 2, "12a", "Error: Not a valid number for this input base"},
        {10, 40, "1", "Base requested outside range"},
        {10, 2, "1-2", "Error: Input string must only contain any of 0-9 or A-Z"},
        {10, 2, "", "Error: Nothing in Input String"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathfEx::BaseConvert(c.from, c.to, c.s), c.expected) << c.s;
}
