#pragma once

#include <cstdint>

namespace support {

/// Counts what the calling thread has allocated since the counter was made. Under a sanitizer that includes the C
/// libraries' `malloc`; otherwise only `operator new`.
class AllocationCounter {
 public:
  AllocationCounter();

  int64_t Count() const;
  /// The sum of all requests, whether or not they were freed again.
  int64_t Bytes() const;

 private:
  int64_t startCount_;
  int64_t startBytes_;
};

/// The bytes that the allocator has handed out to the whole process and not had back.
int64_t HeapInUse();

}  // namespace support
