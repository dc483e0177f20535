#pragma once

#include "game/prelude.h"

namespace orvanta {

/// A cursor over the fields of one line of a table. Each getter reads at the cursor and moves it on.
///
/// Numbers are decimal and may have white space around them. An array is a count followed by that many fields; a
/// negative count reads as no array, and nothing more is read for it. A malformed field, or reading past the last,
/// throws.
class StringArrayStream {
 public:
  static constexpr const char* DEF_SPLIT = "\t";

  /// Empty fields count, but an empty text has no fields.
  explicit StringArrayStream(const String& str, const String& split = DEF_SPLIT) { Init(str, split); }
  explicit StringArrayStream(Vector<String> stream) : stream_(std::move(stream)) {}

  void Init(const String& str, const String& split);
  void SetStream(Vector<String> ary);
  void Close() { SetStream({}); }
  /// Whether fields remain.
  bool IsRead() const { return pos_ < stream_.Size(); }

  /// The field exactly as written.
  String GetString();
  int GetInt();
  /// The low eight bits of an int.
  int8_t GetByte();
  int16_t GetShort();
  int64_t GetLong();
  float GetFloat();

  OptionalArray<int> GetIntArray();
  OptionalArray<int8_t> GetByteArray();
  OptionalArray<int16_t> GetShortArray();
  /// A count of rows, then each row as its length and its elements. Only the count may be negative.
  OptionalArray<Vector<int>> GetDoubleArray();
  OptionalArray<Vector<uint8_t>> GetByteDoubleArray();
  OptionalArray<Vector<int16_t>> GetShortDoubleArray();

  /// One field of the form `2|a|b`; `-1` is no array.
  OptionalArray<String> GetStringArray();
  /// One field cut at `sep`, its pieces trimmed and the empty ones dropped.
  Vector<String> GetSplit(const String& sep);
  /// A cursor over the pieces of one field.
  StringArrayStream GetStringArrayStream(const String& split = DEF_SPLIT);

 private:
  Vector<String> stream_;
  int pos_ = 0;
};

}  // namespace orvanta
