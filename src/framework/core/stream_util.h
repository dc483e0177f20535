#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>

#include "framework/core/streams.h"
#include "framework/core/string.h"
#include "framework/core/vector.h"

/// The field encodings of every record and save. Numbers are big-endian. A block is an int length and that many
/// bytes, with -1 for an absent one; a string is a block of UTF-8. A stream that ends early throws `EOFException`.
namespace vomel::StreamUtil {

/// Writes the low 8 bits.
void WriteByte(OutputStream& os, int data);
void WriteBoolean(OutputStream& os, bool data);
/// Writes the low 16 bits.
void WriteShort(OutputStream& os, int data);
void WriteInt(OutputStream& os, int data);
void WriteLong(OutputStream& os, int64_t data);
void WriteFloat(OutputStream& os, float data);
void WriteString(OutputStream& os, const String& data);
void WriteOptionalString(OutputStream& os, const std::optional<String>& data);
/// The bytes alone, without a length.
void Write(OutputStream& os, std::span<const uint8_t> data);
void WriteBlock(OutputStream& os, std::span<const uint8_t> data);
void WriteOptionalBlock(OutputStream& os, const std::optional<Bytes>& data);

int8_t ReadByte(InputStream& stream);
/// True only for the byte 1.
bool ReadBoolean(InputStream& stream);
int16_t ReadShort(InputStream& stream);
int ReadInt(InputStream& stream);
int64_t ReadLong(InputStream& stream);
float ReadFloat(InputStream& stream);
/// The fixed-point form of some old saves: an int that counts ten-thousandths.
float ReadFloat_iOS_OLD(InputStream& stream);
/// UTF-8 or Shift_JIS. An absent string reads as the empty one.
String ReadString(InputStream& stream);
std::optional<String> ReadOptionalString(InputStream& stream);
/// An absent block reads as the empty one.
Bytes ReadBlock(InputStream& stream);
std::optional<Bytes> ReadOptionalBlock(InputStream& stream);

/// All that remains.
Bytes Read(InputStream& stream);
/// Exactly `size` bytes; none for -1, and `FormatException` below that. It allocates only as bytes arrive, so `size`
/// may come from damaged data.
Bytes Read(InputStream& stream, int size);
/// A flag would silently count as a size: use `ReadBlock`.
Bytes Read(InputStream& stream, std::same_as<bool> auto size) = delete;

}  // namespace vomel::StreamUtil
