#include "support/allocation_counter.h"

#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;
thread_local int64_t allocatedBytes = 0;

void Record(size_t size) {
  ++allocations;
  allocatedBytes += static_cast<int64_t>(size);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// A sanitizer keeps its own operator new, and reports each allocation through a hook.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
extern "C" size_t __sanitizer_get_current_allocated_bytes();

static void StartCounting() {
  [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, size_t size) { Record(size); }, [](const volatile void*) {});
}

#else

static void StartCounting() {}

// The array and non-throwing forms call these.
[[gnu::noinline]] void* operator new(size_t size) {
  Record(size);
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }

#endif

namespace support {

AllocationCounter::AllocationCounter() : startCount_(allocations), startBytes_(allocatedBytes) { StartCounting(); }

int64_t AllocationCounter::Count() const { return allocations - startCount_; }

int64_t AllocationCounter::Bytes() const { return allocatedBytes - startBytes_; }

int64_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // A sanitizer's allocator keeps no figures for mallinfo2, but counts what is in use itself.
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

}  // namespace support
