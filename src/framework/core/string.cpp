/*
 * Stores text as UTF-16 units and converts to and from UTF-8 one code point at a time. The two
 * `TakeCodePoint` overloads carry every conversion and the comparison with a literal: each
 * shortens the view it is given, so callers loop until the view is empty, and neither returns a
 * surrogate. Case mapping works unit by unit from one table. Searches and cuts work on units, so
 * they can split a surrogate pair.
 */
#include "framework/core/string.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

#include "framework/core/exceptions.h"

namespace vomel {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes one code point off the front of `utf8`. A malformed sequence gives U+FFFD and loses its longest valid prefix.
char32_t TakeCodePoint(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT;

  const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 trailing bytes.
  char32_t code = lead & (0x3F >> trailing);
  // The second byte's range rules out overlong forms, surrogates and values above U+10FFFF.
  int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (int i = 0; i < trailing; ++i, low = 0x80, high = 0xBF) {
    const int byte = utf8.empty() ? 0 : static_cast<unsigned char>(utf8.front());
    // The offending byte stays in `utf8` for the next call, so E2 82 41 gives one U+FFFD and then
    // 'A'. A text that ends early counts as byte 0 and fails here too.
    if (byte < low || byte > high) return REPLACEMENT;
    code = code << 6 | (byte & 0x3F);
    utf8.remove_prefix(1);
  }
  return code;
}

/// Takes one code point off the front of `units`.
char32_t TakeCodePoint(std::u16string_view& units) {
  const char16_t first = units.front();
  units.remove_prefix(1);
  if (first < 0xD800 || first > 0xDFFF) return first;
  // A low half that comes first, or a high half with no low half behind it, is lone. The unit
  // after it is not taken, so it still decodes by itself.
  if (first > 0xDBFF || units.empty() || units.front() < 0xDC00 || units.front() > 0xDFFF) return REPLACEMENT;
  const char16_t second = units.front();
  units.remove_prefix(1);
  // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
  return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

// A run of capitals, both ends included, whose small letters all lie `toLower` units higher.
struct CapitalRange {
  char16_t first, last;
  int toLower;
};
// The gaps are needed: the multiplication sign between Ö and Ø has no case, and U+03A2 between Ρ
// and Σ is no letter, so `Upper` leaves the final sigma, 32 above it, alone.
constexpr CapitalRange CAPITALS[] = {{u'A', u'Z', 32}, {u'À', u'Ö', 32}, {u'Ø', u'Þ', 32}, {u'Α', u'Ρ', 32},
                                     {u'Σ', u'Ω', 32}, {u'Ѐ', u'Џ', 80}, {u'А', u'Я', 32}, {u'Ａ', u'Ｚ', 32}};

char16_t Lower(char16_t unit) {
  for (const CapitalRange& range : CAPITALS) {
    if (unit >= range.first && unit <= range.last) return static_cast<char16_t>(unit + range.toLower);
  }
  return unit;
}

char16_t Upper(char16_t unit) {
  for (const CapitalRange& range : CAPITALS) {
    // Takes the offset off before testing the range: U+0430 less 80 is U+03E0, outside the range
    // with that offset, but less 32 it is U+0410, its capital.
    const int capital = unit - range.toLower;
    if (capital >= range.first && capital <= range.last) return static_cast<char16_t>(capital);
  }
  return unit;
}

int ToIndex(size_t position) { return position == std::u16string::npos ? -1 : static_cast<int>(position); }

}  // namespace

// A negative start counts as 0, and a start past the end finds nothing.
int String::IndexOf(char16_t unit, int from) const { return ToIndex(units_.find(unit, std::max(from, 0))); }
int String::IndexOf(const String& text, int from) const { return ToIndex(units_.find(text.units_, std::max(from, 0))); }
int String::LastIndexOf(char16_t unit) const { return ToIndex(units_.rfind(unit)); }
int String::LastIndexOf(const String& text) const { return ToIndex(units_.rfind(text.units_)); }

bool String::StartsWith(const String& prefix, int offset) const {
  if (prefix.IsEmpty()) return true;
  if (offset < 0) ThrowBadIndex(offset);
  // The length test must come first, since `substr` throws for an offset past the end.
  return offset < Length() && View().substr(offset).starts_with(prefix.units_);
}

bool String::EqualsIgnoreCase(const String& other) const {
  return std::ranges::equal(units_, other.units_, {}, Lower, Lower);
}

String String::SubstringJ(int begin, int end) const {
  if (begin < 0) ThrowBadIndex(begin);
  if (end < begin || end > Length()) ThrowBadIndex(end);
  return units_.substr(begin, end - begin);
}

String String::ReplaceAll(const String& from, const String& to) const {
  if (from.IsEmpty()) return *this;
  String result;
  int done = 0;
  // `done` is the end of the last match in the source, so inserted text is never searched: "aaa"
  // with "aa" to "b" gives "ba".
  for (int at = IndexOf(from); at >= 0; at = IndexOf(from, done)) {
    result += View().substr(done, at - done);
    result += to;
    done = at + from.Length();
  }
  result += View().substr(done);
  return result;
}

String String::Trim() const {
  constexpr std::u16string_view SPACES = u" \t\n\v\f\r\u0085\u00A0\u3000";
  const size_t first = units_.find_first_not_of(SPACES);
  if (first == std::u16string::npos) return {};
  return units_.substr(first, units_.find_last_not_of(SPACES) + 1 - first);
}

String String::ToLowerCase() const {
  String result = *this;
  // Each unit maps to exactly one unit, so the copy already has the right length.
  std::ranges::transform(units_, result.units_.begin(), Lower);
  return result;
}

String String::ToUpperCase() const {
  String result = *this;
  std::ranges::transform(units_, result.units_.begin(), Upper);
  return result;
}

std::string String::ToUtf8() const {
  std::string utf8;
  utf8.reserve(units_.size());
  AppendUtf8To(utf8);
  return utf8;
}

void String::AppendUtf8To(std::string& out) const {
  constexpr char32_t LEAD_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};
  for (std::u16string_view rest = units_; !rest.empty();) {
    const char32_t code = TakeCodePoint(rest);
    const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // U+3042 has two trailing bytes: the lead is E0 | 3 = E3, and the loop adds 81 and 82.
    out += static_cast<char>(LEAD_MARKS[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) out += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
}

String& String::operator+=(std::u16string_view units) {
  units_ += units;
  return *this;
}

String& String::operator+=(char16_t unit) {
  units_ += unit;
  return *this;
}

String& String::operator+=(float value) { return AppendUtf8(fmt::format("{}", value)); }
String& String::operator+=(double value) { return AppendUtf8(fmt::format("{}", value)); }

// Walks both texts by code point, so a lone surrogate equals a U+FFFD or a malformed sequence in
// the literal.
bool String::operator==(const char* utf8) const {
  std::u16string_view mine = units_;
  std::string_view theirs = utf8;
  while (!mine.empty() && !theirs.empty()) {
    if (TakeCodePoint(mine) != TakeCodePoint(theirs)) return false;
  }
  return mine.empty() && theirs.empty();
}

String& String::AppendUtf8(std::string_view utf8) {
  // Counts the bytes that are not continuation bytes, about one unit for each character; a
  // character above U+FFFF needs two, and the string then grows by itself.
  if (units_.empty()) units_.reserve(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
  while (!utf8.empty()) {
    const char32_t code = TakeCodePoint(utf8);
    if (code < 0x10000) {
      units_ += static_cast<char16_t>(code);
    } else {
      units_ += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      // Needs no subtraction, because the low ten bits of 0x10000 are 0: U+1F600 gives D83D DE00.
      units_ += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
  }
  return *this;
}

void String::ThrowBadIndex(int index) const { ThrowIndexOutOfRange(index, Length()); }

std::ostream& operator<<(std::ostream& out, const String& text) { return out << text.ToUtf8(); }

}  // namespace vomel
