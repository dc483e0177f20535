/*
 * XORs buffers in place with a repeating key, either the caller's or a process-wide one behind a
 * mutex. XOR undoes itself, so decoding is the same operation.
 */
#include "framework/core/encrypter.h"

#include <mutex>

#include "framework/core/exceptions.h"
#include "framework/core/vector.h"

namespace vomel::Encrypter {
namespace {

std::mutex mutex;
Bytes sharedKey;  ///< Empty until it is set.

Bytes SharedKey() {
  // Returns a copy under the lock, so that a key set during a long XOR affects later calls only.
  const std::scoped_lock lock(mutex);
  return sharedKey;
}

void CheckKey(std::span<const uint8_t> key) {
  if (key.empty()) throw ArgumentException("empty key");
}

}  // namespace

void SetEncryptionKey(std::span<const uint8_t> key) {
  CheckKey(key);
  const std::scoped_lock lock(mutex);
  sharedKey = Bytes(key.begin(), key.end());
}

void Encode(std::span<uint8_t> src) {
  if (const Bytes key = SharedKey(); !key.IsEmpty()) Encode(src, key);
}

void Encode(std::span<uint8_t> src, std::span<const uint8_t> key) {
  CheckKey(key);
  // Each call starts again at the key's first byte, so data coded in one call cannot be decoded in
  // pieces cut at arbitrary places.
  size_t next = 0;
  for (uint8_t& byte : src) {
    byte ^= key[next];
    if (++next == key.size()) next = 0;
  }
}

}  // namespace vomel::Encrypter
