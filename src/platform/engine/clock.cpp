/*
 * Puts sleeps, waits and wake-ups of threads through one Scheduler, in real or in virtual time.
 * Sleep and WaitUntil turn their time limits into deadlines and end in Block. In virtual time a
 * blocking thread stores its Wakeup and PassTurn chooses the next one, moving the time on when
 * nobody is due; `running_` names the thread that may proceed. In real time threads wait on
 * `changed_` for a deadline, a notification or an interrupt. Monitor takes its contended path
 * through WaitUntil, so the scheduler knows of that wait too.
 */
#include "platform/engine/clock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int64_t NEVER = std::numeric_limits<int64_t>::max();
constexpr int64_t MICROS_PER_MILLI = 1000;

/// What a blocked thread waits for.
struct Wakeup {
  int64_t deadline = 0;  ///< In monotonic microseconds.
  bool onNotify = false;
  uint64_t seenNotifies = 0;
};

}  // namespace

/// Guarded by the scheduler's mutex. In virtual time the UI thread has one too, without a `thread`.
struct Worker {
  std::thread thread;
  std::condition_variable turn;
  // The default deadline of 0 has always passed, so a new worker is due for its first turn without
  // having blocked.
  Wakeup wakeup;
  bool interrupted = false;
  bool ended = false;
};

namespace {

// Points to `ui_` on the UI thread in virtual time. It is null on that thread in real time, and on
// threads that the scheduler did not start.
thread_local Worker* currentWorker = nullptr;

class Scheduler {
 public:
  static Scheduler& GetInstance() {
    static Scheduler instance;
    return instance;
  }

  ~Scheduler() { Shutdown(); }

  void UseVirtualTime(int64_t startMillis) {
    const std::scoped_lock lock(mutex_);
    if (CountAlive() > 0) throw std::logic_error("the clock cannot be replaced while workers run");
    virtualStartMillis_ = startMillis;
    virtualMicros_ = 0;
    virtual_ = true;
    currentWorker = running_ = &ui_;
  }

  void UseRealTime() {
    const std::scoped_lock lock(mutex_);
    if (CountAlive() > 0) throw std::logic_error("the clock cannot be replaced while workers run");
    virtual_ = false;
    running_ = nullptr;
    currentWorker = nullptr;
  }

  bool IsVirtual() const { return virtual_; }
  bool IsShuttingDown() const { return shuttingDown_; }
  bool OnWorker() const { return currentWorker != nullptr && currentWorker != &ui_; }
  uint64_t Notifies() const { return notifies_; }

  int64_t NowMillis() const {
    if (virtual_) return virtualStartMillis_ + virtualMicros_ / MICROS_PER_MILLI;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  }

  int64_t Micros() const {
    if (virtual_) return virtualMicros_;
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
  }

  int64_t DeadlineAfter(int64_t millis) const {
    constexpr int64_t CENTURY_MILLIS = 100LL * 365 * 24 * 60 * 60 * 1000;
    // The clamp makes a negative time mean now and keeps the sum from overflowing: a century is
    // about 3.2e15 microseconds, while int64_t holds about 9.2e18.
    return Micros() + std::clamp<int64_t>(millis, 0, CENTURY_MILLIS) * MICROS_PER_MILLI;
  }

  /// False when the caller is a worker that is already unwinding at exit, and so must neither wait nor throw.
  bool Block(const Wakeup& wakeup) {
    std::unique_lock lock(mutex_);
    Worker* self = currentWorker;
    if (virtual_ && self != nullptr) {
      // Stored before PassTurn, which reads it and may give the turn straight back to this thread.
      // The wait then finds its condition true and returns at once.
      self->wakeup = wakeup;
      PassTurn();
      self->turn.wait(lock, [&] { return running_ == self; });
    } else {
      const auto due = [&] { return IsDue(wakeup, self); };
      // Virtual deadlines mean nothing to the system's clock, so a thread without turns waits for
      // PassTurn or a notification to signal. NEVER also takes the untimed wait, since adding it
      // to `start_` could overflow.
      if (virtual_ || wakeup.deadline == NEVER) {
        changed_.wait(lock, due);
      } else {
        changed_.wait_until(lock, start_ + std::chrono::microseconds(wakeup.deadline), due);
      }
    }
    if (!OnWorker()) return true;
    // An exception that escapes a destructor during unwinding terminates the program. A pending
    // interrupt is therefore dropped here, and a shutdown is reported by the result.
    if (std::uncaught_exceptions() > 0) {
      self->interrupted = false;
      return !shuttingDown_;
    }
    if (shuttingDown_) throw ShutdownSignal{};
    // Clearing the flag makes one Interrupt end one block, not the following ones as well.
    if (std::exchange(self->interrupted, false)) throw Interrupted();
    return true;
  }

