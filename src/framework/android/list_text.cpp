/*
 * Decodes the list in two passes: `Split` cuts at the unprotected separators and leaves the
 * escapes in, then `Unescape` strips the enclosing characters and the escapes of one field.
 */
#include "framework/android/list_text.h"

namespace vomel::native::StringUtil {

Vector<std::optional<String>> GetStrArray(const String& src) {
  Vector<std::optional<String>> elements;
  for (const String& field : Split(src, u',')) elements.Add(Unescape(field));
  return elements;
}

Vector<String> Split(const String& src, char16_t sep) {
  Vector<String> fields;
  int begin = 0;
  for (int i = 0; i < src.Length(); ++i) {
    if (src[i] == u'\\') {
      // Steps over the protected character, so the comma in `b\,c` does not end the field.
      ++i;
    } else if (src[i] == sep) {
      fields.Add(src.SubstringJ(begin, i));
      begin = i + 1;
    }
  }
  // Added even when empty, so an empty source gives one field.
  fields.Add(src.SubstringJ(begin));
  return fields;
}

std::optional<String> Unescape(const String& str) {
  constexpr std::u16string_view ESCAPES = u",&@\\";
  if (str.IsEmpty()) return std::nullopt;
  String text;
  for (int i = 1; i < str.Length() - 1; ++i) {
    if (ESCAPES.find(str[i]) != ESCAPES.npos) ++i;
    text += str[i];
  }
  return text;
}

}  // namespace vomel::native::StringUtil
