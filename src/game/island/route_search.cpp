/*
 * Stores the cost of stepping from a cell to its neighbours, and searches the island's grid with
 * it. Find steers towards a goal by cost plus estimate, while Flood spreads evenly from a start.
 * Both reset and refill the one map and queue of their RouteSearch. The lookups at the end then
 * read a finished map through the same cost tables.
 */
#include "game/island/route_search.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/gamedata/chip_model.h"
#include "game/island/map.h"
#include "game/state/constants.h"

namespace orvanta {
namespace {

using data::ChipModel;

/// The estimate for each cell that is still to go. At three times a plain step it makes the search greedy.
constexpr int HEURISTIC_WEIGHT = 30;
// On foot this is a tenth of a plain step; the other types pay for nothing but turns.
constexpr int TURN_COST = 1;

// In steps. An unexplored area is very costly, but no wall.
constexpr int CLOSED_AREA_PENALTY = 1000;
constexpr int WATERS_EDGE_PENALTY = 100;
constexpr int CLIFF_PENALTY = 100;

// An open, level cell with a walk cost of 0 gives 10, and an unopened beach (1 + 1000 + 100) * 10
// = 11010. The result must fit the table's int16_t and not fall below 0, since a negative entry
// means no step.
int TerrainCost(const MapChip& from, const MapChip& to) {
  int steps = 1 + to.GetModel().walkCost_;
  if (!to.IsOpen()) steps += CLOSED_AREA_PENALTY;
  if (to.IsBeach()) steps += WATERS_EDGE_PENALTY;
  if (std::abs(from.GetHeight() - to.GetHeight()) > 1) steps += CLIFF_PENALTY;
  return std::clamp(steps * ONE_STEP_COST, 0, int{INT16_MAX});
}

bool IsOnFoot(int type) { return type == C3TYPE_DEFAULT || type == C3TYPE_GUEST; }

// Asks about the cell being left, not the one entered: a road search may reach a cell beside the
// road, but goes no further from it.
bool CanLeave(int type, const MapChip& chip) {
  if (IsOnFoot(type)) return !chip.GetModel().CheckType(ChipModel::TYPE_RAIL_ROAD);
  if (type == C3TYPE_ROAD) {
    return chip.GetModel().CheckType(ChipModel::TYPE_PAVED_ROAD) || chip.GetModel().CheckType(ChipModel::TYPE_BUSSTOP);
  }
  if (type == C3TYPE_RAIL) {
    return chip.GetModel().CheckType(ChipModel::TYPE_RAIL_ROAD) || chip.GetModel().CheckType(ChipModel::TYPE_STATION);
  }
  return true;
}

bool CanStep(int type, const MapChip& chip, int dir) {
  if (chip.neighborRouteCost_[MapChip::NROUTE_DIJKSTRA][dir] < 0) return false;
  if (IsOnFoot(type)) return !chip.IsNextToWater(dir);
  return type != C3TYPE_SEA || chip.IsNextToWater(dir);
}

const RouteNode* CheapestFixedNeighbor(const MapChip& chip, const RouteMap& nodeMap, int table) {
  const RouteNode* best = nullptr;
  int64_t bestCost = 0;
  for (int dir = 0; dir < 4; ++dir) {
    const int step = chip.neighborRouteCost_.at(table)[dir];
    if (step < 0) continue;
    const RouteNode& node = nodeMap.At(chip.GetAX() + DIRECT1[dir].x, chip.GetAY() + DIRECT1[dir].y);
    // An unreached node costs the largest int, so the sum needs 64 bits.
    const int64_t cost = std::min<int64_t>(int64_t{node.cost_} + step, RouteNode::UNREACHED);
    if (node.IsFixed() && (best == nullptr || cost < bestCost)) {
      best = &node;
      bestCost = cost;
    }
  }
  return best;
}

}  // namespace

// Run it again when this cell or one beside it changes, as the searches take their step costs from
// these tables.
void MapChip::UpdateNeighborRouteCost(const Map& map) {
  for (int dir = 0; dir < 4; ++dir) {
    const MapChip* next = map.GetAryMapChip(GetAX() + DIRECT1[dir].x, GetAY() + DIRECT1[dir].y, true);
    angleSea_[dir] = ToFlag(next != nullptr && next->IsWater());
    neighborRouteCost_[NROUTE_DFS][dir] = next != nullptr ? int16_t{ONE_STEP_COST} : NO_NEIGHBOR;
    neighborRouteCost_[NROUTE_DIJKSTRA][dir] =
        next != nullptr ? static_cast<int16_t>(TerrainCost(*this, *next)) : NO_NEIGHBOR;
  }
}

/// One search from start to end.
class RouteSearch::Run {
 public:
  Run(RouteSearch& owner, const Map& map, int type, Point goal, int priorityDir)
      : nodes_(owner.routeMap_), queue_(owner.routeQueue_), map_(map), type_(type), goal_(goal), facing_(priorityDir) {}

