/*
 * Chains the coding layers into a text and undoes them in reverse order. The checksum is taken
 * over the compressed bytes and coded along with them, so damage or a wrong key is normally caught
 * before anything is expanded.
 */
#include "framework/core/intent_util.h"

#include "framework/core/compressor.h"
#include "framework/core/crc64.h"
#include "framework/core/encode_util.h"
#include "framework/core/encrypter.h"
#include "framework/core/exceptions.h"
#include "platform/engine/settings.h"

namespace vomel::IntentUtil {

SecureString PackSendData(std::span<const uint8_t> sendData) {
  return Pack(sendData, platform::Settings::Get().keys.send, true);
}

Bytes UnpackReceivedData(const String& receivedData) {
  return Unpack(receivedData, platform::Settings::Get().keys.receive, true);
}

SecureString Pack(std::span<const uint8_t> data, std::span<const uint8_t> key, bool bigEndian) {
  // Empty data still gives a text, since the checksum's 8 bytes remain.
  Bytes block = CRC64::Prepend(Compressor::Compress(data), bigEndian);
  Encrypter::Encode(block, key);
  return Base64::Encode(block);
}

Bytes Unpack(const String& text, std::span<const uint8_t> key, bool bigEndian) {
  std::optional<Bytes> block = Base64::Decode(text);
  if (!block) throw FormatException("the text is not Base64");
  // Must come before `Strip`, because the checksum itself is XOR-coded. An empty key throws here,
  // as it does in `Pack`.
  Encrypter::Decode(*block, key);
  return Compressor::Expand(CRC64::Strip(*block, bigEndian));
}

}  // namespace vomel::IntentUtil
