/*
 * Converts vectors to and from flat float lists, compares values within a tolerance and unpacks a
 * colour from an integer, keeping no state. The list conversions undo each other when the float
 * count is a multiple of three.
 */
#include "app/Y47Extensions.h"

#include "framework/MathfEx.h"

namespace Y47 {

std::vector<float> Extensions::ToFloatArray(const std::vector<engine::Vector3>& vectors) {
    std::vector<float> out;
    out.reserve(vectors.size() * 3);
    for (const auto& v : vectors)
        out.insert(out.end(), {v.x, v.y, v.z});
    return out;
}

std::vector<engine::Vector3> Extensions::ToVector3Array(const std::vector<float>& a) {
    std::vector<engine::Vector3> out;
    // Adding to i avoids subtracting from an unsigned size, which would wrap on an empty list.
    // Leftover floats are dropped: seven give two vectors.
    for (std::size_t i = 0; i + 2 < a.size(); i += 3)
        out.emplace_back(a[i], a[i + 1], a[i + 2]);
    return out;
}

bool Extensions::EqualsEpsilon(const std::vector<float>* l, const std::vector<float>* r,
                               float epsilon) {
    // Two nulls are equal; one null is not.
    if (!l || !r) return !l && !r;
    // Must precede the loop, which indexes both lists by the left one's size.
    if (l->size() != r->size()) return false;
    for (std::size_t i = 0; i < l->size(); ++i)
        if (!GFramework::MathfEx::Approx((*l)[i], (*r)[i], epsilon)) return false;
    return true;
}

bool Extensions::EqualsEpsilon(const engine::Vector3& l, const engine::Vector3& r, float epsilon) {
    using GFramework::MathfEx;
    return MathfEx::Approx(l.x, r.x, epsilon) && MathfEx::Approx(l.y, r.y, epsilon) &&
           MathfEx::Approx(l.z, r.z, epsilon);
}

engine::Color Extensions::ToColor(std::uint32_t value) {
    return {static_cast<float>(value >> 16) / 255.0f,
            static_cast<float>((value >> 8) & 0xFF) / 255.0f,
            static_cast<float>(value & 0xFF) / 255.0f, 0.0f};
}

}  // namespace Y47
