#include "platform/engine/loop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/device/overlay.h"
#include "platform/engine/audio.h"
#include "platform/engine/camera.h"
#include "platform/engine/clock.h"
#include "platform/engine/gpu.h"
#include "platform/engine/input.h"
#include "platform/engine/memory.h"
#include "platform/engine/text.h"
#include "platform/engine/window.h"

namespace platform::loop {
namespace {

constexpr int64_t MICROS_PER_SECOND = 1'000'000;
constexpr int64_t MICROS_PER_MILLI = 1000;
constexpr int DEFAULT_FPS = 60;
/// Dialogs follow the mouse and the caret, which the game's own rate is too slow for.
constexpr int MODAL_FPS = 60;
/// Serving a worker takes no virtual time, so one that never stops asking would hold the clock still.
constexpr int MAX_VIRTUAL_IDLE_STEPS = 1000;

struct State {
  FrameHooks* hooks = nullptr;
  FrameObserver* observer = nullptr;
  int target_fps = DEFAULT_FPS;
  int frame_count = 0;
  int modal_depth = 0;
  int64_t frame_due_micros = 0;
  bool pointer_event = false;
  bool aborted = false;
  bool delivered_focus = false;
  bool delivered_pause = false;
  std::vector<ScreenshotReceiver> screenshot_receivers;
};

State state;
std::atomic<bool> quit_requested = false;
std::atomic<bool> close_requested = false;
// A window starts focused: with no window manager, or no display, it is never told so.
std::atomic<bool> has_focus = true;
std::atomic<bool> is_paused = false;
std::atomic<bool> frame_wanted = false;

InputViewport CurrentViewport() {
  const int width = window::Width();
  const int height = window::Height();
  return {static_cast<int>(std::lround(static_cast<float>(width) / window::PixelsPerPointX())),
          static_cast<int>(std::lround(static_cast<float>(height) / window::PixelsPerPointY())), width, height};
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  // The offscreen window's own events say nothing about the window that the driver pretends to have.
  if (window::IsHeadless()) return;
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      window::RefreshSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      PostFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      PostFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      PostPause(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      PostPause(false);
      break;
    default:
      break;
  }
}

bool IsPointerEvent(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) return event.motion.state != 0;
  return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
}

void HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    close_requested = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    HandleWindowEvent(event.window);
  } else if (!overlay::HandleEvent(event) && Input::GetInstance().HandleEvent(event, CurrentViewport())) {
    state.pointer_event = state.pointer_event || IsPointerEvent(event);
  }
}

/// A phone loses the focus before it pauses, and resumes before it has the focus again.
void DeliverWindowChanges(FrameHooks& hooks) {
  const bool paused = is_paused;
  const bool focused = has_focus && !paused;
  if (!focused && std::exchange(state.delivered_focus, false)) {
    Input::GetInstance().ReleaseAll();
    audio::SetPaused(true);
    hooks.FocusChanged(false);
  }
  if (std::exchange(state.delivered_pause, paused) != paused) hooks.PauseChanged(paused);
  if (focused && !std::exchange(state.delivered_focus, true)) {
    audio::SetPaused(false);
    hooks.FocusChanged(true);
  }
}

void RunFrame(FrameHooks& hooks) {
  gpu::BeginFrame();
  BeginTextFrame();
  hooks.UpdateStep();
  hooks.LateUpdateStep();
  hooks.PreRenderStep();
  Camera::RunAll();
  // A finger that went down and up within one frame is reported over two, with no new event for the second.
  if (std::exchange(state.pointer_event, false) || Input::GetInstance().HasTouchEvents()) {
    hooks.GuiPass(GuiEvent::Pointer);
  }
  hooks.GuiPass(GuiEvent::Repaint);
  for (const ScreenshotReceiver& receive : std::exchange(state.screenshot_receivers, {})) receive(gpu::ReadScreen());
  EndFrame();
}

/// Frames fall due on a fixed grid, so that the rate does not drift; a late frame starts a new grid.
void ScheduleNextFrame() {
  const int64_t period = MICROS_PER_SECOND / (IsModal() ? MODAL_FPS : state.target_fps);
  state.frame_due_micros = std::max(state.frame_due_micros + period, Clock::MonotonicMicros());
}

