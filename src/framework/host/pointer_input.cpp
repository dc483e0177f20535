#include "framework/host/pointer_input.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "framework/android/display_metrics.h"
#include "framework/core/config.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "platform/engine/clock.h"
#include "platform/engine/input.h"

namespace vomel {
namespace {

using platform::Input;
using platform::MouseButton;
using platform::TouchPhase;
using Pointers = std::span<const MotionPointer>;

/// Fingers before this frame were meant for whatever started the game.
constexpr int FIRST_TOUCH_FRAME = 11;
/// At a display density of 1.
constexpr float STATUS_BAR_HEIGHT = 25;

/// The wheel moves a second, imaginary finger that starts this far to the right of the mouse.
constexpr float PINCH_START_SPAN = 500;
constexpr float PINCH_PIXELS_PER_STEP = 20;
constexpr int64_t PINCH_END_MILLIS = 500;

static_assert(MotionEvent::MAX_POINTERS >= Input::MAX_TOUCHES);

int64_t NowMillis() { return platform::Clock::MonotonicMicros() / 1000; }

MotionPointer ToPointer(const platform::Touch& touch, float shiftY) {
  const auto [dx, dy] = touch.delta;
  // A movement of less than a pixel is jitter, and must not read as speed.
  const float damping = dx * dx + dy * dy >= 1 ? 1 : touch.deltaTime;
  return {.id = touch.fingerId,
          .x = std::trunc(touch.position.x),
          .y = std::ceil(touch.position.y + shiftY),
          .deltaX = dx * damping,
          .deltaY = -dy * damping,
          .deltaTime = touch.deltaTime};
}

/// The fingers of one poll that are in one phase.
class Fingers {
 public:
  Fingers(std::span<const platform::Touch> touches, TouchPhase phase, float shiftY) {
    for (const platform::Touch& touch : touches) {
      if (touch.phase == phase) pointers_[count_++] = ToPointer(touch, shiftY);
    }
  }

  Pointers All() const { return {pointers_.data(), count_}; }
  Pointers First(size_t count) const { return All().first(std::min(count, count_)); }
  Pointers After(size_t count) const { return All().subspan(std::min(count, count_)); }

