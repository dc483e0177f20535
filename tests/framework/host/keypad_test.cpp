/*
 * Checks how the canvas turns keyboard, mouse and widget input into the state of keypad keys,
 * without an application or a loop. Presses go to the engine's input or straight to the canvas,
 * and DecideKeyState takes them over as one update, for which the Check methods then answer.
 * Pulses, held keys and repeats are read off as strings with one character per update.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/config.h"
#include "framework/host/canvas.h"
#include "platform/engine/input.h"

namespace vomel {
namespace {

using platform::KeyCode;

/// Each test has a canvas of its own, and starts with no key held.
Canvas& FreshCanvas() {
  Canvas::Discard();
  // The input object is not replaced with the canvas, so keys that a former test left held are
  // dropped separately.
  platform::Input::GetInstance().Forget();
  return Canvas::GetInstance();
}

class KeypadTest : public testing::Test {
 protected:
  // The flag is shared by all tests and changes which keypad keys are pressed.
  KeypadTest() { Config::DEBUG = false; }
  ~KeypadTest() override { Canvas::Discard(); }

  /// One character for each update: 'P' for a pulse, '#' for a key that is only held.
  std::string Updates(int key, int count) {
    std::string seen;
    for (int i = 0; i < count; ++i) {
      canvas_.DecideKeyState();
      // The pulse is asked for first, because a key with a pulse counts as held too. Asking uses
      // the pulse up.
      seen += canvas_.CheckKeyPulse(key) ? 'P' : canvas_.CheckKeyState(key) ? '#' : '.';
    }
    return seen;
  }

  std::string Repeats(int key, int count) {
    std::string seen;
    for (int i = 0; i < count; ++i) {
      canvas_.DecideKeyState();
      seen += canvas_.CheckKeyRepeat(key) ? '#' : '.';
    }
    return seen;
  }

  void Tap(KeyCode key) {
    input_.PressKey(key);
    input_.ReleaseKey(key);
  }

  Canvas& canvas_ = FreshCanvas();
  platform::Input& input_ = platform::Input::GetInstance();
};

TEST_F(KeypadTest, KeyboardKeysPressTheirKeypadKeys) {
  struct Case {
    KeyCode code;
    int key;
    int debugKey;
  };
  for (const Case& c : {Case{KeyCode::Return, KEY_SELECT, KEY_SELECT}, Case{KeyCode::Z, KEY_SELECT, KEY_SELECT},
                        Case{KeyCode::X, KEY_SOFT2, KEY_SOFT2}, Case{KeyCode::KeypadDivide, KEY_POUND, KEY_POUND},
                        Case{KeyCode::Keypad9, KEY_9, KEY_9}, Case{KeyCode::LeftShift, KEY_SOFT1, KEY_6},
                        Case{KeyCode::RightShift, KEY_SOFT2, KEY_6}, Case{KeyCode::RightControl, 0, KEY_4},
                        Case{KeyCode::Home, 0, 0}}) {
    for (const bool debug : {false, true}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(c.code) << (debug ? " debug" : ""));
      Config::DEBUG = debug;
      const int key = debug ? c.debugKey : c.key;
      Tap(c.code);
      canvas_.DecideKeyState();
      // Key 0 means that the keyboard key presses nothing in that mode. The next check makes sure
      // that no other keypad key is down, and the last update clears the tap for the following
      // round.
      EXPECT_EQ(canvas_.CheckKeyState(key), key != 0);
      EXPECT_FALSE(canvas_.CheckKeyState(~key));
      canvas_.DecideKeyState();
    }
  }
}

TEST_F(KeypadTest, AKeyStaysHeldWhileAnyKeyOfItsGroupIs) {
  input_.PressKey(KeyCode::Space);
  input_.PressKey(KeyCode::Return);
  // Two keyboard keys of the group give one pulse. Releasing Space changes nothing, as Return
  // still holds KEY_SELECT.
  EXPECT_EQ(Updates(KEY_SELECT, 2), "P#");
  input_.ReleaseKey(KeyCode::Space);
  EXPECT_EQ(Updates(KEY_SELECT, 2), "##");
}

TEST_F(KeypadTest, WidgetPresses) {
  canvas_.KeyClick(KEY_SELECT);
  EXPECT_EQ(Updates(KEY_SELECT, 2), "P.");
  canvas_.KeyDown(KEY_SELECT);
  canvas_.KeyUp(KEY_SELECT);
  EXPECT_EQ(Updates(KEY_SELECT, 2), "P.");
  canvas_.KeyDown(KEY_SOFT1);
  // A plain KeyDown lasts for one update even without KeyUp. With false, as below, it gives no
  // pulse and keeps the key held.
  EXPECT_EQ(Updates(KEY_SOFT1, 2), "P.");
  canvas_.KeyDown(KEY_NONE);
  EXPECT_EQ(Updates(KEY_UP, 1), ".");
  canvas_.KeyDown(KEY_UP, false);
  EXPECT_EQ(Updates(KEY_UP, 2), "##");
}

TEST_F(KeypadTest, APulseGoesToItsFirstReader) {
  canvas_.KeyClick(KEY_UP | KEY_LEFT);
  canvas_.DecideKeyState();
  // Reading one key's pulse leaves that of the other key in place.
  EXPECT_TRUE(canvas_.CheckKeyPulse(KEY_UP));
  EXPECT_FALSE(canvas_.CheckKeyPulse(KEY_UP));
  EXPECT_TRUE(canvas_.CheckKeyPulse(KEY_LEFT));
}

TEST_F(KeypadTest, AKeyRepeatsOnceItHasBeenHeldAloneForTheInterval) {
  Updates(KEY_RIGHT, Keypad::KEYBUFFER_SIZE - 5);  // The history wraps round in the middle of the wait.
  input_.PressKey(KeyCode::RightArrow);
  // The press counts at once, then nine updates pass before the repeat sets in with the eleventh.
  EXPECT_EQ(Repeats(KEY_RIGHT, 13), "#.........###");
  Tap(KeyCode::Return);
  // The tap restarts the wait: the arrow is alone again from the second update, so the repeat
  // returns with the twelfth, ten later.
  EXPECT_EQ(Repeats(KEY_RIGHT, 13), "##.........##");
  EXPECT_FALSE(canvas_.CheckKeyRepeat(KEY_RIGHT, 1000));
}

TEST_F(KeypadTest, AKeyHeldThroughAClearMustBePressedAgain) {
  input_.PressKey(KeyCode::DownArrow);
  canvas_.DecideKeyState();
  canvas_.ClearKeyBuffer();
  EXPECT_FALSE(canvas_.CheckKeyPulse(KEY_DOWN));
  EXPECT_EQ(Updates(KEY_DOWN, 2), "..");
  input_.ReleaseKey(KeyCode::DownArrow);
  input_.PressKey(KeyCode::DownArrow);
  // Release and press come between the same two updates, yet the release gets an update of its own
  // and the pulse follows in the next.
  EXPECT_EQ(Updates(KEY_DOWN, 2), ".P");
}

TEST_F(KeypadTest, EscapePressesTheSoftKeyThatShowsABackLabel) {
  canvas_.SetSoftLabel("BACK", "Menu");
  Tap(KeyCode::Escape);
  EXPECT_EQ(Updates(KEY_SOFT1, 2), "..") << "the label is not shown yet";

  const auto escape = [this](int key) {
    canvas_.UpdateSoftLabel();
    Tap(KeyCode::Escape);
    return Updates(key, 2);
  };
  EXPECT_EQ(escape(KEY_SOFT1), "P.");
  canvas_.SetSoftLabel("Back", "戻る");
  // Both labels mean back here, and the right one wins. BACK above shows that capitals match too.
  EXPECT_EQ(escape(KEY_SOFT2), "P.");
  canvas_.SetSoftLabel("", "", {}, "Back");
  EXPECT_EQ(escape(KEY_SOFT4), "P.");
}

TEST_F(KeypadTest, TheRightMouseButtonIsKeyFour) {
  input_.PressMouse(platform::MouseButton::Right, {});
  EXPECT_EQ(Updates(KEY_4, 2), "P#");
  input_.ReleaseMouse(platform::MouseButton::Right, {});
  EXPECT_EQ(Updates(KEY_4, 1), ".");
}

}  // namespace
}  // namespace vomel
