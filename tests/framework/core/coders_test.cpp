/*
 * Pins the coders to exact bytes: checksum, key coding, compression, byte order, Base64 and MD5,
 * and then the intent format that stacks several of them. Stored and exchanged data depend on
 * these forms, so most tests compare literal output and also read it back. Damaged input has to
 * end in an exception, or for Base64 in an empty result.
 */
#include <gmock/gmock.h>

#include "framework/core/compressor.h"
#include "framework/core/crc64.h"
#include "framework/core/encode_util.h"
#include "framework/core/encrypter.h"
#include "framework/core/exceptions.h"
#include "framework/core/intent_util.h"
#include "framework/core/jrandom.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace vomel {
namespace {

using support::BytesOf;
using support::Hex;

TEST(CRC64, MatchesItsCheckValues) {
  EXPECT_EQ(CRC64::GetValue({}), 0);
  // The results fit in 32 bits, whatever the name suggests.
  EXPECT_EQ(CRC64::GetValue(BytesOf("abc")), 0x359A67D0);
  EXPECT_EQ(CRC64::GetValue(BytesOf("123456789")), 0xC6DD3518);
}

TEST(Encrypter, RepeatsTheKeyFromTheFirstByte) {
  Bytes data = Hex("00 00 00 FF 00");
  Encrypter::SetEncryptionKey(Hex("01 80"));
  Encrypter::Encode(data);
  // The key is combined by exclusive or and repeats as 01 80 01 80 01, so FF in fourth place
  // becomes 7F. Decoding is the same operation, which is why a different key below yields new
  // bytes and no error.
  EXPECT_EQ(data, Hex("01 80 01 7F 01"));
  Encrypter::Decode(data, Hex("01 80 01"));
  EXPECT_EQ(data, Hex("00 00 00 7E 81"));
  EXPECT_THROW(Encrypter::Encode(data, {}), ArgumentException);

  // One zero byte is the key before any is set: it changes nothing.
  Encrypter::SetEncryptionKey(Hex("00"));
  Encrypter::Encode(data);
  EXPECT_EQ(data, Hex("00 00 00 7E 81"));
}

TEST(Compressor, WritesTheExactCodedForm) {
  // The first word counts the bits that follow: 0x15 is 21 bits in three bytes. Three more letters
  // a add one zero bit each, so aaaa has the same three bytes and differs only in its count, 24.
  // Empty input has no count at all.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"a", "00000015 861906"}, {"aaaa", "00000018 861906"}, {"abc", "00000024 1473CCB008"}};
  for (const auto& [text, coded] : cases) {
    EXPECT_EQ(Compressor::Compress(BytesOf(text)), Hex(coded)) << text;
    EXPECT_EQ(Compressor::Expand(Hex(coded)), BytesOf(text));
  }
}

TEST(Compressor, RestoresLargeUnevenInput) {
  JRandom random(1);
  Bytes data;
  // Puts each byte value into the tree once; the nested draw then favours small numbers, so the
  // data is uneven enough to shrink below half. The fixed seed repeats the same data in each run.
  for (int i = 0; i < 256; ++i) data.Add(i);
  for (int i = 0; i < 20'000; ++i) data.Add(random.NextInt(random.NextInt(16) + 1));
  const Bytes coded = Compressor::Compress(data);
  EXPECT_LT(coded.Size(), data.Size() / 2);
  EXPECT_EQ(Compressor::Expand(coded), data);
}

TEST(Compressor, RefusesTreesThatNoWriterMakes) {
  const Bytes singleLeaf = Hex("00000010 C300");
  const Bytes endlessDescent(1'000'000, 0);
  const Bytes codeForAMissingChild = Hex("0000000C 860D");
  // Claims 256 bits but brings 24. The two zero bytes in the loop are too short even for the
  // count.
  const Bytes tooFewBits = Hex("00000100 861906");
  for (const Bytes& coded : {singleLeaf, endlessDescent, codeForAMissingChild, tooFewBits, Hex("0000")}) {
    EXPECT_THROW(Compressor::Expand(coded), FormatException);
  }
}

TEST(EncodeUtil, KnowsBothByteOrders) {
  // 258 is 0x0102, which makes the order visible. The short and float reads below take the leading
  // bytes and ignore the extra one, while too few bytes throw.
  EXPECT_EQ(EncodeUtil::IntToByteAry(258, true), Hex("00000102"));
  EXPECT_EQ(EncodeUtil::IntToByteAry(258, false), Hex("02010000"));
  EXPECT_EQ(EncodeUtil::ByteAryToShort(Hex("FFFE 01"), true), -2);
  EXPECT_EQ(EncodeUtil::ByteAryToFloat(Hex("0000803F FF"), false), 1.0f);
  EXPECT_THROW(EncodeUtil::ByteAryToLong(Hex("00000000"), true), IndexOutOfRangeException);
}

TEST(BitUtil, HalvesKeepTheirSigns) {
  // The lower half must be joined without its sign bits: 1 and -1 give 0x0001FFFF, or 131071,
  // where plain sign extension would wipe out the upper half.
  EXPECT_EQ(BitUtil::Join(int16_t{1}, int16_t{-1}), 131071);
  EXPECT_THAT(BitUtil::Split(131071), testing::Pair(1, -1));
  EXPECT_EQ(BitUtil::Join(1, -1), 0x1FFFFFFFF);
  EXPECT_THAT(BitUtil::Split(BitUtil::Join(-2, -3)), testing::Pair(-2, -3));
}

TEST(Base64, FollowsTheStandard) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(Base64::Encode(BytesOf(plain)), text);
    EXPECT_EQ(Base64::Decode(text), BytesOf(plain));
  }
  EXPECT_EQ(Base64::Decode(" Zm\r\n8 =\t"), BytesOf("fo"));
  // Missing, surplus or misplaced padding, the URL alphabet and characters outside ASCII are
  // refused. Whitespace is skipped, as the line above shows.
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm-v", "Zm9あ"}) {
    EXPECT_FALSE(Base64::Decode(text)) << text;
  }
}

