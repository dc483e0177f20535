/*
 * Helpers for table rows and icon sheets: they read bounds and arrays of a fixed size, pick out
 * the costs that apply, and cut one cell from a sheet.
 */
#include "game/gamedata/row_fields.h"

#include "framework/core/exceptions.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "game/gameutil/random.h"

namespace orvanta::data {

int Range::Roll() const { return GetRand(min, max); }

Range ReadRange(StringArrayStream& fields) {
  const Vector<int> bounds = OrEmpty(fields.GetIntArray());
  return bounds.IsEmpty() ? Range{} : Range{bounds[0], bounds[1]};
}

Vector<int> ReadSizedArray(StringArrayStream& fields, int size) {
  Vector<int> values = OrEmpty(fields.GetIntArray());
  // Callers can index up to `size` without a check of their own.
  if (values.Size() != size) throw FormatException(String("expected ") + size + " values, not " + values.Size());
  return values;
}

Vector<Amount> PointsOf(const Vector<int>& cost) {
  Vector<Amount> points;
  for (int kind = 0; kind < cost.Size(); ++kind) {
    // A cost of {0, 5, 0, 2} gives {1, 5} and {3, 2}.
    if (cost[kind] > 0) points.Add({kind, cost[kind]});
  }
  return points;
}

IconCell::IconCell(const ResourceManager& res, int sheet, int u, int v)
    : image(res.GetImage(res.seb[sheet]->GetSprite(0, 0).texId)) {
  const Sprite cell = res.seb[sheet]->GetSprite(0, 0);
  // With cells of 16 by 16, u = 2 and v = 1 start at (32, 16).
  source = {u * cell.w, v * cell.h, cell.w, cell.h};
}

void IconCell::Draw(Graphics& g, int x, int y) const {
  g.DrawImage(image, x, y, source.x, source.y, source.width, source.height);
}

}  // namespace orvanta::data