 private:
  std::array<MotionPointer, Input::MAX_TOUCHES> pointers_{};
  size_t count_ = 0;
};

void SendFingers(Canvas& canvas, int action, Pointers pointers) {
  if (pointers.empty()) return;
  if (action == MotionEvent::ACTION_POINTER_DOWN || action == MotionEvent::ACTION_POINTER_UP) {
    for (const MotionPointer& pointer : pointers) action |= MotionEvent::PointerBit(pointer.id);
  }
  canvas.OnTouchEvent(MotionEvent(action, pointers, false));
}

void SendMouse(Canvas& canvas, int action, const auto& pointers) {
  canvas.OnTouchEvent(MotionEvent(action, pointers, true));
}

}  // namespace

void PointerInput::PollFingers() {
  const std::span<const platform::Touch> touches = Input::GetInstance().PollTouches();
  const IApplication* app = IApplication::GetCurrentApp();
  if (invalidTouch_ || touches.empty() || !app || app->GetTotalFrames() < FIRST_TOUCH_FRAME) return;

  const float shiftY = canvas_.IsUnderStatusBar() ? STATUS_BAR_HEIGHT * DisplayMetrics::Density() : 0;
  const Fingers began(touches, TouchPhase::Began, shiftY);
  const Fingers moved(touches, TouchPhase::Moved, shiftY);
  const Fingers canceled(touches, TouchPhase::Canceled, shiftY);
  const Fingers ended(touches, TouchPhase::Ended, shiftY);
  // While one finger moves, any other that comes or goes is a further finger.
  const size_t primary = moved.All().empty() ? 1 : 0;
  SendFingers(canvas_, MotionEvent::ACTION_DOWN, began.First(primary));
  SendFingers(canvas_, MotionEvent::ACTION_POINTER_DOWN, began.After(primary));
  SendFingers(canvas_, MotionEvent::ACTION_MOVE, moved.All());
  SendFingers(canvas_, MotionEvent::ACTION_CANCEL, canceled.All());
  SendFingers(canvas_, MotionEvent::ACTION_POINTER_UP, ended.After(primary));
  SendFingers(canvas_, MotionEvent::ACTION_UP, ended.First(primary));
}

void PointerInput::SuspendFingers() {
  invalidTouch_ = true;
  const Fingers canceled(Input::GetInstance().PollTouches(), TouchPhase::Canceled, 0);
  SendFingers(canvas_, MotionEvent::ACTION_CANCEL, canceled.All());
}

void PointerInput::ResumeIfUntouched() {
  if (Input::GetInstance().GetTouchCount() == 0) invalidTouch_ = false;
}

void PointerInput::PollMouse() {
  Input& input = Input::GetInstance();
  // The area under a pinch counts as held and would ignore a press, so the pinch ends an update before the press.
  if (onMousePinch_ && input.IsMousePressWaiting(MouseButton::Left)) {
    EndPinch();
    return;
  }

  input.PollMouse();
  if (Config::DEBUG && input.IsShiftHeld()) return;  // The measuring tool has the mouse.
  const MotionPointer mouse{.x = input.GetMousePosition().x, .y = input.GetMousePosition().y};
  FollowLeftButton(input.IsMouseHeld(MouseButton::Left), mouse);
  FollowRightButton(input.IsMouseHeld(MouseButton::Right));
  if (!onMousePosition_ && !onMouseRight_) FollowWheel(input.GetWheelSteps(), mouse);
}

bool PointerInput::IsHeld() const { return onMousePosition_.has_value() || Input::GetInstance().GetTouchCount() > 0; }

void PointerInput::FollowLeftButton(bool held, const MotionPointer& mouse) {
  if (!held) {
    if (onMousePosition_) SendMouse(canvas_, MotionEvent::ACTION_UP, mouse);
    onMousePosition_.reset();
  } else if (!onMousePosition_) {
    onMousePosition_ = mouse;
    SendMouse(canvas_, MotionEvent::ACTION_DOWN, mouse);
  } else if (std::abs(mouse.x - onMousePosition_->x) >= 1 || std::abs(mouse.y - onMousePosition_->y) >= 1) {
    onMousePosition_ = mouse;
    SendMouse(canvas_, MotionEvent::ACTION_MOVE, mouse);
  }
}

void PointerInput::FollowRightButton(bool held) {
  if (held == onMouseRight_) return;
  onMouseRight_ = held;
  if (held) {
    canvas_.OnKeyDown(platform::KeyCode::Keypad4);
  } else {
    canvas_.OnKeyUp(platform::KeyCode::Keypad4);
  }
}

void PointerInput::FollowWheel(int steps, const MotionPointer& mouse) {
  if (steps == 0) {
    if (onMousePinch_ && NowMillis() - onMousePinchTime_ >= PINCH_END_MILLIS) EndPinch();
    return;
  }
  auto& [real, imaginary] = onMousePinchPointer_;
  if (!onMousePinch_) {
    onMousePinch_ = true;
    real = mouse;
    imaginary = {.id = 1, .x = mouse.x + PINCH_START_SPAN, .y = mouse.y};
    SendMouse(canvas_, MotionEvent::ACTION_DOWN, real);
    SendMouse(canvas_, MotionEvent::ACTION_POINTER_2_DOWN, onMousePinchPointer_);
  }
  // Beyond the real pointer the distance would grow again, and a long turn of the wheel would zoom back.
  imaginary.x = std::max(imaginary.x + static_cast<float>(steps) * PINCH_PIXELS_PER_STEP, real.x);
  SendMouse(canvas_, MotionEvent::ACTION_MOVE, onMousePinchPointer_);
  onMousePinchTime_ = NowMillis();
}

void PointerInput::EndPinch() {
  onMousePinch_ = false;
  SendMouse(canvas_, MotionEvent::ACTION_POINTER_2_UP, onMousePinchPointer_);
}

}  // namespace vomel
