/*
 * Builds the CSV text that a translator edits: a header of "@" rows, then quoted rows in the order
 * of the template. The rows come from the template itself, its built-in ones looked up in a
 * library fetched from the server, or from the records of the loaded pack. Both ways strip
 * position tags from the ends of the texts. The finished text goes through the optimiser together
 * with the same template source, and stays as it was if that fails outside a debug build.
 */
#include "framework/lang/translator_pack.h"

#include <fmt/format.h>

#include <map>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/string_util.h"
#include "framework/lang/language_state.h"
#include "framework/lang/scan.h"

namespace vomel::Language {
namespace {

constexpr int LIBRARY_ROWS = 1000;

/// The server's translations of the built-in rows. Each serves once.
class SharedLibrary {
 public:
  SharedLibrary() = default;

  // Joins the two blocks on their row number: "5,A" in the first and "5,B" in the second make A
  // translate to B. A row found in one block alone is dropped, so with no block or a single one
  // the library stays empty.
  explicit SharedLibrary(const Vector<Bytes>& blocks) {
    if (blocks.Size() > 2) throw FormatException("The translation library has too many blocks.");
    Vector<std::map<int, String>> columns(2);
    for (int i = 0; i < blocks.Size(); ++i) columns[i] = ReadBlock(blocks[i]);
    // Rows come in ascending order and a multimap keeps equal keys in the order of insertion, so
    // repeated sources are later served in row order.
    for (const auto& [row, source] : columns[0]) {
      if (columns[1].contains(row)) translations_.emplace(source, columns[1].at(row));
    }
  }

  // Takes the entry out as it serves it. If a source stands in two rows, the first call gets the
  // translation of the lower row and the second call that of the higher one; after that the source
  // comes back unchanged.
  String Translate(const String& source) {
    const auto first = translations_.lower_bound(source);
    if (first == translations_.end() || first->first != source) return source;
    return translations_.extract(first).mapped();
  }

 private:
  static std::map<int, String> ReadBlock(const Bytes& block) {
    const String text = scan::DecodeUnicode(block);
    const size_t indent = scan::RunAt(text.View(), 0, [](char16_t c) { return c <= u' '; }).size();
    std::map<int, String> cells;
    for (const String& line : scan::Split(String(text.View().substr(indent)), u'\n')) {
      const int comma = line.IndexOf(u',');
      // The first comma ends the number, so the text may hold commas of its own. A line without a
      // comma gets row -1 and is refused like a number outside 0 to 999.
      const int row = comma < 0 ? -1 : scan::ParseInt(line.SubstringJ(0, comma));
      if (row < 0 || row >= LIBRARY_ROWS) throw FormatException("Bad line in the translation library: " + line);
      cells[row] = scan::Strip(scan::WithoutCarriageReturns(line.SubstringJ(comma + 1)), u"\"");
    }
    return cells;
  }