  void Notify() {
    const std::scoped_lock lock(mutex_);
    ++notifies_;
    WakeAll();
  }

  std::shared_ptr<Worker> Start(std::function<void()> body) {
    // Takes the mutex itself, so it has to come before the lock below.
    JoinEnded();
    auto worker = std::make_shared<Worker>();
    // Held until the worker is listed. The new thread stops at this mutex in Run, so it can
    // neither start its body nor end before `workers_` contains it.
    const std::scoped_lock lock(mutex_);
    worker->thread = std::thread([this, self = worker.get(), body = std::move(body)]() mutable { Run(*self, body); });
    workers_.push_back(worker);
    WakeAll();
    return worker;
  }

  void Interrupt(Worker& worker) {
    const std::scoped_lock lock(mutex_);
    worker.interrupted = true;
    WakeAll();
  }

  int WorkerCount() {
    const std::scoped_lock lock(mutex_);
    return CountAlive();
  }

  void Shutdown() {
    if (OnWorker()) return;
    shuttingDown_ = true;
    Notify();
    // `seen` is read before the workers are counted. If the last one ends in between, `notifies_`
    // has moved on and Block returns at once instead of sleeping forever.
    for (uint64_t seen = notifies_; WorkerCount() > 0; seen = notifies_) Block({NEVER, true, seen});
    JoinEnded();
    shuttingDown_ = false;
  }

 private:
  void Run(Worker& self, std::function<void()>& body) {
    currentWorker = &self;
    {
      std::unique_lock lock(mutex_);
      // In real time the condition holds from the start, and the body begins without a turn.
      self.turn.wait(lock, [&] { return !virtual_ || running_ == &self; });
    }
    try {
      body();
    } catch (const ShutdownSignal&) {  // NOLINT(bugprone-empty-catch): the worker has unwound, which was the aim.
    }
    body = nullptr;  // What it captured is released while this thread still has the turn.

    const std::scoped_lock lock(mutex_);
    // Set before the turn is passed, because FirstDue skips ended workers and would otherwise
    // choose this one. The raised count lets the loop in Shutdown look again.
    self.ended = true;
    ++notifies_;
    if (virtual_) PassTurn();
    changed_.notify_all();
  }

  bool IsDue(const Wakeup& wakeup, const Worker* worker) const {
    // An interrupt or a shutdown makes a worker due whatever it waits for. The UI thread is
    // exempt, or its own Block in Shutdown would never rest.
    if (worker != nullptr && worker != &ui_ && (worker->interrupted || shuttingDown_)) return true;
    return Micros() >= wakeup.deadline || (wakeup.onNotify && wakeup.seenNotifies != notifies_);
  }

  /// Workers go before the UI thread, so that a frame always finds them settled.
  Worker* FirstDue() {
    for (const auto& worker : workers_) {
      if (!worker->ended && IsDue(worker->wakeup, worker.get())) return worker.get();
    }
    // With nobody due this is null, which tells PassTurn to move the time.
    return IsDue(ui_.wakeup, &ui_) ? &ui_ : nullptr;
  }

  /// Gives the turn to the next thread, moving time to the nearest deadline when all are blocked.
  void PassTurn() {
    running_ = FirstDue();
    if (running_ == nullptr) {
      int64_t nearest = ui_.wakeup.deadline;
      for (const auto& worker : workers_) {
        if (!worker->ended) nearest = std::min(nearest, worker->wakeup.deadline);
      }
      if (nearest == NEVER) return;  // Only a thread that the clock does not know can help now.
      // With the UI thread asleep until 5000, one worker until 2000 and another waiting without
      // limit, time jumps to 2000 and the first worker gets the turn.
      virtualMicros_ = nearest;
      changed_.notify_all();
      running_ = FirstDue();
    }
    running_->turn.notify_one();
  }

  void WakeAll() {
    // While some thread has the turn, nothing is handed over: that thread passes it on when it
    // next blocks or ends.
    if (virtual_ && running_ == nullptr) PassTurn();
    changed_.notify_all();
  }

  int CountAlive() const {
    return static_cast<int>(std::ranges::count_if(workers_, [](const auto& worker) { return !worker->ended; }));
  }

