#include "platform/engine/memory.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

// A sanitizer keeps an allocator of its own, which neither hands memory back when asked nor maps blocks apart.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace platform::memory {
namespace {

constexpr size_t MIB = size_t{1} << 20;
// Blocks below the allocator's threshold for mapping a block of its own, so that they come from its heap.
constexpr size_t BLOCK = 64 << 10;
constexpr size_t BLOCKS = 16 * MIB / BLOCK;

/// A block that the compiler cannot leave out.
void* Allocate(size_t size) {
  void* block = std::malloc(size);
  asm volatile("" : : "r"(block) : "memory");
  return block;
}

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

TEST(MapLargeBlocksTest, MapsBlocksBelowTheLargestFreedSoFar) {
  MapLargeBlocks();
  std::free(Allocate(30 * MIB));
  const size_t mapped = mallinfo2().hblks;
  // Larger than any free block here, so that it cannot come from one.
  void* picture = Allocate(20 * MIB);
  EXPECT_EQ(mallinfo2().hblks, mapped + 1);
  std::free(picture);
  EXPECT_EQ(mallinfo2().hblks, mapped);
}

}  // namespace
}  // namespace platform::memory

#endif
