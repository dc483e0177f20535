#pragma once

#include <cstdint>
#include <span>

/// In-place XOR with a repeating key. It is part of the file formats, not a protection. An empty key throws.
namespace vomel::Encrypter {

/// Until this is called, the shared key changes nothing.
void SetEncryptionKey(std::span<const uint8_t> key);

void Encode(std::span<uint8_t> src);
void Encode(std::span<uint8_t> src, std::span<const uint8_t> key);
inline void Decode(std::span<uint8_t> src) { Encode(src); }
inline void Decode(std::span<uint8_t> src, std::span<const uint8_t> key) { Encode(src, key); }

}  // namespace vomel::Encrypter
