#pragma once

namespace GFramework {

// Sine and cosine by table lookup: 3600 entries per turn, built once.
class SinCosTable {
  public:
    SinCosTable() = delete;
    static constexpr int TABLE_SIZE = 3600;
    static constexpr float TABLE_CONSTANT = 572.957763671875f;  // entries per radian

    static float Sin(float radians);
    static float Cos(float radians);
    // The angle times the constant, cut to an integer, taken modulo 3600 into 0..3599.
    static int Index(float radians);
};

}  // namespace GFramework
