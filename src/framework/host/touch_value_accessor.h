#pragma once

#include <cstdint>

namespace vomel {

/// How touch widgets read and write the values of the top form. `type` carries a kind in its high half.
class TouchValueAccessor {
 public:
  virtual ~TouchValueAccessor() = default;

  virtual int GetTouchValue(int type, int index) = 0;
  virtual void SetTouchValue(int type, int value) = 0;
};

/// A touch value is one int: a kind in the high half (0: no value) and a signed value or index in the low half.
namespace touch_value {

/// The kind, still in the high half: the `type` that a TouchValueAccessor takes.
constexpr int Type(int touch_value) { return touch_value & ~0xFFFF; }

constexpr int Value(int touch_value) { return static_cast<int16_t>(touch_value); }

/// A kind outside the signed 16-bit range counts as shifted already.
constexpr int Make(int kind, int value) {
  const bool shifted = kind < INT16_MIN || kind > INT16_MAX;
  return (shifted ? Type(kind) : kind << 16) | (value & 0xFFFF);
}

}  // namespace touch_value
}  // namespace vomel
