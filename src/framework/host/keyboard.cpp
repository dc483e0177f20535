/*
 * Turns the state of the physical keys into key-down and key-up calls on the canvas. Each poll
 * works out whether each group is held, compares that with the bit remembered from the poll
 * before, and reports just the differences. The lookup of key ids uses the same two tables, so a
 * key's group and its id stay in step.
 */
#include "framework/host/keyboard.h"

#include <algorithm>
#include <iterator>

#include "framework/core/config.h"
#include "framework/host/canvas.h"
#include "platform/engine/input.h"

namespace vomel {
namespace {

using platform::KeyCode;
using enum platform::KeyCode;

struct Group {
  KeyCode first;
  int keyId;
};

// A row's position is its bit in onValidKeys_, and the row count must equal GROUP_COUNT. Rows that
// share an id, such as Hash and KeypadDivide, are still separate groups with their own events.
// Rows with KEYID_NONE are reported to the canvas too.
constexpr Group VALID_KEYS[] = {
    {Keypad0, KEYID_0},
    {Keypad1, KEYID_1},
    {Keypad2, KEYID_2},
    {Keypad3, KEYID_3},
    {Keypad4, KEYID_4},
    {Keypad5, KEYID_5},
    {Keypad6, KEYID_6},
    {Keypad7, KEYID_7},
    {Keypad8, KEYID_8},
    {Keypad9, KEYID_9},
    {Asterisk, KEYID_ASTERISK},
    {Hash, KEYID_POUND},
    {KeypadMultiply, KEYID_ASTERISK},
    {KeypadDivide, KEYID_POUND},
    {UpArrow, KEYID_UP},
    {RightArrow, KEYID_RIGHT},
    {DownArrow, KEYID_DOWN},
    {LeftArrow, KEYID_LEFT},
    {KeypadEnter, KEYID_SELECT},
    {A, KEYID_SOFT1},
    {S, KEYID_SOFT2},
    {Escape, KEYID_NONE},
    {Home, KEYID_NONE},
};

/// A further key of a group, named by the group's first key.
struct Alias {
  KeyCode key;
  KeyCode group;
  KeyCode debugGroup;

  KeyCode GetGroup() const { return Config::DEBUG ? debugGroup : group; }
};

/// Debug builds take Shift and Control for the developer's keys; otherwise Control is in no group.
constexpr Alias ALIASES[] = {
    {Space, KeypadEnter, KeypadEnter},
    {Z, KeypadEnter, KeypadEnter},
    {Return, KeypadEnter, KeypadEnter},
    {X, S, S},
    {LeftShift, A, Keypad6},
    {RightShift, S, Keypad6},
    {LeftControl, LeftControl, Keypad4},
    {RightControl, RightControl, Keypad4},
};

bool IsHeld(const platform::Input& input, const Group& group) {
  return input.IsKeyHeld(group.first) || std::ranges::any_of(ALIASES, [&](const Alias& alias) {
           return input.IsKeyHeld(alias.key) && alias.GetGroup() == group.first;
         });
}

}  // namespace

// An alias is first replaced by its group's key: Return becomes KeypadEnter and so KEYID_SELECT. A
// key found in neither table gives KEYID_NONE.
int Keyboard::GetKeyID(KeyCode keyCode) {
  const Alias* alias = std::ranges::find(ALIASES, keyCode, &Alias::key);
  if (alias != std::end(ALIASES)) keyCode = alias->GetGroup();
  const Group* group = std::ranges::find(VALID_KEYS, keyCode, &Group::first);
  return group == std::end(VALID_KEYS) ? KEYID_NONE : group->keyId;
}

void Keyboard::Poll(Canvas& canvas) {
  static_assert(std::size(VALID_KEYS) == GROUP_COUNT);
  platform::Input& input = platform::Input::GetInstance();
  input.PollKeys();
  for (size_t i = 0; i < GROUP_COUNT; ++i) {
    const bool held = IsHeld(input, VALID_KEYS[i]);
    // Pressing Z while Space is held changes nothing here, and the group goes up only when both
    // are released.
    if (held == onValidKeys_[i]) continue;
    onValidKeys_[i] = held;
    if (held) {
      canvas.OnKeyDown(VALID_KEYS[i].first);
    } else {
      canvas.OnKeyUp(VALID_KEYS[i].first);
    }
  }
}

}  // namespace vomel
