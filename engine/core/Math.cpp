/*
 * Does the longer math work: vector angles, building, blending and reading back quaternions, box
 * growth, and colour text in both directions. Euler multiplies three AngleAxis turns with the
 * quaternion product, which applies its right-hand factor first, and eulerAngles undoes that same
 * product. Parsed colours pass through one packed 0xRRGGBBAA integer; written ones through clamped
 * bytes. No function keeps state between calls.
 */
#include "engine/core/Math.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <utility>

namespace engine {

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // Positive is counter-clockwise: (1,0) to (0,1) gives +90, the reverse -90. Sign(0) is 1, so
    // exactly opposite vectors give +180.
    const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 d = target - current;
    const float dist = d.magnitude();
    // Returning the target itself prevents overshoot; the zero test keeps a negative maxDelta from
    // dividing by zero.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 u{q.x, q.y, q.z};
    // Shortcut for q * v * Inverse(q), valid for unit q. For 90 degrees about up and v = forward,
    // t is about (1.414, 0, 0) and the result is (1, 0, 0).
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) *
           AngleAxis(ez, Vector3::forward());
}

Quaternion Quaternion::normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

static float WrapAngle(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative angle can round to 360 itself, so values this close to a full
    // turn become 0.
    if (a >= 360.0f - 1e-4f) a = 0.0f;
    return a;
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Inverse of qy * qx * qz.
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // Near a pitch of 90 degrees, y and z turn about the same axis and cannot be told apart, so y
    // takes the whole turn and z is 0. The cut snaps pitches within about 0.8 degrees of the pole.
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
             Mathf::Rad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
             Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
             Mathf::Rad2Deg;
    }
    return {WrapAngle(ex), WrapAngle(ey), WrapAngle(ez)};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b on a negative dot takes the shorter way round.
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    return Quaternion{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
                      a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t}
        .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    Quaternion bb = b;
    if (d < 0) {
        d = -d;
        bb = {-b.x, -b.y, -b.z, -b.w};
    }
    // For nearly equal rotations sin(theta) approaches 0 and the divisions below lose precision; a
    // normalized Lerp is close enough there.
    if (d > 0.9995f) return Lerp(a, bb, t);
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return {a.x * wa + bb.x * wb, a.y * wa + bb.y * wb, a.z * wa + bb.z * wb, a.w * wa + bb.w * wb};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The dot is the cosine of half the angle: 0.7071 gives 45, doubled to 90. The absolute value
    // makes q and -q count as equal.
    const float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = from.normalized(), t = to.normalized();
    const float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return identity();
    // Opposite directions have no single axis, and the formula below would normalize a near-zero
    // quaternion. Any perpendicular axis serves; when f lies along right the first cross product
    // vanishes, so up is used.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), f);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(f, t);
    // Normalizing (cross, 1 + cosine) yields the half angle without trigonometry: right to up
    // gives (0, 0, 1, 1), which is 90 degrees about z. A zero input vector ends here as identity.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::Encapsulate(const Vector3& p) {
    Vector3 lo = min(), hi = max();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    // A box from -1 to 1 on x that takes in x = 3 gets center 1 and extent 2.
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

namespace {
// Packed as 0xRRGGBBAA. Names must be lower case, because the lookup lowers its input first.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 17> kNamedColors{{
    {"aqua", 0x00ffffff},
    {"black", 0x000000ff},
    {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},
    {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff},
    {"green", 0x008000ff},
    {"grey", 0x808080ff},
    {"lightblue", 0xadd8e6ff},
    {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff},
    {"orange", 0xffa500ff},
    {"purple", 0x800080ff},
    {"red", 0xff0000ff},
    {"white", 0xffffffff},
    {"yellow", 0xffff00ff},
}};

Color FromRgba(std::uint32_t v) {
    return {static_cast<float>((v >> 24) & 0xff) / 255.0f,
            static_cast<float>((v >> 16) & 0xff) / 255.0f,
            static_cast<float>((v >> 8) & 0xff) / 255.0f, static_cast<float>(v & 0xff) / 255.0f};
}
}  // namespace

bool TryParseHtmlColor(const std::string& text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        std::string lower;
        for (char c : text)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& [name, value] : kNamedColors) {
            if (name == lower) {
                out = FromRgba(value);
                return true;
            }
        }
        return false;
    }
    const std::string hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    // stoul would skip spaces, accept a sign and throw on other text, so every character is
    // checked first.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    std::string full = hex;
    // Short forms double each digit: #f80 becomes ff8800, then gains ff as opaque alpha.
    if (hex.size() <= 4) {
        full.clear();
        for (char c : hex)
            full += std::string(2, c);
    }
    if (full.size() == 6) full += "ff";
    out = FromRgba(static_cast<std::uint32_t>(std::stoul(full, nullptr, 16)));
    return true;
}

static int ToByte(float f) {
    return static_cast<int>(std::lround(Mathf::Clamp01(f) * 255.0f));
}

std::string ColorToHtmlRGB(const Color& c) {
    // ToByte stays within 0 to 255, so six digits and the terminator fit.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b));
    return buf;
}

std::string ColorToHtmlRGBA(const Color& c) {
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b),
                  ToByte(c.a));
    return buf;
}

}  // namespace engine
