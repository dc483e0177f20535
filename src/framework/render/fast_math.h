#pragma once

/// Single-precision helpers. Angles are in degrees.
namespace vomel::FastMath {

inline float Abs(float a) { return a < 0 ? -a : a; }
float Sin(float a);
float Cos(float a);
float Sqrt(float x);

/// `v` in fixed point with 12 fractional bits; 0 for NaN. Throws if it does not fit.
int FloatToInnerInt(float v);

}  // namespace vomel::FastMath
