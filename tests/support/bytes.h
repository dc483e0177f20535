#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/core/vector.h"

namespace support {

/// The bytes of a text as it stands.
vomel::Bytes BytesOf(std::string_view text);
/// From pairs of hexadecimal digits; spaces are skipped.
vomel::Bytes Hex(std::string_view digits);

struct ArchiveEntry {
  std::string_view name;
  vomel::Bytes data;
  uint8_t flag = 0;
};

/// An uncoded archive for `JarInflater`.
vomel::Bytes PackArchive(const std::vector<ArchiveEntry>& entries);

}  // namespace support
