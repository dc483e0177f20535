// How people walk: speeds, legs, and walks along the routes of an island.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/render/vomel_math.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/maths.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/route_search.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

constexpr float QUICK = Human::BASE_SPEED * 2;
constexpr float FAST = Human::BASE_SPEED * 4;
constexpr float SLOW = Human::BASE_SPEED / 2;
constexpr float SLOWER = Human::BASE_SPEED / 4;
constexpr float SLOWEST = Human::BASE_SPEED / 8;
/// A leg that strays no more than this from an axis is walked straight.
constexpr int AXIS_TOLERANCE = 5;

// State numbers are read together with the type, because residents and enemies each have their own
// constant for the same kind of trip.
bool IsTravelling(const Human& human) {
  return (human.type_ == Human::TYPE_RESIDENT && human.state_ == Human::STATE_GO_ISLAND) ||
         (human.type_ == Human::TYPE_ENEMY && human.state_ == Human::ENEMY_STATE_GO_ISLAND);
}

bool IsGoingToArea(const Human& human) {
  return (human.type_ == Human::TYPE_RESIDENT && human.state_ == Human::STATE_GO_AREA) ||
         (human.type_ == Human::TYPE_ENEMY && human.state_ == Human::ENEMY_STATE_GO_AREA);
}

// The kind of transport is looked at before the meeting speed, so the player's meeting speed
// matters only to people who are neither in the sky state nor on a sea trip.
float TripSpeed(const Human& human) {
  const bool flying = human.mapMoveMode_ == Human::MAP_MOVE_MODE_SKY;
  if (human.moveState_ == C3TYPE_SKY) {
    if (human.vehicleType_ == Human::VEHICLE_TYPE_VOMELMAN) return flying ? QUICK : FAST;
    return flying ? SLOWER : SLOW;
  }
  if (human.mapMoveMode_ == Human::MAP_MOVE_MODE_SEA) return SLOWEST;
  // Meeting speeds 1 and 2 both give FAST here. They differ in ConvMoveType(), where 2 also
  // changes which route is searched.
  const int meeting = player().GetMeetingSpeed();
  return meeting == 1 || meeting == 2 ? FAST : QUICK;
}

// Clamping keeps a point outside the map usable as a search cell. The inner max holds the upper
// bound at 0 or more, since std::clamp needs its upper bound not to be below the lower one, as it
// would be with a width of 0.
Point ClampedCell(const Map& map, int x, int y) {
  const Point cell = GetCellLocation(x, y);
  return {std::clamp(cell.x, 0, std::max(map.GetWidthNum() - 1, 0)),
          std::clamp(cell.y, 0, std::max(map.GetHeightNum() - 1, 0))};
}

}  // namespace

float Human::GetMoveSpeed() const {
  if (IsGoingToArea(*this)) return QUICK;
  if (IsTravelling(*this)) return TripSpeed(*this);
  return DEFAULT_SPEED;
}

// The result picks the route map that MoveStart() searches. A type outside the known range is
// forced, any moveState_ other than the default wins next, and meeting speed 2 forces the route
// only for a trip that is not by sea.
int Human::ConvMoveType() const {
  if (type_ < TYPE_RESIDENT || type_ >= TYPE_END) return C3TYPE_FORCE;
  if (moveState_ != C3TYPE_DEFAULT) return moveState_;
  if (IsTravelling(*this) && mapMoveMode_ != MAP_MOVE_MODE_SEA && player().GetMeetingSpeed() == 2) return C3TYPE_FORCE;
  return C3TYPE_DEFAULT;
}

