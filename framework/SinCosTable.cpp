/*
 * Answers sine and cosine from two float arrays that are filled together the first time either is
 * asked for. Both lookups reduce the angle to a slot through Index, so one angle reads the same
 * slot in each array.
 */
#include "framework/SinCosTable.h"

#include <array>
#include <cmath>

namespace GFramework {

namespace {
struct Tables {
    std::array<float, SinCosTable::TABLE_SIZE> sin{}, cos{};
    Tables() {
        for (int i = 0; i < SinCosTable::TABLE_SIZE; ++i) {
            const double a = i / static_cast<double>(SinCosTable::TABLE_CONSTANT);
            sin[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(a));
            cos[static_cast<std::size_t>(i)] = static_cast<float>(std::cos(a));
        }
    }
};
const Tables& TheTables() {
    static const Tables tables;
    return tables;
}
}  // namespace

int SinCosTable::Index(float radians) {
    // In double with fmod: a plain cast of a huge or non-finite angle to int is undefined.
    const double cut = std::trunc(static_cast<double>(radians * TABLE_CONSTANT));
    // A product that overflows, or a NaN angle, takes slot 0: sine 0, cosine 1.
    if (!std::isfinite(cut)) return 0;
    double m = std::fmod(cut, TABLE_SIZE);
    // fmod keeps the sign: -0.01 cuts to -5 and lands in slot 3595.
    if (m < 0) m += TABLE_SIZE;
    return static_cast<int>(m);
}

float SinCosTable::Sin(float radians) {
    return TheTables().sin[static_cast<std::size_t>(Index(radians))];
}

float SinCosTable::Cos(float radians) {
    return TheTables().cos[static_cast<std::size_t>(Index(radians))];
}

}  // namespace GFramework
