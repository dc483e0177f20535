#pragma once

#include <bitset>

#include "framework/host/keys.h"

namespace vomel {

class Canvas;

/// Watches the keyboard for the canvas. Keys that mean the same form a group, which is down while any of them is.
class Keyboard {
 public:
  /// The KEYID_ that a key stands for, or KEYID_NONE.
  static int GetKeyID(platform::KeyCode keyCode);

  /// Polls the keys, and tells the canvas of every group that went down or up, by the group's first key.
  void Poll(Canvas& canvas);

 private:
  static constexpr size_t GROUP_COUNT = 23;

  std::bitset<GROUP_COUNT> onValidKeys_;
};

}  // namespace vomel
