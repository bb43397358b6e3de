/*
 * Checks that radians turn into table slots within bounds, and that looked-up sines and cosines
 * stay close to the standard library's.
 */
#include "framework/SinCosTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using GFramework::SinCosTable;

TEST(SinCosTable, LooksUpATenthOfADegree) {
    struct Case {
        float radians;
        int index;
    };
    const float pi = 3.14159265f;
    // A slot is a tenth of a degree: pi / 2 is 90 degrees, hence 900, and -pi / 2 wraps to 270
    // degrees, hence 2700.
    const Case cases[] = {{0, 0},
                          {pi / 2, 900},
                          {pi, 1799},
                          {2 * pi, 0},
                          {-pi / 2, 2700},
                          {1e30f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        const int i = SinCosTable::Index(c.radians);
        EXPECT_GE(i, 0);
        EXPECT_LT(i, SinCosTable::TABLE_SIZE);
        // For an angle this large only the bounds are checked.
        if (c.radians != 1e30f) {
            EXPECT_NEAR(i, c.index, 1) << c.radians;
        }
    }
    for (const float a : {0.3f, 1.7f, -2.2f, 5.9f}) {
        // One slot is about 0.00175 radians, and neither curve is steeper than 1, so 2e-3 covers a
        // full slot of error.
        EXPECT_NEAR(SinCosTable::Sin(a), std::sin(a), 2e-3f) << a;
        EXPECT_NEAR(SinCosTable::Cos(a), std::cos(a), 2e-3f) << a;
    }
}
