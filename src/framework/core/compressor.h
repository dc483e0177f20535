#pragma once

#include <cstdint>
#include <span>

#include "framework/core/vector.h"

/// A static Huffman coder. The coded form is a big-endian count of bits, then the code tree and the codes, filling
/// each byte from its low end. Empty input gives empty output. Safe on any thread.
namespace vomel::Compressor {

Bytes Compress(std::span<const uint8_t> data);
/// Damaged data throws `FormatException`.
Bytes Expand(std::span<const uint8_t> data);

}  // namespace vomel::Compressor
