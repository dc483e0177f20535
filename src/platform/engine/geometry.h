#pragma once

#include <array>

namespace platform {

/// A rectangle of whole pixels. (x, y) is its top-left corner, with y growing downward.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  /// False for an `area` of negative size. Safe against overflow for any `area`.
  constexpr bool Contains(const PixelRect& area) const {
    return area.x >= x && area.y >= y && area.width >= 0 && area.height >= 0 && area.width <= x + width - area.x &&
           area.height <= y + height - area.y;
  }

  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct FloatRect {
  float x = 0, y = 0, width = 0, height = 0;
  friend constexpr bool operator==(const FloatRect&, const FloatRect&) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

/// A transform of column vectors, `m[row][column]`; the identity by default. In `a * b`, `b` is applied first.
struct Matrix4 {
  std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  /// Scales, then translates.
  static constexpr Matrix4 TranslateScale(Vector3 t, Vector3 s = {1, 1, 1}) {
    return {{{{s.x, 0, 0, t.x}, {0, s.y, 0, t.y}, {0, 0, s.z, t.z}, {0, 0, 0, 1}}}};
  }

  /// Transforms a point, with the perspective divide.
  constexpr Vector3 MultiplyPoint(Vector3 p) const {
    const auto row = [&](int i) { return m[i][0] * p.x + m[i][1] * p.y + m[i][2] * p.z + m[i][3]; };
    const float w = row(3);
    return {row(0) / w, row(1) / w, row(2) / w};
  }

  friend constexpr Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 product;
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        product.m[i][j] = 0;
        for (int k = 0; k < 4; ++k) product.m[i][j] += a.m[i][k] * b.m[k][j];
      }
    }
    return product;
  }

  friend constexpr bool operator==(const Matrix4&, const Matrix4&) = default;
};

}  // namespace platform
