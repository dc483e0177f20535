/*
 * Turns texts into numbers with std::from_chars, which ignores the locale. Bare strips what that
 * function refuses, ParseWhole insists that the whole text is used, and the outcome travels in a
 * Parsed. The Parse functions open it with OrThrow and the TryParse functions with OrNothing, so
 * both follow the same rules.
 */
#include "framework/core/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "framework/core/exceptions.h"

namespace vomel {
namespace {

template <typename T>
struct Parsed {
  T value = 0;
  // Starts as a failure, so a Parsed returned as {} means a malformed text. The value counts only
  // once this is cleared.
  std::errc error = std::errc::invalid_argument;

  std::optional<T> OrNothing() const { return error == std::errc() ? std::optional(value) : std::nullopt; }

  T OrThrow(const String& text) const {
    if (error == std::errc::result_out_of_range) throw OverflowException("\"" + text + "\" is out of range");
    if (error != std::errc()) throw FormatException("\"" + text + "\" is not a number");
    return value;
  }
};

template <typename T>
Parsed<T> ParseWhole(std::string_view text, auto... format) {
  Parsed<T> parsed;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, parsed.value, format...);
  // For "12x" the reading stops at the x and the error stays invalid_argument. A number that is
  // too large is read to its end and reports result_out_of_range.
  if (end == last) parsed.error = error;
  return parsed;
}

/// Without the surrounding white space and the plus sign, neither of which from_chars takes.
std::string Bare(const String& s) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  std::string text = s.ToUtf8();
  // In a blank text nothing is found, and npos + 1 wraps to 0, so the whole text is erased.
  text.erase(text.find_last_not_of(WHITE_SPACE) + 1);
  text.erase(0, text.find_first_not_of(WHITE_SPACE));
  // "+-5" keeps its plus sign and is refused; without the second test it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.erase(0, 1);
  return text;
}

Parsed<int> ParseIntText(const String& s, int radix) {
  if (radix != 16) return ParseWhole<int>(Bare(s));
  // Read as unsigned so that "FFFFFFFF" fits and becomes -1. Bare is not applied, so a sign or a
  // space makes the text malformed.
  const Parsed<uint32_t> bits = ParseWhole<uint32_t>(s.ToUtf8(), 16);
  return {static_cast<int>(bits.value), bits.error};
}

Parsed<float> ParseFloatText(const String& s) {
  std::string text = Bare(s);
  // This keeps out "inf" and "nan", and a group separator that follows no digit or stands after the point.
  if (text.find_first_not_of("0123456789+-.,eE") != std::string::npos) return {};
  if (const size_t comma = text.find(','); comma != std::string::npos) {
    // "1,234.5" passes and becomes 1234.5, while ",5" and "1.5,0" fail. Without a point or
    // exponent the second search gives npos, which no comma exceeds. Group lengths are not
    // checked: "1,2" reads as 12.
    if (comma < text.find_first_of("0123456789") || text.rfind(',') > text.find_first_of(".eE")) return {};
    std::erase(text, ',');
  }
  // By way of double, so that a value too small for a float becomes zero rather than an error.
  const Parsed<double> wide = ParseWhole<double>(text);
  const auto value = static_cast<float>(wide.value);
  // "1e39" fits a double but is infinite as a float, so it counts as out of range; "1e-50" becomes
  // 0.
  return {value, std::isinf(value) ? std::errc::result_out_of_range : wide.error};
}

}  // namespace

int JInteger::ParseInt(const String& s, int radix) { return ParseIntText(s, radix).OrThrow(s); }
std::optional<int> JInteger::TryParseInt(const String& s, int radix) { return ParseIntText(s, radix).OrNothing(); }
String JInteger::ToHexString(int i) { return fmt::format("{:x}", static_cast<uint32_t>(i)); }

int16_t JShort::ParseShort(const String& s) { return ParseWhole<int16_t>(Bare(s)).OrThrow(s); }

int64_t JLong::ParseLong(const String& s) { return ParseWhole<int64_t>(Bare(s)).OrThrow(s); }
std::optional<int64_t> JLong::TryParseLong(const String& s) { return ParseWhole<int64_t>(Bare(s)).OrNothing(); }

float JFloat::ParseFloat(const String& s) { return ParseFloatText(s).OrThrow(s); }
std::optional<float> JFloat::TryParseFloat(const String& s) { return ParseFloatText(s).OrNothing(); }

double JMath::Sin(double a) { return std::sin(a); }
double JMath::Sqrt(double a) { return std::sqrt(a); }

}  // namespace vomel
