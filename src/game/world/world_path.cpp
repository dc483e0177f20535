// The path of a voyage over the sea chart, as the people and the tour vehicles follow it.

#include <algorithm>
#include <exception>

#include "framework/core/log.h"
#include "game/island/human.h"
#include "game/island/route_grid.h"
#include "game/state/app_data.h"
#include "game/world/world_map.h"

namespace orvanta {

// Returns the points still ahead of the traveller, from the first cell after `start` to `goal`. A
// sea search cannot enter land, so for a goal on land the route ends at the cheapest reached cell
// beside it and the goal is appended.
Vector<Point> Human::MoveStartWorld(Point start, Point goal, int offset, int moveType) {
  Vector<Point> points;
  try {
    WorldMap& world = *apdat().worldMap_;
    const auto clamp = [&world](Point p) {
      const Point cell = WorldMap::GetCellLocation(p.x, p.y);
      // The inner max keeps the upper bound from falling below 0 on an empty chart, which
      // std::clamp does not allow.
      return Point{std::clamp(cell.x, 0, std::max(world.GetWidthNum() - 1, 0)),
                   std::clamp(cell.y, 0, std::max(world.GetHeightNum() - 1, 0))};
    };
    const Point from = clamp(start);
    const Point to = clamp(goal);
    const RouteMap& nodes = world.GetRouteMap(moveType, from.x, from.y, to.x, to.y, true);
    const RouteNode& goalNode = nodes.At(to.x, to.y);
    const RouteNode* end = &goalNode;
    const bool unreached = !goalNode.IsFixed();
    if (unreached) {
      end = WorldRouteSearch::GetNearNeighborNode(nodes, to.x, to.y);
      if (end != nullptr) {
        // Shifts the goal along the last step by `offset`, where 5 is a whole cell. A last step of
        // one column with offset -2 moves it 4 pixels left and 2 up.
        goal.x += offset * ((to.x - end->x_) - (to.y - end->y_)) * 2;
        goal.y += offset * ((to.x - end->x_) + (to.y - end->y_));
      }
    }
    Vector<const RouteNode*> route;
    // The nodes link backwards from the end, so each goes in at the front.
    for (const RouteNode* node = end; node != nullptr; node = nodes.From(*node)) route.InsertElementAt(node, 0);
    if (unreached) route.Add(&goalNode);
    for (const RouteNode* node : route) points.Add(WorldMap::GetCellCenter(node->x_, node->y_));
    if (points.IsEmpty()) return points;
    points[0] = start;
    points[points.Size() - 1] = goal;
    // The traveller already stands at the start. If the route has a single point, the goal has
    // just overwritten it, so it stays unless start and goal are equal.
    if (points[0] == start) points.RemoveElementAt(0);
  } catch (const std::exception& e) {
    Log::Info(String("MoveStartWorld: ") + e.what());
  }
  return points;
}

}  // namespace orvanta
