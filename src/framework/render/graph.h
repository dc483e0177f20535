#pragma once

/// Animation curves.
namespace vomel::Graph {

/// The value at `frame` of a motion from `v0` to `v1` in `length` frames, never outside those two. `edging` is the
/// curvature in percent: 0 is linear, 100 slows down to rest, -100 starts from rest.
int Easing(int v0, int v1, int length, int frame, int edging);
float Easing(float v0, float v1, float length, float frame, float edging);

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

/// The `t` at which a Bezier curve ends.
inline constexpr int BEZIER_END = 4096;

/// A point of the quadratic curve from (x1, y1) to (x3, y3) with the control point (x2, y2).
Point Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t);

}  // namespace vomel::Graph