  // The goal is marked before the start is offered, as the start may itself lie at or beside it.
  // Then the best cost is 0, the first node taken ends the loop, and the start is settled on.
  void From(Point start) {
    if (HasGoal()) MarkGoal();
    RouteNode& first = nodes_.Touch(start.x, start.y);
    // A key of 0 undercuts any way back here, which has at least one turn, so the start never gets
    // a predecessor.
    first.cost_ = first.hcost_ = 0;
    queue_.Insert(first);
    Offer(first);

    bool goalTaken = false;
    while (!queue_.IsEmpty()) {
      const RouteNode& node = queue_.Take();
      goalTaken = goalTaken || node.IsGoal();
      // The first goal cell taken need not be the cheapest, so the loop runs on until a taken node
      // costs no less than the best.
      if (goalTaken && node.cost_ >= bestCost_) break;
      // Giving up skips Settle, so Goal() stays `NO_CELL`.
      if (!Expand(node)) return;
    }
    if (best_ != nullptr) nodes_.Settle(*best_);
  }

 private:
  bool HasGoal() const { return goal_ != NO_CELL; }

  void MarkGoal() {
    nodes_.Touch(goal_.x, goal_.y).flag_ |= RouteNode::FLAG_GOAL;
    for (const Point step : DIRECT1) {
      const int x = goal_.x + step.x;
      const int y = goal_.y + step.y;
      if (nodes_.Contains(x, y)) nodes_.Touch(x, y).flag_ |= RouteNode::FLAG_GOAL;
    }
  }

  void Offer(RouteNode& node) {
    if (!node.IsGoal() || node.cost_ >= bestCost_) return;
    best_ = &node;
    bestCost_ = node.cost_;
  }

  /// False when the search gives up.
  bool Expand(const RouteNode& node) {
    const MapChip& chip = map_.At(node.x_, node.y_);
    if (!CanLeave(type_, chip)) return true;
    for (const int dir : DIRECT3_DIR) {
      if (!CanStep(type_, chip, dir)) continue;
      // The count includes nodes queued again, but not the start or promotions.
      if (type_ == C3TYPE_GUEST && queued_ > GUEST_NODE_LIMIT) return false;
      const int terrain = IsOnFoot(type_) ? chip.neighborRouteCost_[MapChip::NROUTE_DIJKSTRA][dir] : 0;
      Reach(node, DIRECT1[dir], node.cost_ + terrain + (IsTurn(node, dir) ? TURN_COST : 0));
    }
    return true;
  }

  bool IsTurn(const RouteNode& node, int dir) const {
    return node.HasPredecessor() ? !node.IsStraightOn(DIRECT1[dir]) : facing_ != -1 && facing_ != dir;
  }

