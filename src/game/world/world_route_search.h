#pragma once

#include "game/island/route_grid.h"
#include "game/prelude.h"

namespace orvanta {

/// The route search of the world map. It allocates nothing once it is warm.
///
/// Read a route from the goal's node if that is reached, and else from `GetNearNeighborNode`.
class WorldRouteSearch {
 public:
  enum class Ground : int8_t { None, Sea, Land };
  struct Cell {
    Ground ground = Ground::None;  ///< Nothing can enter a cell without a model.
    int8_t height = 0;
  };

  /// The chart, row by row.
  void SetCells(int columns, int rows, Vector<Cell> cells);

  /// Searches by a `RouteType` from a cell of the chart. A goal of -1, -1 reaches all that it can. With `force`, a
  /// search that gets nowhere near the goal is repeated regardless of terrain. The next search overwrites the result.
  const RouteMap& GetRouteMap(int type, int xi1, int yi1, int xi2 = -1, int yi2 = -1, bool force = false);

  /// The cheapest reached node beside (x, y), or null. `priority` wins whenever it is one of the four.
  static const RouteNode* GetNearNeighborNode(const RouteMap& nodeMap, int x, int y,
                                              const RouteNode* priority = nullptr);

 private:
  const Cell& CellAt(int x, int y) const { return cells_[y * columns_ + x]; }
  /// The cost of reaching (x, y) by way of `from`, or `RouteNode::UNREACHED`.
  int GetNodeCost(int type, int x, int y, const RouteNode& from) const;
  void Search(int type, Point start, Point goal);
  void Expand(int type, const RouteNode& from, Point goal);

  Vector<Cell> cells_;
  int columns_ = 0;
  int rows_ = 0;
  RouteMap routeMap_;
  RouteQueue routeQueue_;
};

}  // namespace orvanta
