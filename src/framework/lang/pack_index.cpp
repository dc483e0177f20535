/*
 * Sorts a template's records by data file, line and segment, then uses that order to put
 * translations into a file's text.
 */
#include "framework/lang/pack_index.h"

#include <algorithm>

#include "framework/core/exceptions.h"
#include "framework/lang/scan.h"

namespace vomel::Language {

PackIndex::PackIndex(const LangPackTemplate& source) {
  for (const auto& [fileKey, records] : source.files) {
    Lines& lines = files_[fileKey];
    for (const auto& record : records) {
      for (const Position& position : record->Positions) lines[position.Line].Add({position.Segment, record.get()});
    }
    // RewriteLine depends on this order.
    for (auto& [number, positions] : lines) std::ranges::stable_sort(positions, {}, &RecordPosition::Segment);
  }
}

String PackIndex::Rewrite(const String& fileKey, const LangPackFormat& format, const String& text) const {
  Vector<String> lines = scan::Split(text, format.LineCode);
  // Throws std::out_of_range for a file that is not covered, so ask Covers first. Line numbers
  // beyond the end of the text are ignored.
  for (const auto& [number, positions] : files_.at(fileKey)) {
    if (lines.HasIndex(number)) lines[number] = RewriteLine(lines[number], format.SegCode, positions);
  }
  return scan::Join(lines, format.LineCode);
}

String PackIndex::RewriteLine(const String& line, char16_t separator, const Vector<RecordPosition>& positions) {
  Vector<String> segments = scan::Split(line, separator);
  // From the right, since a translation may have more or fewer lines than its source.
  for (int i = positions.Size() - 1; i >= 0; --i) {
    const auto& [segment, record] = positions[i];
    if (record->To->IsEmpty()) continue;
    // In a line of 5 segments, a record of 2 source lines can start at segment 3 at the latest.
    if (segment > segments.Size() - record->From.Size()) {
      throw FormatException(String("Record ") + record->Id + " does not fit its line of " + record->File);
    }
    // The index stays put because each removal moves the following segments one to the left.
    for (int k = 0; k < record->From.Size(); ++k) segments.RemoveElementAt(segment);
    for (int k = 0; k < record->To->Size(); ++k) segments.InsertElementAt((*record->To)[k], segment + k);
  }
  return scan::Join(segments, separator);
}

}  // namespace vomel::Language