// Sets a velocity for one step and leaves x_ and y_ alone, except when rapid is negative, which
// jumps straight to the target. Returns true once the target is reached, so a command can call it
// again until then.
bool Human::Move(float x, float y, float rapid) {
  // A speed from 0 up to 0.1 stands for "use the person's own speed", so callers can pass 0
  // without knowing the state.
  if (rapid >= 0 && rapid < 0.1F) rapid = GetMoveSpeed();
  if (rapid < 0) {
    x_ = x;
    y_ = y;
    // The last position is dropped before the new one is recorded, so a jump is not joined to the
    // place the person left.
    lastPosition_.reset();
    RecordPosition();
    return true;
  }
  const float dx = x - x_;
  const float dy = y - y_;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Arrival means less than half a pixel away, as 0.25 is the square of 0.5. This return also
  // keeps a length of zero from reaching the divisions below. The position is not snapped to the
  // target.
  if (dx * dx + dy * dy < 0.25F) return true;
  // Capping the step at the remaining length prevents overshooting. From (0, 0) to (3, 4) at speed
  // 2 the length is 5, so the velocity becomes (1.2, 1.6); at speed 9 it would be (3, 4).
  const float step = std::min(rapid, length);
  vx_ = dx * step / length;
  vy_ = dy * step / length;
  // Only the leader advances the shared voyage progress, or it would grow once per traveller. It
  // is capped at the total that MoveStartWorld() set.
  if (IsLeader() && (mapMoveMode_ == MAP_MOVE_MODE_SEA || mapMoveMode_ == MAP_MOVE_MODE_SKY)) {
    Player& me = player();
    me.sailingMoveLengthNow_ =
        std::min(me.sailingMoveLengthNow_ + std::sqrt(vx_ * vx_ + vy_ * vy_), me.sailingMoveLengthMax_);
  }
  return false;
}

bool Human::Move(Point to, int rapid) {
  return Move(static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(rapid));
}

// Queues the walk as commands and returns the point where it will end, so a caller can plan on
// from there. Sea trips are handed to the world route instead.
Point Human::MoveStart(int x, int y, int rapid, int offset) {
  if (mapMoveMode_ == MAP_MOVE_MODE_SEA) return MoveStartWorld(x, y, rapid, offset);
  const Point here = GetPosition();
  // Already standing on the target, with or without the vertical offset for people, queues
  // nothing.
  if (x == here.x && (y == here.y || y + humanMoveOffset_ == here.y)) return {x, y + humanMoveOffset_};
  const Vector<Point> path = MoveStart(*map_, type_ <= TYPE_ENEMY, ConvMoveType(), here, {x, y}, dir_, offset);
  Point previous = here;
  Point last = {x, y + humanMoveOffset_};
  for (const Point p : path) {
    // An axis of the isometric grid runs two pixels across for one down, so half the width is
    // compared with the height. A leg of (60, 30) gives 30 - 30 = 0 and is walked straight; (60,
    // 10) gives 30 - 10 = 20 and goes through the step command.
    if (std::abs(std::abs((p.x - previous.x) / 2) - std::abs(p.y - previous.y)) < AXIS_TOLERANCE) {
      AddCommandMove(p, rapid);
    } else {
      AddCommandMoveStep(p, rapid);
    }
    // Legs are measured from the point before, and the return value follows the last queued point.
    // With an empty path it stays the requested target plus the offset.
    previous = last = p;
  }
  return last;
}

// Queues the legs and adds up their lengths, which become the total for the leader's voyage
// progress. An empty path returns the present position and gives a total of 0.
Point Human::MoveStartWorld(int x, int y, int rapid, int offset) {
  const Point here = GetPosition();
  const Vector<Point> path = MoveStartWorld(here, {x, y}, offset, ConvMoveType());
  Point last = here;
  int64_t length = 0;
  for (const Point p : path) {
    AddCommandMove(p, rapid);
    const int64_t dx = p.x - last.x;
    const int64_t dy = p.y - last.y;
    length += VomelMath::Sqrt(dx * dx + dy * dy);
    last = p;
  }
  if (IsLeader()) {
    player().sailingMoveLengthNow_ = 0;
    player().sailingMoveLengthMax_ = static_cast<float>(length);
  }
  return last;
}