  void Reach(const RouteNode& from, Point step, int cost) {
    RouteNode& next = nodes_.Touch(from.x_ + step.x, from.y_ + step.y);
    const int toGo = HasGoal() ? std::abs(next.x_ - goal_.x) + std::abs(next.y_ - goal_.y) : 0;
    const int key = cost + toGo * HEURISTIC_WEIGHT;
    // A cell's estimate is the same by every route, so this compares costs. An equal key goes
    // through, and the later of two equal routes replaces the earlier.
    if (next.hcost_ < key) return;
    // The new key must be in place before the queue sorts by it. A node that was already taken is
    // queued again below.
    next.ComeFrom(from, cost, key);
    Offer(next);
    if (next.IsQueued()) {
      queue_.Promote(next);
    } else {
      queue_.Insert(next);
      ++queued_;
    }
  }

  RouteMap& nodes_;
  RouteQueue& queue_;
  const Map& map_;
  int type_;
  Point goal_;
  int facing_;
  RouteNode* best_ = nullptr;
  int bestCost_ = RouteNode::UNREACHED;
  int queued_ = 0;
};

void RouteSearch::Reset(const Map& map) {
  routeMap_.Reset(map.GetWidthNum(), map.GetHeightNum());
  routeQueue_.Clear(map.mapchips_.Size());
}

// The result is the search's own map, which the next Find or Flood overwrites.
const RouteMap& RouteSearch::Find(const Map& map, int type, Point start, Point goal, int priorityDir) {
  Reset(map);
  Run(*this, map, type, goal, priorityDir).From(start);
  return routeMap_;
}

// Spreads in rings over any terrain, with `max` as an exclusive bound: 3 reaches cells up to two
// steps away, 1 just the start.
const RouteMap& RouteSearch::Flood(const Map& map, Point start, int max) {
  Reset(map);
  RouteNode& first = routeMap_.Touch(start.x, start.y);
  first.cost_ = first.hcost_ = 0;
  routeQueue_.Insert(first);
  while (!routeQueue_.IsEmpty()) {
    const RouteNode& node = routeQueue_.Take();
    const int layer = node.cost_ / ONE_STEP_COST + 1;
    if (layer >= max) continue;
    for (const Point step : DIRECT1) {
      if (!routeMap_.Contains(node.x_ + step.x, node.y_ + step.y)) continue;
      RouteNode& next = routeMap_.Touch(node.x_ + step.x, node.y_ + step.y);
      if (next.IsReached()) continue;
      next.ComeFrom(node, layer * ONE_STEP_COST, layer * ONE_STEP_COST);
      routeQueue_.Insert(next);
    }
  }
  return routeMap_;
}

const RouteMap& Map::GetRouteMap(int type, int xi1, int yi1, int xi2, int yi2, int priorityDir, bool force) {
  const Point start = {xi1, yi1};
  const Point goal = {xi2, yi2};
  const RouteMap& nodes = routeSearch_.Find(*this, type, start, goal, priorityDir);
  // A guest search that gave up gets its second try here too. That try refills the map `nodes`
  // refers to.
  if (!force || goal == NO_CELL || nodes.Goal() != NO_CELL) return nodes;
  return routeSearch_.Find(*this, C3TYPE_FORCE, start, goal, priorityDir);
}

const RouteMap& Map::GetRouteMapDFS(int xi, int yi, int max) { return routeSearch_.Flood(*this, {xi, yi}, max); }

const RouteNode* GetNearNeighborNode(const Map& map, const RouteMap& nodeMap, int x, int y, int routeType) {
  const MapChip* chip = map.GetAryMapChip(x, y, true);
  if (chip == nullptr) return nullptr;
  if (routeType != ANY_ROUTE_TABLE) return CheapestFixedNeighbor(*chip, nodeMap, routeType);
  // The flat table adds the same 10 in each direction, so the neighbour's own cost decides.
  const RouteNode* node = CheapestFixedNeighbor(*chip, nodeMap, MapChip::NROUTE_DFS);
  return node != nullptr ? node : CheapestFixedNeighbor(*chip, nodeMap, MapChip::NROUTE_DIJKSTRA);
}

MapChip* GetLowestMapChip(Map& map, const RouteMap& nodeMap, int xi, int yi) {
  return GetNearNeighborNode(map, nodeMap, xi, yi) != nullptr ? &map.At(xi, yi) : nullptr;
}

}  // namespace orvanta
