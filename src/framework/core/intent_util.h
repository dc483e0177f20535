#pragma once

#include <cstdint>
#include <span>

#include "framework/core/secure_values.h"
#include "framework/core/string.h"
#include "framework/core/vector.h"

/// Bytes as a text that can travel to another app: compressed, checksummed, XOR-coded and written in Base64.
/// Unpacking a damaged text throws.
namespace vomel::IntentUtil {

/// The install-bonus exchange: the settings' send and receive keys, with a big-endian checksum.
SecureString PackSendData(std::span<const uint8_t> sendData);
Bytes UnpackReceivedData(const String& receivedData);

/// The same layers under any key and byte order of the checksum.
SecureString Pack(std::span<const uint8_t> data, std::span<const uint8_t> key, bool bigEndian);
Bytes Unpack(const String& text, std::span<const uint8_t> key, bool bigEndian);

}  // namespace vomel::IntentUtil
