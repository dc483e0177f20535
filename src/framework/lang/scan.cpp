#include "framework/lang/scan.h"

#include <charconv>

#include "framework/core/exceptions.h"

namespace vomel::Language::scan {

String Strip(const String& text, View units) {
  const View view = text.View();
  const size_t first = view.find_first_not_of(units);
  if (first == NOT_FOUND) return {};
  return String(view.substr(first, view.find_last_not_of(units) - first + 1));
}

Vector<String> Split(const String& text, char16_t separator) {
  Vector<String> pieces;
  int begin = 0;
  for (int end; (end = text.IndexOf(separator, begin)) >= 0; begin = end + 1) pieces.Add(text.SubstringJ(begin, end));
  pieces.Add(text.SubstringJ(begin));
  return pieces;
}

String Join(const Vector<String>& pieces, char16_t separator) {
  String joined;
  for (int i = 0; i < pieces.Size(); ++i) {
    if (i > 0) joined += separator;
    joined += pieces[i];
  }
  return joined;
}

std::optional<int> TryParseInt(const String& text) {
  const std::string trimmed = text.Trim().ToUtf8();
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) ++first;
  int value = 0;
  const auto [stop, error] = std::from_chars(first, last, value);
  if (error != std::errc() || stop != last) return std::nullopt;
  return value;
}

int ParseInt(const String& text) {
  if (const auto value = TryParseInt(text)) return *value;
  throw FormatException("Not a number: " + text);
}

String DecodeUnicode(const Bytes& bytes) {
  std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const bool littleEndian = raw.starts_with("\xFF\xFE");
  if (littleEndian || raw.starts_with("\xFE\xFF")) {
    String text;
    for (int i = 2; i + 1 < bytes.Size(); i += 2) {
      text += static_cast<char16_t>(littleEndian ? bytes[i + 1] << 8 | bytes[i] : bytes[i] << 8 | bytes[i + 1]);
    }
    return text;
  }
  if (raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
  return String(raw);
}

}  // namespace vomel::Language::scan