  void JoinEnded() {
    std::vector<std::thread> threads;
    {
      const std::scoped_lock lock(mutex_);
      for (const auto& worker : workers_) {
        // The thread is moved out before its worker is dropped, since destroying a std::thread
        // that is still joinable terminates the program. Joining happens after the lock is
        // released, so it holds up nobody else.
        if (worker->ended) threads.push_back(std::move(worker->thread));
      }
      std::erase_if(workers_, [](const auto& worker) { return worker->ended; });
    }
    for (std::thread& thread : threads) thread.join();
  }

  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::atomic<bool> virtual_ = false;
  std::atomic<bool> shuttingDown_ = false;
  std::atomic<int64_t> virtualStartMillis_ = 0;
  std::atomic<int64_t> virtualMicros_ = 0;
  std::atomic<uint64_t> notifies_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;  ///< Wakes the threads that do not take turns.
  std::vector<std::shared_ptr<Worker>> workers_;
  Worker ui_;
  Worker* running_ = nullptr;  ///< Whose turn it is, in virtual time.
};

// Each living thread has its own `currentWorker`, so the variable's address identifies the thread,
// whatever value it holds.
const void* ThreadToken() { return &currentWorker; }

}  // namespace

void Clock::UseVirtualTime(int64_t startMillis) { Scheduler::GetInstance().UseVirtualTime(startMillis); }
void Clock::UseRealTime() { Scheduler::GetInstance().UseRealTime(); }
bool Clock::IsVirtual() { return Scheduler::GetInstance().IsVirtual(); }
int64_t Clock::NowMillis() { return Scheduler::GetInstance().NowMillis(); }
int64_t Clock::MonotonicMicros() { return Scheduler::GetInstance().Micros(); }

void Clock::Sleep(int64_t millis) {
  Scheduler& scheduler = Scheduler::GetInstance();
  if (scheduler.IsVirtual() && scheduler.OnWorker()) millis = std::max<int64_t>(millis, 1);
  scheduler.Block({.deadline = scheduler.DeadlineAfter(millis)});
}

void Clock::Yield() {
  Sleep(IsVirtual() ? 1 : 0);
  std::this_thread::yield();
}

void Clock::Settle() {
  if (IsVirtual()) Sleep(0);
}

bool Clock::WaitUntil(const std::function<bool()>& ready, int64_t timeoutMillis) {
  Scheduler& scheduler = Scheduler::GetInstance();
  const int64_t deadline = timeoutMillis == FOREVER ? NEVER : scheduler.DeadlineAfter(timeoutMillis);
  while (true) {
    // Read before asking, so that a change made in between ends the block at once.
    const uint64_t seen = scheduler.Notifies();
    if (ready()) return true;
    // A block that ends at the deadline leads to one more call of `ready`, so a condition that
    // came true just in time still counts. A timeout of 0 asks once and does not block.
    if (scheduler.Micros() >= deadline || !scheduler.Block({deadline, true, seen})) return false;
  }
}

void Clock::Notify() { Scheduler::GetInstance().Notify(); }

std::shared_ptr<Worker> Clock::StartWorker(std::function<void()> body) {
  return Scheduler::GetInstance().Start(std::move(body));
}

void Clock::Interrupt(Worker& worker) { Scheduler::GetInstance().Interrupt(worker); }
int Clock::WorkerCount() { return Scheduler::GetInstance().WorkerCount(); }
void Clock::Shutdown() { Scheduler::GetInstance().Shutdown(); }
bool Clock::IsShuttingDown() { return Scheduler::GetInstance().IsShuttingDown(); }

bool Monitor::try_lock() {
  const void* expected = nullptr;
  // A failed exchange stores the present owner in `expected`. If that is this thread, the lock is
  // being re-entered and only the depth grows. `depth_` needs no atomic, as only the owner touches
  // it.
  if (!owner_.compare_exchange_strong(expected, ThreadToken()) && expected != ThreadToken()) return false;
  ++depth_;
  return true;
}

void Monitor::lock() {
  if (try_lock()) return;
  struct Waiting {
    explicit Waiting(std::atomic<int>& waiters) : count(waiters) { ++count; }
    // A destructor does the counting down, so that the count is right even when the wait ends with
    // Interrupted or ShutdownSignal.
    ~Waiting() { --count; }
    std::atomic<int>& count;
  } const waiting(waiters_);
  while (!Clock::WaitUntil([this] { return try_lock(); })) std::this_thread::yield();
}

void Monitor::unlock() {
  if (--depth_ > 0) return;
  // Released before `waiters_` is read. A thread that registers too late to be counted tries the
  // lock after this store, and so needs no notification.
  owner_ = nullptr;
  if (waiters_ > 0) Clock::Notify();
}

}  // namespace platform
