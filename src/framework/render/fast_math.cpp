/*
 * Wraps the standard maths functions for floats, with angles in degrees, and converts floats to
 * fixed point.
 */
#include "framework/render/fast_math.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/core/exceptions.h"
#include "framework/core/numbers.h"

namespace vomel::FastMath {

float Sin(float a) { return static_cast<float>(std::sin(JMath::ToRadians(a))); }
float Cos(float a) { return static_cast<float>(std::cos(JMath::ToRadians(a))); }
float Sqrt(float x) { return std::sqrt(x); }

int FloatToInnerInt(float v) {
  constexpr float ONE = 4096;
  constexpr float LIMIT = 2147483648.0F;
  const float scaled = v * ONE;
  // NaN fails every ordered comparison, so it would slip past the limit check below.
  if (std::isnan(scaled)) return 0;
  if (Abs(scaled) > LIMIT) throw ArgumentException(String::ValueOf(v) + " does not fit in fixed point");
  // A scaled value of exactly 2147483648 passes the check but is one too large for an int. The
  // minimum is taken in double, where INT_MAX is exact. 1.5 gives 6144.
  return static_cast<int>(std::min<double>(scaled, INT_MAX));
}

}  // namespace vomel::FastMath
