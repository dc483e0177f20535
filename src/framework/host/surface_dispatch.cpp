// A surface's dispatch cycle: from the first and the latest pointer event since the last cycle, the registered areas
// and the areas that the touch is attached to, work out the touch events and deliver them.

#include <algorithm>

#include "framework/core/reversed.h"
#include "framework/host/surface_base.h"
#include "platform/engine/input.h"

namespace vomel {
namespace {

using enum TouchEvent::Type;

/// A release closer than this to the press, in game units, is a click.
constexpr float CLICK_RADIUS = 15;

// Truncates toward zero, so both directions behave alike: with a grid of 10, a distance of 27
// gives 2 steps and -27 gives -2. A grid of 0 or less gives none and is never divided by.
int GridSteps(float distance, float grid) { return grid > 0 ? static_cast<int>(distance / grid) : 0; }

/// The cell at `offset` along one side of a layout.
int CellAt(int offset, int length, int cells, const DragCell& layout) {
  // Joined cells count as one, and the cells behind them move up. With length 100, 5 cells,
  // joinedStart 1 and joinedCount 2, offset 50 falls in cell 2 and yields 1; offset 70 falls in
  // cell 3 and yields 3 + 1 - 2 = 2.
  int cell = 0;
  if (cells >= 2 && length != 0) {
    cell = static_cast<int>(static_cast<float>(offset) / (static_cast<float>(length) / static_cast<float>(cells)));
  }
  if (cell >= layout.joinedStart + layout.joinedCount) {
    cell += 1 - layout.joinedCount;
  } else if (cell > layout.joinedStart) {
    cell = layout.joinedStart;
  }
  // A drag can run past the layout, so the result is held between 0 and cells - 1. The outer max
  // makes it 0 when there are no cells.
  return std::max(std::min(cell, cells - 1), 0);
}

/// Where an area's TYPE_LEAVE belongs: after its last event, or at the end when it has none. Nowhere when its last
/// event says that the touch is still on it.
std::optional<size_t> LeavePosition(const std::vector<TouchEvent>& events, int64_t key) {
  // Goes backwards, so the first match is the area's latest event and `end` is the index just
  // behind it.
  for (size_t end = events.size(); end > 0; --end) {
    const TouchEvent& event = events[end - 1];
    if (event.component->GetKey() != key) continue;
    if (event.IsPositive()) return std::nullopt;
    return end;
  }
  return events.size();
}

void Insert(std::vector<TouchEvent>& events, size_t index, const TouchEvent& event) {
  events.insert(events.begin() + static_cast<ptrdiff_t>(index), event);
}

}  // namespace

void SortByPriority(std::span<TouchComponent*> components) {
  // An insertion sort: nearly all areas have one priority, and std::stable_sort would allocate.
  for (size_t i = 1; i < components.size(); ++i) {
    // The strict comparison is what keeps equals in order. DoEvents relies on that when it lets
    // the area drawn last win a tie.
    for (size_t j = i; j > 0 && components[j - 1]->GetPriority() > components[j]->GetPriority(); --j) {
      std::swap(components[j - 1], components[j]);
    }
  }
}

// The key is kept beside the pointer because a later frame may register the same target as another
// object; lookups across cycles go by key.
SurfaceBase::TouchPoint::TouchPoint(TouchComponent& c, LocalPoint at)
    : key(c.GetKey()),
      component(&c),
      position(at),
      dragBaseX(static_cast<float>(at.x)),
      dragBaseY(static_cast<float>(at.y)) {}

bool SurfaceBase::Holds(const TouchComponent& c, LocalPoint point) {
  return CheckHitPointRect(point.x, point.y, c.x, c.y, c.width, c.height);
}

// The mutex is held only to set `lock_`; from then until ResumeReceipt the cycle reads the records
// without it. Cancellations go straight into `touchEvents_`, ahead of whatever the area tests put
// into `taskBuffer_`.
void SurfaceBase::DoBegin() {
  {
    const std::lock_guard lock(receiveMutex_);
    lock_ = true;
  }
  touchEvents_.clear();
  taskBuffer_.clear();
  CancelIfVanished(startTouchList_);
  CancelIfVanished(lastTouchList_);
  SortByPriority(components_);
  if (last_) {
    lastTouch_ = ToLocal(*last_);
    mouseTouch_ = last_->event.IsMousePointer();
  }
}

// All or nothing: one entry whose key is still registered keeps the whole list. Only when none is
// left are all cancelled, the latest first.
void SurfaceBase::CancelIfVanished(TouchList& list) {
  if (std::ranges::any_of(list, [this](const TouchPoint& point) { return FindComponent(point.key); })) return;
  for (const TouchPoint& point : Reversed(list)) {
    touchEvents_.push_back({.type = TYPE_CANCEL, .component = point.component});
  }
  list.clear();
}

bool SurfaceBase::DoEvent(TouchComponent& c) {
  if (!last_ || !Holds(c, lastTouch_)) return false;
  const int action = last_->event.GetAction();
  // With no press remembered, value_or supplies the area's own id, so the area counts as the same
  // kind and is not refused.
  const bool pressedOnOtherKind = action != MotionEvent::ACTION_DOWN && touchDownComponentId_.value_or(c.id) != c.id;
  if (pressedOnOtherKind && c.Check(TouchOption::FLAG_SAME_ID)) return false;

  const size_t firstEvent = taskBuffer_.size();
  if (action == MotionEvent::ACTION_DOWN) TestPress(c);
  if (action == MotionEvent::ACTION_MOVE) TestMove(c);
  if (action == MotionEvent::ACTION_UP) TestRelease(c);
  TestPinch(c, firstEvent);
  return !c.Check(TouchOption::FLAG_THROUGH);
}

void SurfaceBase::AddEvent(TouchEvent::Type type, TouchComponent& c, int dx, int dy) {
  taskBuffer_.push_back({.type = type, .component = &c, .dx = dx, .dy = dy});
}

// Only the first and the latest event of a cycle are kept, so a press followed by a move or a
// release shows up in `start_` alone.
bool SurfaceBase::WasPressedThisCycle(const TouchComponent& c) const {
  return start_ && start_->event.GetAction() == MotionEvent::ACTION_DOWN && Holds(c, ToLocal(*start_));
}

// The result points into `startTouchList_`, so it must not be used after BeginTouch, which erases
// and appends there.
SurfaceBase::TouchPoint* SurfaceBase::FindStartPoint(int64_t key) {
  const auto found = std::ranges::find(startTouchList_, key, &TouchPoint::key);
  return found == startTouchList_.end() ? nullptr : &*found;
}

void SurfaceBase::BeginTouch(TouchComponent& c) {
  touchDownComponentId_ = c.id;
  AddEvent(TYPE_DOWN, c);
  // Keeps one entry per key, so that FindStartPoint cannot return an older touch.
  std::erase_if(startTouchList_, [&c](const TouchPoint& point) { return point.key == c.GetKey(); });
  startTouchList_.emplace_back(c, lastTouch_);
}

void SurfaceBase::TestPress(TouchComponent& c) {
  if (Contains(lastTouchList_, c.GetKey())) return;
  AddEvent(TYPE_ENTER, c);
  if (!FindStartPoint(c.GetKey())) BeginTouch(c);
}

// An area that the pointer has just reached gets TYPE_ENTER, and more only if the press fell in
// this same cycle: a press at x 100 with the latest event at x 108 also gives TYPE_DOWN and a
// TYPE_DRAG of 8. An area already under the pointer gets a drag if the touch began there,
// otherwise TYPE_MOVE.
void SurfaceBase::TestMove(TouchComponent& c) {
  if (!Contains(lastTouchList_, c.GetKey())) {
    AddEvent(TYPE_ENTER, c);
    if (!WasPressedThisCycle(c)) return;
    BeginTouch(c);
    const LocalPoint pressed = ToLocal(*start_);
    AddEvent(TYPE_DRAG, c, lastTouch_.x - pressed.x, lastTouch_.y - pressed.y);
  } else if (TouchPoint* start = FindStartPoint(c.GetKey())) {
    AddDragEvent(c, *start);
  } else {
    AddEvent(TYPE_MOVE, c);
  }
}

void SurfaceBase::TestRelease(TouchComponent& c) {
  if (Contains(lastTouchList_, c.GetKey())) {
    if (TouchPoint* start = FindStartPoint(c.GetKey())) {
      const auto dx = static_cast<float>(lastTouch_.x - start->position.x);
      const auto dy = static_cast<float>(lastTouch_.y - start->position.y);
      // Compares squares, which saves the root. An offset of 9 and 11 gives 202, below 225, and is
      // a click; 9 and 12 gives exactly 225 and is a drag.
      if (dx * dx + dy * dy < CLICK_RADIUS * CLICK_RADIUS) {
        AddEvent(TYPE_CLICK, c);
      } else {
        AddDragEvent(c, *start);
      }
    }
    AddEvent(TYPE_UP, c);
  } else if (WasPressedThisCycle(c)) {
    // Press and release both came since the last cycle, so the whole sequence is made here.
    // AddLeaveEvents covers only areas in `lastTouchList_`, so this branch and the next must add
    // TYPE_LEAVE themselves.
    touchDownComponentId_ = c.id;
    for (const auto type : {TYPE_DOWN, TYPE_CLICK, TYPE_UP, TYPE_LEAVE, TYPE_LOST}) AddEvent(type, c);
  } else {
    for (const auto type : {TYPE_ENTER, TYPE_UP, TYPE_LEAVE}) AddEvent(type, c);
  }
}

// Whole grid steps come first, then the cell, then the plain distance from where the touch began.
// The base moves only by the steps reported: with a grid of 10 and a base of 100, x 127 gives 2
// steps and a base of 120, and the other 7 units count toward the next step.
void SurfaceBase::AddDragEvent(TouchComponent& c, TouchPoint& start) {
  const auto [x, y] = lastTouch_;
  if (const TouchOption* option = c.option) {
    const int stepsX = GridSteps(static_cast<float>(x) - start.dragBaseX, option->dragGridW);
    const int stepsY = GridSteps(static_cast<float>(y) - start.dragBaseY, option->dragGridH);
    if (stepsX != 0 || stepsY != 0) {
      AddEvent(TYPE_GRID_DRAG, c, stepsX, stepsY);
      start.dragBaseX += static_cast<float>(stepsX) * option->dragGridW;
      start.dragBaseY += static_cast<float>(stepsY) * option->dragGridH;
      return;
    }
    // Here dx and dy carry the column and row under the pointer, not a distance.
    if (const std::optional<DragCell>& cells = option->dragCell) {
      AddEvent(TYPE_CELL_DRAG, c, CellAt(x - cells->x, cells->w, cells->xcells, *cells),
               CellAt(y - cells->y, cells->h, cells->ycells, *cells));
      return;
    }
  }
  AddEvent(TYPE_DRAG, c, x - start.position.x, y - start.position.y);
}

void SurfaceBase::TestPinch(TouchComponent& c, size_t firstEvent) {
  if (pinch_.GetDistance() == 0 || scaleRatio_ <= 0) return;
  const PinchTracker::Points& begin = pinch_.GetStartPoints();
  const auto inside = [&](PinchPoint p) { return Holds(c, ToLocal(static_cast<float>(p.x), static_cast<float>(p.y))); };
  // The second point of a wheel pinch is made up, and usually lies outside the window.
  if (!inside(begin[0]) || (!pinch_.IsWheel() && !inside(begin[1]))) return;

  // Looks only at this area's events, which start at `firstEvent`, and puts the pinch before the
  // first one that ends the touch on it.
  size_t index = firstEvent;
  while (index < taskBuffer_.size() && taskBuffer_[index].IsPositive()) ++index;
  TouchEvent event{
      .type = TYPE_PINCH_START, .component = &c, .pinchPointBegin = begin, .pinchPointNow = pinch_.GetPoints()};
  if (pinch_.HasStarted()) Insert(taskBuffer_, index++, event);
  event.type = TYPE_PINCH;
  // Turns pixels into game units: a distance of 60 at a scale of 200 becomes 30.
  event.pinch = static_cast<int>(pinch_.GetDistance() / static_cast<double>(scaleRatio_ / 100));
  Insert(taskBuffer_, index, event);
  pinch_.TakeDistance();
}

// The order matters: AddLeaveEvents compares the new events with the old touch lists, which
// UpdateTouchLists then replaces. `cancelEvents` marks where the cancellations end, so that
// TYPE_ON goes behind them. Delivery comes before ResumeReceipt, so input that arrives during a
// handler waits for the next cycle.
void SurfaceBase::DoEnd() {
  const size_t cancelEvents = touchEvents_.size();
  if (last_) {
    AddLeaveEvents();
    UpdateTouchLists(last_->event.GetAction());
    pinch_.ClearStarted();
    touchEvents_.insert(touchEvents_.end(), taskBuffer_.begin(), taskBuffer_.end());
  }
  AddHoldEvents(cancelEvents);
  StampEvents();
  DeliverEvents();
  ResumeReceipt();
  ForgetPressAfterRelease();
}

void SurfaceBase::AddLeaveEvents() {
  for (const TouchPoint& point : Reversed(lastTouchList_)) {
    TouchComponent* component = FindComponent(point.key);
    // Searched anew for each area, because every insertion shifts the positions behind it.
    const std::optional<size_t> index = LeavePosition(taskBuffer_, point.key);
    if (!component || !index) continue;
    Insert(taskBuffer_, *index, {.type = TYPE_LEAVE, .component = component});
    if (FindStartPoint(point.key)) Insert(taskBuffer_, *index + 1, {.type = TYPE_LOST, .component = component});
  }
}

void SurfaceBase::UpdateTouchLists(int action) {
  touch_ = action == MotionEvent::ACTION_DOWN || action == MotionEvent::ACTION_MOVE;
  lastTouchList_.clear();
  for (TouchComponent* c : components_) {
    // Comparing pointers is enough here, since the events were made from this cycle's components.
    // An area stays in the list only if one of its events says that the touch is on it.
    const auto keepsTouch = [c](const TouchEvent& e) { return e.IsPositive() && e.component == c; };
    if (touch_ && std::ranges::any_of(taskBuffer_, keepsTouch)) lastTouchList_.emplace_back(*c, lastTouch_);
  }
  // A touch that slides off an area loses its start point, and coming back does not restore it.
  // After a release `lastTouchList_` is empty, so this clears everything.
  std::erase_if(startTouchList_, [this](const TouchPoint& point) { return !Contains(lastTouchList_, point.key); });
}

// Runs without new input too, so a resting pointer still yields TYPE_ON every cycle. It goes right
// behind the first positive event after the cancellations; when there is none, std::min turns the
// index into the end of the list.
void SurfaceBase::AddHoldEvents(size_t firstEvent) {
  for (const TouchPoint& point : lastTouchList_) {
    size_t index = firstEvent;
    while (index < touchEvents_.size() && !touchEvents_[index].IsPositive()) ++index;
    Insert(touchEvents_, std::min(index + 1, touchEvents_.size()), {.type = TYPE_ON, .component = point.component});
  }
}

void SurfaceBase::StampEvents() {
  // A cycle without input takes the position of the latest earlier event. Before the first input
  // there is no record, and the events stay as they are.
  const std::optional<MotionEventRecord>& record = last_ ? last_ : last2_;
  if (!record) return;
  const LocalPoint position = ToLocal(*record);
  const MotionPointer& pointer = record->event.GetPrimary();
  for (TouchEvent& event : touchEvents_) {
    if (event.type == TYPE_CANCEL) continue;
    event.x = position.x;
    event.y = position.y;
    // Guards the division; without elapsed time the speeds keep their initial values.
    if (pointer.deltaTime > 0) {
      event.speedX = pointer.deltaX / pointer.deltaTime;
      event.speedY = pointer.deltaY / pointer.deltaTime;
    }
  }
}

void SurfaceBase::DeliverEvents() {
  // Each event leaves the list first, so that its handler sees only those still to come.
  while (!touchEvents_.empty()) {
    // A copy, because the erase below would invalidate a reference to the front element.
    const TouchEvent event = touchEvents_.front();
    touchEvents_.erase(touchEvents_.begin());
    OnTouchEvent(event);
  }
}

// The records are emptied before the delayed events are replayed, since Record fills them for the
// next cycle. Holding the mutex throughout keeps a new event from getting in ahead of the delayed
// ones.
void SurfaceBase::ResumeReceipt() {
  const std::lock_guard lock(receiveMutex_);
  if (last_) last2_ = last_;
  start_.reset();
  last_.reset();
  lock_ = false;
  for (const MotionEventRecord& record : delay_) Record(record);
  delay_.clear();
}

// Takes two cycles: the first finds no finger and no left button down and sets the flag, the next
// clears the id. The area tests in between can still compare with the press.
void SurfaceBase::ForgetPressAfterRelease() {
  // One cycle late, because the release may not have been dispatched yet.
  if (delayEraseTouchDownComponentId_) {
    touchDownComponentId_.reset();
    delayEraseTouchDownComponentId_ = false;
  } else if (touchDownComponentId_) {
    const platform::Input& input = platform::Input::GetInstance();
    delayEraseTouchDownComponentId_ = input.GetTouchCount() == 0 && !input.IsMouseHeld(platform::MouseButton::Left);
  }
}

}  // namespace vomel
