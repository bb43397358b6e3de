/*
 * Collects stateless maths helpers: blending curves, nearest points and distances, quaternion
 * axes, frustum planes, damping and number base conversion. The vector forms of the blending
 * curves apply the scalar forms axis by axis. The segment distance functions answer squared
 * lengths, which saves a root and is enough for comparing. Damping leaves its speed with the
 * caller, who passes it in again on the next step. Base conversion comes in two kinds, one for
 * 64-bit integers that throws on a bad radix and one for digit strings of any length that reports
 * errors as text.
 */
#include "framework/MathfEx.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace GFramework {

using engine::Vector2;
using engine::Vector3;

namespace {

// Takes a plain function pointer; the callers wrap the scalar function in a lambda because its
// name is overloaded.
Vector3 PerAxis(const Vector3& a, const Vector3& b, float t, float (*f)(float, float, float)) {
    return {f(a.x, b.x, t), f(a.y, b.y, t), f(a.z, b.z, t)};
}

// A critically damped step of a value toward a target, limited by maxSpeed.
float ScalarSmoothDamp(float current, float target, float& speed, float smoothTime, float maxSpeed,
                       float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limits the gap that is worked on. With maxSpeed 10 and smoothTime 0.5 the limit is 5, so a
    // move from 0 to 100 aims at 5 for this step; goal keeps the real target.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = target;
    target = current - change;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has reached or passed the goal from either side; the value then snaps to
    // it, which prevents oscillation. The time check avoids dividing zero by zero.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        speed = deltaTime > 0.0f ? (output - goal) / deltaTime : 0.0f;
    }
    return output;
}

// The index of a character is its digit value, and the length of 36 sets the largest radix.
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Adds value into the little-endian digit array from place `at`, carrying upward; carries past
// the end are dropped (the array is sized so that none happen).
void AddCarry(std::vector<int>& digits, std::size_t at, long long value, int base) {
    // Adding 1 to the base 10 digits {9, 9, 0} leaves {0, 0, 1}: each sum keeps its remainder and
    // passes the quotient up. It stops as soon as nothing is left to carry.
    for (std::size_t i = at; i < digits.size() && value != 0; ++i) {
        value += digits[i];
        digits[i] = static_cast<int>(value % base);
        value /= base;
    }
}

}  // namespace

// The comparison is strict, so a range of 0 answers false even for equal values.
bool MathfEx::Approx(float val, float about, float range) {
    return std::fabs(val - about) < range;
}

// Measures the straight distance, not each axis, and compares squares to avoid the root.
bool MathfEx::Approx(const Vector3& val, const Vector3& about, float range) {
    return (val - about).sqrMagnitude() < range * range;
}

// Does not clamp t, so values outside [0, 1] extrapolate.
float MathfEx::Lerp(float start, float end, float t) {
    return t * end + (1.0f - t) * start;
}

// Blends angles in degrees the shorter way round, for inputs in [0, 360]. From 350 to 10 the
// difference is -340, so the step is 20 * value and the halfway result is 360. The result is not
// wrapped back into the range.
float MathfEx::Clerp(float start, float end, float value) {
    const float diff = end - start;
    float step;
    if (diff < -180.0f)
        step = ((360.0f - start) + end) * value;
    else if (diff > 180.0f)
        step = -((360.0f - end) + start) * value;
    else
        step = diff * value;
    return start + step;
}

// Smooths the fraction with 3v^2 - 2v^3, which is flat at both ends: 0.25 becomes 0.15625.
float MathfEx::Hermite(float start, float end, float value) {
    return engine::Mathf::Lerp(start, end, value * value * (3.0f - 2.0f * value));
}

float MathfEx::Sinerp(float start, float end, float value) {
    return engine::Mathf::Lerp(start, end, std::sin(value * CurvePi * 0.5f));
}

float MathfEx::Coserp(float start, float end, float value) {
    return engine::Mathf::Lerp(start, end, 1.0f - std::cos(value * CurvePi * 0.5f));
}

float MathfEx::Berp(float start, float end, float value) {
    // The clamp is needed for pow below, which gives NaN for a negative base with a fractional
    // exponent.
    const float u = engine::Mathf::Clamp01(value);
    // The sine part adds a swing that fades as u nears 1. At u = 0 the factor is 0 and at u = 1 it
    // is 1, so both ends are met although values between may overshoot.
    const float eased =
        (std::sin(u * CurvePi * (0.2f + 2.5f * u * u * u)) * std::pow(1.0f - u, 2.2f) + u) *
        (1.0f + 1.2f * (1.0f - u));
    return start + (end - start) * eased;
}

