/*
 * Reads a line of table text field by field, each getter taking the next one and converting it.
 * Everything goes through `GetString`, which moves `pos_` on and throws at the end of the line, so
 * callers must read in the order in which the fields were written. Arrays carry their own count in
 * front, and the nested readers are built from the same two templates.
 */
#include "game/gamedata/string_array_stream.h"

#include "framework/core/exceptions.h"
#include "framework/core/numbers.h"
#include "framework/core/string_util.h"

namespace orvanta {
namespace {

/// Grows as elements arrive, so that a wild count fails at the end of the line instead of asking for memory.
template <typename T, typename Read>
Vector<T> ReadElements(int count, Read read) {
  Vector<T> elements;
  for (int i = 0; i < count; ++i) elements.Add(static_cast<T>(read()));
  return elements;
}

/// No array for a negative count.
template <typename T, typename Read>
OptionalArray<T> ReadArray(int count, Read read) {
  // A count of 0 still gives an array, an empty one, so callers can tell it from an absent one.
  if (count < 0) return std::nullopt;
  return ReadElements<T>(count, read);
}

// The fields 2, 1, 5, 2, 7, 8 give the rows {5} and {7, 8}. Only the whole array can be absent; a
// negative row length throws.
template <typename T, typename Read>
OptionalArray<Vector<T>> ReadRows(StringArrayStream& fields, Read read) {
  return ReadArray<Vector<T>>(fields.GetInt(), [&] {
    const int length = fields.GetInt();
    if (length < 0) throw FormatException(String("a row of length ") + length);
    return ReadElements<T>(length, read);
  });
}

}  // namespace

void StringArrayStream::Init(const String& str, const String& split) {
  // Empty pieces are kept, since dropping one would shift all the fields after it.
  SetStream(StringUtil::Split(str, split, /*trim=*/false, /*excludeZeroLength=*/false, /*escape=*/false));
}

void StringArrayStream::SetStream(Vector<String> ary) {
  stream_ = std::move(ary);
  pos_ = 0;
}

String StringArrayStream::GetString() {
  // The position is raised before the message is built, so it counts from one: reading past three
  // fields reports field 4.
  if (pos_++ >= stream_.Size()) throw FormatException(String("field ") + pos_ + " is missing");
  return stream_[pos_ - 1];
}

int StringArrayStream::GetInt() { return JInteger::ParseInt(GetString()); }
// Narrows without a range check, so 200 becomes -56.
int8_t StringArrayStream::GetByte() { return static_cast<int8_t>(GetInt()); }
int16_t StringArrayStream::GetShort() { return JShort::ParseShort(GetString()); }
int64_t StringArrayStream::GetLong() { return JLong::ParseLong(GetString()); }
float StringArrayStream::GetFloat() { return JFloat::ParseFloat(GetString()); }

OptionalArray<int> StringArrayStream::GetIntArray() {
  return ReadArray<int>(GetInt(), [this] { return GetInt(); });
}

OptionalArray<int8_t> StringArrayStream::GetByteArray() {
  return ReadArray<int8_t>(GetInt(), [this] { return GetByte(); });
}

OptionalArray<int16_t> StringArrayStream::GetShortArray() {
  return ReadArray<int16_t>(GetInt(), [this] { return GetShort(); });
}

OptionalArray<Vector<int>> StringArrayStream::GetDoubleArray() {
  return ReadRows<int>(*this, [this] { return GetInt(); });
}

OptionalArray<Vector<uint8_t>> StringArrayStream::GetByteDoubleArray() {
  // Storing the signed byte as unsigned restores the value: 200 is read as -56 and kept as 200.
  return ReadRows<uint8_t>(*this, [this] { return GetByte(); });
}

OptionalArray<Vector<int16_t>> StringArrayStream::GetShortDoubleArray() {
  return ReadRows<int16_t>(*this, [this] { return GetShort(); });
}

OptionalArray<String> StringArrayStream::GetStringArray() {
  // The whole array sits in one field with its count first, as in "2|a|b". Pieces beyond the count
  // are ignored.
  StringArrayStream pieces(
      StringUtil::Split(GetString(), "|", /*trim=*/true, /*excludeZeroLength=*/false, /*escape=*/false));
  return ReadArray<String>(pieces.GetInt(), [&] { return pieces.GetString(); });
}

Vector<String> StringArrayStream::GetSplit(const String& sep) {
  // No count here: the pieces are simply those that are not empty.
  return StringUtil::Split(GetString(), sep, /*trim=*/true, /*excludeZeroLength=*/true, /*escape=*/false);
}

StringArrayStream StringArrayStream::GetStringArrayStream(const String& split) {
  return StringArrayStream(GetString(), split);
}

}  // namespace orvanta
