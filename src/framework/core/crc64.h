#pragma once

#include <cstdint>
#include <span>

#include "framework/core/vector.h"

/// The checksum of records and codes. Despite its name it is a 32-bit sum: CRC-32 of the complemented bytes.
namespace vomel::CRC64 {

int64_t GetValue(std::span<const uint8_t> buf);
/// Folds more bytes into a running sum.
int64_t Update(int64_t crc, std::span<const uint8_t> buf);

/// The payload behind its checksum in 8 bytes.
Bytes Prepend(std::span<const uint8_t> payload, bool bigEndian);
/// The reverse of `Prepend`. Throws `IllegalFileException` when the checksum is cut short or wrong.
Bytes Strip(std::span<const uint8_t> block, bool bigEndian);

}  // namespace vomel::CRC64
