/*
 * Runs bodies on platform workers behind handles that share one State. Start moves the body out of
 * the State into the worker, which first records that State in its thread-local slot;
 * CurrentThread and IsCurrentThread find it there. The State's mutex puts Start and Interrupt in
 * order.
 */
#include "framework/core/jthread.h"

#include <mutex>
#include <utility>

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "platform/engine/clock.h"

namespace vomel {

struct JThread::State {
  std::mutex mutex;
  std::function<void()> body;  ///< Handed to the worker by Start.
  std::shared_ptr<platform::Worker> worker;
};

JThread::JThread(std::function<void()> start) : state_(std::make_shared<State>()) { state_->body = std::move(start); }

JThread::JThread(std::shared_ptr<JRunnable> target) : JThread([target = std::move(target)] { target->Run(); }) {}

JThread::JThread(JRunnable& target) : JThread([&target] { target.Run(); }) {}

void JThread::Start() {
  if (!state_) return;
  // The body may clear the field that holds this handle before Start has returned.
  const std::shared_ptr<State> state = state_;
  const std::scoped_lock lock(state->mutex);
  if (!state->body) throw InvalidOperationException("the thread has already started");
  // The exchange leaves the body empty, which is how a second Start is recognized. The lock is
  // held until the worker is stored, so an Interrupt that comes in meanwhile waits and then finds
  // it.
  state->worker = platform::Clock::StartWorker([state, body = std::exchange(state->body, nullptr)] {
    CurrentState() = state;
    try {
      body();
    } catch (const platform::Interrupted&) {
      return;  // Ending is what was asked of it.
    } catch (const std::exception& error) {
      ReportCaught(error, "JThread");
    }
  });
}

void JThread::Interrupt() {
  if (!state_) return;
  // Declared before the lock, so the mutex is released before this reference can free the State.
  const std::shared_ptr<State> state = state_;
  const std::scoped_lock lock(state->mutex);
  // Before Start there is no worker, and the call leaves no trace for later.
  if (state->worker) platform::Clock::Interrupt(*state->worker);
}

void JThread::Sleep(int64_t millis) { platform::Clock::Sleep(static_cast<int>(millis)); }

void JThread::Yield() { platform::Clock::Yield(); }

JThread JThread::CurrentThread() {
  // A thread that was not started here gets an empty State on first asking. It keeps that one, so
  // its later handles compare equal; calling Start on them throws, as there is no body.
  if (!CurrentState()) CurrentState() = std::make_shared<State>();
  JThread thread;
  thread.state_ = CurrentState();
  return thread;
}

bool JThread::IsCurrentThread(const JThread& thread) { return thread.state_ && thread.state_ == CurrentState(); }

std::shared_ptr<JThread::State>& JThread::CurrentState() {
  thread_local std::shared_ptr<State> state;
  return state;
}

}  // namespace vomel