// Searches from cell to cell, then turns the chain of nodes into pixel points, with the exact goal
// in place of the last cell centre. The start is left out of the result, since the person already
// stands there.
Vector<Point> Human::MoveStart(Map& map, bool isHuman, int moveType, Point start, Point goal, int dir, int offset) {
  const Point from = ClampedCell(map, start.x, start.y);
  const Point to = ClampedCell(map, goal.x, goal.y);
  const RouteMap& nodes = map.GetRouteMap(moveType, from.x, from.y, to.x, to.y, dir, true);
  const RouteNode& goalNode = nodes.At(to.x, to.y);

  const RouteNode* end = nullptr;
  bool unreached = false;
  // A fixed node is one the search has settled, so its chain back to the start can be followed.
  // Otherwise the walk ends at a settled neighbour of the goal, or else at or beside the lowest
  // cell found.
  if (goalNode.IsFixed()) {
    end = &goalNode;
  } else if (const RouteNode* near = GetNearNeighborNode(map, nodes, to.x, to.y)) {
    end = near;
    unreached = true;
    // Shifts the goal along the line between the neighbour and the goal cell. With offset 8 and a
    // neighbour one cell lower in x, the goal moves by (16, 8); a negative offset moves it the
    // opposite way.
    goal.x += offset * ((to.x - near->x_) - (to.y - near->y_)) * 2;
    goal.y += offset * ((to.x - near->x_) + (to.y - near->y_));
  } else if (const MapChip* lowest = GetLowestMapChip(map, nodes, to.x, to.y)) {
    unreached = true;
    const RouteNode& node = nodes.At(lowest->GetAX(), lowest->GetAY());
    end = node.IsFixed() ? &node : GetNearNeighborNode(map, nodes, lowest->GetAX(), lowest->GetAY());
  } else {
    unreached = true;
  }

  Vector<const RouteNode*> route;
  // The links lead from the end back to the start, so inserting at the front puts the route in
  // walking order.
  for (const RouteNode* node = end; node != nullptr; node = nodes.From(*node)) route.InsertElementAt(node, 0);
  // The goal's node is added even though it was not reached, so that replacing the last point with
  // the goal does not overwrite the last reachable cell.
  if (unreached) route.Add(&goalNode);

  Vector<Point> points;
  for (const RouteNode* node : route) points.Add(GetCellCenter(node->x_, node->y_));
  if (points.IsEmpty()) return points;
  points[0] = start;
  // Written after the start on purpose: when the route has a single point, the goal must win.
  points[points.Size() - 1] = goal;
  if (isHuman) {
    for (int i = 1; i < points.Size(); ++i) points[i].y += humanMoveOffset_;
  }
  if (points[0] == start) points.RemoveElementAt(0);
  return points;
}

// Splits a move into two legs through a corner. When the corner falls on either end, the empty leg
// is not queued, and a move to the same place queues nothing if the corner is there too.
void Human::AddMoveCommand(int x1, int y1, int x2, int y2, int rapid, bool side) {
  const Point corner = GetCrossPoint(x1, y1, x2, y2, side);
  if (corner != Point{x1, y1}) AddCommandMove(corner, rapid);
  if (corner != Point{x2, y2}) AddCommandMove({x2, y2}, rapid);
}

// Projects the move on the two isometric axes and picks the stronger. (20, 10) gives a = 40, c = 0
// and faces right; (-20, 10) gives a = 0, c = 20 and faces down. A tie, including no movement at
// all, faces up.
int Human::GetDirect(int x1, int y1, int x2, int y2) {
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  const int a = dx + 2 * dy;
  const int c = dy - dx / 2;
  if (std::abs(a) > std::abs(c)) return a >= 0 ? DIR_RIGHT : DIR_LEFT;
  if (std::abs(a) < std::abs(c) && c >= 0) return DIR_DOWN;
  return DIR_UP;
}

