#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

class InputStream;
class JarInflater;

namespace StringUtil {

/// The pieces between the separators; none for an empty text. `trim` strips units up to 0x20 from each piece. With
/// `escape`, a backslash protects a separator and the pieces go through `Escape`. `sep` must not be empty.
Vector<String> Split(const String& text, const String& sep, bool trim, bool excludeZeroLength, bool escape);
/// Trims the pieces; `zeroSkip` drops the empty ones.
Vector<String> Split(const String& value, const String& sep, bool zeroSkip = false);

/// Decodes the escapes for tab, line feed and backslash, and drops any other.
String Escape(const String& text);

/// Replaces until no occurrence is left, including those that a replacement forms: "&&" to "&" collapses any run.
/// Where that would never end (`newStr` contains `oldStr`), it replaces in one pass.
String Replace(const String& value, const String& oldStr, const String& newStr);
/// Fills "<0>", "<1>" … with the translations of the tab-separated `args`.
String Replace(const String& value, const String& args);

/// Pads to `len` bytes of UTF-8, in front unless `left` (for left-aligned) is set. Never cuts.
String FormatString(const String& value, int len, char16_t padding = u' ', bool left = false);

/// The untrimmed lines of a UTF-8 archive entry; nothing when the archive lacks it.
std::optional<Vector<String>> LoadStringArray(const JarInflater& jar, const String& fileName, bool zeroSkip = false);
Vector<String> LoadStringArray(InputStream& stream, bool zeroSkip);

/// "UTF-8" when the bytes are well-formed UTF-8, else "Shift_JIS".
String GetCode(std::span<const uint8_t> bytes);
/// Stored bytes as text, in the encoding that `GetCode` names or else as UTF-8 with replacement characters.
String GetString(std::span<const uint8_t> bytes);

}  // namespace StringUtil
}  // namespace vomel
