/*
 * Converts numbers to and from bytes, and builds Base64 texts and MD5 digests. The fixed-size
 * conversions meet in `ToBytes` and `FromBytes`, with floats travelling as the int that has the
 * same bits. MD5 uses the little-endian forms for its words, its length field and its result.
 */
#include "framework/core/encode_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <string_view>

#include "framework/core/jsystem.h"

namespace vomel {

namespace EncodeUtil {
namespace {

template <typename T>
Bytes ToBytes(T data, bool bigEndian) {
  Bytes bytes(sizeof(T));
  NumberToBytes(data, bytes, bigEndian);
  return bytes;
}

template <typename T>
T FromBytes(std::span<const uint8_t> data, bool bigEndian) {
  CheckRange(0, sizeof(T), static_cast<int>(data.size()));
  uint64_t bits = 0;
  // Gathers the highest byte first, walking backwards for little-endian data: 12 34 reads as
  // 0x1234 big-endian and 0x3412 little-endian. The unsigned accumulator keeps the shifts free of
  // sign trouble, and the final cast restores the sign.
  for (size_t i = 0; i < sizeof(T); ++i) bits = bits << 8 | data[bigEndian ? i : sizeof(T) - 1 - i];
  return static_cast<T>(bits);
}

}  // namespace

Bytes ShortToByteAry(int16_t data, bool bigEndian) { return ToBytes(data, bigEndian); }
Bytes IntToByteAry(int data, bool bigEndian) { return ToBytes(data, bigEndian); }
Bytes LongToByteAry(int64_t data, bool bigEndian) { return ToBytes(data, bigEndian); }
Bytes FloatToByteAry(float data, bool bigEndian) { return ToBytes(std::bit_cast<int>(data), bigEndian); }

int16_t ByteAryToShort(std::span<const uint8_t> data, bool bigEndian) { return FromBytes<int16_t>(data, bigEndian); }
int ByteAryToInt(std::span<const uint8_t> data, bool bigEndian) { return FromBytes<int>(data, bigEndian); }
int64_t ByteAryToLong(std::span<const uint8_t> data, bool bigEndian) { return FromBytes<int64_t>(data, bigEndian); }
float ByteAryToFloat(std::span<const uint8_t> data, bool bigEndian) {
  return std::bit_cast<float>(ByteAryToInt(data, bigEndian));
}

void NumberToBytes(int64_t data, std::span<uint8_t> buffer, bool bigEndian) {
  // Peels off the low byte each time and fills a big-endian buffer from its end. 0x123456 in 3
  // bytes becomes 12 34 56, or 56 34 12 in little-endian order. The shift copies the sign, so a
  // negative number fills a wider buffer with FF.
  for (size_t i = 0; i < buffer.size(); ++i, data >>= 8) {
    buffer[bigEndian ? buffer.size() - 1 - i : i] = static_cast<uint8_t>(data);
  }
}

}  // namespace EncodeUtil

namespace Base64 {
namespace {

constexpr std::u16string_view ALPHABET = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

String Encode(std::span<const uint8_t> bytes) {
  String text;
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - start);
    uint32_t group = 0;
    // Missing bytes of the last group count as zero, so the digits below can be cut from a full 24
    // bits.
    for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[start + i] : 0);
    // `count` bytes need `count` + 1 digits and the rest is padding. The single byte 0x4D makes
    // the group 0x4D0000, whose first two digits are 19 and 16: "TQ==".
    for (size_t i = 0; i < 4; ++i) text += i <= count ? ALPHABET[group >> (18 - 6 * i) & 0x3F] : u'=';
  }
  return text;
}

std::optional<Bytes> Decode(const String& str) {
  std::u16string digits(str.View());
  // White space goes before the length test, because line breaks would upset the multiple of four.
  std::erase_if(digits, [](char16_t unit) { return unit == u' ' || (unit >= u'\t' && unit <= u'\r'); });
  if (digits.size() % 4 != 0) return std::nullopt;
  // Drops at most two padding signs. Any '=' that remains is not in the alphabet and makes the
  // loop below fail.
  for (int padding = 0; padding < 2 && digits.ends_with(u'='); ++padding) digits.pop_back();

  Bytes bytes;
  uint32_t pending = 0;
  int pendingBits = 0;
  for (const char16_t digit : digits) {
    const size_t value = ALPHABET.find(digit);
    if (value == std::u16string_view::npos) return std::nullopt;
    // Bits already written stay above `pendingBits` and are cut off by the cast to a byte. For
    // "TQ==" the digits 19 and 16 make 1232 in 12 bits; shifted right by 4 that is 0x4D, and the 4
    // bits left over are dropped.
    pending = pending << 6 | static_cast<uint32_t>(value);
    pendingBits += 6;
    if (pendingBits >= 8) {
      pendingBits -= 8;
      bytes.Add(static_cast<uint8_t>(pending >> pendingBits));
    }
  }
  return bytes;
}

}  // namespace Base64

// RFC 1321.
namespace MD5 {
namespace {

constexpr int BLOCK_BYTES = 64;
constexpr int STEPS = 64;
using State = std::array<uint32_t, 4>;

std::array<uint32_t, STEPS> MakeSineTable() {
  std::array<uint32_t, STEPS> table{};
  // The sine of a whole number of radians stays below 1 in size, so the scaled value fits 32 bits.
  for (int i = 0; i < STEPS; ++i) table[i] = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(i + 1)), 32));
  return table;
}

// Mixes the first 64 bytes of `block` into `state`. The span may run on, but must not be shorter.
void Digest(std::span<const uint8_t> block, State& state) {
  static const std::array<uint32_t, STEPS> SINES = MakeSineTable();
  constexpr int ROTATIONS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

  State work = state;
  for (int i = 0; i < STEPS; ++i) {
    // A copy, so assigning `work` at the end of the step cannot disturb the values it is built
    // from.
    const auto [a, b, c, d] = work;
    const int round = i / 16;
    const State mixes = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
    // The word index for all four rounds, of which `round` picks one. Step 17 is in round 1 and
    // takes word (5 * 17 + 1) % 16 = 6, at byte 24, with rotation 9.
    const std::array words = {i, 5 * i + 1, 3 * i + 5, 7 * i};
    const auto word =
        static_cast<uint32_t>(EncodeUtil::ByteAryToInt(block.subspan(words[round] % 16 * sizeof(int)), false));
    work = {d, b + std::rotl(a + mixes[round] + SINES[i] + word, ROTATIONS[round][i % 4]), b, c};
  }
  for (size_t i = 0; i < state.size(); ++i) state[i] += work[i];
}

}  // namespace

String GetValue(std::span<const uint8_t> buf) {
  Bytes message(buf.begin(), buf.end());
  // Pads to whole blocks: one marker byte, zeros up to 8 bytes short of a block, then the length
  // in bits. A 3-byte message gets 52 zeros and fills one block; a 56-byte message has no room
  // left for the length and takes two.
  message.Add(0x80);
  while ((message.size() + sizeof(int64_t)) % BLOCK_BYTES != 0) message.Add(0);
  message.AddAll(EncodeUtil::LongToByteAry(std::ssize(buf) * 8, false));

  State state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  for (int start = 0; start < message.Size(); start += BLOCK_BYTES) Digest(std::span(message).subspan(start), state);

  String digest;
  for (const uint32_t word : state) {
    for (const uint8_t byte : EncodeUtil::IntToByteAry(static_cast<int>(word), false))
      digest += String(fmt::format("{:02x}", byte));
  }
  return digest;
}

}  // namespace MD5
}  // namespace vomel
