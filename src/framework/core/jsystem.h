#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// Throws `IndexOutOfRangeException` unless `length` elements from `offset` lie within `size` elements.
void CheckRange(int offset, int length, int size);

namespace JSystem {

/// Milliseconds since 1970-01-01 UTC, by the platform's clock.
int64_t CurrentTimeMillis();

/// The device's model name for "microedition.platform" and "Platform"; nothing for any other key.
std::optional<String> GetProperty(const String& key);

/// Copies a checked range. The two ranges may overlap.
template <typename T>
void Arraycopy(const Vector<T>& src, int srcPosition, Vector<T>& dst, int dstPosition, int length) {
  CheckRange(srcPosition, length, src.Size());
  CheckRange(dstPosition, length, dst.Size());
  const auto first = src.begin() + srcPosition;
  if (dstPosition > srcPosition) {
    std::copy_backward(first, first + length, dst.begin() + dstPosition + length);
  } else if (&src != &dst || dstPosition < srcPosition) {
    std::copy(first, first + length, dst.begin() + dstPosition);
  }
}

/// Memory is released as soon as it is unused, so there is nothing to collect.
inline void Gc() {}

}  // namespace JSystem

class JRuntime {
 public:
  static JRuntime GetRuntime() { return {}; }
  /// In bytes.
  int64_t FreeMemory() const;
  void Gc() const {}
};

}  // namespace vomel
