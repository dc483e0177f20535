#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/host/motion_event.h"

namespace vomel {

class Canvas;

/// Turns fingers and the mouse into motion events for the canvas. The left button is a finger, the wheel a pinch of
/// two, and the right button the key 4.
class PointerInput {
 public:
  explicit PointerInput(Canvas& canvas) : canvas_(canvas) {}

  /// Sends what the fingers did since the last call.
  void PollFingers();
  /// Sends the cancelled fingers, and ignores all others until ResumeIfUntouched finds none on the screen.
  void SuspendFingers();
  void ResumeIfUntouched();

  /// Sends what the mouse did since the last call.
  void PollMouse();
  /// Whether the left button or a finger is down, as the last polls found it. The wheel's pinch does not count.
  bool IsHeld() const;

 private:
  void FollowLeftButton(bool held, const MotionPointer& mouse);
  void FollowRightButton(bool held);
  void FollowWheel(int steps, const MotionPointer& mouse);
  void EndPinch();

  Canvas& canvas_;
  bool invalidTouch_ = false;

  std::optional<MotionPointer> onMousePosition_;  ///< While the left button is down, the last position sent.
  bool onMouseRight_ = false;
  bool onMousePinch_ = false;
  std::array<MotionPointer, 2> onMousePinchPointer_{};
  int64_t onMousePinchTime_ = 0;  ///< Of the last wheel step, in milliseconds.
};

}  // namespace vomel
