/*
 * Finds cheap routes over the chart with an A* search whose rules of terrain depend on the route
 * type. The cells must be set first; each search then resets the shared route map and queue, and
 * expands nodes until the goal is taken or nothing is left. A caller gets a reference to that
 * route map, so it has to read its route before searching again.
 */
#include "game/world/world_route_search.h"

#include <cstdlib>
#include <utility>

#include "game/state/constants.h"

namespace orvanta {

void WorldRouteSearch::SetCells(int columns, int rows, Vector<Cell> cells) {
  columns_ = columns;
  rows_ = rows;
  cells_ = std::move(cells);
}

const RouteMap& WorldRouteSearch::GetRouteMap(int type, int xi1, int yi1, int xi2, int yi2, bool force) {
  const Point goal = {xi2, yi2};
  Search(type, {xi1, yi1}, goal);
  // Tests the goal's neighbours and not the goal itself, since a goal on forbidden ground can
  // still be approached from beside it. The forced search ignores terrain and slope but still
  // cannot enter a cell without a model.
  if (force && goal != NO_CELL && GetNearNeighborNode(routeMap_, xi2, yi2) == nullptr) {
    Search(C3TYPE_FORCE, {xi1, yi1}, goal);
  }
  return routeMap_;
}

const RouteNode* WorldRouteSearch::GetNearNeighborNode(const RouteMap& nodeMap, int x, int y,
                                                       const RouteNode* priority) {
  const RouteNode* best = nullptr;
  for (const Point step : DIRECT1) {
    if (!nodeMap.Contains(x + step.x, y + step.y)) continue;
    const RouteNode& node = nodeMap.At(x + step.x, y + step.y);
    // Returned even if it has not been reached.
    if (&node == priority) return priority;
    if (node.IsReached() && (best == nullptr || node.cost_ < best->cost_)) best = &node;
  }
  return best;
}

int WorldRouteSearch::GetNodeCost(int type, int x, int y, const RouteNode& from) const {
  const Cell& cell = CellAt(x, y);
  if (cell.ground == Ground::None) return RouteNode::UNREACHED;
  const int plain = from.cost_ + ONE_STEP_COST;
  // The extra 1 for a change of direction makes the straighter of two otherwise equal routes win.
  const int turn = from.HasPredecessor() && !from.IsStraightOn({x - from.x_, y - from.y_}) ? 1 : 0;
  if (type == C3TYPE_SEA) return cell.ground == Ground::Sea ? plain + turn + cell.height : RouteNode::UNREACHED;
  if (type == C3TYPE_DEFAULT) {
    // A walk may climb or descend one level per step: from height 2 it can enter 3 but not 4.
    const bool gentle = std::abs(cell.height - CellAt(from.x_, from.y_).height) <= 1;
    return cell.ground == Ground::Land && gentle ? plain + turn : RouteNode::UNREACHED;
  }
  return plain;
}

void WorldRouteSearch::Search(int type, Point start, Point goal) {
  routeMap_.Reset(columns_, rows_);
  routeQueue_.Clear(cells_.Size());
  RouteNode& first = routeMap_.Touch(start.x, start.y);
  first.cost_ = first.hcost_ = 0;
  routeQueue_.Insert(first);
  while (!routeQueue_.IsEmpty()) {
    const RouteNode& node = routeQueue_.Take();
    // Leaving here skips the correction below, which is meant for searches that ran out of cells.
    if (Point{node.x_, node.y_} == goal) return;
    Expand(type, node, goal);
  }
  // Nobody walks on water, so a walk that failed must not look as if it could end where it began.
  if (type == C3TYPE_DEFAULT && CellAt(start.x, start.y).ground == Ground::Sea) first.cost_ = RouteNode::UNREACHED;
}

void WorldRouteSearch::Expand(int type, const RouteNode& from, Point goal) {
  for (const Point step : DIRECT3) {
    const int x = from.x_ + step.x;
    const int y = from.y_ + step.y;
    if (!routeMap_.Contains(x, y)) continue;
    const int cost = GetNodeCost(type, x, y, from);
    if (cost == RouteNode::UNREACHED || cost < 0) continue;
    // The key adds the distance left in whole steps, which draws the search towards the goal.
    // Without a goal it is the plain cost, and the search spreads evenly.
    const int key = goal == NO_CELL ? cost : cost + (std::abs(x - goal.x) + std::abs(y - goal.y)) * ONE_STEP_COST;
    RouteNode& next = routeMap_.Touch(x, y);
    // An equal key passes, so among ties the latest arrival sets the predecessor.
    if (next.hcost_ < key) continue;
    next.ComeFrom(from, cost, key);
    if (!next.IsQueued()) routeQueue_.Insert(next);
  }
}

}  // namespace orvanta
