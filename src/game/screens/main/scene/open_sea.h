#pragma once

// The sea that runs on past a map's edges, so that the view shows water where the map ends.

#include <algorithm>
#include <array>
#include <climits>

#include "game/prelude.h"

namespace orvanta {

/// Visits, row by row, the cells of an isometric lattice whose water reaches into `view`, a rectangle of map pixels,
/// and that `isOpen` (column, row) calls open sea. `cellAt` (x, y) gives the cell under a map pixel, also outside the
/// map; `placeOf` (column, row) the map pixel where a cell's water is drawn, and `reach` what that picture covers
/// around it.
template <typename CellAt, typename PlaceOf, typename IsOpen, typename Visit>
void ForEachOpenSeaCell(const Box& view, CellAt cellAt, PlaceOf placeOf, const Box& reach, IsOpen isOpen, Visit visit) {
  // A cell reaches about a cell's width beyond the pixel that finds it.
  constexpr int MARGIN = 2;
  const std::array<Point, 4> corners = {cellAt(view.x, view.y), cellAt(view.x + view.width, view.y),
                                        cellAt(view.x, view.y + view.height),
                                        cellAt(view.x + view.width, view.y + view.height)};
  Rectangle cells = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const Point corner : corners) {
    cells = {std::min(cells.left, corner.x), std::min(cells.top, corner.y), std::max(cells.right, corner.x),
             std::max(cells.bottom, corner.y)};
  }
  // The rows and columns span the view's diagonals, so about half of the cells between them lie wholly outside it.
  const auto seen = [&](Point at) {
    return at.x + reach.x < view.x + view.width && at.x + reach.x + reach.width > view.x &&
           at.y + reach.y < view.y + view.height && at.y + reach.y + reach.height > view.y;
  };
  for (int row = cells.top - MARGIN; row <= cells.bottom + MARGIN; ++row) {
    for (int column = cells.left - MARGIN; column <= cells.right + MARGIN; ++column) {
      if (seen(placeOf(column, row)) && isOpen(column, row)) visit(column, row);
    }
  }
}

}  // namespace orvanta
