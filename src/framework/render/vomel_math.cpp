/*
 * Answers hit tests on rectangles and triangles, does small integer arithmetic and finds the
 * circles of a triangle. The functions share no state and depend on no call order. For the
 * circles, the side lengths from GetSides weight the corners, and a weighted mean of these gives
 * the centre; the inscribed circle is the escribed one with no side negated.
 */
#include "framework/render/vomel_math.h"

#include <cmath>

namespace vomel::VomelMath {
namespace {

template <typename T>
bool Overlap(T x1, T y1, T w1, T h1, T x2, T y2, T w2, T h2) {
  return x2 <= x1 + w1 && x1 <= x2 + w2 && y1 <= y2 + h2 && y2 <= y1 + h1;
}

float Distance(float x1, float y1, float x2, float y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

/// Each side is named after the corner opposite.
struct Sides {
  float a, b, c;
};

Sides GetSides(float ax, float ay, float bx, float by, float cx, float cy) {
  return {Distance(bx, by, cx, cy), Distance(cx, cy, ax, ay), Distance(ax, ay, bx, by)};
}

}  // namespace

// Strict on all four edges: with rcx 0 and rcw 10, x hits from 1 to 9, and a width of 1 holds no
// whole number at all.
bool CheckHitPointRect(int x, int y, int rcx, int rcy, int rcw, int rch) {
  return rcx < x && x < rcx + rcw && rcy < y && y < rcy + rch;
}

bool CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2, const Vector3D& v3) {
  const auto cross = [&p](const Vector3D& a, const Vector3D& b) {
    return (a.GetX() - p.GetX()) * (b.GetZ() - p.GetZ()) - (b.GetX() - p.GetX()) * (a.GetZ() - p.GetZ());
  };
  const float c12 = cross(v1, v2);
  const float c23 = cross(v2, v3);
  const float c31 = cross(v3, v1);
  // The point is inside if it lies on the same side of all three edges. Zero fits either sign,
  // which is what lets edges and corners count.
  return (c12 >= 0 && c23 >= 0 && c31 >= 0) || (c12 <= 0 && c23 <= 0 && c31 <= 0);
}

bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  return Overlap(x1, y1, w1, h1, x2, y2, w2, h2);
}

bool CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
  return Overlap(x1, y1, w1, h1, x2, y2, w2, h2);
}

int DotProduct(int ax, int ay, int bx, int by, int cx, int cy) { return (cx - ax) * (bx - ax) + (cy - ay) * (by - ay); }

int Pow(int x, int y) {
  int power = 1;
  for (int i = 0; i < y; ++i) power *= x;
  return power;
}

int64_t Sqrt(int64_t c) {
  if (c < 1) return 0;
  // Newton's steps swing between k - 1 and k for k² - 1. Starting at k, an even number of them ends there.
  constexpr int STEPS = 10;
  auto n = static_cast<int64_t>(std::ceil(std::sqrt(static_cast<long double>(c))));
  // With c = 10, n starts at 4 and goes to 3, where it stays. The divisor cannot reach 0, because
  // for c and n of at least 1 the sum is at least 2.
  for (int step = 0; step < STEPS; ++step) n = (c / n + n) / 2;
  return n;
}

int GetLineSide(float px, float py, float x1, float y1, float x2, float y2) {
  const float d = (py - y1) * x2 + (y1 - y2) * px + (y2 - py) * x1;
  return static_cast<int>(d > 0) - static_cast<int>(d < 0);
}

float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy) {
  return std::abs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) * 0.5F;
}

Circle GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
  constexpr int NO_SIDE = -1;
  return GetEscribedCircle(ax, ay, bx, by, cx, cy, NO_SIDE);
}

Circle GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
  const auto [a, b, c] = GetSides(ax, ay, bx, by, cx, cy);
  const float area = GetTriangleArea(ax, ay, bx, by, cx, cy);
  const float wa = a * a * (b * b + c * c - a * a);
  const float wb = b * b * (c * c + a * a - b * b);
  const float wc = c * c * (a * a + b * b - c * c);
  // This equals wa + wb + wc. For A (0,0), B (4,0), C (0,3) the weights are 0, 288 and 288 and the
  // total is 576, so the centre is (2, 1.5) and the radius 2.5.
  const float total = 16 * area * area;
  return {(wa * ax + wb * bx + wc * cx) / total, (wa * ay + wb * by + wc * cy) / total, a * b * c / (4 * area)};
}

Circle GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int side) {
  auto [a, b, c] = GetSides(ax, ay, bx, by, cx, cy);
  // Negating one length moves the centre across that side. For A (0,0), B (4,0), C (0,3) no
  // negation gives centre (1, 1) and radius 1; negating c gives total 4, centre (3, -3) and radius
  // 3, below AB.
  if (side == 0) c = -c;
  if (side == 1) a = -a;
  if (side == 2) b = -b;
  const float total = a + b + c;
  return {(a * ax + b * bx + c * cx) / total, (a * ay + b * by + c * cy) / total,
          2 * GetTriangleArea(ax, ay, bx, by, cx, cy) / total};
}

}  // namespace vomel::VomelMath
