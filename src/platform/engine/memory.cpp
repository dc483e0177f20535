#include "platform/engine/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <fstream>

namespace platform::memory {
namespace {

constexpr int CALLS_BETWEEN_LOOKS = 32;
constexpr size_t TRIM_AFTER_BYTES = size_t{1} << 20;
constexpr int MAPPED_FROM_BYTES = 128 << 10;

/// The process's resident memory; 0 when it cannot be read.
size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  size_t resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

void MapLargeBlocks() { mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES); }

void TrimFreed() {
  static int calls = 0;
  static size_t resident_after_trim = 0;
  if (++calls % CALLS_BETWEEN_LOOKS != 0) return;
  // The free total cannot tell: blocks that are freed, taken again and freed again leave it as it was, but are
  // resident again. What the process has grown by since the last trim can.
  const size_t resident = ResidentBytes();
  resident_after_trim = std::min(resident_after_trim, resident);
  if (resident < resident_after_trim + TRIM_AFTER_BYTES) return;
  malloc_trim(0);
  resident_after_trim = ResidentBytes();
}

}  // namespace platform::memory
