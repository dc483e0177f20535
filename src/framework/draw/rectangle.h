#pragma once

namespace vomel {

/// A rectangle given by its four edges. Its size is negative when the edges are crossed.
template <typename T>
struct Edges {
  T left = 0;
  T top = 0;
  T right = 0;
  T bottom = 0;

  constexpr Edges& Set(T newLeft, T newTop, T newRight, T newBottom) {
    return *this = {newLeft, newTop, newRight, newBottom};
  }
  constexpr T Width() const { return right - left; }
  constexpr T Height() const { return bottom - top; }
  constexpr bool operator==(const Edges&) const = default;
};

using Rectangle = Edges<int>;
using RectangleF = Edges<float>;

/// A rectangle given by its top-left corner and its size.
template <typename T>
struct Extent {
  T x = 0;
  T y = 0;
  T width = 0;
  T height = 0;

  constexpr Edges<T> ToEdges() const { return {x, y, x + width, y + height}; }
  constexpr bool operator==(const Extent&) const = default;
};

using Box = Extent<int>;
using BoxF = Extent<float>;

constexpr BoxF ToFloat(const Box& box) {
  return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
          static_cast<float>(box.height)};
}

template <typename T>
struct Position {
  T x = 0;
  T y = 0;

  constexpr bool operator==(const Position&) const = default;
};

using Point = Position<int>;
using PointF = Position<float>;

}  // namespace vomel