  std::multimap<String, String> translations_;
};

String Quoted(const String& text) { return "\"" + text + "\""; }

// Ends without a line break, because Row starts with one.
String Header(const String& title, const String& code, int version) {
  const String fixed = " - Do not change";
  const std::pair<String, String> rows[] = {
      {"@title", title},
      {"@language", code},
      {"@scale", "auto"},
      {"@appli", Config::PID + fixed},
      {"@version", String(fmt::format("{}.{:02}", version / 100, version % 100)) + fixed},
      {"@author", "Your Name"},
  };
  Vector<String> lines;
  for (const auto& [key, value] : rows) lines.Add(Quoted(key) + "," + Quoted(value));
  return scan::Join(lines, u'\n');
}

/// A record's first row, or without an id one more line of it.
String Row(std::optional<int> id, const String& text) {
  // Row 12 gives "#00012","text"; without an id the first field stays empty. Quotes inside the
  // text are doubled, as CSV requires.
  return "\n" + (id ? Quoted(RecordKey(*id)) : "") + "," + Quoted(text.ReplaceAll("\"", "\"\""));
}

// Strips repeated tags at both ends and leaves those in the middle. A text made of nothing but
// tags becomes empty, and SourceRows then drops it.
String WithoutPositionTags(const String& text) {
  constexpr scan::View CLOSING = u"</po>";
  scan::View rest = text.View();
  while (const size_t prefix = scan::PositionPrefixLength(rest)) rest.remove_prefix(prefix);
  while (rest.ends_with(CLOSING)) rest.remove_suffix(CLOSING.size());
  return String(rest);
}

std::optional<int> IdOf(const TemplateLine& line) {
  return line.id.IsEmpty() ? std::nullopt : std::optional(scan::ParseInt(line.id));
}

// The library is taken by value because translating uses up its entries.
String SourceRows(const String& templateSource, SharedLibrary library) {
  String rows;
  for (const TemplateLine& line : ReadTemplateLines(templateSource)) {
    const bool shared = line.file == BUILTIN_FILE_KEY && !Config::DEBUG;
    // The lookup comes before the stripping, so the library's sources have to match the template's
    // text with its tags.
    const String text = WithoutPositionTags(shared ? library.Translate(line.text) : line.text);
    if (!text.IsEmpty()) rows += Row(IdOf(line), text);
  }
  return rows;
}

String TranslatedRows(const String& templateSource, const LangPackRecords& loaded) {
  String rows;
  for (const TemplateLine& line : ReadTemplateLines(templateSource)) {
    // The id goes to the first text of the record and is then exchanged for none, which turns the
    // further texts into continuation rows.
    std::optional<int> id = IdOf(line);
    const LangPackRecord* record = FindRecord(loaded, id);
    if (!record) continue;
    // The loader puts the position tags back, so writing them would double them.
    for (const String& text : *record->To) rows += Row(std::exchange(id, std::nullopt), WithoutPositionTags(text));
  }
  return rows;
}

String FileName(const String& suffix) {
  // The suffix "ja" is joined as "_ja", while one that already starts with an underscore is added
  // as it is.
  const String name = Config::OUTPUT_CSV_NAME + (suffix.IsEmpty() || suffix.StartsWith("_") ? "" : "_") + suffix;
  return scan::Keep(name, [](char16_t c) { return scan::IsLetter(c) || scan::IsDigit(c) || c == u'_'; }) + ".csv";
}

}  // namespace

String RecordKey(int id) { return fmt::format("#{:05}", id); }

TranslatorPack MakeLangPackTemplate(bool japanese, int version, bool separate, const LibraryFetcher& fetchLibrary) {
  const Pack loaded = GetState()->pack;
  const bool reExport = Config::DEBUG && !japanese && loaded.texts && !loaded.texts->source.records.IsEmpty();
  // Thrown errors from the fetch or from a malformed block leave the function here; the try block
  // further down covers the optimiser alone.
  const SharedLibrary library = reExport || japanese ? SharedLibrary() : SharedLibrary(fetchLibrary());
  const String source =
      StringUtil::GetString(ReadAsset(japanese ? TEMPLATE_JAPANESE : TEMPLATE_ENGLISH)).ReplaceAll("\r\n", "\n");

  TranslatorPack pack;
  String suffix = japanese ? "ja" : "";
  if (reExport) {
    const String rows = TranslatedRows(source, loaded.texts->source.records);
    pack.orgData = Header(loaded.title, loaded.code, version) + rows;
    // FileName drops hyphens, so they become underscores first: "pt-BR" ends as "_pt_BR" and not
    // as "_ptBR".
    if (!rows.IsEmpty() && !loaded.code.EqualsIgnoreCase("en-US")) suffix = loaded.code.ReplaceAll("-", "_");
  } else {
    const String code = japanese ? "ja-JP" : "en-US";
    pack.orgData = Header(*GetTitle(code), code, version) + SourceRows(source, library);
  }

  OptimizedPack optimized;
  try {
    OptimizeLanguagePack(pack.orgData, source, japanese && separate, optimized);
    // Reached after success alone, so a failure leaves the text built above in place.
    pack.orgData = optimized.originalText;
    if (!optimized.copyText.IsEmpty()) pack.copyData = optimized.copyText;
  } catch (const std::exception& e) {
    if (Config::DEBUG) throw;
    ReportCaught(e, "Language::OptimizeLanguagePack");
  }
  // Also read after a caught error, since the optimiser may have set the footer before it failed.
  pack.file = FileName(optimized.fileFooter.value_or(suffix));
  Log::Info("OUTPUT_NAME    file[" + pack.file + "]");
  return pack;
}

}  // namespace vomel::Language
