#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace platform {

/// Unwinds a worker that sleeps or waits while the program exits. It is deliberately not a std::exception, so the
/// handlers that let the game survive errors do not stop it. A `catch (...)` must rethrow it.
struct ShutdownSignal {};

/// Ends the sleep or wait of a worker that `Clock::Interrupt` was called for.
class Interrupted : public std::runtime_error {
 public:
  Interrupted() : std::runtime_error("interrupted") {}
};

/// A background thread that the clock knows of.
struct Worker;

/// The one source of time, and the one place where threads block.
///
/// In real time these are ordinary sleeps, waits and threads. In virtual time the UI thread and the workers take turns
/// in a fixed order, each running until it sleeps, waits or ends, and time jumps ahead only when all of them are
/// blocked. A run is therefore repeatable, and the same loop code serves both modes. The price is one rule: block only
/// through this class. A std::mutex is fine for short sections; a lock held across a sleep or wait is a `Monitor`.
class Clock {
 public:
  static constexpr int64_t FOREVER = -1;
  /// 2020-01-01 12:00:00 UTC.
  static constexpr int64_t DEFAULT_VIRTUAL_START = 1'577'880'000'000;

  Clock() = delete;

  /// Switches to virtual time, with the caller as the UI thread. No worker may be alive.
  static void UseVirtualTime(int64_t startMillis = DEFAULT_VIRTUAL_START);
  /// Switches back to the system's clocks, which is where a program starts. No worker may be alive.
  static void UseRealTime();
  static bool IsVirtual();

  /// Milliseconds since 1970-01-01 UTC. In real time it jumps when the system clock is set.
  static int64_t NowMillis();
  /// Microseconds since an arbitrary start; never goes back. For pacing and measuring.
  static int64_t MonotonicMicros();

  /// On the UI thread in virtual time, this is what moves the clock: workers run as their sleeps fall due.
  /// A worker's virtual sleep lasts at least a millisecond, so that polling cannot hold time still.
  static void Sleep(int64_t millis);
  /// Lets other threads run. Takes a millisecond of virtual time.
  static void Yield();
  /// In virtual time, lets every worker run until it blocks or ends, without moving the clock. Otherwise nothing.
  static void Settle();

  /// Blocks until `ready()` is true (result true) or the time is up (result false). `ready` is called on the waiting
  /// thread with no lock held, first at once and then after each `Notify`; it guards what it reads itself.
  static bool WaitUntil(const std::function<bool()>& ready, int64_t timeoutMillis = FOREVER);
  /// Makes every `WaitUntil` look again. Call it, from any thread, after changing what one may be waiting for.
  static void Notify();

  /// Runs `body` on a new thread. Nothing but `ShutdownSignal` may escape from it.
  static std::shared_ptr<Worker> StartWorker(std::function<void()> body);
  /// Ends the worker's current or next sleep or wait with `Interrupted`.
  static void Interrupt(Worker& worker);
  /// The number of workers that have not ended yet.
  static int WorkerCount();

  /// Ends every worker's sleeps and waits with `ShutdownSignal` and returns when all workers are gone. Call it on the
  /// UI thread before destroying what they use. Afterwards the clock can be used again.
  static void Shutdown();
  /// True while `Shutdown` waits for the workers. Long work that blocks elsewhere (a transfer) should poll it.
  static bool IsShuttingDown();
};

/// A re-entrant lock that may be held across sleeps and waits. Use it with std::scoped_lock or std::unique_lock.
class Monitor {
 public:
  void lock();
  bool try_lock();
  void unlock();

 private:
  std::atomic<const void*> owner_ = nullptr;
  std::atomic<int> waiters_ = 0;
  int depth_ = 0;
};

}  // namespace platform
