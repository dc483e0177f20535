#pragma once

#include <array>
#include <optional>

#include "framework/host/motion_event.h"
#include "framework/host/touch_event.h"

namespace vomel {

/// Follows the distance between the first two fingers, in screen pixels.
class PinchTracker {
 public:
  using Points = std::array<PinchPoint, 2>;

  /// `touchOffset` is added to every y.
  void Track(const MotionEvent& event, int touchOffset);

  /// The change of the distance that has not been taken yet.
  int GetDistance() const { return pinchDistance_; }
  void TakeDistance() { pinchDistance_ = 0; }
  /// Whether a pinch began since ClearStarted.
  bool HasStarted() const { return pinchStart_; }
  void ClearStarted() { pinchStart_ = false; }
  /// Whether the mouse wheel makes the pinch, so that its second point is imaginary.
  bool IsWheel() const { return wheel_; }
  const Points& GetStartPoints() const { return pinchStartPoint_; }
  const Points& GetPoints() const { return pinchPointer_; }

 private:
  Points pinchPointer_{};
  Points pinchStartPoint_{};
  std::optional<int> span_;  ///< The distance between the fingers, while both are down.
  int pinchDistance_ = 0;
  bool pinchStart_ = false;
  bool wheel_ = false;
};

}  // namespace vomel
