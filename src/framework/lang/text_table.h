#pragma once

#include <string_view>
#include <unordered_map>

#include "framework/lang/language.h"

namespace vomel::Language {

/// Translations by key. Finding allocates nothing.
class TextTable {
 public:
  /// The first translation added for a key stays.
  void Add(const String& key, const String& translation) { rows_.try_emplace(std::u16string(key.View()), translation); }

  const String* Find(std::u16string_view key) const {
    const auto row = rows_.find(key);
    return row == rows_.end() ? nullptr : &row->second;
  }

 private:
  struct Hash : std::hash<std::u16string_view> {
    using is_transparent = void;
  };

  std::unordered_map<std::u16string, String, Hash, std::equal_to<>> rows_;
};

/// Files each row under every spelling of its key: colours in hexadecimal and in decimal, open tags closed, and
/// either wave dash. With `yen`, as in every language but Japanese, backslashes become "¥".
TextTable MakeTextTable(const Table& rows, bool yen);
/// Files each row under its key alone, with backslashes as "¥".
TextTable MakeSoftLabelTable(const Table& rows);

/// A key as the table holds it: colours in lower-case hexadecimal, and no position tag in front.
String NormalizeKey(const String& key);
/// A translation as the table holds it: one that began with a position tag loses it and has its open tags closed.
String NormalizeTranslation(const String& translation);

/// The framework's own rows with their English. Line feeds are written "<br>".
const Table& BuiltInTextRows();
const Table& BuiltInSoftLabelRows();

}  // namespace vomel::Language
