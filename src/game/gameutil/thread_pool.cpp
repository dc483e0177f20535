/*
 * Keeps one process-wide queue of work items behind a mutex, together with the counts of pending
 * items and workers. QueueThread adds an item and starts a worker unless the limit is reached; a
 * worker takes items from the front until the queue is empty and then ends. The first failure is
 * kept in the same shared state, and IsWork throws it to its caller once nothing is pending.
 */
#include "game/gameutil/thread_pool.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "framework/android/vomel_plugin.h"
#include "framework/core/config.h"
#include "framework/core/jthread.h"
#include "framework/core/log.h"
#include "platform/engine/clock.h"

namespace orvanta::ThreadPool {
namespace {

struct Pool {
  std::mutex lock;
  std::deque<std::function<void()>> queue;
  std::exception_ptr failure;
  int pending = 0;
  int workers = 0;
  int maxWorkers = 1;
} pool;

/// The next item. When there is none, the calling worker is counted out.
std::function<void()> TakeWork() {
  const std::scoped_lock locked(pool.lock);
  if (pool.queue.empty()) {
    // Counted out under the lock that found the queue empty, so an item queued just afterwards
    // sees the lower count and starts a new worker.
    --pool.workers;
    return nullptr;
  }
  auto work = std::move(pool.queue.front());
  pool.queue.pop_front();
  return work;
}

void Work() {
  while (const auto work = TakeWork()) {
    std::exception_ptr failure;
    try {
      work();
    } catch (const std::exception& e) {
      vomel::Log::Info(e);
      failure = std::current_exception();
    }
    {
      const std::scoped_lock locked(pool.lock);
      // The failure is stored in the same locked step that lowers the count, so IsWork can't see
      // the last item finished without its failure.
      if (!pool.failure) pool.failure = std::move(failure);
      --pool.pending;
    }
    platform::Clock::Notify();
  }
}

}  // namespace

void QueueThread(std::function<void()> work) {
  {
    const std::scoped_lock locked(pool.lock);
    pool.queue.push_back(std::move(work));
    ++pool.pending;
    // No new worker is needed here, since a running one comes back for this item before it ends.
    if (pool.workers >= pool.maxWorkers) return;
    ++pool.workers;
  }
  vomel::JThread(Work).Start();
}

int GetWorkCount() {
  const std::scoped_lock locked(pool.lock);
  return pool.pending;
}

void Reset() {
  const std::scoped_lock locked(pool.lock);
  pool.failure = nullptr;
  pool.maxWorkers = 1;
}

bool IsWork() {
  const std::scoped_lock locked(pool.lock);
  // The failure stays stored, so further calls throw it again until Reset.
  if (pool.pending == 0 && pool.failure) std::rethrow_exception(pool.failure);
  return pool.pending > 0;
}

void SetThreadMin() { SetThreadCount(1); }
void SetThreadMax() {
  static const int threadMax = [] {
    const int processors = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    vomel::Log::Println(vomel::String("processorCount = ") + processors);
    if (vomel::Config::DEBUG) vomel::VomelPlugin::ShowToast(vomel::String("processorCount = ") + processors);
    return processors;
  }();
  SetThreadCount(threadMax);
}

void SetThreadCount(int count) {
  const std::scoped_lock locked(pool.lock);
  // Lowering the limit stops no running worker; it only keeps QueueThread from starting more.
  pool.maxWorkers = std::max(count, 1);
}

}  // namespace orvanta::ThreadPool