// The absolute value folds the wave into hops, the squared term makes them come faster, and 1 - x
// shrinks them to 0 at x = 1.
float MathfEx::Bounce(float x) {
    return std::fabs(std::sin(6.28f * (x + 1.0f) * (x + 1.0f)) * (1.0f - x));
}

Vector3 MathfEx::Hermite(const Vector3& start, const Vector3& end, float value) {
    return PerAxis(start, end, value, [](float a, float b, float t) { return Hermite(a, b, t); });
}
Vector3 MathfEx::Sinerp(const Vector3& start, const Vector3& end, float value) {
    return PerAxis(start, end, value, [](float a, float b, float t) { return Sinerp(a, b, t); });
}
Vector3 MathfEx::Coserp(const Vector3& start, const Vector3& end, float value) {
    return PerAxis(start, end, value, [](float a, float b, float t) { return Coserp(a, b, t); });
}
Vector3 MathfEx::Berp(const Vector3& start, const Vector3& end, float value) {
    return PerAxis(start, end, value, [](float a, float b, float t) { return Berp(a, b, t); });
}
Vector3 MathfEx::Bounce(const Vector3& vec) {
    return {Bounce(vec.x), Bounce(vec.y), Bounce(vec.z)};
}

// Works on the endless line, so the result may lie outside the two points: for a line from (0, 0,
// 0) to (10, 0, 0) the point (15, 3, 0) gives (15, 0, 0). The two line points must differ.
Vector3 MathfEx::NearestPoint(const Vector3& lineStart, const Vector3& lineEnd,
                              const Vector3& point) {
    const Vector3 dir = (lineEnd - lineStart).normalized();
    const float s = Vector3::Dot(point - lineStart, dir) / Vector3::Dot(dir, dir);
    return lineStart + dir * s;
}

Vector3 MathfEx::NearestPointStrict(const Vector3& lineStart, const Vector3& lineEnd,
                                    const Vector3& point) {
    const Vector3 full = lineEnd - lineStart;
    const Vector3 dir = full.normalized();
    const float s = Vector3::Dot(point - lineStart, dir) / Vector3::Dot(dir, dir);
    // Since dir has unit length, s is a distance along the line and is clamped to the segment's
    // length, not to 1. The point (15, 3, 0) from the NearestPoint example gives (10, 0, 0) here.
    return lineStart + dir * engine::Mathf::Clamp(s, 0.0f, full.magnitude());
}

// Sets closestPoint to 1 when lineP1 is nearest, 2 when lineP2 is, and 4 when the nearest point
// lies between them. For a segment from (0, 0, 0) to (10, 0, 0) and the point (4, 3, 0), c1 / c2 =
// 40 / 100, the answer is 9 and the code is 4.
float MathfEx::SqrDistancePointToSegment(const Vector3& point, const Vector3& lineP1,
                                         const Vector3& lineP2, int& closestPoint) {
    const Vector3 v = lineP2 - lineP1;
    const Vector3 w = point - lineP1;
    const float c1 = Vector3::Dot(w, v);
    // Also takes a segment of zero length, where c1 is 0, so the division further down never sees
    // c2 = 0.
    if (c1 <= 0.0f) {
        closestPoint = 1;
        return (point - lineP1).sqrMagnitude();
    }
    const float c2 = Vector3::Dot(v, v);
    if (c1 < c2) {
        closestPoint = 4;
        return (point - (lineP1 + v * (c1 / c2))).sqrMagnitude();
    }
    closestPoint = 2;
    return (point - lineP2).sqrMagnitude();
}