namespace {

bool SameCell(Point a, Point b) { return GetCellLocation(a.x, a.y) == GetCellLocation(b.x, b.y); }

int SideOf(Point p, Point from, Point to) {
  return VomelMath::GetLineSide(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(from.x),
                                static_cast<float>(from.y), static_cast<float>(to.x), static_cast<float>(to.y));
}

/// Moves every second point onto a corner of the axis parallelogram of its neighbours, on its own side.
bool SquareCorners(Vector<Point>& lines) {
  bool changed = false;
  // Stepping by two keeps the even points fixed while the odd ones move, so a corner is computed
  // between neighbours that this pass does not change. With five points, 1 and 3 may move.
  for (int i = 2; i < lines.Size(); i += 2) {
    const Point p0 = lines[i - 2];
    const Point p1 = lines[i - 1];
    const Point p2 = lines[i];
    const auto [c0, c1] = GetCrossPoint(p0.x, p0.y, p2.x, p2.y);
    const int side = SideOf(p1, p0, p2);
    Point corner = c1;
    if (SideOf(c0, p0, p2) == side) {
      corner = c0;
    } else if (SideOf(c1, p0, p2) == side) {
      // Choosing c1 here looks the same as the default, but it keeps the cell test below for the
      // case where neither corner lies on the point's side.
      corner = c1;
    } else if (SameCell(p1, c0)) {
      corner = c0;
    }
    if (corner != p1) {
      lines[i - 1] = corner;
      changed = true;
    }
  }
  return changed;
}

bool DropDuplicates(Vector<Point>& lines) {
  bool changed = false;
  // Runs backwards so that a removal does not shift the pairs still to be compared. Lists of zero
  // or one point skip the loop.
  for (int i = lines.Size() - 2; i >= 0; --i) {
    if (lines[i] != lines[i + 1]) continue;
    lines.RemoveElementAt(i);
    changed = true;
  }
  return changed;
}

bool DropMidpoints(Vector<Point>& lines) {
  bool changed = false;
  for (int i = 1; i + 1 < lines.Size();) {
    const Point a = lines[i - 1];
    const Point b = lines[i];
    const Point c = lines[i + 1];
    // Only an exact midpoint goes, not every point on a straight line: (20, 10) is dropped between
    // (0, 0) and (40, 20) but kept between (0, 0) and (60, 30).
    if (b.x - a.x == c.x - b.x && b.y - a.y == c.y - b.y) {
      lines.RemoveElementAt(i);
      changed = true;
    } else {
      ++i;
    }
  }
  return changed;
}

bool DropNearPoints(Vector<Point>& lines) {
  bool changed = false;
  for (int i = 1; i < lines.Size();) {
    const int dx = lines[i].x - lines[i - 1].x;
    const int dy = lines[i].y - lines[i - 1].y;
    // A squared distance of 2 or less means at most one pixel off on each axis. The later point is
    // dropped and the index stays, so its successor is measured from the same earlier point.
    if (dx * dx + dy * dy <= 2) {
      lines.RemoveElementAt(i);
      changed = true;
    } else {
      ++i;
    }
  }
  return changed;
}

bool DropDoublingBack(Vector<Point>& lines, Point start) {
  bool changed = false;
  // The comparison begins at the walker's position, which need not be in the list, so the first
  // point can be dropped as well. After a removal the previous point stays the same.
  Point previous = start;
  for (int i = 0; i + 1 < lines.Size();) {
    const Point p = lines[i];
    const Point next = lines[i + 1];
    if (VomelMath::DotProduct(previous.x, previous.y, next.x, next.y, p.x, p.y) < 0 && SameCell(p, previous)) {
      lines.RemoveElementAt(i);
      changed = true;
    } else {
      previous = p;
      ++i;
    }
  }
  return changed;
}

}  // namespace

// Repeats the passes because each can open work for another: new corners may coincide with
// neighbours, and removals change which points have odd positions. If the first round changes
// nothing the rest are skipped.
void Human::Smooth(Vector<Point>& lines, int x, int y) {
  constexpr int ROUNDS = 3;
  for (int round = 0; round < ROUNDS; ++round) {
    bool changed = SquareCorners(lines);
    // The call stands before the || so that it still runs when an earlier pass has already
    // reported a change.
    changed = DropDuplicates(lines) || changed;
    changed = DropMidpoints(lines) || changed;
    changed = DropNearPoints(lines) || changed;
    changed = DropDoublingBack(lines, {x, y}) || changed;
    if (round == 0 && !changed) break;
  }
  if (!lines.IsEmpty() && lines[0] == Point{x, y}) lines.RemoveElementAt(0);
}

bool Human::CheckSeaRoute(float fromXi, float fromYi, float toXi, float toYi) const {
  float x = fromXi;
  float y = fromYi;
  while (true) {
    // Cells are compared by whole numbers before the step, so a route inside one cell succeeds at
    // once and the starting cell itself is not tested.
    if (static_cast<int>(x) == static_cast<int>(toXi) && static_cast<int>(y) == static_cast<int>(toYi)) return true;
    const float dx = toXi - x;
    const float dy = toYi - y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Moves one cell length at a time, and the last step lands on the target instead of passing
    // it. From (0, 0) to (3, 4) a step is (0.6, 0.8).
    const float step = std::min(1.0F, distance);
    if (distance > 0) {
      x += dx * step / distance;
      y += dy * step / distance;
    }
    const MapChip* chip = map_->GetAryMapChip(static_cast<int>(x), static_cast<int>(y), true);
    if (chip == nullptr || chip->GetModel().CheckType(data::ChipModel::TYPE_SEA)) return false;
  }
}

}  // namespace orvanta
