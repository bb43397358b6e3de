#pragma once
// Maths helpers for floats and 2D/3D vectors: approximate equality, interpolation curves,
// nearest points and segment distances (squared, allocation free: the fast colliders call them
// every frame), rotation axes, frustum planes and number-base texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace GFramework {

// A plane: points p with Dot(normal, p) + distance = 0.
struct Plane {
    engine::Vector3 normal;
    float distance = 0;
};

// A 4x4 matrix given by its rows.
using MatrixRows = std::array<engine::Vector4, 4>;

class MathfEx {
  public:
    MathfEx() = delete;

    // The pi of the curve functions: one unit in the last place above the float pi.
    static constexpr float CurvePi = 3.141593f;

    static bool Approx(float val, float about, float range);
    static bool Approx(const engine::Vector3& val, const engine::Vector3& about, float range);
    // Max is tested first, so with Min > Max a value above Max gives Max.
    template <typename T>
    static T Clamp(const T& Value, const T& Min, const T& Max) {
        if (Max < Value) return Max;
        if (Value < Min) return Min;
        return Value;
    }
    static float Lerp(float start, float end, float t);
    // Degrees, the short way round a 0..360 circle; the result is not wrapped.
    static float Clerp(float start, float end, float value);

    static float Hermite(float start, float end, float value);
    static float Sinerp(float start, float end, float value);
    static float Coserp(float start, float end, float value);
    static float Berp(float start, float end, float value);
    static float Bounce(float x);
    static engine::Vector3 Hermite(const engine::Vector3& start, const engine::Vector3& end,
                                   float value);
    static engine::Vector3 Sinerp(const engine::Vector3& start, const engine::Vector3& end,
                                  float value);
    static engine::Vector3 Coserp(const engine::Vector3& start, const engine::Vector3& end,
                                  float value);
    static engine::Vector3 Berp(const engine::Vector3& start, const engine::Vector3& end,
                                float value);
    static engine::Vector3 Bounce(const engine::Vector3& vec);

    // Foot of the perpendicular on the infinite line (NaN for a zero-length line).
    static engine::Vector3 NearestPoint(const engine::Vector3& lineStart,
                                        const engine::Vector3& lineEnd,
                                        const engine::Vector3& point);
    // Nearest point of the segment.
    static engine::Vector3 NearestPointStrict(const engine::Vector3& lineStart,
                                              const engine::Vector3& lineEnd,
                                              const engine::Vector3& point);
    // closestPoint: 1 the first end, 2 the second end, 4 a point between them.
    static float SqrDistancePointToSegment(const engine::Vector3& point,
                                           const engine::Vector3& lineP1,
                                           const engine::Vector3& lineP2, int& closestPoint);
    static float SqrDistanceSegmentToSegment(
        const engine::Vector3& start1, const engine::Vector3& end1, const engine::Vector3& start2,
        const engine::Vector3& end2, engine::Vector3& closestPt1, engine::Vector3& closestPt2);
    // Ends included; parallel and collinear segments never meet.
    static bool FasterLineSegmentIntersection(engine::Vector2 p1, engine::Vector2 p2,
                                              engine::Vector2 p3, engine::Vector2 p4);
    static float GetPlanarDistance(const engine::Vector3& a, const engine::Vector3& b);
    static engine::Vector3 GetPlanarDirection(const engine::Vector3& position,
                                              const engine::Vector3& target);
    // Signed degrees from vector1 to vector2, -180..180.
    static float AngleBetweenVectors(engine::Vector2 vector1, engine::Vector2 vector2);

    static engine::Vector3 GetForwardVector(const engine::Quaternion& q);
    static engine::Vector3 GetUpVector(const engine::Quaternion& q);
    static engine::Vector3 GetRightVector(const engine::Quaternion& q);
    static Plane NormalizedPlaneFromVector(const engine::Vector4& v);
    // Left, right, bottom, top, near, far for a view-projection matrix.
    static std::array<Plane, 6> GetFrustrumPlanes(const MatrixRows& m);
    // The step is measured from current by the distance left after the scalar step.
    static engine::Vector3 SmoothDamp(const engine::Vector3& current, const engine::Vector3& target,
                                      float& currentSpeed, float smoothTime, float maxSpeed,
                                      float deltaTime);

    // Digits 0-9A-Z; throws std::invalid_argument for a radix outside 2..36.
    static std::string DecimalToArbitrarySystem(std::int64_t decimalNumber, int radix);
    // Any length; failures come back as texts starting "Error" or "Base requested outside range".
    static std::string BaseConvert(int from, int to, std::string_view s);
};

}  // namespace GFramework
