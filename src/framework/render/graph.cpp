/*
 * Computes values along animation curves: an eased motion between two numbers, and points of a
 * quadratic Bezier curve. Both easing overloads share one progress formula and clamp its result
 * between the end values.
 */
#include "framework/render/graph.h"

#include <algorithm>
#include <cstdint>

#include "framework/render/fast_math.h"

namespace vomel::Graph {
namespace {

/// The share of the way gone at the share `p` of the time. The order of the float operations decides the last pixel.
float Progress(float p, float edging) {
  constexpr float PI = 3.1415927F;
  constexpr float HUNDRED_PI = 314.15927F;
  // Adds half a sine wave to linear time: p 0.5 with edging 100 gives 0.5 + 100 / 314.16, about
  // 0.818.
  return p + FastMath::Sin(p * PI * 180 / PI) * edging / HUNDRED_PI;
}

template <typename T>
T ClampBetween(T value, T a, T b) {
  // std::clamp needs its bounds in order, and a motion may run downwards.
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

}  // namespace

int Easing(int v0, int v1, int length, int frame, int edging) {
  if (frame < 0) return v0;
  // Also keeps a length of 0 away from the division below.
  if (frame >= length) return v1;
  const float progress = Progress(static_cast<float>(frame) / static_cast<float>(length), static_cast<float>(edging));
  const float x = static_cast<float>(v0) + static_cast<float>(v1 - v0) * progress;
  // A double holds every int exactly, so the clamp also catches a float that was rounded past an
  // end value. The cast then cuts towards zero.
  return static_cast<int>(ClampBetween<double>(x, v0, v1));
}

float Easing(float v0, float v1, float length, float frame, float edging) {
  if (frame < 0) return v0;
  if (frame >= length) return v1;
  return ClampBetween(v0 + (v1 - v0) * Progress(frame / length, edging), v0, v1);
}

Point Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t) {
  const auto along = [t = int64_t{t}](int64_t from, int64_t control, int64_t to) {
    // The weights add up to 4096 squared, which the division removes; 64 bits hold these products.
    // From 0 over 100 to 200, t 2048 gives 100.
    const int64_t u = BEZIER_END - t;
    return static_cast<int>((u * (u * from + 2 * t * control) + t * t * to) / (int64_t{BEZIER_END} * BEZIER_END));
  };
  return {along(x1, x2, x3), along(y1, y2, y3)};
}

}  // namespace vomel::Graph
