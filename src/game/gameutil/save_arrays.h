#pragma once

// The arrays of a saved game: a presence byte (0 when an array follows), an int length and the elements.
//
// While the game being loaded is of the older form, there are no presence bytes. A length that cannot fit in the bytes
// left throws `IOException`. The plain readers give an empty array for an absent one.

#include <span>

#include "game/gameutil/masked_numbers.h"
#include "game/prelude.h"

namespace orvanta {
class CommandQueue;
}

namespace orvanta::Lib {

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
void WriteOptionalIntArray(OutputStream& os, const std::optional<Vector<int>>& ary);

Vector<int> ReadIntArray(InputStream& in);
Vector<int8_t> ReadByteArray(InputStream& in);
Vector<int16_t> ReadShortArray(InputStream& in);
Vector<int64_t> ReadLongArray(InputStream& in);
Vector<Vector<int>> ReadIntDoubleArray(InputStream& in);
Vector<Vector<int8_t>> ReadByteDoubleArray(InputStream& in);
Vector<Vector<int64_t>> ReadLongDoubleArray(InputStream& in);
std::optional<Vector<int>> ReadOptionalIntArray(InputStream& in);

/// These have their presence byte in the older form too.
void WriteExIntArray(OutputStream& os, const Vector<ExInt>& ary);
void WriteExLongArray(OutputStream& os, const Vector<ExLong>& ary);
Vector<ExInt> ReadExIntArray(InputStream& in);
Vector<ExLong> ReadExLongArray(InputStream& in);

inline void WriteIntArrayLength(OutputStream& os, std::span<const int> ary) { WriteIntArray(os, ary); }
/// Reads into the shape of `def`: a shorter array keeps its tail, and a longer one loses its surplus.
std::optional<Vector<int>> ReadIntArrayLength(InputStream& in, Vector<int> def);

/// The number of commands, then each as an int array. An empty command fails the load.
void WriteCommands(OutputStream& os, const CommandQueue& queue);
CommandQueue ReadCommands(InputStream& in);

}  // namespace orvanta::Lib
