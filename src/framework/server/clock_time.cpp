/*
 * Tells the time from one of three sources: the machine's clock until SetTime is called, then the
 * platform plugin or, where that refuses, a counter of our own. A background thread advances the
 * counter, and the mutex guards both it and the pointer to it. That pointer also controls the
 * thread, which runs only while its own counter is the current one.
 */
#include "framework/server/clock_time.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "framework/android/vomel_plugin.h"
#include "framework/core/jsystem.h"
#include "framework/core/jthread.h"
#include "framework/core/log.h"
#include "framework/server/vomel_base.h"

namespace vomel::ClockTime {
namespace {

constexpr int64_t LONGEST_STEP_MILLIS = 1000;
constexpr int RETRY_SECONDS[] = {5, 15, 30, 60};

/// Keeps the time on a device that has no clock for it.
struct ClockTimeCounter {
  int64_t now = 0;
  int64_t lastUpdateTime = 0;
  int precision = 0;
};

std::mutex lock;
std::shared_ptr<ClockTimeCounter> counter;
std::atomic<bool> isSetTime = false;
std::atomic<bool> serverTimeUpdating = false;

// The thread's own share in the counter keeps the object alive after Destroy has dropped the
// global one. The thread notices at its next turn and ends.
void Count(const std::shared_ptr<ClockTimeCounter>& own) {
  for (std::unique_lock locked(lock); counter == own; locked.lock()) {
    const int64_t time = JSystem::CurrentTimeMillis();
    // Adds the machine time passed since the last turn, within limits: a clock put back adds 0,
    // one put an hour ahead adds 1000.
    own->now += std::clamp<int64_t>(time - std::exchange(own->lastUpdateTime, time), 0, LONGEST_STEP_MILLIS);
    const int pause = own->precision;
    locked.unlock();
    JThread::Sleep(pause);
  }
}

/// False when it is worth trying again.
bool AskServer() {
  try {
    const auto connection = VomelBase::GetInstance().ReadyConnection();
    VomelBase::GetInstance().ConnectTime();
    return true;
  } catch (const Exception& e) {
    Log::Info("time.php : " + e.Message());
    // A 404 is taken for a final answer, so the retries end there too.
    return e.Message().Contains("404");
  }
}

}  // namespace

int64_t GetTime() {
  if (!isSetTime) return JSystem::CurrentTimeMillis();
  if (const std::scoped_lock locked(lock); counter) return counter->now;
  return VomelPlugin::GetClockTime();
}

void SetTime(int64_t time, int precision) {
  if (!VomelPlugin::SetClockTime(time, precision)) {
    std::unique_lock locked(lock);
    const bool counting = counter != nullptr;
    if (!counting) counter = std::make_shared<ClockTimeCounter>();
    *counter = {time, JSystem::CurrentTimeMillis(), precision};
    JThread thread([own = counter] { Count(own); });
    locked.unlock();
    // If a counter was already running, its thread carries on from the new values; a second one
    // would count the time double.
    if (!counting) thread.Start();
  }
  // Set last, so that GetTime turns to the new source only when it holds a time.
  isSetTime = true;
}

void UpdateServerTime() {
  if (const std::scoped_lock locked(lock); !counter) return;
  // One asking thread at a time; further calls return until it has got its answer.
  if (serverTimeUpdating.exchange(true)) return;
  JThread([] {
    for (size_t tries = 0; !AskServer(); ++tries) {
      // Waits 5, 15 and 30 seconds after the first three failures, and 60 after each later one.
      JThread::Sleep(RETRY_SECONDS[std::min(tries, std::size(RETRY_SECONDS) - 1)] * 1000);
    }
    serverTimeUpdating = false;
  }).Start();
}

// Does not wait for the counting thread, which may still be in its pause.
void Destroy() {
  const std::scoped_lock locked(lock);
  counter.reset();
}

}  // namespace vomel::ClockTime
