/*
 * Defines small value types and the inline float helpers they build on. Mathf supplies clamping,
 * interpolation and wrapping, and the Lerp functions of the vectors, quaternions and colours clamp
 * t through it. Vectors compare with a tolerance and normalize to zero when too short, while Rect
 * compares exactly. The types are plain copyable numbers, so callers must keep quaternions at unit
 * length and divisors away from zero.
 */
#pragma once
// Vector, quaternion, colour and rectangle types in the conventions the game is written in:
// y up, angles in degrees, Euler angles applied z, then x, then y.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float, a denormal. Adding it to an ordinary value changes nothing, so it
// is no use as a general tolerance.
inline constexpr float Epsilon = 1.401298e-45f;
// When lo is above hi the result is hi, because the upper bound is applied last.
inline float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
inline int Clamp(int v, int lo, int hi) {
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
// t is held to 0..1: t = 1.5 from 0 to 10 gives 10, where LerpUnclamped gives 15.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// The fraction of the way from a to b, where a may be the larger: a = 10, b = 0, v = 7.5 gives
// 0.25. Equal ends give 0 instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
// The tolerance grows with the larger value: 1e-6 near 1, 1e-3 near 1000. The Epsilon term keeps
// it above zero, so that 0 equals 0 under the strict comparison.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
// Lands exactly on the target once within reach: 5 towards 10 by 3 gives 8, then 10. A negative
// maxDelta moves away from it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Uses floor, so negatives wrap upward: t = -1 with length 3 gives 2. length must be above zero.
// The clamp absorbs rounding at the ends, so length itself can come back.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Rises and falls over a period of 2 * length: t = 4 with length 3 gives 3 - |4 - 3| = 2.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}
// Rounds half to even, as the platform the game was written for does.
inline int RoundToInt(float f) {
    // nearbyint follows the current rounding mode, by default sending 2.5 to 2 and 3.5 to 4. The
    // value must fit an int, or the cast is undefined.
    return static_cast<int>(std::nearbyint(f));
}
// Goes down for negatives, unlike a plain cast: -1.5 gives -2.
inline int FloorToInt(float f) {
    return static_cast<int>(std::floor(f));
}
inline int CeilToInt(float f) {
    return static_cast<int>(std::ceil(f));
}
// The shortest signed turn: 350 to 10 gives 20, and 10 to 350 gives 340 - 360 = -20. A half turn
// comes out as +180.
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    // A length of 1e-5 or less gives the zero vector rather than a wild division, so callers that
    // need a direction must test for it.
    Vector2 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        return Vector2{a.x - b.x, a.y - b.y}.magnitude();
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to);
    static float SignedAngle(Vector2 from, Vector2 to);
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Equal within 1e-5, as the platform compares vectors.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Conversions run both ways without a cast: a Vector2 gains z = 0, and a Vector3 silently
    // loses its z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit as on the platform
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The argument order sets the sign: right with up gives forward, up with right gives back.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float s) {
        return {a.x * s, a.y * s, a.z * s};
    }
    friend constexpr Vector3 operator*(float s, const Vector3& a) {
        return {a.x * s, a.y * s, a.z * s};
    }
    friend constexpr Vector3 operator/(const Vector3& a, float s) {
        return {a.x / s, a.y / s, a.z / s};
    }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    // Equal when less than 1e-5 apart. Such equality does not chain, so it does not suit hashing.
    friend bool operator==(const Vector3& a, const Vector3& b) {
        return (a - b).sqrMagnitude() < 1e-10f;
    }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// A rotation held as axis * sin(half angle) and cos(half angle); the default is no rotation.
// Braces fill x, y, z, w in that order. Inverse and rotating a vector rely on unit length.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Rotation by z, then x, then y degrees.
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Slerp turns at an even rate; Lerp blends components and renormalizes, which is cheaper but
    // runs faster midway.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Euler angles in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const;
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    friend Vector3 operator*(const Quaternion& q, const Vector3& v);
    // For unit quaternions this allows about 0.16 degrees of difference. q and -q turn alike but
    // compare unequal, while Angle() gives 0 for them.
    friend bool operator==(const Quaternion& a, const Quaternion& b) {
        return Dot(a, b) > 1.0f - 1e-6f;
    }
};

// Channels nominally run from 0 to 1, but the operators do not clamp, so sums can exceed 1;
// conversion to text does clamp.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Green is 235/255 and blue 4/255, so this differs from the ffff00 that the text "yellow"
    // parses to.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static Color Lerp(const Color& a, const Color& b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    friend bool operator==(const Color& a, const Color& b) {
        return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f &&
               std::fabs(a.b - b.b) < 1e-5f && std::fabs(a.a - b.a) < 1e-5f;
    }
    // Scales alpha too: opaque white times 0.5 is also half transparent.
    friend Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend Color operator*(const Color& a, const Color& b) {
        return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
    }
    friend Color operator+(const Color& a, const Color& b) {
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    }
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Parses "#rrggbb" / "#rrggbbaa" (and the named colours of rich text); false when it is neither.
bool TryParseHtmlColor(const std::string& text, Color& out);
// Six upper-case digits without '#', alpha dropped; TryParseHtmlColor needs a '#' put in front to
// read them back.
std::string ColorToHtmlRGB(const Color& c);
std::string ColorToHtmlRGBA(const Color& c);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 size() const { return {width, height}; }
    // The min edges are inside and the max edges outside, so rectangles side by side share no
    // point. A zero or negative size contains nothing.
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

// A box as its middle and half its size; a negative extent puts min() past max(), and nothing is
// contained. The default is a point at the origin, which Encapsulate would keep inside, so start
// with center at the first point.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    // Points on the faces count as inside, unlike Rect's max edges.
    bool Contains(const Vector3& p) const;
    void Encapsulate(const Vector3& p);
};

}  // namespace engine
