#pragma once

// The island's geometry. Columns run to the lower right of the screen and rows to the lower left. A cell's position is
// the top left corner of its 60 by 30 box, in map pixels. Every division truncates toward zero.

#include <array>

#include "framework/draw/rectangle.h"
#include "game/prelude.h"

namespace orvanta {

/// The pixels from one column, or one row, to the next.
constexpr int ISO_STEP_X = 30;
constexpr int ISO_STEP_Y = 15;

constexpr int GetIsometricX(int xi, int yi, int stepX = ISO_STEP_X) { return (xi - yi) * stepX; }
constexpr int GetIsometricY(int xi, int yi, int stepY = ISO_STEP_Y) { return (xi + yi) * stepY; }
constexpr Point GetIsometric(int xi, int yi, int stepX = ISO_STEP_X, int stepY = ISO_STEP_Y) {
  return {GetIsometricX(xi, yi, stepX), GetIsometricY(xi, yi, stepY)};
}

/// The centre of a cell, moved along the cell axes in units of two pixels across and one down.
constexpr Point GetCellCenter(int xi, int yi, int ofsx = 0, int ofsy = 0) {
  return {GetIsometricX(xi, yi) + (ofsx - ofsy) * 2 + ISO_STEP_X, GetIsometricY(xi, yi) + ofsx + ofsy + ISO_STEP_Y};
}

/// The column and row under a map pixel. They may lie outside the map.
constexpr Point GetCellLocation(int x, int y) {
  // The bias of 100 half cells keeps the first division's operand positive, so that it rounds down.
  return {((x + 2 * y + 2970) / ISO_STEP_X - 100) / 2, ((y - x / 2 + 1515) / ISO_STEP_Y - 100) / 2};
}
constexpr Point GetCellLocation(float x, float y) { return GetCellLocation(static_cast<int>(x), static_cast<int>(y)); }

/// The top view turns the cell axes into the screen's: cell (xi, yi) lands at (60 xi, 30 yi).
constexpr int TransormTopViewX(int isoX, int isoY) { return isoX + isoY * 2; }
constexpr int TransormTopViewY(int isoX, int isoY) { return isoY - isoX / 2; }
constexpr Point TransormTopView(int isoX, int isoY) {
  return {TransormTopViewX(isoX, isoY), TransormTopViewY(isoX, isoY)};
}
constexpr int TransormIsometricViewX(int topX, int topY) { return topX / 2 - topY; }
constexpr int TransormIsometricViewY(int topX, int topY) { return (topY + topX / 2) / 2; }
constexpr Point TransormIsometricView(int topX, int topY) {
  return {TransormIsometricViewX(topX, topY), TransormIsometricViewY(topX, topY)};
}

/// The corner of a walk from the first point to the second along the cell axes. With `side` it changes column first.
constexpr Point GetCrossPoint(int x1, int y1, int x2, int y2, bool side) {
  return side ? TransormIsometricView(TransormTopViewX(x2, y2), TransormTopViewY(x1, y1))
              : TransormIsometricView(TransormTopViewX(x1, y1), TransormTopViewY(x2, y2));
}
/// Both corners, the one with `side` first.
constexpr std::array<Point, 2> GetCrossPoint(int x1, int y1, int x2, int y2) {
  return {GetCrossPoint(x1, y1, x2, y2, true), GetCrossPoint(x1, y1, x2, y2, false)};
}

/// The point after `dir` quarter turns, from 0 to 3. Any other number leaves it alone.
template <typename T>
constexpr Position<T> RotatePoint(T x, T y, int dir) {
  switch (dir) {
    case 1:
      return {-y, x};
    case 2:
      return {-x, -y};
    case 3:
      return {y, -x};
    default:
      return {x, y};
  }
}

/// The same for a point of a cell's box, which stays inside the box.
Point RotateCellPoint(int x, int y, int dir);

/// The `Direction` in which a map pixel lies from the centre of its cell, or -1 on a diagonal.
int GetPreferenceDirection(int x, int y);

}  // namespace orvanta
