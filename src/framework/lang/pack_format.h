#pragma once

#include <map>
#include <memory>
#include <optional>

#include "framework/core/string.h"
#include "framework/core/vector.h"

/// The files that language packs are made of. Everything here is pure, and throws FormatException on malformed input.
///
/// A template numbers every translatable text and says where in the data files it stands:
///
///     13,item,4-2&9-2,Iron shield
///     ,,,that blocks arrows
///
/// A pack translates texts by those numbers, after a header:
///
///     "@language","fr-FR"
///     "#00013","Bouclier de fer"
///     ,"qui arrête les flèches"
namespace vomel::Language {

/// The template's file key for the built-in rows.
inline constexpr const char* BUILTIN_FILE_KEY = "lib.language";
/// Who every pack that ships with the game is credited to.
inline constexpr const char* SYSTEM_AUTHOR = "Nostavine";

struct Position {
  int Line = 0;
  int Segment = 0;

  bool operator==(const Position&) const = default;
};

/// One translatable text.
struct LangPackRecord {
  int Id = 0;
  String File;  ///< The data file, in lower case and without extension.
  Vector<Position> Positions;
  Vector<String> From;  ///< The source lines, which are consecutive segments of the data file.
  /// The translated lines. Never null; a record that refers to another shares its list.
  std::shared_ptr<Vector<String>> To = std::make_shared<Vector<String>>();
  bool RefOther = false;                      ///< The optimiser took the translation from another game's pack.
  const LangPackRecord* RefRecord = nullptr;  ///< The record that the optimiser made this one refer to.

  void AddPosition(int line, int segment) { Positions.Add({line, segment}); }
};

/// Records by id; unused ids are null.
using LangPackRecords = Vector<std::shared_ptr<LangPackRecord>>;

/// The record with this id, or null for any other number.
LangPackRecord* FindRecord(const LangPackRecords& records, std::optional<int> id);

struct LangPackTemplate {
  LangPackRecords records;
  /// The records of each data file, in the template's order.
  std::map<String, Vector<std::shared_ptr<LangPackRecord>>> files;
};

/// The four fields of a template line, as written.
struct TemplateLine {
  String id;  ///< Empty on a continuation line.
  String file;
  String positions;
  String text;
};

/// Blank lines between records are skipped; anything but one line feed after the last is an error.
Vector<TemplateLine> ReadTemplateLines(const String& templateSource);
LangPackTemplate ReadTemplate(const String& templateSource);
/// From a file in UTF-8 or Shift_JIS, with any line ends.
LangPackTemplate ReadTemplate(const Bytes& bin);

/// A line of a pack, each cell without its enclosing quotes.
struct PackLine {
  String key;
  String value;
};

enum class DoubledQuotes { Keep, ReadAsOne };

/// Lines without a comma are skipped. A cell that is a lone quote, as in a pack that was cut off, is an error.
Vector<PackLine> ReadPackLines(const String& langSource, DoubledQuotes quotes);
/// The records of a pack as written, for the authoring tools: only `Id` and `To` are set.
LangPackRecords ReadLangPackRecords(const String& langSource);

/// A pack's header; what it does not state is empty.
struct LanguagePackInfo {
  String Author;
  String Code;
  String Title;
  String Appli;
  String Version;
  String Scale;
};

LanguagePackInfo GetLanguagePackInfo(const Bytes& data);
/// Only the letters and hyphens of a header's language.
String CleanLanguageCode(const String& value);
/// The name that a well-known language has for itself.
std::optional<String> GetTitle(const String& code);

/// How a data file is cut into lines and segments.
struct LangPackFormat {
  String File;
  char16_t LineCode = u'\n';
  char16_t SegCode = u'\t';
};

/// By the file's name in lower case, without extension.
using LangPackFormats = std::map<String, LangPackFormat>;

/// Reads lines like "item,10,9".
LangPackFormats ReadLangPackFormats(const String& source);

}  // namespace vomel::Language
