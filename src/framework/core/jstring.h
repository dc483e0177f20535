#pragma once

#include <cstdint>
#include <span>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// Texts from bytes.
namespace JString {

/// From UTF-8; malformed bytes become U+FFFD.
String New(std::span<const uint8_t> bytes);
/// `enc` is "UTF-8" or "Shift_JIS", in any case; another name throws `ArgumentException`.
String New(std::span<const uint8_t> bytes, const String& enc);

/// From Shift_JIS. An unknown code becomes U+0000; a lead byte at the very end throws `IndexOutOfRangeException`.
String GetSJIS(std::span<const uint8_t> bytes);
/// The unit for a code of code page 932, or 0.
char16_t GetUnicode(uint16_t sjis);

template <typename T>
String ValueOf(const T& value) {
  return String::ValueOf(value);
}

}  // namespace JString

namespace StringEx {
/// The UTF-8 bytes.
Bytes GetBytes(const String& str);
}  // namespace StringEx

}  // namespace vomel
