#pragma once

#include <cstdint>

namespace vomel {

class Vector3D {
 public:
  Vector3D() = default;
  Vector3D(float x, float y, float z) : x_(x), y_(y), z_(z) {}

  void Set(float x, float y, float z) { *this = {x, y, z}; }
  void Set(const Vector3D& v) { *this = v; }
  void Add(float x, float y, float z) { Set(x_ + x, y_ + y, z_ + z); }
  void Add(const Vector3D& v) { Add(v.x_, v.y_, v.z_); }

  float GetX() const { return x_; }
  float GetY() const { return y_; }
  float GetZ() const { return z_; }
  void SetX(float x) { x_ = x; }
  void SetZ(float z) { z_ = z; }

 private:
  float x_ = 0, y_ = 0, z_ = 0;
};

/// Hit tests and plane geometry.
namespace VomelMath {

/// A point on the edge is outside.
bool CheckHitPointRect(int x, int y, int rcx, int rcy, int rcw, int rch);
/// In the x-z plane, for either winding. A point on the edge is inside.
bool CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2, const Vector3D& v3);
/// Rectangles that only touch overlap.
bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
bool CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);

/// AB · AC.
int DotProduct(int ax, int ay, int bx, int by, int cx, int cy);
/// 1 for `y` below 1. Wraps on overflow.
int Pow(int x, int y);
/// The square root rounded down, except that k² − 1 gives k. 0 for `c` below 1.
int64_t Sqrt(int64_t c);

/// Which side of the line from (x1, y1) to (x2, y2) the point is on: the sign of the cross product.
int GetLineSide(float px, float py, float x1, float y1, float x2, float y2);

/// The circles of a triangle without area are infinite or NaN.
struct Circle {
  float x = 0, y = 0, radius = 0;
};

float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy);
Circle GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
Circle GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
/// The circle that touches AB (`side` 0), BC (1) or CA (2) from outside; the inscribed circle for any other `side`.
Circle GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int side);

}  // namespace VomelMath
}  // namespace vomel
