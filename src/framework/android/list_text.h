#pragma once

#include <optional>

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel::native::StringUtil {

/// Decodes a list that the device returns as one text, such as `"a",,"b\,c"`. An empty field is an absent element;
/// any other loses its first and last character, and each of `,&@\` in it only protects the character that follows.
Vector<std::optional<String>> GetStrArray(const String& src);

/// The fields between the separators that no backslash protects, as written.
Vector<String> Split(const String& src, char16_t sep);
std::optional<String> Unescape(const String& str);

}  // namespace vomel::native::StringUtil
