/*
 * Reads and writes numbers in big-endian order, and texts and byte blocks behind a four-byte
 * length. Nothing stored tells a value's type, so a reader must call the counterparts of the write
 * calls in the same order. Every read comes down to Fill, which gathers bytes until its buffer is
 * full or the stream ends. A value cut short throws EOFException; only the read without a size
 * takes the end of the stream as normal.
 */
#include "framework/core/stream_util.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "framework/core/encode_util.h"
#include "framework/core/exceptions.h"
#include "framework/core/jstring.h"
#include "framework/core/string_util.h"

namespace vomel::StreamUtil {
namespace {

// Stored in place of a length, it keeps an absent value apart from an empty one, whose length is
// 0.
constexpr int ABSENT_LENGTH = -1;
constexpr bool BIG_ENDIAN_ORDER = true;

[[noreturn]] void ThrowEndOfStream(int requested, int collected) {
  throw EOFException(String("request[") + requested + "] read[" + collected + "]");
}

/// Says how much of `buffer` it filled before the stream ended.
int Fill(InputStream& stream, std::span<uint8_t> buffer) {
  size_t filled = 0;
  while (filled < buffer.size()) {
    const int count = stream.Read(buffer.subspan(filled));
    // A stream may hand over fewer bytes than asked for, so only a negative count is taken as its
    // end.
    if (count < 0) break;
    filled += count;
  }
  return static_cast<int>(filled);
}

Bytes ReadAtMost(InputStream& stream, int limit) {
  constexpr int MIN_STEP = 1024;
  Bytes data;
  while (data.Size() < limit) {
    const int collected = data.Size();
    // Memory grows with what arrives, not with the limit, so a damaged length of two billion does
    // not reserve that much at once. With a limit of 3000 and nothing reported as available, the
    // steps are 1024, 1024 and 952.
    const int step = std::min(limit - collected, std::max(stream.Available(), MIN_STEP));
    data.Resize(collected + step);
    const int count = Fill(stream, std::span(data).subspan(collected));
    data.Resize(collected + count);
    // Fill comes back short only at the end of the stream, so there is nothing more to ask for.
    if (count < step) break;
  }
  return data;
}

template <int Width>
std::array<uint8_t, Width> ReadField(InputStream& stream) {
  std::array<uint8_t, Width> bytes{};
  if (const int count = Fill(stream, bytes); count < Width) ThrowEndOfStream(Width, count);
  return bytes;
}

template <int Width>
void WriteField(OutputStream& os, int64_t data) {
  std::array<uint8_t, Width> bytes{};
  // The array's width decides how many bytes are written: 258 as an int gives 00 00 01 02, as a
  // short 01 02.
  EncodeUtil::NumberToBytes(data, bytes, BIG_ENDIAN_ORDER);
  os.Write(bytes);
}

}  // namespace

void WriteByte(OutputStream& os, int data) { os.Write(data); }
void WriteBoolean(OutputStream& os, bool data) { os.Write(data ? 1 : 0); }
void WriteShort(OutputStream& os, int data) { WriteField<2>(os, data); }
void WriteInt(OutputStream& os, int data) { WriteField<4>(os, data); }
void WriteLong(OutputStream& os, int64_t data) { WriteField<8>(os, data); }
// Stores the bit pattern, not a rounded number: 1.0f is written as 3F 80 00 00.
void WriteFloat(OutputStream& os, float data) { WriteInt(os, std::bit_cast<int>(data)); }
void WriteString(OutputStream& os, const String& data) { WriteBlock(os, StringEx::GetBytes(data)); }
void Write(OutputStream& os, std::span<const uint8_t> data) { os.Write(data); }

void WriteOptionalString(OutputStream& os, const std::optional<String>& data) {
  data ? WriteString(os, *data) : WriteInt(os, ABSENT_LENGTH);
}

void WriteBlock(OutputStream& os, std::span<const uint8_t> data) {
  WriteInt(os, static_cast<int>(data.size()));
  os.Write(data);
}

void WriteOptionalBlock(OutputStream& os, const std::optional<Bytes>& data) {
  data ? WriteBlock(os, *data) : WriteInt(os, ABSENT_LENGTH);
}

int8_t ReadByte(InputStream& stream) { return static_cast<int8_t>(ReadField<1>(stream)[0]); }
// Only 1 counts as true; any other byte reads as false and is no error.
bool ReadBoolean(InputStream& stream) { return ReadByte(stream) == 1; }
int16_t ReadShort(InputStream& stream) { return EncodeUtil::ByteAryToShort(ReadField<2>(stream), BIG_ENDIAN_ORDER); }
int ReadInt(InputStream& stream) { return EncodeUtil::ByteAryToInt(ReadField<4>(stream), BIG_ENDIAN_ORDER); }
int64_t ReadLong(InputStream& stream) { return EncodeUtil::ByteAryToLong(ReadField<8>(stream), BIG_ENDIAN_ORDER); }
float ReadFloat(InputStream& stream) { return std::bit_cast<float>(ReadInt(stream)); }
// Takes a stored integer in ten-thousandths: 12500 gives 1.25.
float ReadFloat_iOS_OLD(InputStream& stream) { return static_cast<float>(ReadInt(stream)) / 10000.0f; }
String ReadString(InputStream& stream) { return StringUtil::GetString(ReadBlock(stream)); }
Bytes ReadBlock(InputStream& stream) { return Read(stream, ReadInt(stream)); }

std::optional<String> ReadOptionalString(InputStream& stream) {
  const std::optional<Bytes> block = ReadOptionalBlock(stream);
  if (!block) return std::nullopt;
  return StringUtil::GetString(*block);
}

std::optional<Bytes> ReadOptionalBlock(InputStream& stream) {
  const int size = ReadInt(stream);
  // Has to be checked before Read, which would turn this length into an empty block.
  if (size == ABSENT_LENGTH) return std::nullopt;
  return Read(stream, size);
}

Bytes Read(InputStream& stream) { return ReadAtMost(stream, std::numeric_limits<int>::max()); }

Bytes Read(InputStream& stream, int size) {
  // A length of -1 passes and gives an empty block, so ReadBlock and ReadString accept an absent
  // value as empty. From -2 downwards the length is damaged.
  if (size < ABSENT_LENGTH) throw FormatException(String("block length ") + size);
  Bytes data = ReadAtMost(stream, size);
  if (data.Size() < size) ThrowEndOfStream(size, data.Size());
  return data;
}

}  // namespace vomel::StreamUtil
