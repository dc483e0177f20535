#pragma once

#include <cstdint>

namespace platform {
enum class KeyCode : int16_t;
}

namespace vomel {

// The game sees all key input as the keypad of a phone. Each key has an id, and a bit, 1 << id, in a key state.
constexpr int KEYID_NONE = -1;
constexpr int KEYID_0 = 0;
constexpr int KEYID_1 = 1;
constexpr int KEYID_2 = 2;
constexpr int KEYID_3 = 3;
constexpr int KEYID_4 = 4;
constexpr int KEYID_5 = 5;
constexpr int KEYID_6 = 6;
constexpr int KEYID_7 = 7;
constexpr int KEYID_8 = 8;
constexpr int KEYID_9 = 9;
constexpr int KEYID_ASTERISK = 10;
constexpr int KEYID_POUND = 11;
constexpr int KEYID_LEFT = 16;
constexpr int KEYID_UP = 17;
constexpr int KEYID_RIGHT = 18;
constexpr int KEYID_DOWN = 19;
constexpr int KEYID_SELECT = 20;
constexpr int KEYID_SOFT1 = 21;
constexpr int KEYID_SOFT2 = 22;
constexpr int KEYID_SOFT3 = 23;
constexpr int KEYID_SOFT4 = 24;
constexpr int KEYID_USER1 = 25;
constexpr int KEYID_USER2 = 26;
constexpr int KEYID_USER3 = 27;
constexpr int KEYID_USER4 = 28;
constexpr int KEYID_USER5 = 29;
constexpr int KEYID_USER6 = 30;

/// What a widget with no key presses; ignored.
constexpr int KEY_NONE = -1;
constexpr int KEY_0 = 1 << KEYID_0;
constexpr int KEY_1 = 1 << KEYID_1;
constexpr int KEY_2 = 1 << KEYID_2;
constexpr int KEY_3 = 1 << KEYID_3;
constexpr int KEY_4 = 1 << KEYID_4;
constexpr int KEY_5 = 1 << KEYID_5;
constexpr int KEY_6 = 1 << KEYID_6;
constexpr int KEY_7 = 1 << KEYID_7;
constexpr int KEY_8 = 1 << KEYID_8;
constexpr int KEY_9 = 1 << KEYID_9;
constexpr int KEY_ASTERISK = 1 << KEYID_ASTERISK;
constexpr int KEY_POUND = 1 << KEYID_POUND;
constexpr int KEY_LEFT = 1 << KEYID_LEFT;
constexpr int KEY_UP = 1 << KEYID_UP;
constexpr int KEY_RIGHT = 1 << KEYID_RIGHT;
constexpr int KEY_DOWN = 1 << KEYID_DOWN;
constexpr int KEY_SELECT = 1 << KEYID_SELECT;
constexpr int KEY_SOFT1 = 1 << KEYID_SOFT1;
constexpr int KEY_SOFT2 = 1 << KEYID_SOFT2;
constexpr int KEY_SOFT3 = 1 << KEYID_SOFT3;
constexpr int KEY_SOFT4 = 1 << KEYID_SOFT4;
constexpr int KEY_USER1 = 1 << KEYID_USER1;
constexpr int KEY_USER2 = 1 << KEYID_USER2;
constexpr int KEY_USER3 = 1 << KEYID_USER3;
constexpr int KEY_USER4 = 1 << KEYID_USER4;
constexpr int KEY_USER5 = 1 << KEYID_USER5;
constexpr int KEY_USER6 = 1 << KEYID_USER6;

// Indexes of the soft-key labels: left, right, third and fourth.
constexpr int SOFT_KEY_1 = 0;
constexpr int SOFT_KEY_2 = 1;
constexpr int SOFT_KEY_3 = 2;
constexpr int SOFT_KEY_4 = 3;
constexpr int SOFT_KEY_COUNT = 4;

/// A press or release of a keyboard key. The keyboard's own repeats never become events.
struct KeyEvent {
  enum class Action { Press, Release };

  Action action;
  platform::KeyCode keyCode;
};

}  // namespace vomel