TEST(MD5, MatchesThePublishedDigests) {
  EXPECT_EQ(MD5::GetValue({}), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5::GetValue(BytesOf("a")), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(MD5::GetValue(BytesOf("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")),
            "d174ab98d277d9f5a5611c2c9f419d9f");
}

TEST(IntentUtil, LayersChecksumKeyAndBase64OverTheCompressedBytes) {
  const Bytes compressed = Hex("00000024 1473CCB008");
  const Bytes key = Hex("0102030405");
  for (const bool bigEndian : {true, false}) {
    // Eight checksum bytes in the chosen byte order stand before the compressed data, the key
    // covers both, and Base64 comes last.
    Bytes block = EncodeUtil::LongToByteAry(CRC64::GetValue(compressed), bigEndian);
    block.AddAll(compressed);
    Encrypter::Encode(block, key);
    EXPECT_EQ(IntentUtil::Pack(BytesOf("abc"), key, bigEndian).Get(), Base64::Encode(block));
    // Flipping a coded bit flips the same bit after decoding, so the data no longer fits its
    // checksum.
    block.LastElement() ^= 0x80;
    EXPECT_THROW(IntentUtil::Unpack(Base64::Encode(block), key, bigEndian), Exception);
  }
}

TEST(IntentUtil, UsesTheKeysOfTheSettings) {
  const support::TempDataFolder data;
  for (const Bytes& sent : {Bytes(), BytesOf("bonus")}) {
    EXPECT_EQ(IntentUtil::UnpackReceivedData(IntentUtil::PackSendData(sent)), sent);
  }
  EXPECT_THROW(IntentUtil::UnpackReceivedData(IntentUtil::Pack(BytesOf("bonus"), Hex("00"), true)), Exception);
  // Valid Base64, but its three bytes are too few to hold the checksum; the next input is not
  // Base64 at all.
  EXPECT_THROW(IntentUtil::UnpackReceivedData("AAAA"), Exception);
  EXPECT_THROW(IntentUtil::UnpackReceivedData("?"), Exception);
}

}  // namespace
}  // namespace vomel
