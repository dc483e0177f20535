/*
 * Passes closures from other threads to the thread that calls Drain, through a deque guarded by a
 * mutex. Append queues a task and wakes the clock's waiters; Drain takes tasks one at a time and
 * runs them. For an awaited task the poster sleeps on the clock until `finished` is set, then
 * rethrows the stored error.
 */
#include "framework/host/ui_task_queue.h"

#include <atomic>
#include <utility>

#include "framework/core/caught_errors.h"
#include "platform/engine/clock.h"

namespace vomel {

using platform::Clock;

struct UiTaskQueue::Task {
  std::function<void()> method;
  bool awaited = false;
  std::exception_ptr error;
  std::atomic<bool> finished = false;  ///< Publishes `error` and whatever the method wrote.
};

void UiTaskQueue::Post(std::function<void()> method) { Append(std::move(method), false); }

void UiTaskQueue::PostAndWait(std::function<void()> method) {
  const std::shared_ptr<Task> task = Append(std::move(method), true);
  try {
    if (!Clock::WaitUntil([&task] { return task->finished.load(); })) WithdrawOrOutwait(task);
  } catch (...) {
    WithdrawOrOutwait(task);
    throw;
  }
  // Takes the exception out of the task, so the drained task no longer shares it with the thread
  // that handles it.
  if (task->error) std::rethrow_exception(std::exchange(task->error, nullptr));
}

bool UiTaskQueue::IsEmpty() const {
  const std::scoped_lock lock(lock_);
  return tasks_.empty();
}

void UiTaskQueue::Drain() {
  // The lock is held only while a task is taken, so a running method may itself post more work.
  while (const std::shared_ptr<Task> task = TakeOldest()) {
    try {
      task->method();
    } catch (const std::exception& e) {
      if (task->awaited) {
        task->error = std::current_exception();
      } else {
        ReportCaught(e, "ExecuteUIMethods");
      }
    }
    // Set after `error` is stored, since the waiting thread reads `error` as soon as it sees this
    // flag.
    task->finished = true;
    if (task->awaited) Clock::Notify();
  }
}

std::shared_ptr<UiTaskQueue::Task> UiTaskQueue::Append(std::function<void()> method, bool awaited) {
  auto task = std::make_shared<Task>();
  task->method = std::move(method);
  task->awaited = awaited;
  {
    const std::scoped_lock lock(lock_);
    tasks_.push_back(task);
  }
  Clock::Notify();
  return task;
}

std::shared_ptr<UiTaskQueue::Task> UiTaskQueue::TakeOldest() {
  const std::scoped_lock lock(lock_);
  if (tasks_.empty()) return nullptr;
  std::shared_ptr<Task> task = std::move(tasks_.front());
  tasks_.pop_front();
  return task;
}

void UiTaskQueue::WithdrawOrOutwait(const std::shared_ptr<Task>& task) {
  {
    const std::scoped_lock lock(lock_);
    // TakeOldest removes tasks under the same lock, so a task still found here has not started and
    // cannot start any more.
    if (std::erase(tasks_, task) > 0) return;
  }
  // The method has started and is using our stack. An exit cannot begin before the UI thread is out of it.
  while (!task->finished) {
    try {
      Clock::WaitUntil([&task] { return task->finished.load(); });
    } catch (const platform::Interrupted&) {  // NOLINT(bugprone-empty-catch): the caller is leaving already.
    }
  }
}

}  // namespace vomel
