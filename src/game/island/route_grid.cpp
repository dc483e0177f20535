/*
 * Keeps the storage that searches reuse: a grid of nodes, and a queue of pointers into that grid
 * sorted by key. Touch records the cells a search may change, so that the next Reset on a grid of
 * the same size restores just those. The queue takes from a moving head and closes the gap later.
 */
#include "game/island/route_grid.h"

#include <algorithm>
#include <cstdint>

namespace orvanta {
namespace {

RouteNode FreshNode(int x, int y) { return {.x_ = static_cast<int16_t>(x), .y_ = static_cast<int16_t>(y)}; }

}  // namespace

void RouteMap::Reset(int columns, int rows) {
  goal_ = NO_CELL;
  if (columns == columns_ && rows == rows_) {
    for (const int index : touched_) {
      RouteNode& node = nodes_[index];
      node = FreshNode(node.x_, node.y_);
      isTouched_[index] = 0;
    }
  } else {
    columns_ = columns;
    rows_ = rows;
    nodes_.Clear();
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) nodes_.Add(FreshNode(x, y));
    }
    isTouched_ = Vector<uint8_t>(nodes_.Size());
    touched_.Reserve(nodes_.Size());
  }
  touched_.Clear();
}

// Change nodes through here: a change that goes unrecorded would survive the next Reset on a grid
// of the same size.
RouteNode& RouteMap::Touch(int x, int y) {
  const int index = IndexOf(x, y);
  if (isTouched_[index] == 0) {
    isTouched_[index] = 1;
    touched_.Add(index);
  }
  return nodes_[index];
}

void RouteMap::Settle(RouteNode& goal) {
  goal.flag_ |= RouteNode::FLAG_LAST_GOAL;
  goal_ = {goal.x_, goal.y_};
}

void RouteQueue::Clear(int cells) {
  // No node waits twice, and taken ones are dropped before they fill more than the other half.
  nodes_.Reserve(2 * cells);
  nodes_.Clear();
  head_ = 0;
  cells_ = cells;
}

RouteNode& RouteQueue::Take() {
  RouteNode& node = *nodes_[head_++];
  node.flag_ = static_cast<int8_t>((node.flag_ & ~RouteNode::FLAG_QUEUE) | RouteNode::FLAG_FIX);
  // The map owns the nodes, so shifting the pointers leaves `node` valid.
  if (head_ >= cells_) {
    std::copy(nodes_.begin() + head_, nodes_.end(), nodes_.begin());
    nodes_.Resize(nodes_.Size() - head_);
    head_ = 0;
  }
  return node;
}

void RouteQueue::Insert(RouteNode& node) {
  node.flag_ |= RouteNode::FLAG_QUEUE;
  nodes_.Add(&node);
  // Not a binary search: the world's search lowers the keys of waiting nodes without moving them.
  const auto head = nodes_.begin() + head_;
  auto place = nodes_.end() - 1;
  // Among keys 10, 20, 20, 30 a new 20 lands just before the 30.
  for (; place != head && place[-1]->hcost_ > node.hcost_; --place) *place = place[-1];
  *place = &node;
}

// The node must be waiting, with its key already lowered. With keys 10, 20, 20, 30, lowering the
// last to 20 puts it second.
void RouteQueue::Promote(RouteNode& node) {
  const auto head = nodes_.begin() + head_;
  auto place = std::find(head, nodes_.end(), &node);
  for (; place != head && place[-1]->hcost_ >= node.hcost_; --place) *place = place[-1];
  *place = &node;
}

}  // namespace orvanta
