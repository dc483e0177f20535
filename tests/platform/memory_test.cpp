#include "platform/engine/memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform::memory {
namespace {

constexpr size_t MIB = size_t{1} << 20;
// Blocks below the allocator's threshold for mapping a block of its own, so that they come from its heap.
constexpr size_t BLOCK = 64 << 10;
constexpr size_t BLOCKS = 16 * MIB / BLOCK;

size_t Resident() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  size_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

/// Takes 16 MiB in small blocks, writes them, and frees them all but one more after them, which keeps the allocator
/// from handing them back by itself, as it does with what is freed at the top of its heap.
void* UseAndFree() {
  std::vector<void*> blocks;
  for (size_t i = 0; i < BLOCKS; ++i) {
    blocks.push_back(std::malloc(BLOCK));
    std::memset(blocks.back(), 1, BLOCK);
  }
  void* after = std::malloc(BLOCK);
  for (void* block : blocks) std::free(block);
  return after;
}

void LookOften() {
  for (int i = 0; i < 100; ++i) TrimFreed();
}

TEST(TrimFreedTest, GivesBackWhatWasFreedAgainAfterItWasTakenAgain) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's allocator does not hand memory back when asked";
#endif
  void* first = UseAndFree();
  LookOften();
  // The same free blocks are taken and freed again: as much lies free as before, but all of it is resident again.
  void* second = UseAndFree();
  const size_t before = Resident();
  LookOften();
  EXPECT_LT(Resident() + 8 * MIB, before);
  std::free(first);
  std::free(second);
}

}  // namespace
}  // namespace platform::memory
