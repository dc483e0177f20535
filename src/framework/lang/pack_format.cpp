/*
 * Turns the text of templates, packs and format lists into records and plain structures. Templates
 * and packs are first cut into lines of fields, and a second pass groups these lines into records,
 * where a line without an id or key continues the record before it. Record numbers pass one range
 * check before they are used as indexes, because records lie in a vector by id. The pack header is
 * read separately and without touching the body, so listing the languages does not need the
 * records.
 */
#include "framework/lang/pack_format.h"

#include "framework/core/exceptions.h"
#include "framework/core/string_util.h"
#include "framework/lang/scan.h"

namespace vomel::Language {
namespace {

constexpr int TEMPLATE_SLOT_STEP = 512;
/// Records are held by id, so a wild id would ask for gigabytes.
constexpr int MAX_RECORD_ID = 9'999'999;

int CheckedRecordId(int id) {
  if (id < 0 || id > MAX_RECORD_ID) throw FormatException(String("Bad record number: ") + id);
  return id;
}

std::shared_ptr<LangPackRecord> ReadRecordLine(const TemplateLine& line) {
  auto record = std::make_shared<LangPackRecord>();
  record->Id = CheckedRecordId(scan::ParseInt(line.id));
  // In lower case because the name becomes the key of `files`, and the formats are keyed in lower
  // case too.
  record->File = line.file.ToLowerCase();
  record->From.Add(line.text);
  // "4-2&9-2" gives the positions (4, 2) and (9, 2): the same text stands in two places of the
  // data file.
  for (const String& position : scan::Split(line.positions, u'&')) {
    const Vector<String> numbers = scan::Split(position, u'-');
    if (numbers.Size() < 2) throw FormatException("Bad position in record " + line.id + ": " + position);
    record->AddPosition(scan::ParseInt(numbers[0]), scan::ParseInt(numbers[1]));
  }
  return record;
}

// Also true for a cell that is one single quotation mark, which is both its start and its end.
// Both callers therefore look at the length before they cut off two characters.
bool IsQuoted(const String& cell) { return cell.StartsWith("\"") && cell.EndsWith("\""); }

String ReadBodyCell(const String& cell, DoubledQuotes quotes) {
  if (!IsQuoted(cell)) return cell;
  if (cell.Length() == 1) throw FormatException("The language pack has an unclosed quotation mark.");
  const String text = cell.SubstringJ(1, cell.Length() - 1);
  // Mends a quote that a spreadsheet doubled in a translation, which would otherwise show twice.
  return quotes == DoubledQuotes::ReadAsOne ? text.ReplaceAll("\"\"", "\"") : text;
}

/// Headers are also edited by hand, so white space may stand around their quotes.
String ReadHeaderCell(const String& cell) {
  const String trimmed = cell.Trim();
  // An unquoted cell comes back with its white space, which is why GetLanguagePackInfo trims the
  // key again.
  return trimmed.Length() >= 2 && IsQuoted(trimmed) ? trimmed.SubstringJ(1, trimmed.Length() - 1) : cell;
}

}  // namespace

LangPackRecord* FindRecord(const LangPackRecords& records, std::optional<int> id) {
  return id && records.HasIndex(*id) ? records[*id].get() : nullptr;
}

Vector<TemplateLine> ReadTemplateLines(const String& templateSource) {
  Vector<TemplateLine> lines;
  int at = 0;
  // Takes the text up to the terminator and moves `at` past it. The search for a comma does not
  // stop at a line feed, so blank lines become part of the next id, where Trim removes them. After
  // the last record there is no comma left to find, hence the exception.
  const auto field = [&](char16_t terminator) {
    int end = templateSource.IndexOf(terminator, at);
    if (end < 0 && terminator == u',') throw FormatException("A template line has fewer than four fields.");
    // The last line may lack its line feed. `at` then lands one past the end, which finishes the
    // loop.
    if (end < 0) end = templateSource.Length();
    return templateSource.SubstringJ(std::exchange(at, end + 1), end);
  };
  while (at < templateSource.Length()) {
    // Braced initialisers are evaluated from left to right, which the four calls rely on as each
    // moves `at`. Only a line feed ends the text, so it may contain commas.
    lines.Add({.id = field(u',').Trim(), .file = field(u','), .positions = field(u',').Trim(), .text = field(u'\n')});
  }
  return lines;
}

LangPackTemplate ReadTemplate(const String& templateSource) {
  LangPackTemplate read;
  std::shared_ptr<LangPackRecord> current;
  for (const TemplateLine& line : ReadTemplateLines(templateSource)) {
    if (line.id.IsEmpty()) {
      // `records` and `files` share this object, so a line added here shows up in both.
      // Continuation lines before the first record are dropped.
      if (current) current->From.Add(line.text);
      continue;
    }
    current = ReadRecordLine(line);
    const int id = current->Id;
    // Grows in whole steps: id 13 makes 512 slots, and id 600 makes 1024. It never shrinks, as it
    // runs only for an id beyond the end.
    if (!read.records.HasIndex(id)) read.records.Resize((id / TEMPLATE_SLOT_STEP + 1) * TEMPLATE_SLOT_STEP);
    read.records[id] = current;
    read.files[current->File].Add(current);
  }
  return read;
}

LangPackTemplate ReadTemplate(const Bytes& bin) {
  return ReadTemplate(scan::WithoutCarriageReturns(StringUtil::GetString(bin)));
}

Vector<PackLine> ReadPackLines(const String& langSource, DoubledQuotes quotes) {
  Vector<PackLine> lines;
  for (const String& line : scan::Split(langSource, u'\n')) {
    const int comma = line.IndexOf(u',');
    // Mends a stray line without a comma, which would join the next line's key and lose that record.
    if (comma < 0) continue;
    // The carriage return must go before the quotes are looked at; a value that ended in one would
    // not count as quoted and would keep its quotation marks.
    const int end = line.Length() - (line.EndsWith("\r") ? 1 : 0);
    // The first comma ends the key, so commas in a translation need no escaping.
    lines.Add({ReadBodyCell(line.SubstringJ(0, comma), quotes), ReadBodyCell(line.SubstringJ(comma + 1, end), quotes)});
  }
  return lines;
}

LangPackRecords ReadLangPackRecords(const String& langSource) {
  LangPackRecords records;
  // Stays valid when `records` is resized, because the vector holds pointers and the records
  // themselves do not move.
  LangPackRecord* current = nullptr;
  for (const auto& [key, value] : ReadPackLines(langSource, DoubledQuotes::Keep)) {
    if (key.StartsWith("#")) {
      const auto id = scan::TryParseInt(key.SubstringJ(1));
      if (!id) continue;
      // The range check comes before the resize, so a wild id throws instead of asking for the
      // memory.
      if (!records.HasIndex(CheckedRecordId(*id))) records.Resize(*id + 1);
      // An id that occurs twice keeps its record, and the later lines are added to the earlier
      // ones.
      if (!records[*id]) records[*id] = std::make_shared<LangPackRecord>();
      current = records[*id].get();
      current->Id = *id;
      current->To->Add(value);
    } else if (key.IsEmpty() && current) {
      current->To->Add(value);
    }
  }
  return records;
}

LanguagePackInfo GetLanguagePackInfo(const Bytes& data) {
  LanguagePackInfo info;
  // The pairs go first. Otherwise "\r\n" would become two line feeds, and the blank line between
  // would end the header.
  const String text = scan::DecodeUnicode(data).ReplaceAll("\r\n", "\n").ReplaceAll("\r", "\n");
  for (const String& line : scan::Split(text, u'\n')) {
    const int comma = line.IndexOf(u',');
    if (comma < 0) break;
    const String key = ReadHeaderCell(line.SubstringJ(0, comma)).Trim().ToLowerCase();
    if (!key.StartsWith("@")) break;
    const String value = ReadHeaderCell(line.SubstringJ(comma + 1));
    if (key == "@title") info.Title = value;
    if (key == "@language") info.Code = CleanLanguageCode(value);
    if (key == "@scale") info.Scale = value;
    if (key == "@appli") info.Appli = value;
    if (key == "@version") {
      const auto number = scan::FirstRun(value.View(), [](char16_t c) { return scan::IsDigit(c) || c == u'.'; });
      if (!number.empty()) info.Version = String(number);
    }
  }
  // Waits for the end of the header, since "@language" may come after "@title". The title in the
  // file counts only for languages that GetTitle does not know.
  info.Title = GetTitle(info.Code).value_or(info.Title);
  info.Author = SYSTEM_AUTHOR;
  return info;
}

String CleanLanguageCode(const String& value) {
  return scan::Keep(value, [](char16_t c) { return scan::IsLetter(c) || c == u'-'; });
}

// The order of the tests matters: the two simplified codes must come before the plain "zh", which
// takes every other Chinese code as traditional. English is matched in full, so "en-GB" gets no
// title here.
std::optional<String> GetTitle(const String& code) {
  const String lower = code.ToLowerCase();
  if (lower.StartsWith("ja")) return "日本語";  // untranslated: a language's own name
  if (lower == "en" || lower == "en-us") return "English";
  // untranslated: a language's own name
  if (lower.StartsWith("zh-cn") || lower.StartsWith("zh-sg")) return "中文(简体)";
  if (lower.StartsWith("zh")) return "中文(繁體)";  // untranslated: a language's own name
  if (lower.StartsWith("ko")) return "한국어";
  return std::nullopt;
}

LangPackFormats ReadLangPackFormats(const String& source) {
  LangPackFormats formats;
  for (const String& line : scan::Split(scan::WithoutCarriageReturns(source), u'\n')) {
    if (line.IsEmpty()) continue;
    const Vector<String> fields = scan::Split(line, u',');
    if (fields.Size() < 3) throw FormatException("Bad language pack format: " + line);
    // The numbers are character codes: "item,10,9" cuts lines at line feeds and segments at tabs.
    // A later line for the same file replaces the earlier one.
    formats[fields[0].ToLowerCase()] = {fields[0], static_cast<char16_t>(scan::ParseInt(fields[1])),
                                        static_cast<char16_t>(scan::ParseInt(fields[2]))};
  }
  return formats;
}

}  // namespace vomel::Language
