#pragma once

#include <array>

#include "framework/draw/rectangle.h"

namespace vomel {

/// A 3 × 3 affine transform of row vectors: x' = x·m0 + y·m3 + m6, y' = x·m1 + y·m4 + m7.
///
/// "Post" operations apply after the existing transform and "Pre" operations before it. Angles are in degrees and turn
/// clockwise on the screen; (px, py) is the pivot. A NaN offset, factor or angle throws and changes nothing.
class Matrix {
 public:
  using Values = std::array<float, 9>;

  /// The identity.
  constexpr Matrix() = default;
  constexpr explicit Matrix(const Values& values) : mtx_(values) {}

  static Matrix RotateTemporary(float angle, float px = 0, float py = 0) { return Matrix().PostRotate(angle, px, py); }
  static Matrix ScaleTemporary(float x, float y, float px = 0, float py = 0) {
    return Matrix().PostScale(x, y, px, py);
  }
  static Matrix TranslateTemporary(float x, float y) { return Matrix().PostTranslate(x, y); }

  Matrix& Reset() { return *this = Matrix(); }
  Matrix& Set(const Matrix& transform) { return *this = transform; }
  Matrix& SetValues(const Values& values) { return *this = Matrix(values); }
  const Values& GetValues() const { return mtx_; }
  bool IsIdentity() const { return *this == Matrix(); }

  Matrix& PostConcat(const Matrix& transform) { return *this = *this * transform; }
  Matrix& PreConcat(const Matrix& transform) { return *this = transform * *this; }
  Matrix& SetConcat(const Matrix& a, const Matrix& b) { return *this = a * b; }

  Matrix& PostRotate(float angle, float px = 0, float py = 0);
  Matrix& SetRotate(float angle, float px = 0, float py = 0) { return *this = RotateTemporary(angle, px, py); }

  Matrix& PostScale(float x, float y, float px = 0, float py = 0);
  Matrix& PreScale(float x, float y, float px = 0, float py = 0);
  Matrix& SetScale(float x, float y, float px = 0, float py = 0) { return *this = ScaleTemporary(x, y, px, py); }

  Matrix& PostTranslate(float x, float y);
  Matrix& PreTranslate(float x, float y);
  Matrix& SetTranslate(float x, float y) { return *this = TranslateTemporary(x, y); }

  PointF Map(float x, float y) const {
    return {x * mtx_[0] + y * mtx_[3] + mtx_[6], x * mtx_[1] + y * mtx_[4] + mtx_[7]};
  }
  /// Maps one point in place.
  void MapPoints(float& x, float& y) const;

  /// The transform that applies this one first and then `next`.
  Matrix operator*(const Matrix& next) const;
  bool operator==(const Matrix&) const = default;

 private:
  Values mtx_{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

}  // namespace vomel
