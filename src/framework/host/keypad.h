#pragma once

#include <array>
#include <mutex>

#include "framework/host/keys.h"

namespace vomel {

/// The state of the keypad. Presses and releases gather between updates; Settle turns them into the one state that a
/// whole update sees. Every `key` is a mask of KEY_ bits. Locked, because a form may initialise on a worker.
class Keypad {
 public:
  static constexpr int KEYBUFFER_SIZE = 60;

  /// Holds the keys until Release. The two main soft keys let go by themselves after one settle.
  void Hold(int key);
  void Release(int key);
  /// Makes the next settle see the keys held, even when they are released before it.
  void Click(int key);
  /// Hold and Click together; with `pulse` false the next settle raises no pulse for them.
  void Press(int key, bool pulse);

  void Settle();
  /// Forgets every press and the history.
  void Clear();

  bool CheckState(int key) const;
  /// True for the first caller only.
  bool CheckPulse(int key);
  /// The same, but leaves the press to whoever asks CheckPulse.
  bool HasPulse(int key) const;
  /// True in the frame of the press, and again in every frame once the key has been held alone for `interval` more.
  bool CheckRepeat(int key, int interval) const;
  /// The keys held at this moment, settled or not.
  int GetHeld() const;

 private:
  /// The settled state `framesBack` settles ago; 1 is the latest.
  int History(int framesBack) const;

  mutable std::mutex mutex_;
  std::array<int, KEYBUFFER_SIZE> keyBuffer_{};
  int keyBufIndex_ = 0;
  int keyStateWork_ = 0;
  int keyEventState_ = 0;
  int keyState_ = 0;
  int keyPulse_ = 0;
  int keyPulseInvalid_ = 0;
};

}  // namespace vomel
