/*
 * Writes and reads the arrays of a saved game through a few templates that differ only in how one
 * element is handled. `WriteArray` and `ReadArray` define the layout, and two-dimensional arrays
 * nest them by using a row function as the element function. Reading depends on `IsOldSaveForm`,
 * which looks at the save in `AppData`, so its flag must be set before any array is read. Writing
 * does not look at the flag and puts out the presence byte in every case.
 */
#include "game/gameutil/save_arrays.h"

#include <algorithm>
#include <utility>

#include "framework/core/exceptions.h"
#include "framework/core/property.h"
#include "framework/core/stream_util.h"
#include "game/gameutil/command_queue.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"

namespace orvanta::Lib {
namespace {

template <typename Array, typename Writer>
void WriteArray(OutputStream& os, const Array& ary, Writer writeElement) {
  StreamUtil::WriteByte(os, YES);
  StreamUtil::WriteInt(os, static_cast<int>(ary.size()));
  for (const auto& element : ary) writeElement(os, element);
}

bool ReadPresence(InputStream& in) { return StreamUtil::ReadByte(in) == YES; }
// The order matters: in the older form the check stops before `ReadPresence`, which would
// otherwise take the first byte of the length.
bool ArrayFollows(InputStream& in) { return IsOldSaveForm() || ReadPresence(in); }

template <typename T, typename Reader>
Vector<T> ReadElements(InputStream& in, Reader readElement) {
  // The count is checked before the vector is allocated, so a damaged length throws instead of
  // asking for a huge block.
  Vector<T> ary(ReadCount(in));
  for (T& element : ary) element = T(readElement(in));
  return ary;
}

template <typename T, typename Reader>
SavedArray<T> ReadArray(InputStream& in, Reader readElement) {
  if (!ArrayFollows(in)) return std::nullopt;
  return ReadElements<T>(in, readElement);
}

template <typename T>
SavedRows<T> ReadRows(InputStream& in, SavedArray<T> (*readRow)(InputStream&)) {
  // The element type is itself a `SavedArray`, so each row reads its own presence and may be
  // absent within a present array.
  return ReadArray<SavedArray<T>>(in, readRow);
}

}  // namespace

bool IsOldSaveForm() {
  // `CheckInstance` comes first so that `apdat()` is not reached without an instance, and a
  // missing save counts as the newer form.
  return AppData::CheckInstance() && apdat().save_ && apdat().save_->ints[SAVEI_RESTORE_OLD_LOAD] == 1;
}

int ReadCount(InputStream& in, int leastBytes) {
  const int count = StreamUtil::ReadInt(in);
  // Dividing the bytes left avoids the overflow that multiplying a bad count could cause. With 20
  // bytes left and 4 bytes each, 5 passes and 6 throws. `leastBytes` must not be 0.
  if (count < 0 || count > in.Available() / leastBytes) throw IOException(String("impossible count ") + count);
  return count;
}

float ReadSavedFloat(InputStream& in) {
  return IsOldSaveForm() ? StreamUtil::ReadFloat_iOS_OLD(in) : StreamUtil::ReadFloat(in);
}

void WriteIntArray(OutputStream& os, std::span<const int> ary) { WriteArray(os, ary, StreamUtil::WriteInt); }
void WriteByteArray(OutputStream& os, std::span<const int8_t> ary) { WriteArray(os, ary, StreamUtil::WriteByte); }
void WriteShortArray(OutputStream& os, std::span<const int16_t> ary) { WriteArray(os, ary, StreamUtil::WriteShort); }
void WriteLongArray(OutputStream& os, std::span<const int64_t> ary) { WriteArray(os, ary, StreamUtil::WriteLong); }
void WriteIntDoubleArray(OutputStream& os, const Vector<Vector<int>>& ary) { WriteArray(os, ary, WriteIntArray); }
void WriteByteDoubleArray(OutputStream& os, const Vector<Vector<int8_t>>& ary) { WriteArray(os, ary, WriteByteArray); }
void WriteLongDoubleArray(OutputStream& os, const Vector<Vector<int64_t>>& ary) { WriteArray(os, ary, WriteLongArray); }
void WriteAbsentArray(OutputStream& os) { StreamUtil::WriteByte(os, NO); }

void WriteOptionalIntArray(OutputStream& os, const SavedArray<int>& ary) {
  // Absent and empty stay distinct: an empty array is written as present with length 0.
  ary ? WriteIntArray(os, *ary) : WriteAbsentArray(os);
}

SavedArray<int> ReadIntArray(InputStream& in) { return ReadArray<int>(in, StreamUtil::ReadInt); }
SavedArray<int8_t> ReadByteArray(InputStream& in) { return ReadArray<int8_t>(in, StreamUtil::ReadByte); }
SavedArray<int16_t> ReadShortArray(InputStream& in) { return ReadArray<int16_t>(in, StreamUtil::ReadShort); }
SavedArray<int64_t> ReadLongArray(InputStream& in) { return ReadArray<int64_t>(in, StreamUtil::ReadLong); }
SavedRows<int> ReadIntDoubleArray(InputStream& in) { return ReadRows(in, ReadIntArray); }
SavedRows<int8_t> ReadByteDoubleArray(InputStream& in) { return ReadRows(in, ReadByteArray); }
SavedRows<int64_t> ReadLongDoubleArray(InputStream& in) { return ReadRows(in, ReadLongArray); }

void WriteExIntArray(OutputStream& os, const Vector<ExInt>& ary) {
  // Stores the plain number from `Get`, so the bytes are those of an ordinary int array and
  // `ReadExIntArray` builds the elements anew.
  WriteArray(os, ary, [](OutputStream& out, const ExInt& number) { StreamUtil::WriteInt(out, number.Get()); });
}

void WriteExLongArray(OutputStream& os, const Vector<ExLong>& ary) {
  WriteArray(os, ary, [](OutputStream& out, const ExLong& number) { StreamUtil::WriteLong(out, number.Get()); });
}

SavedArray<ExInt> ReadExIntArray(InputStream& in) {
  // Asks `ReadPresence` directly instead of `ArrayFollows`, because the byte is there in both
  // forms and skipping it would put the rest of the load out of step.
  if (!ReadPresence(in)) return std::nullopt;
  return ReadElements<ExInt>(in, StreamUtil::ReadInt);
}

SavedArray<ExLong> ReadExLongArray(InputStream& in) {
  if (!ReadPresence(in)) return std::nullopt;
  return ReadElements<ExLong>(in, StreamUtil::ReadLong);
}

SavedArray<int> ReadIntArrayLength(InputStream& in, Vector<int> def) {
  // Mends a stream left out of step by a stored array longer than `def`: all of it is read, the surplus dropped.
  const SavedArray<int> stored = ReadIntArray(in);
  if (!stored) return std::nullopt;
  // With a `def` of {1, 2, 3, 4}, a stored {9, 8} gives {9, 8, 3, 4}. An absent array gives absent
  // and not `def`.
  std::copy_n(stored->begin(), std::min(stored->Size(), def.Size()), def.begin());
  return def;
}

void WriteCommands(OutputStream& os, const CommandQueue& queue) {
  // The count has no presence byte before it, though each command's array has its own.
  // `ReadCommands` relies on this.
  StreamUtil::WriteInt(os, queue.Size());
  for (int i = 0; i < queue.Size(); ++i) WriteIntArray(os, queue[i]);
}

CommandQueue ReadCommands(InputStream& in) {
  CommandQueue queue;
  for (int left = ReadCount(in); left > 0; --left) {
    // An absent array becomes an empty one here, so both are refused by the next check.
    Command command = OrEmpty(ReadIntArray(in));
    if (command.IsEmpty()) throw IOException("a command without an opcode");
    queue.Add(std::move(command));
  }
  return queue;
}

}  // namespace orvanta::Lib
