#pragma once

#include <array>

#include "game/prelude.h"
#include "game/world/world_route_search.h"

namespace orvanta {

/// One cell of the world map.
class WorldChip {
 public:
  WorldChip() = default;
  WorldChip(int xi, int yi);
  /// The four fields of a line of the chart: model, height, island and whether it is the island's parent cell.
  void UnPack(const String& s);

  int GetAX() const { return address_ & 0xFF; }
  int GetAY() const { return address_ >> 8; }
  /// Null for a cell without one.
  data::WorldChipModel* GetModel() const;
  /// Null for a cell of no island.
  data::Island* GetIsland() const;
  bool IsAreaParent() const { return areaParent_ == YES; }
  /// Whether it belongs to an island that is neither hidden nor behind hidden sea; with `seaCheck`, also not open sea.
  bool IsSelect(bool seaCheck) const;

  uint16_t address_ = 0;
  int modelId_ = -1;
  int8_t height_ = 0;
  int islandID_ = -1;
  Flag areaParent_ = NO;
  int drawX_ = 0;
  int drawY_ = 0;
  /// A rectangle {x, y, width, height} of the chart to which the cell is clipped, set by the island-discovery screen.
  std::optional<std::array<int, 4>> clip_;
};

/// The sea chart on which all islands lie.
class WorldMap {
 public:
  /// The pixels by which a cell is raised at each height level.
  static constexpr int CHIP_W = 20;
  static constexpr int CHIP_H = 9;
  static constexpr int STEP_X = 10;
  static constexpr int STEP_Y = 5;
  static constexpr std::array<int, 6> heightList = {0, 2, 4, 6, 8, 9};

  /// Reads the chart: a header "unused,rows,columns", then a line for each cell, row by row. Throws for a short or
  /// unreadable text.
  void UnPack(const String& dat);
  /// Finds the parent cells, the ports and the home island again, after islands have changed.
  void UpdataMapInfo();
  /// The rectangle of the cells that are not hidden, within which the chart's camera stays.
  void UpdateMapChipView();
  /// The point of the chart from which voyages to and from that island's map set out; nothing when it has no port.
  std::optional<Point> GetPortPoint(const Map& map) const;
  /// The first port cell of that island, or null.
  WorldChip* GetPortChip(int islandIndex) const;
  /// The centre of that port cell, or nothing.
  std::optional<Point> GetPortPoint(int islandIndex) const;
  /// Every cell, row by row, that is a road (`road`) or a railroad (not `road`).
  Vector<WorldChip*> GetRoadChip(bool road);
  /// Every cell of that island, row by row.
  Vector<WorldChip*> GetIslandGroup(int islandIndex);

  int GetWidthNum() const { return mapchips_.IsEmpty() ? 0 : mapchips_[0].Size(); }
  int GetHeightNum() const { return mapchips_.Size(); }

  /// The column and row under a pixel of the chart.
  static Point GetCellLocation(int x, int y);
  /// The pixel of the chart at the centre of a cell, shifted by a part of a cell.
  static Point GetCellCenter(int xi, int yi, int ofsx = 0, int ofsy = 0);
  /// Where a cell is drawn from.
  static Point GetIsometric(int xi, int yi) { return {(xi - yi) * STEP_X, (xi + yi) * STEP_Y}; }
  /// Null outside the chart.
  WorldChip* GetAryMapChip(int ax, int ay);
  /// The parent cell of that cell's island, or null.
  WorldChip* GetParentChip(const WorldChip* chip) const;

  /// With `offscreen` it draws the flat ground. Without, it puts the rest into the scene list.
  void Draw(Graphics& g, int ofX, int ofY, const WorldChip* cursor, bool offscreen, bool parentArea);
  /// The open sea where the chart has no cell or an island not yet known, over the view's rectangle of chart pixels, so
  /// that the water runs on to the view's edges.
  void DrawOpenSea(Graphics& g, int ofX, int ofY, const Box& view);
  /// Everything at once, row by row.
  void DrawAll(Graphics& g, int ofX, int ofY);
  /// Every cell of `par`'s island, placed so that `par` lands at (ofX, ofY).
  void DrawIslandGroup(Graphics& g, const WorldChip& par, int ofX, int ofY);

  /// Searches by a `RouteType` between two cells; see `WorldRouteSearch`. The next search overwrites the result.
  const RouteMap& GetRouteMap(int type, int xi1, int yi1, int xi2, int yi2, bool force);

  /// By row, then column.
  Vector<Vector<WorldChip>> mapchips_;
  Vector<WorldChip*> parentChips_;
  Vector<WorldChip*> portChips_;
  WorldChip* homeIslandChip_ = nullptr;
  int viewX_ = 0;
  int viewY_ = 0;
  int viewW_ = 0;
  int viewH_ = 0;

 private:
  WorldRouteSearch routeSearch_;
  bool routeCellsSet_ = false;
};

}  // namespace orvanta
