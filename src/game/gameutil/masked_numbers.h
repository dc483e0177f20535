#pragma once

#include <functional>

#include "framework/core/secure_values.h"
#include "game/prelude.h"

namespace orvanta {

/// A number of value that is never held in the clear: every store takes a new mask.
template <typename T>
class ExSecureNumber {
 public:
  ExSecureNumber() : ExSecureNumber(0) {}
  explicit ExSecureNumber(T value) { Set(value); }

  /// Always within the range of `T`.
  int64_t GetLong() const { return value_.Get(); }
  T Get() const { return static_cast<T>(GetLong()); }
  void Set(T value) { SetLong(value); }
  /// Wraps around at the ends of the type's range.
  void Add(T value) { Set(static_cast<T>(Get() + value)); }
  String ToString() const { return value_.ToString(); }
  /// Of the holder, not of its value: two holders are the same only when they are one.
  int GetHashCode() const { return static_cast<int>(std::hash<const void*>()(this)); }

 protected:
  /// Takes a new mask.
  void SetLong(int64_t value) { value_ = SecureLong(value); }

 private:
  SecureLong value_;
};

using ExByte = ExSecureNumber<int8_t>;
using ExInt = ExSecureNumber<int>;
using ExLong = ExSecureNumber<int64_t>;

}  // namespace orvanta
