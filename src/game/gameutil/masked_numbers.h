#pragma once

#include "framework/core/secure_values.h"
#include "game/prelude.h"

namespace orvanta {

/// A number of value that is never held in the clear: every store takes a new mask.
template <typename T>
class ExSecureNumber {
 public:
  ExSecureNumber() : ExSecureNumber(0) {}
  explicit ExSecureNumber(T value) : value_(value) {}

  T Get() const { return static_cast<T>(value_.Get()); }
  void Set(T value) { value_ = SecureLong(value); }
  /// Wraps around at the ends of the type's range.
  void Add(T value) { Set(static_cast<T>(Get() + value)); }
  String ToString() const { return value_.ToString(); }

 private:
  SecureLong value_;
};

using ExByte = ExSecureNumber<int8_t>;
using ExInt = ExSecureNumber<int>;
using ExLong = ExSecureNumber<int64_t>;

}  // namespace orvanta
