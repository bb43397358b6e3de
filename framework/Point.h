#pragma once

namespace GFramework {

// A plain 2D point; the convex hull works on shared points and tells them apart by identity.
class Point {
  public:
    Point() = default;
    Point(float x_, float y_) : x(x_), y(y_) {}
    float x = 0;
    float y = 0;
};

}  // namespace GFramework
