#include "platform/engine/memory.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>

namespace platform::memory {
namespace {

constexpr int CALLS_BETWEEN_LOOKS = 32;
constexpr size_t TRIM_AFTER_BYTES = size_t{2} << 20;

/// The free bytes in all arenas; a trim leaves them free, but no longer resident.
size_t FreeBytes() { return mallinfo2().fordblks; }

}  // namespace

void TrimFreed() {
  static int calls = 0;
  static size_t free_after_trim = 0;
  if (++calls % CALLS_BETWEEN_LOOKS != 0) return;
  const size_t free_bytes = FreeBytes();
  // What is allocated again is taken from the free blocks first, resident again.
  free_after_trim = std::min(free_after_trim, free_bytes);
  if (free_bytes < free_after_trim + TRIM_AFTER_BYTES) return;
  malloc_trim(0);
  free_after_trim = FreeBytes();
}

}  // namespace platform::memory
