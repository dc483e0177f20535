#pragma once

#include <array>

#include "game/prelude.h"

namespace orvanta {

/// One cell of the world map.
class WorldChip {
 public:
  /// Null for a cell without one.
  data::WorldChipModel* GetModel() const;

  int modelId_ = -1;
  int8_t height_ = 0;
  int islandID_ = -1;
  int drawX_ = 0;
  int drawY_ = 0;
};

/// The sea chart on which all islands lie.
class WorldMap {
 public:
  /// The pixels by which a cell is raised at each height level.
  static constexpr std::array<int, 6> heightList = {0, 2, 4, 6, 8, 9};

  void UnPack(const String& dat);
  void UpdataMapInfo();

  /// The column and row under a pixel of the chart.
  static Point GetCellLocation(int x, int y);
  /// Null outside the chart.
  WorldChip* GetAryMapChip(int ax, int ay);
  /// The parent cell of that cell's island, or null.
  WorldChip* GetParentChip(const WorldChip* chip) const;

  /// With `offscreen` it draws the flat ground. Without, it puts the rest into the scene list.
  void Draw(Graphics& g, int ofX, int ofY, const WorldChip* cursor, bool offscreen, bool parentArea);
  /// Everything at once, row by row.
  void DrawAll(Graphics& g, int ofX, int ofY);

  Vector<WorldChip*> parentChips_;
};

}  // namespace orvanta
