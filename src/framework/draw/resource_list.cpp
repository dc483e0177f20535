/*
 * Parses the lines of list files into indexes, file names and options. NumberedList splits the
 * index from each body and numbers the remaining lines; ImageEntry and SebEntry then read a body,
 * taking the file name first and applying the options from left to right, so a later option
 * overrides an earlier one of its kind.
 */
#include "framework/draw/resource_list.h"

#include <algorithm>
#include <utility>

#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/string_util.h"
#include "framework/lang/language.h"

namespace vomel {
namespace {

// One below the first index, so that such a line adds 0 when the length is worked out.
constexpr int UNNUMBERED = -1;

constexpr std::pair<const char*, Image::Filter> FILTERS[] = {
    {"pt", Image::Filter::Point}, {"bi", Image::Filter::Bilinear}, {"tri", Image::Filter::Trilinear}};

constexpr std::pair<const char*, Image::Format> FORMATS[] = {{"24", Image::Format::RGB24},
                                                             {"565", Image::Format::RGB565},
                                                             {"32", Image::Format::ARGB32},
                                                             {"4444", Image::Format::ARGB4444}};

int ParseIndex(const String& text) {
  const int index = JInteger::ParseInt(text);
  if (index < 0 || index > NumberedList::MAX_INDEX) throw FormatException("A list file has the index " + text);
  return index;
}

/// Takes the file name off the front of an entry's pieces, which leaves the options.
String TakeFile(Vector<String>& pieces) {
  if (pieces.IsEmpty()) return {};
  String file = std::move(pieces.FirstElement());
  pieces.RemoveElementAt(0);
  return file;
}

// Leaves `value` alone when the name is missing, so a caller can try one table after another.
bool LookUp(const auto& table, const String& name, auto& value) {
  const auto row = std::ranges::find_if(table, [&](const auto& candidate) { return name == candidate.first; });
  if (row != std::end(table)) value = row->second;
  return row != std::end(table);
}

// "e240x320" gives 240 by 320 in English and otherwise keeps the size set so far. The option must
// contain an x.
void ApplyStandardSize(ImageEntry& entry, const String& option) {
  const bool englishOnly = option.StartsWith("e");
  if (englishOnly && !Language::English()) return;
  const int x = option.IndexOf(u'x');
  entry.standardWidth = JInteger::ParseInt(option.SubstringJ(englishOnly ? 1 : 0, x));
  entry.standardHeight = JInteger::ParseInt(option.SubstringJ(x + 1));
}

/// False when the option is unknown.
bool ApplyOption(ImageEntry& entry, const String& written) {
  // Matching ignores case, but the palette keeps its written name for the archive lookup. The
  // order of the tests matters: "box.pal" must be caught as a palette before the test for an x
  // takes it for a size.
  const String option = written.ToLowerCase();
  if (option == "bin") {
    entry.bin = true;
  } else if (option == "res") {
    entry.res = true;
  } else if (option.EndsWith(".pal")) {
    entry.palette = written;
  } else if (option.StartsWith("q+") || option.StartsWith("q-")) {
    // The sign is skipped and applied afterwards: "q-3" gives -3.
    entry.renderQueue = JInteger::ParseInt(option.SubstringJ(2)) * (option[1] == u'-' ? -1 : 1);
  } else if (option.StartsWith("@")) {
    entry.atlasId = option == "@" ? 0 : JInteger::ParseInt(option.SubstringJ(1));
  } else if (option.Contains(u'x')) {
    ApplyStandardSize(entry, option);
  } else {
    return LookUp(FILTERS, option, entry.filter) || LookUp(FORMATS, option, entry.format);
  }
  return true;
}

}  // namespace

NumberedList NumberedList::Parse(const Vector<String>& lines) {
  NumberedList list;
  list.length = lines.Size();
  for (const String& line : lines) {
    const Vector<String> fields = StringUtil::Split(line, "\t");
    const bool numbered = fields.Size() > 1;
    list.bodies.Add(numbered ? fields[1] : line);
    list.indexes.Add(numbered ? ParseIndex(fields[0]) : UNNUMBERED);
    // The length covers both the line count and the highest index: three lines, one of them with
    // index 5, give 6.
    list.length = std::max(list.length, list.indexes.LastElement() + 1);
  }

  // Given indexes are marked before free ones are handed out, so an unnumbered line cannot take an
  // index that a later line names. Lines "a", "0<TAB>b", "c" get 1, 0, 2. The search for a free
  // slot stays in range because the length is at least the number of lines.
  Vector<bool> taken(list.length);
  for (const int index : list.indexes) {
    if (index != UNNUMBERED) taken[index] = true;
  }
  int next = 0;
  for (int& index : list.indexes) {
    if (index != UNNUMBERED) continue;
    while (taken[next]) ++next;
    index = next++;
  }
  return list;
}

ImageEntry ImageEntry::Parse(const String& body) {
  Vector<String> options = StringUtil::Split(body, ",");
  ImageEntry entry;
  entry.file = TakeFile(options);
  bool allKnown = true;
  // The &= still calls ApplyOption after an unknown option, so the rest take effect and the
  // unknown one is only logged.
  for (const String& option : options) allKnown &= ApplyOption(entry, option);
  if (!allKnown) {
    Log::Info("ｲﾒｰｼﾞのｵﾌﾟｼｮﾝが[bin][res][pt][bi][tri][24][32][565][4444][*.pal][q][@]のどれにも当てはまりません:" +
              body);
  }
  return entry;
}

SebEntry SebEntry::Parse(const String& body) {
  Vector<String> options = StringUtil::Split(body, ",");
  SebEntry entry;
  entry.file = TakeFile(options);
  for (const String& option : options) {
    // Only the first letter decides, in lower case; other options are ignored without a log entry.
    // "c8" sets a cache of 8.
    if (option.StartsWith("u")) entry.reverseU = true;
    if (option.StartsWith("v")) entry.reverseV = true;
    if (option.StartsWith("c")) entry.cacheSize = JInteger::ParseInt(option.SubstringJ(1));
  }
  return entry;
}

}  // namespace vomel
