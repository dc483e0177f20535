/*
 * Adds up how far two pointers move apart or together over successive events. The first event with
 * both only records the start, and later ones add their change until the distance is taken or the
 * pinch ends.
 */
#include "framework/host/pinch_tracker.h"

#include <cmath>

namespace vomel {
namespace {

/// Only the fingers 0 and 1 pinch, and not in the event that lifts them.
bool CanPinch(const MotionPointer& pointer, int action) {
  if (pointer.id > 1) return false;
  // The action is tested as bits: 262 contains all of 6, so the second pointer's lift stops finger
  // 0 too.
  const int lift = pointer.id == 0 ? MotionEvent::ACTION_POINTER_UP : MotionEvent::ACTION_POINTER_2_UP;
  return (action & lift) != lift;
}

int Distance(PinchPoint a, PinchPoint b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

void PinchTracker::Track(const MotionEvent& event, int touchOffset) {
  const int action = event.GetAction();
  const auto pointers = event.GetPointers();
  const bool aborted = action == MotionEvent::ACTION_CANCEL || action == MotionEvent::ACTION_OUTSIDE;
  if (aborted || pointers.size() < 2 || !CanPinch(pointers[0], action) || !CanPinch(pointers[1], action)) {
    span_.reset();
    pinchDistance_ = 0;
    return;
  }

  for (size_t i = 0; i < pinchPointer_.size(); ++i) {
    pinchPointer_[i] = {static_cast<int>(pointers[i].x), static_cast<int>(pointers[i].y) + touchOffset};
  }
  const int now = Distance(pinchPointer_[0], pinchPointer_[1]);
  if (span_) {
    // Distances of 100, 130 and 120 give 30, then 20. Taking the distance leaves span_ alone, so
    // the next change is still measured correctly.
    pinchDistance_ += now - *span_;
  } else {
    pinchStartPoint_ = pinchPointer_;
    pinchStart_ = true;
    wheel_ = event.IsMousePointer();
  }
  span_ = now;
}

}  // namespace vomel
