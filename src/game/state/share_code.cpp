/*
 * Packs bytes into a text code and unpacks them again. Encoding compresses, puts a CRC64 of the
 * compressed bytes in front, encrypts both together and turns the result into Base64. Decoding
 * undoes this in reverse and expands the data only once the check value matches.
 */
#include "game/state/share_code.h"

#include "framework/core/compressor.h"
#include "framework/core/crc64.h"
#include "framework/core/encode_util.h"
#include "framework/core/encrypter.h"
#include "framework/core/exceptions.h"
#include "platform/engine/settings.h"

namespace orvanta {
namespace {

constexpr int CHECK_SIZE = 8;

std::span<const uint8_t> CodeKey() { return platform::Settings::Get().keys.shareCode; }

}  // namespace

String PasswordEncode(std::span<const uint8_t> src) {
  Bytes code = CRC64::Prepend(Compressor::Compress(src), /*bigEndian=*/true);
  Encrypter::Encode(code, CodeKey());
  return Base64::Encode(code);
}

Bytes PassworDecode(const String& src) {
  std::optional<Bytes> code = Base64::Decode(src);
  // Tested before the subspan below, which needs at least CHECK_SIZE bytes to skip.
  if (!code || code->Size() < CHECK_SIZE) throw FormatException("not a share code");
  Encrypter::Decode(*code, CodeKey());

  // The check value may be in either byte order.
  const auto packed = std::span<const uint8_t>(*code).subspan(CHECK_SIZE);
  const int64_t check = CRC64::GetValue(packed);
  if (EncodeUtil::ByteAryToLong(*code, false) != check && EncodeUtil::ByteAryToLong(*code, true) != check) {
    throw FormatException("the share code has been altered");
  }
  return Compressor::Expand(packed);
}

}  // namespace orvanta
