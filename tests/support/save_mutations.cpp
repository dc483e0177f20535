/*
 * Damages saved data at random places, repeatably for a given state of the generator. `Mutated`
 * picks where the damage goes, the whole file or one block of it, and `Mutate` makes the change.
 */
#include "support/save_mutations.h"

#include <algorithm>
#include <vector>

#include "framework/core/property.h"

namespace support {

using vomel::Bytes;
using vomel::Property;

namespace {

// The bound must be at least 1, because 0 would wrap around in the subtraction.
size_t Below(Random& random, size_t bound) { return std::uniform_int_distribution<size_t>(0, bound - 1)(random); }

}  // namespace

void Mutate(Bytes& stored, Random& random) {
  if (stored.IsEmpty()) return;
  std::vector<uint8_t> bytes(stored.begin(), stored.end());
  const size_t at = Below(random, bytes.size());
  switch (Below(random, 5)) {
    case 0:
      bytes[at] ^= static_cast<uint8_t>(1u << Below(random, 8));
      break;
    case 1: {
      // The numbers that lengths, counts and indices least expect.
      static constexpr uint32_t EXTREMES[] = {0x7fffffff, 0x80000000, 0xffffffff, 0, 0x0000ffff, 0x00010000};
      const uint32_t value = EXTREMES[Below(random, std::size(EXTREMES))];
      // Written big-endian, and cut short when fewer than four bytes remain.
      for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i) {
        bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
      }
      break;
    }
    case 2:
      bytes.resize(std::max<size_t>(at, 1));
      break;
    case 3: {
      // A run of bytes, stored twice.
      const size_t end = std::min(bytes.size(), at + 1 + Below(random, 16));
      std::vector<uint8_t> longer(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(end));
      // With 8 bytes, `at` 3 and `end` 5, the result is bytes 0 to 4 followed by 3 to 7: ten
      // bytes, with 3 and 4 doubled.
      longer.insert(longer.end(), bytes.begin() + static_cast<ptrdiff_t>(at), bytes.end());
      bytes.swap(longer);
      break;
    }
    default:
      bytes[at] = static_cast<uint8_t>(Below(random, 256));
      break;
  }
  stored = Bytes(bytes.begin(), bytes.end());
}

Bytes Mutated(const Bytes& saved, Random& random) {
  // One time in four the raw file is changed, framing included.
  if (Below(random, 4) == 0) {
    Bytes bytes = saved;
    Mutate(bytes, random);
    return bytes;
  }
  Property save;
  save.Load(saved);
  std::optional<Bytes>* block = nullptr;
  // Empty blocks are drawn again, so the save has to hold at least one block with content for this
  // loop to end.
  while (block == nullptr) {
    std::optional<Bytes>& candidate = save.bins[static_cast<int>(Below(random, static_cast<size_t>(save.bins.Size())))];
    if (candidate && !candidate->IsEmpty()) block = &candidate;
  }
  for (size_t changes = 1 + Below(random, 3); changes > 0; --changes) Mutate(**block, random);
  return save.ToByteArray();
}

}  // namespace support
