#pragma once

#include <optional>
#include <string_view>

#include "framework/core/string.h"
#include "framework/core/vector.h"

/// The few scanning steps that the language files share.
namespace vomel::Language::scan {

using View = std::u16string_view;
inline constexpr size_t NOT_FOUND = View::npos;

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsLower(char16_t c) { return c >= u'a' && c <= u'z'; }
constexpr bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
constexpr bool IsLetter(char16_t c) { return IsLower(c) || IsUpper(c); }

/// The run of accepted units that begins at `from`.
template <typename Predicate>
constexpr View RunAt(View text, size_t from, Predicate accepts) {
  size_t end = from;
  while (end < text.size() && accepts(text[end])) ++end;
  return text.substr(from, end - from);
}

/// The first run of accepted units; empty when there is none.
template <typename Predicate>
constexpr View FirstRun(View text, Predicate accepts) {
  size_t from = 0;
  while (from < text.size() && !accepts(text[from])) ++from;
  return RunAt(text, from, accepts);
}

/// `text` without the units that are not accepted.
template <typename Predicate>
String Keep(const String& text, Predicate accepts) {
  String kept;
  for (const char16_t c : text) {
    if (accepts(c)) kept += c;
  }
  return kept;
}

/// Without any of `units` at both ends.
String Strip(const String& text, View units);

/// Every piece, untrimmed: n separators give n + 1 pieces.
Vector<String> Split(const String& text, char16_t separator);
String Join(const Vector<String>& pieces, char16_t separator);

/// A signed decimal int, with white space allowed around it.
std::optional<int> TryParseInt(const String& text);
/// Throws FormatException for anything else.
int ParseInt(const String& text);

/// Decodes UTF-8, or what a byte-order mark announces.
String DecodeUnicode(const Bytes& bytes);

inline String WithoutCarriageReturns(const String& text) { return text.ReplaceAll("\r", ""); }

/// The length of the "<po=…>" tag that `text` begins with, or 0.
constexpr size_t PositionPrefixLength(View text) {
  return text.starts_with(u"<po=") ? text.find(u'>') + 1 : 0;  // NOT_FOUND wraps round to 0
}

}  // namespace vomel::Language::scan
