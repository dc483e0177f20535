#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// Numbers as bytes. The readers take the first bytes of `data`, and throw when there are too few.
namespace EncodeUtil {
Bytes ShortToByteAry(int16_t data, bool bigEndian);
Bytes IntToByteAry(int data, bool bigEndian);
Bytes LongToByteAry(int64_t data, bool bigEndian);
Bytes FloatToByteAry(float data, bool bigEndian);
int16_t ByteAryToShort(std::span<const uint8_t> data, bool bigEndian);
int ByteAryToInt(std::span<const uint8_t> data, bool bigEndian);
int64_t ByteAryToLong(std::span<const uint8_t> data, bool bigEndian);
float ByteAryToFloat(std::span<const uint8_t> data, bool bigEndian);
/// Fills `buffer` with as many of the low bytes of `data` as it holds.
void NumberToBytes(int64_t data, std::span<uint8_t> buffer, bool bigEndian);
}  // namespace EncodeUtil

namespace BitUtil {
constexpr bool Check(int v, int bit) { return (v & bit) != 0; }
constexpr int On(int v, int bit) { return v | bit; }
constexpr int Off(int v, int bit) { return v & ~bit; }

constexpr int Join(int16_t high, int16_t low) { return high << 16 | static_cast<uint16_t>(low); }
constexpr int64_t Join(int high, int low) { return static_cast<int64_t>(high) << 32 | static_cast<uint32_t>(low); }
/// The high half, then the low.
constexpr std::pair<int16_t, int16_t> Split(int value) {
  return {static_cast<int16_t>(value >> 16), static_cast<int16_t>(value)};
}
constexpr std::pair<int, int> Split(int64_t value) { return {static_cast<int>(value >> 32), static_cast<int>(value)}; }
}  // namespace BitUtil

/// The standard alphabet, padded, on one line.
namespace Base64 {
String Encode(std::span<const uint8_t> bytes);
/// Skips white space; nothing when the text is not Base64.
std::optional<Bytes> Decode(const String& str);
}  // namespace Base64

namespace MD5 {
/// The digest as 32 lower-case hexadecimal digits.
String GetValue(std::span<const uint8_t> buf);
}  // namespace MD5

}  // namespace vomel