// Solves for the nearest points of the two endless lines, then pulls each fraction back onto its
// segment. Segments (0, 0, 0)-(2, 0, 0) and (1, 1, 0)-(1, 3, 0) first give tN = -8, so t is held
// at 0 and s becomes 2 / 4; the nearest points are (1, 0, 0) and (1, 1, 0), and the answer is 1.
float MathfEx::SqrDistanceSegmentToSegment(const Vector3& start1, const Vector3& end1,
                                           const Vector3& start2, const Vector3& end2,
                                           Vector3& closestPt1, Vector3& closestPt2) {
    constexpr float kSmall = 0.000001f;
    const Vector3 u = end1 - start1, v = end2 - start2, w = start1 - start2;
    const float a = Vector3::Dot(u, u), b = Vector3::Dot(u, v), c = Vector3::Dot(v, v);
    const float d = Vector3::Dot(u, w), e = Vector3::Dot(v, w);
    const float D = a * c - b * b;
    // Numerators and denominators stay apart until the end, so range checks need no division: a
    // fraction is within [0, 1] when its numerator is between 0 and its denominator.
    float sN, sD = D, tN, tD = D;
    if (D < kSmall) {  // nearly parallel
        // Parallel lines have no single nearest pair, so s is fixed at the first start point and t
        // follows from it.
        sN = 0.0f;
        sD = 1.0f;
        tN = e;
        tD = c;
    } else {
        sN = b * e - c * d;
        tN = a * e - b * d;
        // When s leaves its range it is held at the edge, and t has to be worked out again for
        // that edge: e / c at s = 0, (e + b) / c at s = 1.
        if (sN < 0.0f) {
            sN = 0.0f;
            tN = e;
            tD = c;
        } else if (sN > sD) {
            sN = sD;
            tN = e + b;
            tD = c;
        }
    }
    // The same for t: once it is held at an end of the second segment, s is solved again for that
    // end and clamped in turn.
    if (tN < 0.0f) {
        tN = 0.0f;
        if (-d < 0.0f)
            sN = 0.0f;
        else if (-d > a)
            sN = sD;
        else {
            sN = -d;
            sD = a;
        }
    } else if (tN > tD) {
        tN = tD;
        const float g = -d + b;
        if (g < 0.0f)
            sN = 0.0f;
        else if (g > a)
            sN = sD;
        else {
            sN = g;
            sD = a;
        }
    }
    // A tiny numerator gives 0 straight away, which also avoids 0 / 0 when a segment has no
    // length.
    const float sc = std::fabs(sN) < kSmall ? 0.0f : sN / sD;
    const float tc = std::fabs(tN) < kSmall ? 0.0f : tN / tD;
    closestPt1 = start1 + u * sc;
    closestPt2 = start2 + v * tc;
    return (w + u * sc - v * tc).sqrMagnitude();
}

// Compares the numerators alpha and beta with f instead of dividing by it, so the sign of f
// decides the direction of the checks. The diagonals (0, 0)-(2, 2) and (0, 2)-(2, 0) give f = -8
// and alpha = beta = -4, which is a hit. Touching end points count.
bool MathfEx::FasterLineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    const Vector2 A = p2 - p1, B = p3 - p4, C = p1 - p3;
    const float f = A.y * B.x - A.x * B.y;
    // Parallel segments answer false, even when they overlap on one line.
    if (f == 0.0f) return false;
    const float alpha = A.x * C.y - A.y * C.x;
    const float beta = B.y * C.x - B.x * C.y;
    if (f > 0.0f) return beta >= 0.0f && beta <= f && alpha >= 0.0f && alpha <= f;
    return beta <= 0.0f && beta >= f && alpha <= 0.0f && alpha >= f;
}

float MathfEx::GetPlanarDistance(const Vector3& a, const Vector3& b) {
    // Giving b the height of a removes the vertical part from the distance.
    return Vector3::Distance(a, Vector3(b.x, a.y, b.z));
}

Vector3 MathfEx::GetPlanarDirection(const Vector3& position, const Vector3& target) {
    Vector3 d = target - position;
    // The height is dropped before normalizing, so a steep slope still gives a horizontal
    // direction of full length.
    d.y = 0.0f;
    return d.normalized();
}

// Signed angle in degrees from vector1 to vector2, positive counterclockwise. Directions of 170
// and -170 degrees differ by -340 at first, and the wrapping turns that into 20.
float MathfEx::AngleBetweenVectors(Vector2 vector1, Vector2 vector2) {
    constexpr float pi = engine::Mathf::PI;
    float a = std::atan2(vector2.y, vector2.x) - std::atan2(vector1.y, vector1.x);
    while (a > pi)
        a -= 2.0f * pi;
    while (a < -pi)
        a += 2.0f * pi;
    return a * (180.0f / pi);
}

// The z axis turned by q, written out as the third column of its rotation matrix. The quaternion
// must have unit length; the identity gives (0, 0, 1). The up and right vectors are the second and
// first columns.
Vector3 MathfEx::GetForwardVector(const engine::Quaternion& q) {
    return {2.0f * (q.x * q.z + q.w * q.y), 2.0f * (q.y * q.z - q.w * q.x),
            1.0f - 2.0f * (q.x * q.x + q.y * q.y)};
}

Vector3 MathfEx::GetUpVector(const engine::Quaternion& q) {
    return {2.0f * (q.x * q.y - q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z),
            2.0f * (q.y * q.z + q.w * q.x)};
}

Vector3 MathfEx::GetRightVector(const engine::Quaternion& q) {
    return {1.0f - 2.0f * (q.y * q.y + q.z * q.z), 2.0f * (q.x * q.y + q.w * q.z),
            2.0f * (q.x * q.z - q.w * q.y)};
}

// Scaling w together with the normal leaves the plane where it is and makes w a true distance. The
// normal part of v must not be zero.
Plane MathfEx::NormalizedPlaneFromVector(const engine::Vector4& v) {
    const float length = Vector3(v.x, v.y, v.z).magnitude();
    return {Vector3(v.x, v.y, v.z) / length, v.w / length};
}

