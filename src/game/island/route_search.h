#pragma once

#include "game/island/route_grid.h"
#include "game/prelude.h"

namespace orvanta {

/// The route search of one island; use it through `Map::GetRouteMap`. It allocates nothing once it is warm.
///
/// It is greedy, so its routes are short rather than shortest, and it is content to end beside the goal.
class RouteSearch {
 public:
  /// A guest gives up once more than this many nodes have been queued.
  static constexpr int GUEST_NODE_LIMIT = 70;

  const RouteMap& Find(const Map& map, int type, Point start, Point goal, int priorityDir);
  const RouteMap& Flood(const Map& map, Point start, int max);

 private:
  class Run;

  void Reset(const Map& map);

  RouteMap routeMap_;
  RouteQueue routeQueue_;
};

/// For `GetNearNeighborNode`: both of a cell's cost tables, in turn.
constexpr int ANY_ROUTE_TABLE = -1;

/// The fixed node beside cell (x, y) from which that cell is cheapest, by a `MapChip::RouteTable`; null without one.
const RouteNode* GetNearNeighborNode(const Map& map, const RouteMap& nodeMap, int x, int y,
                                     int routeType = ANY_ROUTE_TABLE);
/// The cell (xi, yi) if the search fixed a node beside it, and else null.
MapChip* GetLowestMapChip(Map& map, const RouteMap& nodeMap, int xi, int yi);

}  // namespace orvanta
