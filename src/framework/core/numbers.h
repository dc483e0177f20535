#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/string.h"

// Decimal texts may have a sign and white space around them, and never follow the locale. The Parse operations throw
// `FormatException` for a malformed text and `OverflowException` for a value that does not fit; the TryParse
// operations answer nothing instead.
namespace vomel {

namespace JInteger {
/// Radix 16 reads bare hexadecimal digits as a 32-bit pattern; any other radix reads decimal.
int ParseInt(const String& s, int radix = 10);
std::optional<int> TryParseInt(const String& s, int radix = 10);
/// The 32 bits in lower case, without leading zeros.
String ToHexString(int i);
}  // namespace JInteger

namespace JShort {
int16_t ParseShort(const String& s);
}

namespace JLong {
int64_t ParseLong(const String& s);
std::optional<int64_t> TryParseLong(const String& s);
}  // namespace JLong

namespace JFloat {
/// Also takes "," between the digits before the point, and an exponent.
float ParseFloat(const String& s);
std::optional<float> TryParseFloat(const String& s);
}  // namespace JFloat

namespace JBoolean {
/// "True" or "False".
inline String ToString(bool value) { return value ? "True" : "False"; }
}  // namespace JBoolean

namespace JMath {
/// The most negative integer comes back unchanged.
constexpr int Abs(int a) { return a < 0 ? static_cast<int>(0U - static_cast<unsigned>(a)) : a; }
constexpr int64_t Abs(int64_t a) { return a < 0 ? static_cast<int64_t>(0U - static_cast<uint64_t>(a)) : a; }
constexpr float Abs(float a) { return a < 0 ? -a : a; }
double Sin(double a);
double Sqrt(double a);
constexpr double ToRadians(double angdeg) { return angdeg * 3.141592653589793 / 180.0; }
}  // namespace JMath

}  // namespace vomel