int64_t MillisUntilNextFrame() {
  return (state.frame_due_micros - Clock::MonotonicMicros() + MICROS_PER_MILLI - 1) / MICROS_PER_MILLI;
}

void WaitForNextFrame() {
  ScheduleNextFrame();
  Clock::Settle();
  FrameHooks* hooks = IsModal() ? nullptr : state.hooks;
  for (int steps = 0; MillisUntilNextFrame() > 0 && !frame_wanted; ++steps) {
    const bool serve = hooks != nullptr && (!Clock::IsVirtual() || steps < MAX_VIRTUAL_IDLE_STEPS);
    const auto has_idle_work = [serve, hooks] { return serve && hooks->HasIdleWork(); };
    const bool woken =
        Clock::WaitUntil([&] { return frame_wanted || has_idle_work(); }, std::max<int64_t>(MillisUntilNextFrame(), 0));
    if (!woken) break;
    if (!has_idle_work()) continue;
    hooks->IdleStep();
    Clock::Settle();
  }
  // A frame asked for comes now, and the next falls due a period after it.
  if (frame_wanted.exchange(false)) state.frame_due_micros = Clock::MonotonicMicros();
}

void NotifyObserver() {
  if (state.observer != nullptr) state.observer->FrameEnded();
}

/// However Run ends, no worker may outlive what it works on.
class RunScope {
 public:
  RunScope(FrameHooks& hooks, FrameObserver* observer) {
    state = {};
    state.hooks = &hooks;
    state.observer = observer;
    quit_requested = false;
    close_requested = false;
    has_focus = true;
    is_paused = false;
    frame_wanted = false;
  }
  ~RunScope() {
    Clock::Shutdown();
    state.hooks = nullptr;
    state.observer = nullptr;
    state.screenshot_receivers.clear();
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
};

}  // namespace

void Run(FrameHooks& hooks, FrameObserver* observer) {
  const RunScope scope(hooks, observer);
  hooks.CreateStep();
  hooks.StartStep();
  DeliverWindowChanges(hooks);
  state.frame_due_micros = Clock::MonotonicMicros();
  NotifyObserver();
  while (true) {
    PumpEvents();
    if (quit_requested) break;
    if (close_requested) {
      hooks.CloseStep();
      break;
    }
    DeliverWindowChanges(hooks);
    RunFrame(hooks);
  }
  hooks.QuitStep();
}

void RequestQuit() { quit_requested = true; }
bool IsQuitRequested() { return quit_requested; }
void PostFocus(bool focused) { has_focus = focused; }
void PostPause(bool paused) { is_paused = paused; }

void StartNextFrameNow() {
  if (Clock::IsVirtual()) return;
  frame_wanted = true;
  Clock::Notify();
}

void SetTargetFrameRate(int fps) { state.target_fps = fps > 0 ? fps : DEFAULT_FPS; }
int GetTargetFrameRate() { return state.target_fps; }
int FrameCount() { return state.frame_count; }

void RequestScreenshot(ScreenshotReceiver receive) { state.screenshot_receivers.push_back(std::move(receive)); }

ModalScope::ModalScope() : interrupted_texts_(DrawnTexts()), interrupted_boxes_(DrawnBoxes()) { ++state.modal_depth; }

ModalScope::~ModalScope() {
  --state.modal_depth;
  RestoreDrawnTexts(std::move(interrupted_texts_), std::move(interrupted_boxes_));
}

bool ModalScope::IsAborted() const { return state.aborted; }

bool IsModal() { return state.modal_depth > 0; }

void Abort() {
  state.aborted = true;
  RequestQuit();
}

void PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) HandleEvent(event);
  if (gpu::GetScreenWidth() != window::Width() || gpu::GetScreenHeight() != window::Height()) {
    gpu::ResizeScreen(window::Width(), window::Height());
  }
}

void EndFrame() {
  overlay::Draw();
  gpu::Flush();
  if (!window::IsHeadless()) {
    gpu::Present(window::DrawableWidth(), window::DrawableHeight());
    window::SwapBuffers();
  }
  ++state.frame_count;
  memory::TrimFreed();
  WaitForNextFrame();
  NotifyObserver();
}

}  // namespace platform::loop
