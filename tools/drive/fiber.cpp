/*
 * Switches one thread between its own stack and a separately mapped one. Resume saves the caller's
 * side in outer_ and continues inner_; Suspend swaps the other way, so the two have to alternate.
 * What the body throws waits in error_ until control is back on the caller's stack.
 */
#include "drive/fiber.h"

#include <cxxabi.h>
#include <sys/mman.h>

#include <cstring>
#include <new>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif
#ifdef __SANITIZE_THREAD__
#include <sanitizer/tsan_interface.h>
#endif

namespace vomel {
namespace {

/// As much as a main thread gets. Pages that are never touched cost nothing.
constexpr size_t STACK_SIZE = size_t{8} << 20;
constexpr size_t GUARD_SIZE = size_t{64} << 10;

/// makecontext cannot portably pass a pointer.
thread_local Fiber* resumed = nullptr;

}  // namespace

Fiber::Fiber(std::function<void()> body)
    : body_(std::move(body)),
      memory_(mmap(nullptr, GUARD_SIZE + STACK_SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK,
                   -1, 0)) {
  if (memory_ == MAP_FAILED) throw std::bad_alloc();
  // Stacks grow downwards here, so the guard is at the low end: an overflow faults instead of
  // overwriting other memory.
  mprotect(memory_, GUARD_SIZE, PROT_NONE);
  char* stack = static_cast<char*>(memory_) + GUARD_SIZE;
  inner_.stack = stack;
  inner_.stackSize = STACK_SIZE;

  getcontext(&inner_.context);
  inner_.context.uc_stack.ss_sp = stack;
  inner_.context.uc_stack.ss_size = STACK_SIZE;
  makecontext(&inner_.context, &Fiber::Enter, 0);
#ifdef __SANITIZE_THREAD__
  outer_.sanitizerFiber = __tsan_get_current_fiber();
  inner_.sanitizerFiber = __tsan_create_fiber(0);
#endif
}

Fiber::~Fiber() {
#ifdef __SANITIZE_THREAD__
  __tsan_destroy_fiber(inner_.sanitizerFiber);
#endif
  munmap(memory_, GUARD_SIZE + STACK_SIZE);
}

void Fiber::Resume() {
  if (ended_) return;
  resumed = this;
  inside_ = true;
  Switch(outer_, inner_);
  inside_ = false;
  // The exchange empties error_, so a later Resume does not throw it again.
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void Fiber::Suspend() { Switch(inner_, outer_); }

void Fiber::Enter() {
  Fiber& self = *resumed;
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_finish_switch_fiber(nullptr, &self.outer_.stack, &self.outer_.stackSize);
#endif
  try {
    self.body_();
  } catch (...) {
    self.error_ = std::current_exception();
  }
  self.ended_ = true;
  // No uc_link is set, so returning from Enter would end the thread. With ended_ set, Resume does
  // not come back here.
  self.Suspend();
}

void Fiber::Switch(Side& from, Side& to) {
  // Error dialogs block inside catch handlers, so each side has exceptions of its own in flight.
  void* exceptions = abi::__cxa_get_globals();
  std::memcpy(&from.exceptions, exceptions, sizeof(ExceptionState));
  // Has to precede the swap, because the other side continues right after its own swapcontext.
  std::memcpy(exceptions, &to.exceptions, sizeof(ExceptionState));

#ifdef __SANITIZE_ADDRESS__
  void* fakeStack = nullptr;
  // Null tells AddressSanitizer that the stack being left is finished, so its fake frames can be
  // freed.
  __sanitizer_start_switch_fiber(ended_ ? nullptr : &fakeStack, to.stack, to.stackSize);
#endif
#ifdef __SANITIZE_THREAD__
  __tsan_switch_to_fiber(to.sanitizerFiber, 0);
#endif
  swapcontext(&from.context, &to.context);
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
#endif
}

}  // namespace vomel
