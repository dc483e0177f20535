/*
 * Collects input as events arrive and hands it out when polled. Keys and buttons keep a count of
 * waiting changes in a Latch, fingers keep a record each until their end has been reported, and
 * the pointer and wheel are copied over by PollMouse. Event methods write the waiting side, and
 * the polls move it to the side that the questions read.
 */
#include "platform/engine/input.h"

#include <algorithm>

namespace platform {

Input& Input::GetInstance() {
  static Input instance;
  return instance;
}

// A change to the state already reached is refused, so waiting changes strictly alternate and a
// count is enough to store them.
bool Input::Latch::Set(bool down) {
  if (down == IsDown()) return false;
  // Dropping two keeps the count odd or even as it was, so the final state stays right: with the
  // key up and 4 waiting, a press makes 5, then 3, and IsDown is true.
  if (++waiting > MAX_WAITING) waiting -= 2;
  return true;
}

bool Input::Latch::Poll() {
  if (waiting == 0) return false;
  --waiting;
  held = !held;
  return true;
}

void Input::PressKey(KeyCode key) { keys_[static_cast<size_t>(key)].Set(true); }

void Input::ReleaseKey(KeyCode key) { keys_[static_cast<size_t>(key)].Set(false); }

void Input::PollKeys() {
  for (Latch& key : keys_) key.Poll();
}

void Input::MoveMouse(InputPoint position) { position_ = position; }

void Input::PressMouse(MouseButton button, InputPoint position) { SetMouse(button, true, position); }

void Input::ReleaseMouse(MouseButton button, InputPoint position) { SetMouse(button, false, position); }

void Input::SetMouse(MouseButton button, bool down, InputPoint position) {
  position_ = position;
  Latch& latch = buttons_[static_cast<size_t>(button)];
  // The index is that of the change just queued. After an overflow it is 2, and the newer position
  // replaces the one stored there.
  if (latch.Set(down) && button == MouseButton::Left) leftChangePositions_[latch.waiting - 1] = position;
}

void Input::TurnWheel(int steps) { wheel_ += steps; }

bool Input::IsMousePressWaiting(MouseButton button) const {
  const Latch& latch = buttons_[static_cast<size_t>(button)];
  return !latch.held && latch.waiting > 0;
}

void Input::PollMouse() {
  polledPosition_ = position_;
  if (buttons_[static_cast<size_t>(MouseButton::Left)].Poll()) {
    // The oldest position belongs to the change just played back; shifting keeps the rest in step
    // with the count.
    polledPosition_ = leftChangePositions_.front();
    std::shift_left(leftChangePositions_.begin(), leftChangePositions_.end(), 1);
  }
  buttons_[static_cast<size_t>(MouseButton::Right)].Poll();
  polledWheel_ = wheel_;
  wheel_ = 0;
}

Input::Finger* Input::FindFinger(int64_t source) {
  const auto found =
      std::ranges::find_if(fingers_, [&](const Finger& f) { return f.source == source && f.IsOnScreen(); });
  return found == fingers_.end() ? nullptr : &*found;
}

void Input::BeginTouch(int64_t finger, InputPoint position, uint32_t timeMillis) {
  if (GetTouchCount() >= MAX_TOUCHES || FindFinger(finger)) return;
  // With ids 0 and 2 in use, the new finger gets 1.
  int id = 0;
  while (std::ranges::find(fingers_, id, &Finger::id) != fingers_.end()) ++id;
  fingers_.push_back({.source = finger,
                      .id = id,
                      .position = position,
                      .polledPosition = position,
                      .time = timeMillis,
                      .polledTime = timeMillis});
}

void Input::MoveTouch(int64_t finger, InputPoint position, uint32_t timeMillis) {
  if (Finger* found = FindFinger(finger)) {
    found->position = position;
    found->time = timeMillis;
  }
}

void Input::EndTouch(int64_t finger, InputPoint position, uint32_t timeMillis) {
  // Must come before the finger is marked as ended, since FindFinger no longer finds it
  // afterwards.
  MoveTouch(finger, position, timeMillis);
  if (Finger* found = FindFinger(finger)) found->ended = true;
}

bool Input::HasTouchEvents() const {
  return std::ranges::any_of(fingers_, [](const Finger& f) { return !f.polled || !f.IsOnScreen() || f.HasMoved(); });
}

Touch Input::Finger::Poll() {
  // The first poll reports only the landing. A move, lift or cancel that has already happened
  // waits for the next poll.
  if (!polled) {
    polled = true;
    return {.fingerId = id, .phase = TouchPhase::Began, .position = polledPosition, .delta = {}};
  }
  Touch touch{.fingerId = id,
              .phase = HasMoved() ? TouchPhase::Moved : TouchPhase::Stationary,
              .position = position,
              .delta = {position.x - polledPosition.x, position.y - polledPosition.y},
              .deltaTime = static_cast<float>(time - polledTime) / 1000};
  if (ended) touch.phase = TouchPhase::Ended;
  if (canceled) touch.phase = TouchPhase::Canceled;
  // Set only once the final phase is in the result, so PollTouches cannot erase a finger whose end
  // is unreported.
  gone = !IsOnScreen();
  polledPosition = position;
  polledTime = time;
  return touch;
}

std::span<const Touch> Input::PollTouches() {
  touches_.clear();
  for (Finger& finger : fingers_) touches_.push_back(finger.Poll());
  std::erase_if(fingers_, [](const Finger& f) { return f.gone; });
  return touches_;
}

void Input::ReleaseAll() {
  for (Latch& key : keys_) key.Release();
  for (Latch& button : buttons_) button.Release();
  // A held left button now has exactly one waiting change, its release, and PollMouse will take
  // the position from this slot.
  leftChangePositions_.front() = position_;
  wheel_ = 0;
  // These were never reported, so they vanish silently; the others still owe the game a Canceled
  // phase.
  std::erase_if(fingers_, [](const Finger& f) { return !f.polled; });
  for (Finger& finger : fingers_) finger.canceled = true;
}

}  // namespace platform
