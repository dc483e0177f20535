#pragma once

#include <ucontext.h>

#include <cstddef>
#include <exception>
#include <functional>

namespace vomel {

/// Runs a function on a stack of its own, on the calling thread, so that it can be left and continued at any depth.
/// That is what lets a test answer a dialog which blocks in the middle of a frame.
class Fiber {
 public:
  explicit Fiber(std::function<void()> body);
  /// The body should have ended: what is still on its stack is not destroyed.
  ~Fiber();
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;

  /// From outside: runs the body until it suspends or ends. Throws what the body threw.
  void Resume();
  /// From inside: returns from Resume.
  void Suspend();

  bool IsInside() const { return inside_; }
  bool HasEnded() const { return ended_; }

 private:
  /// The runtime's record of the exceptions in flight, which it keeps for each thread and we need for each stack.
  struct ExceptionState {
    void* caught = nullptr;
    unsigned int uncaught = 0;
  };

  /// What is needed to continue on one of the two stacks.
  struct Side {
    ucontext_t context{};
    ExceptionState exceptions;
    const void* stack = nullptr;
    size_t stackSize = 0;
    void* sanitizerFiber = nullptr;
  };

  static void Enter();
  void Switch(Side& from, Side& to);

  std::function<void()> body_;
  std::exception_ptr error_;
  void* memory_;
  Side outer_;
  Side inner_;
  bool inside_ = false;
  bool ended_ = false;
};

}  // namespace vomel
