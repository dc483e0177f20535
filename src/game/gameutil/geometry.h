#pragma once

// Plane geometry on screen pixels. The circles of a triangle are in `VomelMath`.

#include <span>

#include "game/prelude.h"

namespace orvanta {

/// The intersection; its width or height is 0 where the two do not meet.
Box GetContainRect(const Box& first, const Box& second);
/// The smallest box around both.
Box CompositeRect(const Box& first, const Box& second);

struct Interval {
  int left = 0;
  int right = 0;
};
/// Cell `index` of `max` equal cells with `padding` between them. The remainder is left over at the right.
Interval GetEvenlyDivisionArea(int left, int right, int padding, int index, int max);

/// Right and bottom edges count as inside, left and top edges as outside.
bool CheckPointInPolygon(int x, int y, std::span<const Point> aPoint);

namespace Lib {

/// All four edges count as inside.
constexpr bool CheckHitPointRect2(int x, int y, int rcx, int rcy, int rcw, int rch) {
  return rcx <= x && x <= rcx + rcw && rcy <= y && y <= rcy + rch;
}

/// The part of `area` inside `clip`, if any.
std::optional<Box> ClipArea(const Box& clip, const Box& area);
/// The part of `area` that the context's clip lets through, if any.
std::optional<Box> ClipArea(const Graphics& g, const Box& area);

}  // namespace Lib
}  // namespace orvanta
