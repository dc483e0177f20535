#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace vomel {

/// Work that other threads hand to the UI thread, oldest first.
class UiTaskQueue {
 public:
  /// Returns at once. An exception of the method is reported and dropped.
  void Post(std::function<void()> method);

  /// Returns when the method has run, and throws what it threw. If the wait is cut short, the method never starts,
  /// so it may refer to the caller's stack.
  void PostAndWait(std::function<void()> method);

  bool IsEmpty() const;

  /// On the UI thread: runs tasks until none is left, those that arrive meanwhile included.
  void Drain();

 private:
  struct Task;

  std::shared_ptr<Task> Append(std::function<void()> method, bool awaited);
  std::shared_ptr<Task> TakeOldest();
  void WithdrawOrOutwait(const std::shared_ptr<Task>& task);

  mutable std::mutex lock_;
  std::deque<std::shared_ptr<Task>> tasks_;
};

}  // namespace vomel
