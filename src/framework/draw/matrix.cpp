/*
 * Changes affine transforms held as nine floats, row by row. The Post and Pre methods edit the
 * values in place and return the matrix, so calls chain. Scaling and rotating about a pivot are
 * built from translations placed around the plain scale or turn, and those translations also
 * refuse a NaN pivot.
 */
#include "framework/draw/matrix.h"

#include <cmath>

#include "framework/core/exceptions.h"
#include "framework/render/fast_math.h"

namespace vomel {
namespace {

void RefuseNaN(std::same_as<float> auto... values) {
  if ((std::isnan(values) || ...)) throw ArgumentException("a matrix cannot be made from NaN");
}

}  // namespace

Matrix Matrix::operator*(const Matrix& next) const {
  const Values& other = next.mtx_;
  Values product;
  for (int row = 0; row < 9; row += 3) {
    for (int column = 0; column < 3; ++column) {
      product[row + column] =
          mtx_[row] * other[column] + mtx_[row + 1] * other[3 + column] + mtx_[row + 2] * other[6 + column];
    }
  }
  return Matrix(product);
}

Matrix& Matrix::PostTranslate(float x, float y) {
  RefuseNaN(x, y);
  for (int row = 0; row < 9; row += 3) {
    mtx_[row] += mtx_[row + 2] * x;
    mtx_[row + 1] += mtx_[row + 2] * y;
  }
  return *this;
}

Matrix& Matrix::PreTranslate(float x, float y) {
  RefuseNaN(x, y);
  // The offset passes through the existing transform: after a scale of 2, an x of 3 adds 6 to m6.
  for (int column = 0; column < 3; ++column) mtx_[6 + column] += mtx_[column] * x + mtx_[3 + column] * y;
  return *this;
}

Matrix& Matrix::PostScale(float x, float y, float px, float py) {
  // Checked before the first translation, because a throw after it would leave the matrix shifted.
  RefuseNaN(x, y);
  PostTranslate(-px, -py);
  for (int row = 0; row < 9; row += 3) {
    mtx_[row] *= x;
    mtx_[row + 1] *= y;
  }
  return PostTranslate(px, py);
}

Matrix& Matrix::PreScale(float x, float y, float px, float py) {
  RefuseNaN(x, y);
  PreTranslate(px, py);
  for (int column = 0; column < 3; ++column) {
    mtx_[column] *= x;
    mtx_[3 + column] *= y;
  }
  return PreTranslate(-px, -py);
}

Matrix& Matrix::PostRotate(float angle, float px, float py) {
  RefuseNaN(angle);
  const float c = FastMath::Cos(angle);
  const float s = FastMath::Sin(angle);
  return PostTranslate(-px, -py).PostConcat(Matrix({c, s, 0, -s, c, 0, 0, 0, 1})).PostTranslate(px, py);
}

void Matrix::MapPoints(float& x, float& y) const {
  // Both results are computed before x is overwritten, since the new y depends on the old x.
  const PointF mapped = Map(x, y);
  x = mapped.x;
  y = mapped.y;
}

}  // namespace vomel
