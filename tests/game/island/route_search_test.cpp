/*
 * Checks the route searches of the island map and of the world chart on tiny grids with known best
 * ways. A search fills a RouteMap with costs and links back to the preceding cell, and Steps turns
 * those links into a readable path. The RouteMap belongs to the searcher and is filled again by
 * each search, so a reference kept from an earlier call shows the latest result, and checks on one
 * search must come before the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/gameutil/maths.h"
#include "game/world/world_route_search.h"
#include "sketched_map.h"
#include "support/allocation_counter.h"

namespace orvanta {
namespace {

/// The steps that lead to `end`, as the initials of their directions.
std::string Steps(const RouteMap& nodes, Point end) {
  std::string steps;
  for (const RouteNode* node = &nodes.At(end.x, end.y); node->HasPredecessor(); node = nodes.From(*node)) {
    steps.insert(steps.begin(), std::string("URDL").at(Lib::GetDir(node->x_ - node->fromX_, node->y_ - node->fromY_)));
  }
  return steps;
}

using RouteSearchTest = SketchedMapTest;

TEST_F(RouteSearchTest, EndsBesideTheGoalByTheCheapestGround) {
  struct Case {
    const char* what;
    Rows rows;
    Point goal;
    int facing;
    const char* steps;
  };
  // The search ends beside the goal and not on it: with the goal at (3, 0), "RR" stops at (2, 0),
  // and "DRRR" stops at (3, 1), below it. In the last two cases the ways cost the same, and only
  // the facing decides between them.
  for (const Case& c : std::vector<Case>{
           {"already beside it", {".."}, {1, 0}, -1, ""},
           {"a goal at sea", {"...~"}, {3, 0}, -1, "RR"},
           {"around mud", {".m..", "...."}, {3, 0}, -1, "DRRR"},
           {"around a cliff", {".2..", "...."}, {3, 0}, -1, "DRRR"},
           {"over a low step", {".1..", "...."}, {3, 0}, -1, "RR"},
           {"around the unexplored", {".a..", "...."}, {3, 0}, -1, "DRRR"},
           {"through it if need be", {".a.."}, {3, 0}, -1, "RR"},
           {"rows first among equals", {"...", "...", "..."}, {2, 2}, -1, "DDR"},
           {"the way that one faces", {"...", "...", "..."}, {2, 2}, DIR_RIGHT, "RRD"},
       }) {
    const RouteMap& nodes = Sketch(c.rows).GetRouteMap(C3TYPE_DEFAULT, 0, 0, c.goal.x, c.goal.y, c.facing);
    // Without a goal cell, Steps would look up a place that is not on the map, so the test stops
    // here.
    ASSERT_NE(nodes.Goal(), NO_CELL) << c.what;
    EXPECT_EQ(Steps(nodes, nodes.Goal()), c.steps) << c.what;
  }
}

TEST_F(RouteSearchTest, OnlyForceCrossesTheSea) {
  Map& map = Sketch({"..~~.."});
  const RouteMap& nodes = map.GetRouteMap(C3TYPE_DEFAULT, 0, 0, 5, 0);
  EXPECT_EQ(nodes.Goal(), NO_CELL);
  EXPECT_EQ(GetLowestMapChip(map, nodes, 5, 0), nullptr);
  // The sea cell itself was not reached, so the answer is its reached neighbour on the near shore.
  EXPECT_EQ(GetNearNeighborNode(map, nodes, 2, 0), &nodes.At(1, 0));

  EXPECT_EQ(map.GetRouteMap(C3TYPE_DEFAULT, 0, 0, 5, 0, -1, true).Goal(), (Point{4, 0}));

  // A search by sea may start from the shore, but it spreads over water only: neither the land
  // behind the start nor the far shore is reached.
  map.GetRouteMap(C3TYPE_SEA, 1, 0);
  EXPECT_TRUE(nodes.At(3, 0).IsReached());
  EXPECT_FALSE(nodes.At(0, 0).IsReached());
  EXPECT_FALSE(nodes.At(4, 0).IsReached());
}

TEST_F(RouteSearchTest, AGuestGivesUpOnALongWay) {
  Map& map = Sketch({std::string(80, '.')});
  // Goal 71 is met from cell 70, after 70 steps, and that is still allowed. Goal 72 would take 71
  // steps. The row is 80 cells long, so its end plays no part.
  EXPECT_EQ(map.GetRouteMap(C3TYPE_GUEST, 0, 0, 71, 0).Goal(), (Point{70, 0}));
  EXPECT_EQ(map.GetRouteMap(C3TYPE_GUEST, 0, 0, 72, 0).Goal(), NO_CELL);
}

TEST_F(RouteSearchTest, ALargeSearchLosesNoNodeAndAllocatesNothingOnceWarm) {
  // Every cell of the long unexplored borders waits in the queue at once.
  Rows rows(Map::MAX_SIZE, std::string(Map::MAX_SIZE, 'a'));
  rows[0] = std::string(Map::MAX_SIZE, '.');
  for (std::string& row : rows) row[30] = row[90] = '.';
  Map& map = Sketch(rows);
  // A short search is enough to warm up, so the room set aside cannot depend on how far a search
  // goes.
  map.GetRouteMap(C3TYPE_DEFAULT, 0, 0, 2, 0);

  const support::AllocationCounter allocations;
  const RouteMap& nodes = map.GetRouteMap(C3TYPE_DEFAULT, 0, 0);
  // The count is read before anything else runs, so that it covers the search alone.
  EXPECT_EQ(allocations.Count(), 0);
  for (const MapChip& chip : map.mapchips_) ASSERT_TRUE(nodes.At(chip.GetAX(), chip.GetAY()).IsFixed());
}

TEST_F(RouteSearchTest, TheLayeredFloodStopsShortOfItsLimit) {
  const RouteMap& nodes = Sketch({".~m.."}).GetRouteMapDFS(0, 0, 3);
  // A limit of 3 takes in cells up to two steps away. The sea in between does not stop this flood.
  EXPECT_EQ(nodes.At(2, 0).cost_, 20);
  EXPECT_TRUE(nodes.At(2, 0).IsFixed());
  EXPECT_FALSE(nodes.At(3, 0).IsReached());
}

TEST(WorldRouteSearch, CostsDependOnTheWayOfTravel) {
  using enum WorldRouteSearch::Ground;
  WorldRouteSearch search;
  // The cells are given row by row, four to a row. The land at (1, 1) is the one too steep to walk
  // over.
  search.SetCells(4, 2, {{Sea, 0}, {Sea, 2}, {Sea, 0}, {None, 0}, {Land, 0}, {Land, 2}, {Sea, 0}, {Land, 0}});

  const RouteMap& nodes = search.GetRouteMap(C3TYPE_SEA, 0, 0, 2, 1);
  // Unlike the search on the island, this one ends on the goal itself.
  EXPECT_EQ(Steps(nodes, {2, 1}), "RRD");
  EXPECT_EQ(nodes.At(2, 1).cost_, 3 * ONE_STEP_COST + 2 + 1);

  search.GetRouteMap(C3TYPE_DEFAULT, 0, 1, 3, 1);
  EXPECT_FALSE(nodes.At(1, 1).IsReached()) << "too steep";
  EXPECT_EQ(WorldRouteSearch::GetNearNeighborNode(nodes, 3, 1), nullptr);

  // Force crosses both obstacles in the row: the steep land and the sea cell after it.
  search.GetRouteMap(C3TYPE_DEFAULT, 0, 1, 3, 1, true);
  EXPECT_EQ(Steps(nodes, {3, 1}), "RRR");

  search.GetRouteMap(C3TYPE_DEFAULT, 0, 0, 3, 1);
  EXPECT_FALSE(nodes.At(0, 0).IsReached()) << "a failed walk from the sea";
}

}  // namespace
}  // namespace orvanta
