#include "framework/lang/text_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "framework/lang/scan.h"

namespace vomel::Language {
namespace {

using scan::View;

constexpr View COLOR_TAG = u"<co=";
constexpr int HEX_COLOR_DIGITS = 6;

/// Passes the value of every colour tag through `convert`.
template <typename Convert>
String ConvertColors(const String& text, Convert convert) {
  String converted;
  View rest = text.View();
  for (size_t tag; (tag = rest.find(COLOR_TAG)) != scan::NOT_FOUND;) {
    converted += rest.substr(0, tag + COLOR_TAG.size());
    rest.remove_prefix(tag + COLOR_TAG.size());
    const size_t end = rest.find_first_of(u"<>");
    if (end == scan::NOT_FOUND || rest[end] != u'>') continue;
    converted += convert(String(rest.substr(0, end)));
    rest.remove_prefix(end);
  }
  return converted += rest;
}

bool IsHex(const String& value, char16_t firstLetter) {
  return std::ranges::all_of(value,
                             [=](char16_t c) { return scan::IsDigit(c) || (c >= firstLetter && c < firstLetter + 6); });
}

String ToHexColor(const String& value) {
  if (IsHex(value, u'A')) return value.ToLowerCase();
  const Vector<String> channels = scan::Split(value, u',');
  if (channels.Size() != 3) return value;
  String hex;
  for (const String& channel : channels) {
    const auto number = scan::TryParseInt(channel);
    if (!number || *number < 0) return value;
    hex += String(fmt::format("{:02x}", *number));
  }
  return hex;
}

String ToDecimalColor(const String& value) {
  if (value.Length() < HEX_COLOR_DIGITS || !IsHex(value, u'a')) return value;
  const int rgb = std::stoi(value.SubstringJ(0, HEX_COLOR_DIGITS).ToUtf8(), nullptr, 16);
  return fmt::format("{},{},{}", rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
}

String WithYen(const String& text) { return text.ReplaceAll("\\", "¥"); }

struct BuiltInRow {
  const char* key;
  const char* english;
};

constexpr BuiltInRow BUILTIN_TRANSLATE_TABLE[] = {
#include "framework/lang/builtin_texts.inc"
};

constexpr BuiltInRow BUILTIN_SOFTLABEL_TABLE[] = {
#include "framework/lang/builtin_soft_labels.inc"
};

Table ToTable(std::span<const BuiltInRow> rows) {
  Table table;
  for (const BuiltInRow& row : rows) {
    table.Add({String(row.key).ReplaceAll("\n", "<br>"), String(row.english).ReplaceAll("\n", "<br>")});
  }
  return table;
}

}  // namespace

String AdjustMacroScope(const String& src) {
  Vector<String> closings;
  for (int at = src.IndexOf(u'<'); at >= 0; at = src.IndexOf(u'<', at + 1)) {
    for (const String name : {"co", "si", "st"}) {
      const String closing = "</" + name + ">";
      if (src.StartsWith("<" + name + "=", at)) closings.Add(closing);
      if (!src.StartsWith(closing, at)) continue;
      int last = closings.Size() - 1;
      while (last >= 0 && closings[last] != closing) --last;
      if (last >= 0) closings.RemoveElementAt(last);
    }
  }
  String closed = src;
  for (const String& closing : closings) closed += closing;
  return closed;
}

String NormalizeKey(const String& key) {
  return ConvertColors(String(key.View().substr(scan::PositionPrefixLength(key.View()))), ToHexColor);
}

String NormalizeTranslation(const String& translation) {
  const View text = translation.View();
  if (!text.starts_with(u"<po=")) return translation;
  return AdjustMacroScope(String(text.substr(scan::PositionPrefixLength(text))));
}

TextTable MakeTextTable(const Table& rows, bool yen) {
  TextTable table;
  for (const Vector<String>& row : rows) {
    if (row.Size() < 2) continue;
    const String key = NormalizeKey(yen ? WithYen(row[0]) : row[0]);
    const String translation = NormalizeTranslation(yen ? WithYen(row[1]) : row[1]);
    const String decimal = ConvertColors(AdjustMacroScope(key), ToDecimalColor);
    table.Add(key, translation);
    table.Add(decimal, translation);
    table.Add(decimal.ReplaceAll(u"\uFF5E", u"\u301C"), translation);
  }
  return table;
}

TextTable MakeSoftLabelTable(const Table& rows) {
  TextTable table;
  for (const Vector<String>& row : rows) {
    if (row.Size() >= 2 && !row[0].IsEmpty()) table.Add(WithYen(row[0]), WithYen(row[1]));
  }
  return table;
}

const Table& BuiltInTextRows() {
  static const Table rows = ToTable(BUILTIN_TRANSLATE_TABLE);
  return rows;
}

const Table& BuiltInSoftLabelRows() {
  static const Table rows = ToTable(BUILTIN_SOFTLABEL_TABLE);
  return rows;
}

}  // namespace vomel::Language
