#pragma once

#include <functional>
#include <vector>

#include "platform/engine/text.h"

namespace platform {

class Bitmap;

/// Why the GUI pass is being run.
enum class GuiEvent {
  Pointer,  ///< A finger or the mouse was pressed, dragged or released.
  Repaint,  ///< The last pass of every frame.
};

/// What the frame loop calls, all on the UI thread. Each frame is Update, LateUpdate, PreRender, then Gui for each
/// event.
class FrameHooks {
 public:
  virtual ~FrameHooks() = default;

  virtual void CreateStep() = 0;
  virtual void StartStep() = 0;
  virtual void UpdateStep() = 0;
  virtual void LateUpdateStep() = 0;
  virtual void PreRenderStep() = 0;
  virtual void GuiPass(GuiEvent event) = 0;
  /// Between frames the loop sleeps, and wakes for IdleStep when Clock::Notify makes HasIdleWork true.
  virtual bool HasIdleWork() const = 0;
  virtual void IdleStep() = 0;
  /// The window was minimised, or restored.
  virtual void PauseChanged(bool paused) = 0;
  virtual void FocusChanged(bool focused) = 0;
  /// The player closed the window, by its button or the desktop's own means, between two frames: the last moment to
  /// keep what would be lost. The loop ends right after it, with QuitStep. Not called when the loop ends otherwise.
  virtual void CloseStep() = 0;
  virtual void QuitStep() = 0;
};

/// Watches the frames go by, and may hold the loop between two of them. The test driver is one.
class FrameObserver {
 public:
  virtual ~FrameObserver() = default;

  /// A frame, perhaps a modal loop's, has been shown and its time has passed. Also called once before the first frame.
  virtual void FrameEnded() = 0;
};

/// The frame loop. Everything here belongs to the UI thread unless it says otherwise.
namespace loop {

/// Creates and starts the application, runs frames until a quit is asked for or the window is closed, then stops the
/// workers. A close that comes while a modal loop is open waits until it has ended. The window must be open.
void Run(FrameHooks& hooks, FrameObserver* observer = nullptr);

/// Ends Run after the current frame, or after the modal loop that is open. Any thread.
void RequestQuit();
bool IsQuitRequested();

/// Report what happened to the window, to be delivered before the next frame. Any thread.
void PostFocus(bool focused);
void PostPause(bool paused);

/// Starts the next frame as soon as the current one has been shown, or at once when the loop sleeps, rather than when
/// it falls due; the frames after it fall due from then on. For a change that the player waits for, such as the screen
/// that follows the boot. Any thread. Virtual time keeps every frame at its time, so that a run stays the same.
void StartNextFrameNow();
/// Frames per second that the loop keeps by sleeping.
void SetTargetFrameRate(int fps);
int GetTargetFrameRate();

/// Frames shown so far, those of modal loops included.
int FrameCount();

/// Hands over the next frame that the application draws, without the dialogs and toasts above it.
using ScreenshotReceiver = std::function<void(Bitmap)>;
void RequestScreenshot(ScreenshotReceiver receive);

/// Marks a nested modal loop, during which no hook is called: quit, focus and pause are held back until it ends.
///
///     loop::ModalScope modal;
///     while (!done && !modal.IsAborted()) {
///       loop::PumpEvents();
///       ... read the input, draw ...
///       loop::EndFrame();
///     }
class ModalScope {
 public:
  ModalScope();
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

  /// Nobody is left to answer (see Abort): close as if cancelled.
  bool IsAborted() const;

 private:
  std::vector<DrawnText> interrupted_texts_;
  std::vector<DrawnBox> interrupted_boxes_;
};

bool IsModal();

/// Quits without waiting for the player: open and later modal loops close at once.
void Abort();

/// Begins a frame: hands the system's pending events to the input layer and notes those of the window.
void PumpEvents();

/// Ends a frame: shows the screen framebuffer and waits until the next frame is due.
void EndFrame();

}  // namespace loop
}  // namespace platform
