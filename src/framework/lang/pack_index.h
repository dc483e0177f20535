#pragma once

#include <map>

#include "framework/lang/pack_format.h"

namespace vomel::Language {

/// Where in the data files a template's records stand. It points into the template, which must outlive it.
class PackIndex {
 public:
  PackIndex() = default;
  explicit PackIndex(const LangPackTemplate& source);

  bool Covers(const String& fileKey) const { return files_.contains(fileKey); }

  /// The text of a covered file with each translated record in place of its source segments. Throws FormatException
  /// when a line is shorter than the template says.
  String Rewrite(const String& fileKey, const LangPackFormat& format, const String& text) const;

 private:
  struct RecordPosition {
    int Segment;
    const LangPackRecord* Record;
  };
  /// By line number, each line's positions from left to right.
  using Lines = std::map<int, Vector<RecordPosition>>;

  static String RewriteLine(const String& line, char16_t separator, const Vector<RecordPosition>& positions);

  std::map<String, Lines> files_;
};

}  // namespace vomel::Language
