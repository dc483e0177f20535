/*
 * Gathers presses and releases in working masks and publishes them once per Settle as a state, a
 * set of new presses and an entry in a ring of past states. Queries about state, pulses and
 * repeats read just what was settled, while GetHeld reads the working mask. One mutex guards all
 * of it.
 */
#include "framework/host/keypad.h"

#include <algorithm>

namespace vomel {

void Keypad::Hold(int key) {
  const std::lock_guard lock(mutex_);
  keyStateWork_ |= key;
}

void Keypad::Release(int key) {
  const std::lock_guard lock(mutex_);
  keyStateWork_ &= ~key;
}

void Keypad::Click(int key) {
  const std::lock_guard lock(mutex_);
  keyEventState_ |= key;
}

void Keypad::Press(int key, bool pulse) {
  const std::lock_guard lock(mutex_);
  keyEventState_ |= key;
  keyStateWork_ |= key;
  keyPulseInvalid_ = pulse ? keyPulseInvalid_ & ~key : keyPulseInvalid_ | key;
}

void Keypad::Settle() {
  const std::lock_guard lock(mutex_);
  // A key clicked and released between two settles is still seen for one settle, through
  // keyEventState_.
  const int state = keyStateWork_ | keyEventState_;
  // A pulse needs a key that was up in the previous state, so this must run before keyState_ is
  // overwritten.
  keyPulse_ = state & ~keyState_ & ~keyPulseInvalid_;
  keyState_ = state;
  keyEventState_ = 0;
  keyPulseInvalid_ = 0;
  keyStateWork_ &= ~(KEY_SOFT1 | KEY_SOFT2);
  keyBuffer_[keyBufIndex_] = state;
  keyBufIndex_ = (keyBufIndex_ + 1) % KEYBUFFER_SIZE;
}

void Keypad::Clear() {
  const std::lock_guard lock(mutex_);
  keyBuffer_.fill(0);
  keyBufIndex_ = 0;
  keyStateWork_ = 0;
  keyEventState_ = 0;
  keyState_ = 0;
  keyPulse_ = 0;
}

bool Keypad::CheckState(int key) const {
  const std::lock_guard lock(mutex_);
  return (keyState_ & key) != 0;
}

bool Keypad::CheckPulse(int key) {
  const std::lock_guard lock(mutex_);
  const bool pulsed = (keyPulse_ & key) != 0;
  keyPulse_ &= ~key;
  return pulsed;
}

bool Keypad::HasPulse(int key) const {
  const std::lock_guard lock(mutex_);
  return (keyPulse_ & key) != 0;
}

bool Keypad::CheckRepeat(int key, int interval) const {
  const std::lock_guard lock(mutex_);
  if ((History(1) & key) == 0) return false;
  if ((History(2) & key) == 0) return true;
  // With an interval of 3, the check covers 4 settles: true at the press, false for the next two,
  // true from the fourth on. The cap keeps History within the ring.
  const int oldest = std::min(interval, KEYBUFFER_SIZE - 1) + 1;
  for (int back = 3; back <= oldest; ++back) {
    const int state = History(back);
    if ((state & key) == 0 || (state & ~key) != 0) return false;
  }
  return true;
}

int Keypad::GetHeld() const {
  const std::lock_guard lock(mutex_);
  return keyStateWork_;
}

// Expects the caller to hold mutex_, which is not recursive. Adding the size keeps the index from
// going negative for framesBack up to 60.
int Keypad::History(int framesBack) const {
  return keyBuffer_[(keyBufIndex_ + KEYBUFFER_SIZE - framesBack) % KEYBUFFER_SIZE];
}

}  // namespace vomel
