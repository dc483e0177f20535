#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The four ways of changing the home island: building, demolishing, laying roads and moving. All are paid in wood.
class BuildTool {
 public:
  static constexpr int NONE = -1;

  explicit BuildTool(GameForm& form) : form_(form) {}

  /// The keys of each state.
  void KeyBuild();
  void KeyDestruct();
  void KeyBuildRoad();
  void KeyReplace();

  bool HasRoadStart() const { return buildRoadStartX_ != NONE; }
  void ClearRoadStart() { buildRoadStartX_ = buildRoadStartY_ = NONE; }
  void ClearPick() { replaceX_ = replaceY_ = replaceModel_ = NONE; }
  /// The cells in sight from the road's start towards the cursor, in rising order. Empty without a start.
  Vector<Point> GetBuildRoadList() const;
  /// Only cells that change are charged.
  int GetBuildRoadPrice() const;
  /// What the roads on those cells cost to build.
  int DestructRoadPrice() const;
  /// The road's far end; without a road, the cursor's cell.
  Point GetBuildRoadLastLocation() const;
  MapChip* GetBuildRoadLast() const;
  /// What the cursor at (x, y) may do of that move, to stay on the land or get back to it.
  static Point AddBuildCursor(int x, int y, int addX, int addY);

  int buildNo_ = 0;  ///< The model to build, or the one that a demolition leaves.
  int buildRoadStartX_ = NONE;
  int buildRoadStartY_ = NONE;
  int buildEffectWait_ = 0;  ///< Steps for which the last action still plays.
  int replaceX_ = NONE;      ///< The building picked for moving.
  int replaceY_ = NONE;
  int replaceModel_ = NONE;
  int destructID_ = NONE;  ///< The model that a building moved to the beach leaves behind.
  /// The cell just built on, while the cursor has not left it: there the new building shows, not another preview.
  std::optional<Point> builtCell_;

 private:
  MapChip* TakeSelectedCell();
  void StartEffect(const MapChip& chip);
  void StartRoad(const MapChip& chip);
  void Build(MapChip& chip);
  void Demolish(MapChip& chip);
  void BuildRoad();
  void DemolishRoad();
  void PickOrMove(MapChip& chip);
  void Move(MapChip& from, MapChip& to);

  GameForm& form_;
  Point buildEffectCell_;
};

/// The straight line of cells from `start` along the axis on which `end` is further away, the column if neither is.
Vector<Point> GetRoadLine(Point start, Point end);

}  // namespace orvanta
