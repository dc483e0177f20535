/*
 * Checks byte streams and the big-endian fields on top of them, down to the exact bytes. Fields
 * are written to memory and compared with a literal, then read back through a stream that yields
 * one byte per call, so each reader has to put short reads together. Further cases cover older
 * encodings and lengths that promise more than the data holds.
 */
#include "framework/core/streams.h"

#include <gmock/gmock.h>

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "support/allocation_counter.h"
#include "support/bytes.h"

namespace vomel {
namespace {

using support::Hex;
using testing::StrEq;
using testing::ThrowsMessage;

/// Hands out one byte at a time, and never says how many remain.
class TrickleStream final : public InputStream {
 public:
  explicit TrickleStream(Bytes data) : source_(std::move(data)) {}
  int Read() override { return source_.Read(); }
  // The buffer must not be empty, since first(1) needs an element.
  int Read(std::span<uint8_t> buffer) override { return InputStream::Read(buffer.first(1)); }

 private:
  ByteArrayInputStream source_;
};

TEST(Streams, AByteArrayStreamReportsItsEnd) {
  ByteArrayInputStream stream(Hex("80 FF FE"));
  Bytes buffer(10);
  // Asking for zero bytes gives -1 although three are left, so -1 by itself does not prove the
  // end.
  EXPECT_EQ(stream.Read(buffer, 0, 0), -1);
  EXPECT_THROW(stream.Read(buffer, 5, 6), IndexOutOfRangeException);
  EXPECT_EQ(stream.Read(buffer, 2, 8), 3);
  EXPECT_EQ(buffer[2], 0x80);
  EXPECT_EQ(stream.Read(), -1);

  stream.Reset();
  DataInputStream data(stream);
  EXPECT_EQ(data.ReadByte(), -128);
  EXPECT_EQ(data.ReadShort(), -2);
  EXPECT_THROW(data.ReadByte(), EOFException);
  data.Reset();
  EXPECT_EQ(data.Skip(5), 3);
}

TEST(Streams, AByteListReadsAcrossChunksAndPadsWithZeros) {
  ByteListOutputStream list;
  // The last three values, 255 to 257, are cut to FF 00 01 at indexes 254 to 256. BB CC follow,
  // taken from offset 1, which makes 259 bytes. Seven bytes from 254 are thus five real ones and
  // two zeros.
  for (int i = 0; i < 257; ++i) list.Write(i + 1);
  list.Write(Hex("AA BB CC"), 1, 2);
  EXPECT_EQ(list.Size(), 259);
  EXPECT_EQ(list.ToByteArray(254, 7), Hex("FF 00 01 BB CC 00 00"));
  EXPECT_EQ(list.ToByteArray(1000, 2), Hex("00 00"));
}

TEST(StreamUtil, FieldsHaveTheirExactBytes) {
  // The length before a text counts UTF-8 bytes, 2 for é. An empty text has length 0 and an absent
  // one -1, written FFFFFFFF, which keeps the two apart on reading.
  const Bytes expected =
      Hex("FE 01 1234 FFFFFFFE 0000000100000002 3F800000 00000002C3A9 00000000 FFFFFFFF 0000000107 FFFFFFFF 09");
  ByteArrayOutputStream os;
  StreamUtil::WriteByte(os, 0x1FE);
  StreamUtil::WriteBoolean(os, true);
  StreamUtil::WriteShort(os, 0x1234);
  StreamUtil::WriteInt(os, -2);
  StreamUtil::WriteLong(os, 0x100000002);
  StreamUtil::WriteFloat(os, 1.0f);
  StreamUtil::WriteString(os, "é");
  StreamUtil::WriteString(os, "");
  StreamUtil::WriteOptionalString(os, std::nullopt);
  StreamUtil::WriteBlock(os, Hex("07"));
  StreamUtil::WriteOptionalBlock(os, std::nullopt);
  StreamUtil::Write(os, Hex("09"));
  EXPECT_EQ(os.ToByteArray(), expected);

  TrickleStream stream(expected);
  EXPECT_EQ(StreamUtil::ReadByte(stream), -2);
  EXPECT_TRUE(StreamUtil::ReadBoolean(stream));
  EXPECT_EQ(StreamUtil::ReadShort(stream), 0x1234);
  EXPECT_EQ(StreamUtil::ReadInt(stream), -2);
  EXPECT_EQ(StreamUtil::ReadLong(stream), 0x100000002);
  EXPECT_EQ(StreamUtil::ReadFloat(stream), 1.0f);
  EXPECT_EQ(StreamUtil::ReadString(stream), "é");
  EXPECT_EQ(StreamUtil::ReadOptionalString(stream), String());
  EXPECT_EQ(StreamUtil::ReadOptionalString(stream), std::nullopt);
  EXPECT_EQ(StreamUtil::ReadBlock(stream), Hex("07"));
  EXPECT_EQ(StreamUtil::ReadOptionalBlock(stream), std::nullopt);
  EXPECT_EQ(StreamUtil::Read(stream), Hex("09"));
}

TEST(StreamUtil, ReadsWhatOnlyOlderBuildsWrote) {
  // A boolean of 2 reads as false. The float counts ten-thousandths, 0x2710 = 10000 giving 1.0,
  // and 82 A0 is not valid UTF-8, so it is read as Shift_JIS.
  ByteArrayInputStream stream(Hex("02 00002710 0000000282A0"));
  EXPECT_FALSE(StreamUtil::ReadBoolean(stream));
  EXPECT_EQ(StreamUtil::ReadFloat_iOS_OLD(stream), 1.0f);
  EXPECT_EQ(StreamUtil::ReadString(stream), "あ");
}

TEST(StreamUtil, ALongBlockArrivesWholeFromShortReads) {
  Bytes block(5000, 7);
  // An odd last byte shows that the true end arrived.
  block.LastElement() = 8;
  TrickleStream stream(block);
  EXPECT_EQ(StreamUtil::Read(stream, 5000), block);
}

TEST(StreamUtil, ADamagedLengthFailsWithoutAllocatingIt) {
  const auto readBlock = [](const char* bytes) {
    return [bytes] {
      ByteArrayInputStream stream(Hex(bytes));
      StreamUtil::ReadBlock(stream);
    };
  };
  const support::AllocationCounter allocated;
  EXPECT_THAT(readBlock("7FFFFFFF 0102"), ThrowsMessage<EOFException>(StrEq("request[2147483647] read[2]")));
  EXPECT_THAT(readBlock("00"), ThrowsMessage<EOFException>(StrEq("request[4] read[1]")));
  EXPECT_THROW(readBlock("FFFFFFFE")(), FormatException);
  // A count above zero shows that the counter works, so the bound below means something: the first
  // length claimed 2 GB with two bytes behind it.
  EXPECT_GT(allocated.Count(), 0);
  EXPECT_LT(allocated.Bytes(), 100'000);
}

}  // namespace
}  // namespace vomel
