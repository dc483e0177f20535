/*
 * Checks thread identity, the counting of uncaught errors and the lifetime of a thread's target.
 * Workers run against the platform clock, so waiting for them means waiting until the clock knows
 * of none.
 */
#include "framework/core/jthread.h"

#include <gmock/gmock.h>

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "platform/engine/clock.h"

namespace vomel {
namespace {

void AwaitWorkers() {
  platform::Clock::WaitUntil([] { return platform::Clock::WorkerCount() == 0; });
}

TEST(JThreadTest, AThreadKnowsItself) {
  const JThread ui = JThread::CurrentThread();
  JThread worker;
  // The variable exists before the body that compares itself with it, and Start comes after the
  // assignment, so the worker does not see an empty handle.
  worker = JThread([&] {
    EXPECT_TRUE(JThread::CurrentThread() == worker);
    EXPECT_FALSE(JThread::IsCurrentThread(ui));
  });
  worker.Start();
  AwaitWorkers();
  EXPECT_TRUE(JThread::IsCurrentThread(ui));
  EXPECT_FALSE(JThread::IsCurrentThread(worker) || JThread::IsCurrentThread(JThread()));
  // A thread that has ended cannot be started again.
  EXPECT_THROW(worker.Start(), InvalidOperationException);
}

TEST(JThreadTest, WhatABodyThrowsIsCountedButAnInterruptOrExitIsNot) {
  const int before = CaughtErrorCount();
  JThread([] { throw IOException("expected by the test"); }).Start();
  // An hour's sleep could not end by itself here: the interrupt ends this one, and Shutdown the
  // one started after it.
  JThread interrupted([] { JThread::Sleep(3'600'000); });
  interrupted.Start();
  interrupted.Interrupt();
  AwaitWorkers();
  JThread([] { JThread::Sleep(3'600'000); }).Start();
  platform::Clock::Shutdown();
  EXPECT_EQ(CaughtErrorCount(), before + 1);
}

TEST(JThreadTest, ATargetThatHoldsItsOwnThreadLivesExactlyAsLongAsItRuns) {
  struct Task : JRunnable {
    void Run() override { JThread::Sleep(10); }
    JThread thread;
  };
  platform::Clock::UseVirtualTime();
  auto task = std::make_shared<Task>();
  const std::weak_ptr<Task> watcher = task;
  // Task and thread now hold each other. Once the outside reference is dropped, only this cycle
  // keeps the task alive, and it has to be broken when Run returns.
  task->thread = JThread(task);
  task->thread.Start();
  task.reset();
  // Nine of the ten virtual milliseconds: still running, so still alive. The next one completes
  // the sleep.
  JThread::Sleep(9);
  EXPECT_FALSE(watcher.expired());
  JThread::Sleep(1);
  EXPECT_TRUE(watcher.expired());
}

}  // namespace
}  // namespace vomel
