#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

union SDL_Event;

namespace platform {

/// The keys that the game can see.
enum class KeyCode : int16_t {
  Return = 13,
  Escape = 27,
  Space = 32,
  Hash = 35,
  Asterisk = 42,
  A = 97,
  S = 115,
  X = 120,
  Z = 122,
  Keypad0 = 256,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadEnter = 271,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Home = 278,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
};

enum class MouseButton { Left, Right };

/// A place on the screen: pixels from the top-left corner.
struct InputPoint {
  float x = 0;
  float y = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger, as one poll sees it.
struct Touch {
  int fingerId = 0;  ///< The lowest number that was free when the finger went down.
  TouchPhase phase = TouchPhase::Began;
  InputPoint position;
  InputPoint delta;     ///< Movement since the last poll; y grows downward.
  float deltaTime = 0;  ///< Seconds that the movement took.
};

/// The sizes that turn the window system's positions into screen pixels. They differ on dense displays.
struct InputViewport {
  int windowWidth = 1;
  int windowHeight = 1;
  int pixelWidth = 1;
  int pixelHeight = 1;
};

/// Keyboard, mouse and fingers. Events come in at any rate, from the window or from the driver; the game polls a few
/// times a second. Every press and release is latched, and a poll plays back at most one change of each key, so even
/// the shortest tap is seen held once and released once. UI thread only.
class Input {
 public:
  static constexpr int MAX_TOUCHES = 10;

  static Input& GetInstance();

  // Events.

  /// Takes a keyboard, mouse or finger event of the window and ignores any other. Returns whether it was one.
  bool HandleEvent(const SDL_Event& event, const InputViewport& viewport);

  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void MoveMouse(InputPoint position);
  void PressMouse(MouseButton button, InputPoint position);
  void ReleaseMouse(MouseButton button, InputPoint position);
  /// Positive steps turn the wheel away from the player.
  void TurnWheel(int steps);
  /// `finger` is any number that tells the fingers on the screen apart; `timeMillis` counts from any start.
  void BeginTouch(int64_t finger, InputPoint position, uint32_t timeMillis);
  void MoveTouch(int64_t finger, InputPoint position, uint32_t timeMillis);
  void EndTouch(int64_t finger, InputPoint position, uint32_t timeMillis);

  /// Lets go of every key and button, forgets the presses not yet polled and cancels the fingers. Call it when the
  /// releases will go elsewhere: when focus is lost, and when a dialog or the text panel takes the input.
  void ReleaseAll();
  /// Back to no key, button or finger, as at start, also for what has been polled.
  void Forget() { *this = Input(); }

  // Polling. The questions below answer for the last poll.

  void PollKeys();
  bool IsKeyHeld(KeyCode key) const { return keys_[static_cast<size_t>(key)].held; }
  bool IsShiftHeld() const { return IsKeyHeld(KeyCode::LeftShift) || IsKeyHeld(KeyCode::RightShift); }

  void PollMouse();
  bool IsMouseHeld(MouseButton button) const { return buttons_[static_cast<size_t>(button)].held; }
  /// Whether the next poll will find the button newly pressed.
  bool IsMousePressWaiting(MouseButton button) const;
  /// Where the mouse is; in a poll that plays back a press or release of the left button, where that happened.
  InputPoint GetMousePosition() const { return polledPosition_; }
  /// The wheel steps between the last two polls.
  int GetWheelSteps() const { return polledWheel_; }

  /// Whether a finger has done something that PollTouches has not reported yet.
  bool HasTouchEvents() const;
  /// Reports every finger, oldest first. The result is valid until the next call.
  std::span<const Touch> PollTouches();
  /// The fingers on the screen, with those whose lift has not been polled yet.
  int GetTouchCount() const { return static_cast<int>(fingers_.size()); }
  static constexpr bool IsMultiTouchEnabled() { return true; }

 private:
  static constexpr size_t KEY_CODE_LIMIT = static_cast<size_t>(KeyCode::LeftControl) + 1;

  /// A key or button, and the changes of it that wait to be polled.
  struct Latch {
    /// Taps beyond two are dropped, so that a stall is not followed by a long replay.
    static constexpr int MAX_WAITING = 4;

    bool IsDown() const { return held != (waiting % 2 == 1); }
    /// Returns false when the key is in that state already.
    bool Set(bool down);
    /// Returns whether `held` changed.
    bool Poll();
    void Release() { waiting = held ? 1 : 0; }

    bool held = false;
    uint8_t waiting = 0;
  };

  struct Finger {
    bool IsOnScreen() const { return !ended && !canceled; }
    bool HasMoved() const { return position.x != polledPosition.x || position.y != polledPosition.y; }
    Touch Poll();

    int64_t source = 0;
    int id = 0;
    InputPoint position;
    InputPoint polledPosition;  ///< Before the first poll, where it went down.
    uint32_t time = 0;
    uint32_t polledTime = 0;
    bool polled = false;
    bool ended = false;
    bool canceled = false;
    bool gone = false;
  };

  void SetMouse(MouseButton button, bool down, InputPoint position);
  Finger* FindFinger(int64_t source);

  std::array<Latch, KEY_CODE_LIMIT> keys_{};
  std::array<Latch, 2> buttons_{};
  std::array<InputPoint, Latch::MAX_WAITING> leftChangePositions_{};  ///< One for each waiting change, oldest first.
  InputPoint position_;
  InputPoint polledPosition_;
  int wheel_ = 0;
  int polledWheel_ = 0;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
};

}  // namespace platform
