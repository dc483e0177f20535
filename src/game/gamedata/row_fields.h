#pragma once

// What the rows of several tables have in common.

#include "game/gamedata/base_data.h"
#include "game/gamedata/string_array_stream.h"

namespace orvanta::data {

/// Reads an array of two bounds. An empty one gives 0 to 0.
Range ReadRange(StringArrayStream& fields);
/// Reads an array that must have `size` elements.
Vector<int> ReadSizedArray(StringArrayStream& fields, int size);
/// The kinds of point of which a cost takes any, with their amounts.
Vector<Amount> PointsOf(const Vector<int>& cost);

/// One cell of a sheet of icons. The first sprite of the animation `sheet` gives the image and the size of a cell.
struct IconCell {
  IconCell(const ResourceManager& res, int sheet, int u, int v);
  /// With its top left corner at (x, y).
  void Draw(Graphics& g, int x, int y) const;

  Image& image;
  Box source;
};

}  // namespace orvanta::data
