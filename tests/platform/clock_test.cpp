/*
 * Checks that threads sharing the clock can sleep, wait, notify, lock and be stopped without
 * losing a wake-up or hanging. Most cases run twice, in real and in virtual time, and the fixture
 * shuts the clock down after each. The virtual-only tests pin exact times and wake order, and shut
 * it down themselves because their workers loop for ever.
 */
#include "platform/engine/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace platform {
namespace {

// In milliseconds; long enough that a sleep which is not cut short stalls a real-time run.
constexpr int64_t HOUR = 3'600'000;

// Has no time limit, so it suits only workers that end by themselves.
void AwaitWorkers() {
  Clock::WaitUntil([] { return Clock::WorkerCount() == 0; });
}

/// What must hold in real and in virtual time alike.
class ClockThreadTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      Clock::UseVirtualTime();
    } else {
      Clock::UseRealTime();
    }
  }
  void TearDown() override { Clock::Shutdown(); }
};

INSTANTIATE_TEST_SUITE_P(Time, ClockThreadTest, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Virtual" : "Real"; });

// Each side waits for the other's count, so asked is at most one ahead of answered. A notification
// lost between a check and the wait that follows would leave both waiting for ever.
TEST_P(ClockThreadTest, NoHandOverIsLost) {
  constexpr int ROUNDS = 2000;
  std::atomic<int> asked = 0;
  std::atomic<int> answered = 0;
  Clock::StartWorker([&] {
    while (answered < ROUNDS) {
      ++asked;
      Clock::Notify();
      Clock::WaitUntil([&] { return answered == asked; });
    }
  });
  while (answered < ROUNDS) {
    ASSERT_TRUE(Clock::WaitUntil([&] { return asked > answered; }));
    ++answered;
    Clock::Notify();
  }
  AwaitWorkers();
}

TEST_P(ClockThreadTest, AWaitTimesOut) {
  const int64_t start = Clock::MonotonicMicros();
  EXPECT_FALSE(Clock::WaitUntil([] { return false; }, 5));
  // The limit is in milliseconds and this clock in microseconds; real time may overrun, so only
  // the lower bound is checked.
  EXPECT_GE(Clock::MonotonicMicros() - start, 5000);
}

TEST_P(ClockThreadTest, AMonitorExcludesOthersAcrossSleeps) {
  Monitor monitor;
  int total = 0;
  const auto addSlowly = [&] {
    const std::scoped_lock outer(monitor);
    // Read before the sleep and written after it: were the monitor let go meanwhile, by the sleep
    // or by the inner unlock, several threads could read the same total and the sum would fall
    // short of 5.
    const int seen = total;
    { const std::scoped_lock again(monitor); }
    Clock::Sleep(2);
    total = seen + 1;
  };
  for (int i = 0; i < 4; ++i) Clock::StartWorker(addSlowly);
  addSlowly();
  AwaitWorkers();
  EXPECT_EQ(total, 5);
}

TEST_P(ClockThreadTest, ShutdownEndsEveryKindOfWait) {
  struct SleepsWhileUnwinding {
    // Runs while the worker is already being unwound. A destructor is noexcept by default, so this
    // sleep has to end without throwing, or the process would terminate.
    ~SleepsWhileUnwinding() { Clock::Sleep(HOUR); }
  };
  Monitor monitor;
  // Held until the test ends, so the worker that wants this monitor can get out only through the
  // shutdown.
  const std::scoped_lock held(monitor);
  std::atomic<int> wentOn = 0;
  const std::function<void()> waits[] = {
      [] { Clock::Sleep(HOUR); },
      [] { Clock::WaitUntil([] { return false; }); },
      [&] { const std::scoped_lock lock(monitor); },
      [] {
        while (true) Clock::Yield();
      },
      [] {
        const SleepsWhileUnwinding guard;
        Clock::Sleep(HOUR);
      },
  };
  for (const auto& wait : waits) {
    Clock::StartWorker([&] {
      try {
        wait();
      } catch (const std::exception&) {
        ADD_FAILURE() << "an ordinary handler stopped the shutdown";
      }
      // Reached if a wait returns, or if a std::exception is caught above, so it must stay at 0.
      ++wentOn;
    });
  }
  // Gives the workers time to get into their waits before the shutdown.
  Clock::Sleep(2);
  Clock::Shutdown();
  EXPECT_EQ(Clock::WorkerCount(), 0);
  EXPECT_EQ(wentOn, 0);
}

TEST_P(ClockThreadTest, AnInterruptEndsOneSleep) {
  const auto worker = Clock::StartWorker([] {
    EXPECT_THROW(Clock::Sleep(HOUR), Interrupted);
    EXPECT_NO_THROW(Clock::Sleep(1));
  });
  // May come before the worker has begun to sleep, so it has to be kept until then; it is used up
  // by that one sleep.
  Clock::Interrupt(*worker);
  AwaitWorkers();
}

TEST_P(ClockThreadTest, AThreadThatIsNoWorkerCanNotify) {
  std::atomic<bool> done = false;
  const std::jthread outsider([&] {
    done = true;
    Clock::Notify();
  });
  EXPECT_TRUE(Clock::WaitUntil([&] { return done.load(); }));
}

TEST(VirtualClockThreadTest, WorkersWakeExactlyWhenDueAndInAFixedOrder) {
  Clock::UseVirtualTime(0);
  std::string events;
  const auto tick = [&](char name, int period) {
    Clock::StartWorker([&events, name, period] {
      while (true) {
        events += name + std::to_string(Clock::NowMillis()) + " ";
        Clock::Sleep(period);
      }
    });
  };
  tick('a', 30);
  tick('b', 20);
  // Lets the workers run up to their sleeps without moving time.
  Clock::Settle();
  EXPECT_EQ(events, "a0 b0 ");
  EXPECT_EQ(Clock::NowMillis(), 0);

  Clock::Sleep(60);
  // At 60 both are due, and a goes before b as at 0; both have run by the time this thread's own
  // sleep to 60 returns.
  EXPECT_EQ(events, "a0 b0 b20 a30 b40 a60 b60 ");
  Clock::Shutdown();
  EXPECT_EQ(Clock::NowMillis(), 60);
}

TEST(VirtualClockThreadTest, APollingWorkerCannotHoldTimeStill) {
  Clock::UseVirtualTime(0);
  // A sleep of 0 is due at once; if such a worker always went first, time would stay at 0 and the
  // sleep of 50 would never end.
  Clock::StartWorker([] {
    while (true) Clock::Sleep(0);
  });
  Clock::Sleep(50);
  EXPECT_EQ(Clock::NowMillis(), 50);
  Clock::Shutdown();
}

}  // namespace
}  // namespace platform
