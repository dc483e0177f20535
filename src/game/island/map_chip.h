#pragma once

#include <array>
#include <memory>

#include "game/gameutil/isometric.h"
#include "game/island/building.h"
#include "game/prelude.h"

namespace orvanta {

/// One cell of an island. Its model, height and frame are its building's when it has one, and else the terrain's.
class MapChip {
 public:
  /// The tables of `neighborRouteCost_`: every step alike, and by terrain.
  enum RouteTable : int { NROUTE_DFS, NROUTE_DIJKSTRA, NROUTE_END };
  /// The cost of a step off the map.
  static constexpr int16_t NO_NEIGHBOR = -2;

  MapChip(int column, int row) : address_(static_cast<uint16_t>(row << 8 | column)) {}
  /// Reads "model,height,area,parent". With `createBuild`, land gets a finished building of that model.
  void UnPack(const String& dat, bool createBuild);

  // ---- Where it is.

  int GetAX() const { return address_ & 0xFF; }
  int GetAY() const { return address_ >> 8; }
  Point GetCell() const { return {GetAX(), GetAY()}; }
  /// In map pixels: its centre, the top left corner of its box, and that corner raised to its height.
  Point GetCenter() const { return GetCellCenter(GetAX(), GetAY()); }
  int GetDrawX() const { return GetIsometricX(GetAX(), GetAY()); }
  int GetDrawY() const { return GetIsometricY(GetAX(), GetAY()); }
  int GetDrawHeightY() const;

  // ---- What it shows.

  data::ChipModel& GetModel() const;
  int GetModelID() const { return building_ ? building_->modelID_ : modelId_; }
  int GetHeight() const { return building_ ? building_->height_ : height_; }
  int GetFrame() const { return building_ ? building_->frame_ : frame_; }
  void SetFrame(int frame) { (building_ ? building_->frame_ : frame_) = frame; }
  /// Sets the terrain's frame as well.
  void InitSetFrame(int frame) { SetFrame(frame_ = frame); }
  String GetName() const;
  /// Whether it is sea or open water.
  bool IsWater() const;
  /// Whether it is sand at the water's edge.
  bool IsBeach() const;
  /// Whether the neighbour in that direction is water.
  bool IsNextToWater(int dir) const { return angleSea_.at(dir) == YES; }

  // ---- Its area.

  /// Null outside any area, and once the area is broken open.
  data::Area* GetArea() const { return areaID_ < 0 ? nullptr : GetClosedArea(); }
  bool IsAreaParent() const { return areaParent_ == YES; }
  bool IsInHiddenArea() const;
  /// Whether it is explored, or needs no exploring.
  bool CheckSearchEnd() const;
  /// Whether it is both explored and in sight.
  bool IsOpen() const;
  /// Whether the scene leaves it out, because a screen is animating it.
  bool IsHidden() const { return hide_ == YES; }

  // ---- Building.

  bool IsSelectChip() const;
  /// Whether `m`, which may be the removal tool or null, can be used here.
  bool CheckBuild(const data::ChipModel* m) const;
  bool CheckReplace(const data::ChipModel* m) const;
  /// Starts construction. Like the next two it replaces `building_`; refresh the map afterwards.
  void Build(int modelID);
  /// Puts a finished `modelID` here, or the sand that was there unless `buildRoad`, and withdraws the renovations of
  /// the eight cells around.
  void Destruct(Map& map, int modelID, bool buildRoad);
  void _initParam(bool createBuild, int modelID, Flag build);

  void UpdateNeighborRouteCost(const Map& map);
  /// With its unraised box at (ofX, ofY). `unLock` draws it as unexplored.
  void Draw(Graphics& g, int ofX, int ofY, bool unLock) const;

  /// Only the building is saved: the terrain comes from the island's map text.
  void Save(OutputStream& os) const;
  void Load(InputStream& in);

  std::unique_ptr<Building> building_;  ///< Null on water, and all over a visited island.
  int modelId_ = 0;
  int frame_ = 0;
  int areaID_ = -1;
  uint16_t address_;  ///< The row times 256, plus the column.
  int8_t height_ = 0;
  Flag areaParent_ = NO;
  Flag hide_ = NO;
  /// By `RouteTable` and direction: the cost of stepping into that neighbour.
  std::array<std::array<int16_t, 4>, NROUTE_END> neighborRouteCost_{};
  std::array<Flag, 4> angleSea_ = {NO, NO, NO, NO};

 private:
  data::Area* GetClosedArea() const;
};

}  // namespace orvanta
