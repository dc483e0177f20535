/*
 * Builds byte sequences for tests from text, from hexadecimal digits, or as a whole archive.
 */
#include "support/bytes.h"

#include <string>

#include "framework/core/stream_util.h"

namespace support {

using vomel::Bytes;

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

Bytes Hex(std::string_view digits) {
  std::string pairs(digits);
  // Spaces go before pairing, so they may stand anywhere: "1 23 4" gives 0x12 and 0x34.
  std::erase(pairs, ' ');
  Bytes bytes;
  for (size_t i = 0; i < pairs.size(); i += 2)
    bytes.Add(static_cast<uint8_t>(std::stoi(pairs.substr(i, 2), nullptr, 16)));
  return bytes;
}

Bytes PackArchive(const std::vector<ArchiveEntry>& entries) {
  namespace StreamUtil = vomel::StreamUtil;
  // The data is gathered first, because its size and offsets are written ahead of it.
  vomel::ByteArrayOutputStream data;
  vomel::Vector<int> offsets;
  for (const ArchiveEntry& entry : entries) {
    // Taken before the block is written, so an offset counts from the start of the data, the first
    // being 0.
    offsets.Add(data.Size());
    StreamUtil::WriteBlock(data, entry.data);
  }

  vomel::ByteArrayOutputStream archive;
  for (const int word : {0, data.Size(), offsets.Size()}) StreamUtil::WriteInt(archive, word);
  // The tables go column by column: all names, then all offsets, sizes and flags, in the same
  // entry order.
  for (const ArchiveEntry& entry : entries) StreamUtil::WriteString(archive, entry.name);
  for (const int offset : offsets) StreamUtil::WriteInt(archive, offset);
  for (const ArchiveEntry& entry : entries) StreamUtil::WriteInt(archive, entry.data.Size());
  for (const ArchiveEntry& entry : entries) StreamUtil::WriteByte(archive, entry.flag);
  StreamUtil::Write(archive, data.ToByteArray());
  return archive.ToByteArray();
}

}  // namespace support
