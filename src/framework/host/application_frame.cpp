// IApplication: the steps of a frame, and the hand-over of work between threads.

#include <algorithm>

#include "framework/android/display_metrics.h"
#include "framework/core/caught_errors.h"
#include "framework/core/jsystem.h"
#include "framework/core/log.h"
#include "framework/core/string_util.h"
#include "framework/draw/graphics.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/fep_panel.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/host_services.h"
#include "framework/host/scope_exit.h"
#include "framework/host/surface_manager_base.h"
#include "framework/host/ui_task_queue.h"
#include "framework/render/offscreen.h"
#include "platform/engine/clock.h"

namespace vomel {
namespace {

constexpr int DISPLAY_METRICS_MILLIS = 1000;
constexpr int SLEEP_STEP_MILLIS = 50;

int64_t Now() { return JSystem::CurrentTimeMillis(); }

void AdjustSurfaceLayout() {
  // There may be no surface manager yet, in which case nothing is adjusted.
  if (SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager()) surfaces->AdjustSurfaceLayout();
}

void LogDrawCalls() {
  Log::DrawCallLog counts = Log::EndLogDrawCall();
  std::ranges::sort(counts);
  int total = 0;
  String lines;
  for (const auto& [name, count] : counts) {
    total += count;
    lines += "\n[" + StringUtil::FormatString(String::ValueOf(count), 2) + "] " + name;
  }
  Log::Info(String("========== DrawCallLog ==========\ncalls [") + total + "]" + lines);
}

}  // namespace

void IApplication::UpdateStep() {
  if (delayQuitFrames_ > 0) {
    // A delay of 3 goes to 2, then 1, and the third step requests the quit. The counter never
    // drops below 1, so TerminateCheck stays inactive and later steps repeat the request instead
    // of resuming the game.
    if (delayQuitFrames_ == 1) platform::loop::RequestQuit();
    delayQuitFrames_ = std::max(delayQuitFrames_ - 1, 1);
    return;
  }
  if (TerminateCheck()) return;
  UpdateResolution();
  // Raised before any work of the step, so a browser opened during it is noted under this number
  // and the TerminateCheck at the end recognises it.
  ++totalFrames_;

  const int64_t begin = Now();
  // From here RunOnUpdate runs its argument at once, even when called from a drained task. The
  // flag is cleared after the catch, so a failed step does not leave it set.
  update_ = true;
  try {
    RefreshDisplayMetrics(begin);
    uiMethodTasks_->Drain();
    ExecuteUpdateMethods();
    OnUpdate();
  } catch (const std::exception& e) {
    Error(e);
  }
  update_ = false;
  updateTime_ = Now() - begin;
  TerminateCheck();
}

void IApplication::RefreshDisplayMetrics(int64_t now) {
  // Refreshes at most about once a second and not while an input panel is open. The time stays
  // unchanged meanwhile, so an overdue refresh happens in the first step after the panel closes.
  if (now - lastUpdateDisplayMetrics_ <= DISPLAY_METRICS_MILLIS || FepPanel::Current() != nullptr) return;
  DisplayMetrics::Update();
  lastUpdateDisplayMetrics_ = now;
}

void IApplication::ExecuteUpdateMethods() {
  while (!updateMethodTasks_.empty()) {
    const std::function<void()> task = std::move(updateMethodTasks_.front());
    // Removed before it runs, so a task that throws is not repeated. The tasks behind it stay
    // queued for the next step.
    updateMethodTasks_.pop_front();
    if (task) task();
  }
}

void IApplication::LateUpdateStep() {
  if (TerminateCheck()) return;
  UpdateResolution();
  uiMethodTasks_->Drain();
  // Drained tasks may have removed the last form.
  TerminateCheck();
}

void IApplication::PreRenderStep() { renderBeginTime_ = Now(); }

void IApplication::GuiPass(platform::GuiEvent event) {
  if (TerminateCheck()) return;
  UpdateResolution();
  // Skips the passes set aside after a change of resolution; a change still pending skips the pass
  // as well.
  if (resolutionChangedWait_ > 0) {
    --resolutionChangedWait_;
    return;
  }
  if (changeResolution_) return;

  rendering_ = true;
  // Resets the flag on every way out, including an exception from a task or from input handling.
  const ScopeExit endRendering([this] { rendering_ = false; });
  // A task may terminate the application, which is why the repaint below checks termination_
  // again.
  uiMethodTasks_->Drain();
  if (event == platform::GuiEvent::Pointer) {
    Canvas::GetInstance().OnInputUpdate();
  } else if (!termination_) {
    Repaint();
  }
}

void IApplication::Repaint() {
  try {
    OnDraw();
  } catch (const std::exception& e) {
    // Once the application is ending, a drawing failure is only reported, so no error dialog
    // disturbs the exit.
    if (termination_) {
      ReportCaught(e, "OnDraw");
    } else {
      Error(e);
      // Clears the stack so that a form that cannot be drawn does not fail again in each pass, and
      // TerminateCheck can quit.
      RemoveFormsAndTerminateIfNone();
    }
  }
  renderTime_ = Now() - renderBeginTime_;
  if (Log::IsLoggingDrawCall) LogDrawCalls();
}

bool IApplication::HasIdleWork() const { return !uiMethodTasks_->IsEmpty(); }
void IApplication::IdleStep() { uiMethodTasks_->Drain(); }

bool IApplication::IsRendering() const { return rendering_ || Offscreen::IsRendering(); }

bool IApplication::CheckUiThread() const {
  // Only logs a hint about a call made too early; the thread is compared all the same.
  if (!created_) {
    Log::Info("アプリケーションの初期化が完了していません。MyConfigでstatic変数の初期値に関数を指定してませんか？");
  }
  return JThread::IsCurrentThread(uiThread_);
}

void IApplication::Enqueue(std::function<void()> task, bool wait) {
  if (wait) {
    // Must not return before the task has run or been given up: the waiting lambdas of
    // RunOnUiThread refer to variables on the caller's stack.
    uiMethodTasks_->PostAndWait(std::move(task));
  } else {
    uiMethodTasks_->Post(std::move(task));
  }
}

void IApplication::ReportDropped(const std::exception& e) { ReportCaught(e, "RunOnUiThread"); }

bool IApplication::RunOnUpdate(std::function<void()> start) {
  if (!update_) {
    updateMethodTasks_.push_back(std::move(start));
    return false;
  }
  start();
  return true;
}

bool IApplication::Wait(const std::function<bool()>& condition, int64_t interval, int64_t timeout) {
  const bool onUi = CheckUiThread();
  const ScopeExit endWaiting([this, onUi] {
    if (onUi) isWaiting_ = false;
  });
  const int64_t begin = Now();
  while (!condition()) {
    // Tested after the condition, so a condition that has become true wins even when the time is
    // already over.
    if (timeout > 0 && Now() - begin > timeout) return false;
    if (onUi) {
      // Set again in each round, because a nested Wait run by a drained task clears the flag when
      // it ends.
      isWaiting_ = true;
      uiMethodTasks_->Drain();
      AdjustSurfaceLayout();
    }
    if (interval <= 0) {
      JThread::Yield();
    } else {
      // A worker that hands over task after task is served at once, not once in each interval.
      platform::Clock::WaitUntil([this, onUi] { return onUi && HasIdleWork(); }, interval);
    }
  }
  return true;
}

void IApplication::Sleep(int ms) {
  const int64_t begin = Now();
  // Also stops if the clock is set back to before the start, which could otherwise prolong the
  // sleep indefinitely.
  for (int64_t now = begin; now >= begin && now - begin <= ms; now = Now()) {
    if (IApplication* app = GetCurrentApp()) app->RunOnUiThread(&AdjustSurfaceLayout, false);
    // Deducts the time the round has already used: after 12 ms it sleeps 38, and after 70 ms not
    // at all.
    JThread::Sleep(std::clamp<int64_t>(SLEEP_STEP_MILLIS - (Now() - now), 0, SLEEP_STEP_MILLIS));
  }
}

void IApplication::StartAsyncConnectThread() {
  // The queue is checked first, so an empty one does not claim the flag. The exchange lets just
  // one caller start a worker.
  if (!HostServices::Get().HasQueuedRequests() || asyncConnectRunning_.exchange(true)) return;
  JThread([this] {
    try {
      HostServices::Get().SendQueuedRequests();
    } catch (const std::exception& e) {
      // A failed connection is nothing unusual: the requests stay queued for the next time.
      Log::Info("SendQueuedRequests", e);
    }
    // Cleared after success and failure alike, or no further worker could start. This happens
    // before the save, which waits for the UI thread.
    asyncConnectRunning_ = false;
    RunOnUiThread([] { HostServices::Get().Save(); });
  }).Start();
}

}  // namespace vomel
