#pragma once

// The arrays of a saved game: a presence byte (0 when an array follows, anything else for an absent one), an int
// length and the elements. The rows of a two-dimensional array each have their own presence byte.
//
// While the game being loaded is of the older form, there are no presence bytes, and so no absent arrays. A length
// that cannot fit in the bytes left throws `IOException`. Each reader gives back what its writer wrote, absent
// included; a block whose field knows no absent state says so with `OrEmpty`.

#include <optional>
#include <span>
#include <utility>

#include "game/gameutil/masked_numbers.h"
#include "game/prelude.h"

namespace orvanta {
class CommandQueue;
}

namespace orvanta::Lib {

/// An array as saved: absent, or present and possibly empty.
template <typename T>
using SavedArray = std::optional<Vector<T>>;
/// A two-dimensional array as saved: absent, or rows that may each be absent.
template <typename T>
using SavedRows = std::optional<Vector<SavedArray<T>>>;

/// For a field that has no absent state, where an absent array means an empty one.
template <typename T>
Vector<T> OrEmpty(SavedArray<T> ary) {
  return ary ? std::move(*ary) : Vector<T>();
}

/// The same at both levels.
template <typename T>
Vector<Vector<T>> OrEmpty(SavedRows<T> rows) {
  Vector<Vector<T>> result;
  if (rows) {
    for (SavedArray<T>& row : *rows) result.Add(OrEmpty(std::move(row)));
  }
  return result;
}

/// Whether the game being loaded is of the older form.
bool IsOldSaveForm();
/// Reads a count of things that take at least `leastBytes` each, and checks it against the bytes left.
int ReadCount(InputStream& in, int leastBytes = 1);
/// A float, or in the older form a count of ten-thousandths.
float ReadSavedFloat(InputStream& in);

void WriteIntArray(OutputStream& os, std::span<const int> ary);
void WriteByteArray(OutputStream& os, std::span<const int8_t> ary);
void WriteShortArray(OutputStream& os, std::span<const int16_t> ary);
void WriteLongArray(OutputStream& os, std::span<const int64_t> ary);
void WriteIntDoubleArray(OutputStream& os, const Vector<Vector<int>>& ary);
void WriteByteDoubleArray(OutputStream& os, const Vector<Vector<int8_t>>& ary);
void WriteLongDoubleArray(OutputStream& os, const Vector<Vector<int64_t>>& ary);
/// An absent array of any kind.
void WriteAbsentArray(OutputStream& os);
void WriteOptionalIntArray(OutputStream& os, const SavedArray<int>& ary);

SavedArray<int> ReadIntArray(InputStream& in);
SavedArray<int8_t> ReadByteArray(InputStream& in);
SavedArray<int16_t> ReadShortArray(InputStream& in);
SavedArray<int64_t> ReadLongArray(InputStream& in);
SavedRows<int> ReadIntDoubleArray(InputStream& in);
SavedRows<int8_t> ReadByteDoubleArray(InputStream& in);
SavedRows<int64_t> ReadLongDoubleArray(InputStream& in);

/// These have their presence byte in the older form too.
void WriteExIntArray(OutputStream& os, const Vector<ExInt>& ary);
void WriteExLongArray(OutputStream& os, const Vector<ExLong>& ary);
SavedArray<ExInt> ReadExIntArray(InputStream& in);
SavedArray<ExLong> ReadExLongArray(InputStream& in);

inline void WriteIntArrayLength(OutputStream& os, std::span<const int> ary) { WriteIntArray(os, ary); }
/// Reads into the shape of `def`: a shorter array keeps its tail, and a longer one loses its surplus.
SavedArray<int> ReadIntArrayLength(InputStream& in, Vector<int> def);

/// The number of commands, then each as an int array. An empty command fails the load.
void WriteCommands(OutputStream& os, const CommandQueue& queue);
CommandQueue ReadCommands(InputStream& in);

}  // namespace orvanta::Lib
