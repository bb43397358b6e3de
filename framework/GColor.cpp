#include "framework/GColor.h"

#include <cmath>

namespace GFramework {

namespace {
// The low 8 bits of the channel x 255 cut toward zero, for any float: a plain cast of a large
// or non-finite value to an integer would be undefined, so the wrap is taken with fmod.
std::uint8_t Channel(float v) {
    const double t = std::trunc(static_cast<double>(v) * 255.0);
    if (!std::isfinite(t)) return 0;
    double m = std::fmod(t, 256.0);
    if (m < 0) m += 256.0;
    return static_cast<std::uint8_t>(m);
}
}  // namespace

GColor::GColor(const engine::Color& c)
    : color(Pack(Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a))) {}

engine::Color GColor::UnityColor() const {
    return {r() / 255.0f, g() / 255.0f, b() / 255.0f, a() / 255.0f};
}

bool GColor::Equals(const std::any& other) const {
    const auto* c = std::any_cast<GColor>(&other);
    return c && *c == *this;
}

std::string GColor::ToString() const {
    return "_RGBA( " + std::to_string(r()) + ", " + std::to_string(g()) + ", " +
           std::to_string(b()) + ", " + std::to_string(a()) + " )";
}

}  // namespace GFramework
