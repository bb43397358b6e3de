/*
 * Checks conversions between vectors, flat float lists, packed colours and dynamically typed
 * values, together with tolerant comparison and lookups with defaults. The calls need no world,
 * and input that cannot be converted is expected to throw a standard exception.
 */
#include "app/Y47Extensions.h"

#include <gtest/gtest.h>

#include "engine/core/Enum.h"

using engine::Vector3;

namespace {
// The gap between 0 and 4 shows whether a conversion goes by the number or by the position in the
// list.
ENGINE_ENUM(Shade, int, Dark = 0, Light = 4)
}

TEST(Y47Extensions, VectorArrays) {
    EXPECT_EQ(Y47::Extensions::ToFloatArray(Vector3(1, 2, 3)), (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(Y47::Extensions::ToVector3({4, 5, 6}), Vector3(4, 5, 6));
    // A single vector needs three floats, so two throw.
    EXPECT_THROW(Y47::Extensions::ToVector3({1, 2}), std::out_of_range);
    EXPECT_EQ(Y47::Extensions::ToFloatArray(std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}}),
              (std::vector<float>{1, 2, 3, 4, 5, 6}));
    // Seven floats make two whole vectors, and the one left over is dropped.
    const auto vs = Y47::Extensions::ToVector3Array({1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(vs.size(), 2u);
    EXPECT_EQ(vs[1], Vector3(4, 5, 6));
}

TEST(Y47Extensions, EqualsEpsilon) {
    const std::vector<float> one{1.0f}, oneHalf{1.5f}, empty, pair{1, 2};
    // 1.0, 1.5 and 0.5 are exact in binary, so the difference equals the tolerance with no
    // rounding to blur the limit.
    EXPECT_FALSE(Y47::Extensions::EqualsEpsilon(&one, &oneHalf, 0.5f));  // strictly less
    EXPECT_TRUE(Y47::Extensions::EqualsEpsilon(&one, &oneHalf, 0.75f));
    // Two nulls are equal, one null is not. Lengths must match before the tolerance counts, so
    // even 10 does not make one and pair equal.
    EXPECT_TRUE(Y47::Extensions::EqualsEpsilon(nullptr, nullptr, 0.1f));
    EXPECT_FALSE(Y47::Extensions::EqualsEpsilon(&one, nullptr, 0.1f));
    EXPECT_FALSE(Y47::Extensions::EqualsEpsilon(&one, &pair, 10));
    EXPECT_TRUE(Y47::Extensions::EqualsEpsilon(&empty, &empty, 0.1f));
    EXPECT_TRUE(Y47::Extensions::EqualsEpsilon(Vector3(1, 1, 1), Vector3(1.1f, 0.9f, 1), 0.2f));
}

TEST(Y47Extensions, PackedColourAndLookups) {
    EXPECT_EQ(Y47::Extensions::ToColor(0xFF8000u), engine::Color(1, 128 / 255.0f, 0, 0));
    // 0x01FF0000 shifted down by 16 bits is 0x1FF = 511, and 511 / 255 is about 2.
    EXPECT_GT(Y47::Extensions::ToColor(0x01FF0000u).r, 1.0f);  // no mask above the red byte

    // Key 1 holds an int, key 2 an empty value and key 3 the wrong type for an int lookup; key 9
    // is absent, the one case where the default is used.
    const std::map<std::int16_t, std::any> map{{1, 7}, {2, std::any()}, {3, std::string("x")}};
    EXPECT_EQ(Y47::Extensions::GetDataAs<int>(map, 1), 7);
    EXPECT_EQ(Y47::Extensions::GetDataAs<int>(map, 9), 0);
    EXPECT_EQ(Y47::Extensions::GetDataAs<int>(map, 9, 5), 5);
    EXPECT_EQ(Y47::Extensions::GetDataAs<int>(map, 2, 5), 0);  // stored empty beats the default
    EXPECT_THROW(Y47::Extensions::GetDataAs<int>(map, 3), std::bad_any_cast);

    EXPECT_EQ(Y47::Extensions::ChangeType<Shade>(engine::Value(4)), Shade::Light);
    EXPECT_EQ(
        Y47::Extensions::ChangeType<std::vector<Shade>>(engine::Value(engine::ValueList{0, 4})),
        (std::vector<Shade>{Shade::Dark, Shade::Light}));
    // A single value is not wrapped into a list of one.
    EXPECT_THROW(Y47::Extensions::ChangeType<std::vector<Shade>>(engine::Value(4)),
                 std::invalid_argument);
    EXPECT_EQ(Y47::Extensions::ChangeType<int>(engine::Value("12")), 12);
    EXPECT_THROW(Y47::Extensions::ChangeType<int>(engine::Value("twelve")), std::invalid_argument);

    int calls = 0;
    int target = 3;
    Y47::Extensions::SafeReference(&target, [&](int& v) { calls += v; });
    // A call made for null would add 100, so the total of 3 proves that only the real target was
    // passed on.
    Y47::Extensions::SafeReference(static_cast<int*>(nullptr), [&](int&) { calls += 100; });
    EXPECT_EQ(calls, 3);
}
