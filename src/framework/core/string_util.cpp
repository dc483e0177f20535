/*
 * Cuts, fills, pads and decodes text for loading data. `Split` is the base of the line loaders and
 * of the placeholder filling, which in turn hands each translated argument to the repeating
 * `Replace`. Stored bytes are tried as UTF-8 first, and the same test decides both the name that
 * `GetCode` gives and the decoding in `GetString`.
 */
#include "framework/core/string_util.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/core_services.h"
#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jstring.h"
#include "framework/core/stream_util.h"

namespace vomel::StringUtil {
namespace {

constexpr size_t NOT_FOUND = std::u16string_view::npos;

// Unlike `String::Trim`, this strips control units such as U+0001 but leaves the full-width space
// U+3000.
String TrimControls(const String& piece) {
  std::u16string_view units = piece.View();
  while (!units.empty() && units.front() <= u' ') units.remove_prefix(1);
  while (!units.empty() && units.back() <= u' ') units.remove_suffix(1);
  return String(units);
}

bool EndsInOpenEscape(std::u16string_view units) {
  // When every unit is a backslash, or there is none, the search gives npos and adding 1 wraps it
  // to 0, so the whole size is counted.
  const size_t backslashes = units.size() - (units.find_last_not_of(u'\\') + 1);
  return backslashes % 2 == 1;
}

/// Decoding replaces what is malformed, so only well-formed bytes come back the same.
bool IsUtf8Of(const String& decoded, std::span<const uint8_t> bytes) {
  // A genuine U+FFFD in the input encodes back to its own bytes and so still passes.
  return !decoded.Contains(u'\uFFFD') || std::ranges::equal(StringEx::GetBytes(decoded), bytes);
}

}  // namespace

Vector<String> Split(const String& text, const String& sep, bool trim, bool excludeZeroLength, bool escape) {
  if (sep.IsEmpty()) throw ArgumentException("empty separator");
  Vector<String> pieces;
  if (text.IsEmpty()) return pieces;

  String piece;
  std::u16string_view rest = text.View();
  for (bool more = true; more;) {
    const size_t end = rest.find(sep.View());
    const std::u16string_view part = rest.substr(0, end);
    more = end != NOT_FOUND;
    if (more) rest.remove_prefix(end + sep.Length());
    // An odd run of backslashes protects the separator: with ",", the text "a\,b" first puts "a,"
    // in `piece` and then adds "b" to it. After an even run the backslashes pair up and the
    // separator cuts.
    if (more && escape && EndsInOpenEscape(part)) {
      piece += part.substr(0, part.size() - 1);
      piece += sep;
      continue;
    }
    piece += part;
    if (escape) piece = Escape(piece);
    if (trim) piece = TrimControls(piece);
    // The test comes after decoding and trimming, so a piece of blanks alone counts as empty when
    // `trim` is set. A text that ends in a separator yields a last empty piece.
    if (!excludeZeroLength || !piece.IsEmpty()) pieces.Add(std::exchange(piece, {}));
  }
  return pieces;
}

Vector<String> Split(const String& value, const String& sep, bool zeroSkip) {
  return Split(value, sep, true, zeroSkip, false);
}

String Escape(const String& text) {
  String plain;
  for (int i = 0; i < text.Length(); ++i) {
    if (text[i] != u'\\') {
      plain += text[i];
    } else if (++i < text.Length()) {
      if (text[i] == u't') plain += u'\t';
      if (text[i] == u'n') plain += u'\n';
      if (text[i] == u'\\') plain += u'\\';
    }
  }
  return plain;
}

String Replace(const String& value, const String& oldStr, const String& newStr) {
  if (oldStr.IsEmpty() || newStr.Contains(oldStr)) return value.ReplaceAll(oldStr, newStr);

  // A longer replacement can also breed occurrences for ever with its neighbours: "ab" to "bbaa" in "aab".
  const bool grows = newStr.Length() > oldStr.Length();
  // Only growing replacements are counted. When the budget runs out, the partial result is dropped
  // and the one pass starts again from `value`.
  int budget = value.Length() + 1024;
  const size_t oldLength = oldStr.View().size();
  std::u16string units(value.View());
  size_t from = 0;
  for (size_t at = 0; (at = units.find(oldStr.View(), from)) != NOT_FOUND;) {
    if (grows && --budget < 0) return value.ReplaceAll(oldStr, newStr);
    units.replace(at, oldLength, newStr.View());
    // Steps back far enough to catch an occurrence that spans the seam: removing "ab" from "aabb"
    // at 1 leaves "ab", found again from 0. `min` keeps the unsigned index from wrapping below 0.
    from = at - std::min(at, oldLength - 1);  // Nothing earlier can have become an occurrence.
  }
  return units;
}

String Replace(const String& value, const String& args) {
  String filled = value;
  int number = 0;
  // Empty pieces are kept, so that each argument's place matches its placeholder number.
  for (const String& argument : Split(args, "\t", false, false, false)) {
    const String placeholder = String("<") + number++ + ">";
    // Placeholders are filled in order, so a "<1>" inside the translation of argument 0 is filled
    // by argument 1.
    if (filled.Contains(placeholder))
      filled = Replace(filled, placeholder, CoreServices::Get().TranslateText(argument, false));
  }
  return filled;
}

String FormatString(const String& value, int len, char16_t padding, bool left) {
  const int width = static_cast<int>(value.ToUtf8().size());
  if (width >= len) return value;
  const int paddingWidth = static_cast<int>(String(1, padding).ToUtf8().size());
  // Rounds up, so the result may pass `len`: 5 missing bytes take two 3-byte units, which makes 6.
  const String pad((len - width - 1) / paddingWidth + 1, padding);
  return left ? value + pad : pad + value;
}

std::optional<Vector<String>> LoadStringArray(const JarInflater& jar, const String& fileName, bool zeroSkip) {
  const std::unique_ptr<InputStream> stream = jar.GetInputStream(fileName);
  if (!stream) return std::nullopt;
  return LoadStringArray(*stream, zeroSkip);
}

Vector<String> LoadStringArray(InputStream& stream, bool zeroSkip) {
  // Cuts at the line feed alone, so a carriage return before it stays in the line.
  return Split(JString::New(StreamUtil::Read(stream)), "\n", false, zeroSkip, false);
}

String GetCode(std::span<const uint8_t> bytes) { return IsUtf8Of(JString::New(bytes), bytes) ? "UTF-8" : "Shift_JIS"; }

String GetString(std::span<const uint8_t> bytes) {
  String asUtf8 = JString::New(bytes);
  // Bytes valid in both encodings, such as plain ASCII, count as UTF-8.
  if (IsUtf8Of(asUtf8, bytes)) return asUtf8;
  try {
    return JString::GetSJIS(bytes);
  } catch (const Exception&) {
    return asUtf8;  // Not Shift_JIS either, or cut off within a character.
  }
}

}  // namespace vomel::StringUtil