// A clip-space point is inside when x, y and z lie between -w and w, so each pair adds and
// subtracts one row from the w row. The order is -x, +x, -y, +y, -z, +z, with normals pointing
// inward.
std::array<Plane, 6> MathfEx::GetFrustrumPlanes(const MatrixRows& m) {
    const auto add = [](const engine::Vector4& a, const engine::Vector4& b) {
        return engine::Vector4{a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    };
    const auto sub = [](const engine::Vector4& a, const engine::Vector4& b) {
        return engine::Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    };
    return {NormalizedPlaneFromVector(add(m[3], m[0])), NormalizedPlaneFromVector(sub(m[3], m[0])),
            NormalizedPlaneFromVector(add(m[3], m[1])), NormalizedPlaneFromVector(sub(m[3], m[1])),
            NormalizedPlaneFromVector(add(m[3], m[2])), NormalizedPlaneFromVector(sub(m[3], m[2]))};
}

Vector3 MathfEx::SmoothDamp(const Vector3& current, const Vector3& target, float& currentSpeed,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The remaining distance is damped as one number toward 0, so a single speed serves all three
    // axes.
    const Vector3 d = target - current;
    const float r =
        ScalarSmoothDamp(d.magnitude(), 0.0f, currentSpeed, smoothTime, maxSpeed, deltaTime);
    // As the framework always did: the remaining distance is added from current, so the value
    // jumps most of the way at once.
    return current + d.normalized() * r;
}

std::string MathfEx::DecimalToArbitrarySystem(std::int64_t decimalNumber, int radix) {
    if (radix < 2 || radix > static_cast<int>(kDigits.size()))
        throw std::invalid_argument("The radix must be >= 2 and <= " +
                                    std::to_string(kDigits.size()));
    // The loop below would leave zero with no digits at all.
    if (decimalNumber == 0) return "0";
    // The magnitude in unsigned arithmetic, so the smallest int64 has one too.
    std::uint64_t magnitude = decimalNumber < 0 ? 0u - static_cast<std::uint64_t>(decimalNumber)
                                                : static_cast<std::uint64_t>(decimalNumber);
    std::string digits;
    while (magnitude != 0) {
        // Remainders come lowest digit first, so each goes to the front: 255 in radix 16 gives F
        // twice, and -255 becomes -FF.
        digits.insert(digits.begin(), kDigits[magnitude % static_cast<std::uint64_t>(radix)]);
        magnitude /= static_cast<std::uint64_t>(radix);
    }
    return decimalNumber < 0 ? "-" + digits : digits;
}

// Converts by long arithmetic on digit arrays, so the length of the number is not bound by an
// integer type. Lower case is accepted; a sign or a space is rejected.
std::string MathfEx::BaseConvert(int from, int to, std::string_view s) {
    if (s.empty()) return "Error: Nothing in Input String";
    if (from < 2 || from > 36 || to < 2 || to > 36) return "Base requested outside range";
    std::vector<int> input;  // least significant first
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        // The cast to unsigned char is required, as toupper is undefined for negative values.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(*it)));
        if (c >= '0' && c <= '9')
            input.push_back(c - '0');
        else if (c >= 'A' && c <= 'Z')
            input.push_back(c - 'A' + 10);
        else
            return "Error: Input string must only contain any of 0-9 or A-Z";
    }
    for (const int digit : input)
        if (digit >= from) return "Error: Not a valid number for this input base";

    // Room for the result: one input digit never needs more than from / to + 1 output digits. FF
    // from base 16 to 10 reserves 4 places and uses 3.
    const std::size_t used = static_cast<std::size_t>(from / to + 1) * s.size();
    std::vector<int> power(used + 10, 0), result(used + 10, 0);
    power[0] = 1;
    // power holds the weight of the current input digit, already in base to. For FF to base 10,
    // the first 15 is added with weight 1, power then becomes 16, and adding 15 * 16 brings the
    // result to 255.
    for (const int digit : input) {
        for (std::size_t i = 0; i < used; ++i)
            AddCarry(result, i, static_cast<long long>(digit) * power[i], to);
        long long carry = 0;
        for (int& place : power) {
            carry += static_cast<long long>(place) * from;
            place = static_cast<int>(carry % to);
            carry /= to;
        }
    }
    std::string out;
    // Skips unused high places, so the output has no leading zeros; an input of only zeros leaves
    // nothing and is answered as 0.
    std::size_t top = used;
    while (top > 0 && result[top - 1] == 0)
        --top;
    for (std::size_t i = top; i > 0; --i)
        out += kDigits[static_cast<std::size_t>(result[i - 1])];
    return out.empty() ? "0" : out;
}

}  // namespace GFramework
