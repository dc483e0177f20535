#pragma once

// What the route searches of the islands and of the world map have in common.

#include <limits>

#include "game/prelude.h"

namespace orvanta {

/// Which steps a search may take. Commands hold these values, so they are saved.
enum RouteType : int {
  C3TYPE_DEFAULT = 1,  ///< Over land, by the cost of the terrain.
  C3TYPE_FORCE = 2,    ///< Anywhere.
  C3TYPE_SEA = 4,
  C3TYPE_SKY = 8,
  C3TYPE_ROAD = 16,
  C3TYPE_RAIL = 32,
  C3TYPE_GUEST = 64,  ///< Over land, but only a short way.
};

constexpr int ONE_STEP_COST = 10;
/// For a search without a goal, and for the result of one that reached none.
constexpr Point NO_CELL = {-1, -1};

/// What a search found out about one cell.
struct RouteNode {
  static constexpr int UNREACHED = std::numeric_limits<int>::max();
  enum Flags : int8_t {
    FLAG_FIX = 1,        ///< Taken from the queue.
    FLAG_QUEUE = 2,      ///< Waiting in the queue.
    FLAG_GOAL = 4,       ///< The goal cell, or one beside it.
    FLAG_LAST_GOAL = 8,  ///< The one of those that the search settled on.
  };

  bool IsReached() const { return cost_ != UNREACHED; }
  bool IsFixed() const { return (flag_ & FLAG_FIX) != 0; }
  bool IsQueued() const { return (flag_ & FLAG_QUEUE) != 0; }
  bool IsGoal() const { return (flag_ & FLAG_GOAL) != 0; }
  bool HasPredecessor() const { return fromX_ != -1; }
  /// Whether `step` from here repeats the step that led here.
  bool IsStraightOn(Point step) const { return x_ - fromX_ == step.x && y_ - fromY_ == step.y; }

  void ComeFrom(const RouteNode& from, int cost, int key) {
    fromX_ = from.x_;
    fromY_ = from.y_;
    cost_ = cost;
    hcost_ = key;
  }

  int cost_ = UNREACHED;
  int hcost_ = UNREACHED;  ///< The cost plus the estimate of the rest: the queue's key.
  int16_t x_ = 0;
  int16_t y_ = 0;
  int16_t fromX_ = -1;
  int16_t fromY_ = -1;
  int8_t flag_ = 0;
};

/// The result of a search: a node for each cell. Read a route backwards from its end:
///
///     for (const RouteNode* node = &end; node != nullptr; node = nodes.From(*node)) …
class RouteMap {
 public:
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  bool Contains(int x, int y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_; }
  /// A cell outside the grid throws.
  const RouteNode& At(int x, int y) const { return nodes_[IndexOf(x, y)]; }
  /// The node before this one; null at the start.
  const RouteNode* From(const RouteNode& node) const {
    return node.HasPredecessor() ? &At(node.fromX_, node.fromY_) : nullptr;
  }
  /// The cell at or beside the goal that an island search settled on, or `NO_CELL`.
  Point Goal() const { return goal_; }

  // ---- For the searches.

  /// Makes every node unreached. Only those that the last search touched cost any time.
  void Reset(int columns, int rows);
  /// The node, for changing.
  RouteNode& Touch(int x, int y);
  void Settle(RouteNode& goal);

 private:
  int IndexOf(int x, int y) const { return Contains(x, y) ? y * columns_ + x : -1; }

  Vector<RouteNode> nodes_;
  Vector<int> touched_;
  Vector<uint8_t> isTouched_;
  int columns_ = 0;
  int rows_ = 0;
  Point goal_ = NO_CELL;
};

/// The nodes waiting in a search. Where each goes among equal keys decides which of several routes is found.
class RouteQueue {
 public:
  bool IsEmpty() const { return head_ == nodes_.Size(); }
  /// Empties it for a search over that many cells.
  void Clear(int cells);
  /// Takes the first node and marks it as fixed.
  RouteNode& Take();
  /// From the tail, behind every node whose key is not larger.
  void Insert(RouteNode& node);
  /// Moves a waiting node forward, ahead of every node whose key is not smaller.
  void Promote(RouteNode& node);

 private:
  Vector<RouteNode*> nodes_;
  int head_ = 0;
  int cells_ = 0;
};

}  // namespace orvanta
