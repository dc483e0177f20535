/*
 * Finds who is visiting a cell and where a person in its queue stands. The counts are taken afresh
 * from the list of people at each call, so there is no separate queue to keep in step.
 */
#include "game/gameutil/visit_queue.h"

#include <algorithm>

#include "game/gameutil/isometric.h"
#include "game/gameutil/maths.h"
#include "game/island/human.h"
#include "game/state/app_data.h"
#include "game/state/constants.h"

namespace orvanta {
namespace {

constexpr int STEP_X = 8;
constexpr int STEP_Y = 4;
constexpr int STANDING_OFFSET = 8;

/// Queues face the cell from any side; anything but the first three directions counts as the fourth.
Point Turned(Point place, int dir) {
  switch (dir) {
    case DIR_UP:
      return place;
    case DIR_RIGHT:
      return {-place.y, place.x};
    case DIR_DOWN:
      return {-place.x, -place.y};
    default:
      return {place.y, -place.x};
  }
}

}  // namespace

int GetGoVisitNum(int humanType, int xi, int yi) {
  const Vector<HumanPtr>& people = apdat().humans_.at(humanType);
  return static_cast<int>(std::ranges::count_if(people, [&](const HumanPtr& h) { return h->IsVisiting(xi, yi); }));
}

int GetVisitLastLineQueueIndex(int humanType, int xi, int yi) {
  int last = -1;
  for (const HumanPtr& h : apdat().humans_.at(humanType)) {
    if (h->IsVisiting(xi, yi)) last = std::max<int>(last, h->visitQueueIndex_);
  }
  return last;
}

Point GetVisitOrderPosition(int ax, int ay, int index, int dir) {
  const Point centre = GetCellCenter(ax, ay);
  // An index past the end of the table shares its last place, and a negative one takes the first.
  const Point place = VISIT_QUEUE_OFFSET[std::clamp(index, 0, static_cast<int>(VISIT_QUEUE_OFFSET.size()) - 1)];
  const Point step = Turned(place, dir);
  // Turns cell steps into isometric pixels: a step of (2, 1) goes 8 right and 12 down, and the
  // standing offset makes that 20 down.
  return {centre.x + (step.x - step.y) * STEP_X, centre.y + (step.x + step.y) * STEP_Y + STANDING_OFFSET};
}

}  // namespace orvanta
