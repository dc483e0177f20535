#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "framework/core/jthread.h"
#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/host/app_event.h"
#include "framework/host/form_base.h"

namespace vomel {

class Graphics;
class SurfaceBase;

/// Owns the stack of forms and drives it: Execute once for each frame, then OnDraw.
///
/// The stack may be read, pushed and popped from any thread. Everything else belongs to the UI thread.
/// Operations that return bool and say nothing about it always return true.
class FormManagerBase {
 public:
  /// Gets the names under which a capture's pictures were stored. Runs on the capture's worker.
  using OnCaptureCompleted = std::function<void(const Vector<String>& files)>;

  FormManagerBase();
  virtual ~FormManagerBase();
  FormManagerBase(const FormManagerBase&) = delete;
  FormManagerBase& operator=(const FormManagerBase&) = delete;

  // --- The stack ---

  /// Puts `form` on top. A new form is initialised at the next opportunity; one that is stacked already only moves.
  bool Push(const FormPtr& form) { return Push(nullptr, form); }
  /// Puts `form` directly above `position`, or below it with `before`. When `position` is not a living form of the
  /// stack, that means the top, or the bottom.
  bool Push(const FormPtr& position, const FormPtr& form, bool before = false);
  /// Marks `form`, or the top form, as finishing. It stays on the stack until its Finish succeeds.
  bool Pop(const FormPtr& form = nullptr);
  /// Finishes every other form and puts `form` on top. With `async` the finishing and initialising run on a worker,
  /// behind a waiting screen.
  bool ChangeCurrentForm(const FormPtr& form, bool async = false);
  /// Sends the Exit event and marks every form as finishing. The application ends when the stack is empty.
  bool RemoveAllForms();

  /// Index 0 is the bottom. Throws outside the stack.
  FormPtr GetForm(int index) const;
  /// -1 when the form is not stacked.
  int GetFormIndex(const FormBase* form) const;
  int GetFormIndex(const FormPtr& form) const { return GetFormIndex(form.get()); }
  /// Null when the stack is empty.
  FormPtr GetTopForm() const;
  /// The form whose Init, Finish, Resume, Update or Draw is running, else the top form.
  FormPtr GetCurrentForm() const;
  /// Finishing forms count too.
  int GetFormsNum() const;
  /// A copy of the stack from the bottom up, which stays whole whatever the forms do.
  Vector<FormPtr> GetForms() const;
  /// Whether an asynchronous change is asked for or under way.
  bool IsFormChanging() const { return asyncChange_ || asyncRunning_; }
  static bool CheckUsable(const FormBase& form) { return form.GetProcessMode() != ProcessMode::Finishing; }

  /// For workers: parks the UI thread at the end of its frame until EndSynchronize.
  void BeginSynchronize();
  void EndSynchronize() { requestSynchronize_ = false; }

  // --- Updating ---

  /// Runs one frame: initialisations, finishes, touch events and the top form's update.
  bool Execute();

  int GetTargetFps() const;
  void SetTargetFps(int fps) { tagFps_ = fps; }
  /// Frames counted in the last full second.
  int GetFps() const { return fps_; }

  /// While paused no form is updated; everything else goes on.
  void SetPause(bool pause);
  bool IsPause() const { return pause_; }
  /// Keeps the time that passes from now on from being caught up. Any thread.
  void Deactivate() { endUpdateForm_ = nullptr; }

  /// Drops pending input and has the top form resumed in the next frame.
  virtual void Resume();
  /// Before each update cycle; settles the key state.
  virtual void PreUpdate();
  /// After each frame's updates.
  virtual void Updated() {}

  /// Has the exit dialog offered in the next pass.
  void ShowTerminationDialog();
  /// Asks whether to quit; true for yes.
  virtual bool DoTerminationDialog();
  /// The window is being closed between two frames, and the program ends right after this without asking: what
  /// the forms hold that must not be lost is kept here. Nothing to keep by default.
  virtual void PrepareForClose() {}

  /// Sends an event to the current application's forms, if there are any.
  static void ProcessEvent(AppEventType type, Vector<String> args = {});
  void ProcessEvent(const AppEvent& evt);
  /// Offers the back key to the forms from the top down, and the exit dialog when none wants it.
  void ProcessBackKey();

  /// Finishes the popped forms and initialises the pushed ones, or starts the worker that does so.
  void ExecuteInitAndFinish();
  /// Interrupts the worker of an asynchronous change, without waiting for it.
  void StopAsyncThread();

  // --- Drawing ---

  /// Paints the whole screen through the surfaces, one of which calls Draw.
  virtual void OnDraw();
  /// Draws the forms from the bottom up, or the waiting screen during an asynchronous change.
  void Draw(Graphics& g);
  /// Has the next Draw include the covered forms that are not main windows.
  void DrawAllForms() { drawall_ = true; }
  virtual void PreDraw() {}
  virtual void Drawn() {}

  // --- Screenshots ---

  /// Starts saving one screenshot for each entry "WIDTH:HEIGHT,SUFFIX" and returns at once. An entry without a size
  /// takes `view` at its size in game units. No table means the store sizes. Updates pause meanwhile.
  void Capture(SurfaceBase& view, std::optional<Vector<String>> captureTables, OnCaptureCompleted method,
               bool saveToTmpDirectory, bool fullscreen);
  bool IsCapturing() const { return capturing_; }

 private:
  /// Makes a form the current one while its code runs.
  class CurrentFormScope {
   public:
    CurrentFormScope(FormManagerBase& manager, FormPtr form);
    ~CurrentFormScope();
    CurrentFormScope(const CurrentFormScope&) = delete;
    CurrentFormScope& operator=(const CurrentFormScope&) = delete;

   private:
    FormManagerBase& manager_;
  };

  void PushStep(const FormPtr& position, const FormPtr& form, bool before);
  void PopStep(const FormPtr& form);
  void RestoreGameState(const FormPtr& form);
  bool Remove(const FormPtr& form);
  FormPtr FormAtOrNull(int index) const;
  void MarkAllFinishing();
  bool AbandonFormsIfTerminating();

  bool ExecutePass();
  void ResumeTopForm();
  bool ConfirmTermination();
  void DispatchInput();
  bool TickServiceChangesTopForm();
  bool UpdateTopForm();
  void RunUpdateCycle(const FormPtr& form);
  int CountUpdateSteps(const FormBase& form);
  void EndFrame();
  void OnUpdated();
  void ParkForSynchronize();

  void StartAsyncChange();
  void InitAndFinishForms();
  void FinishForm(const FormPtr& form);
  void InitForm(const FormPtr& form);
  void WarnOnceOfRefusal(const FormBase& form, const char* complaint);

  void PaintScreen();
  void DrawForms(Graphics& g);
  void DrawWaitingScreen(Graphics& g);

  /// Guards the next three. Never held while a form's code runs.
  mutable std::mutex lock_;
  Vector<FormPtr> formStack_;
  FormPtr currentForm_;
  std::exception_ptr asyncException_;

  /// Whether a game was being played when each form first became the current one.
  std::vector<std::pair<std::weak_ptr<FormBase>, bool>> formIsGame_;

  std::atomic<bool> resume_ = false;
  std::atomic<bool> drawall_ = true;
  std::atomic<bool> showTerminationDialog_ = false;
  std::atomic<bool> termination_ = false;  ///< The player has confirmed the exit.
  std::atomic<bool> pause_ = false;
  std::atomic<bool> notifiedExitEvent_ = false;
  std::atomic<bool> warning_ = false;
  bool serviceUpdate_ = false;  ///< The server client has had this frame's tick.

  std::atomic<bool> executed_ = false;  ///< Frames have begun, so there is a thread to park.
  std::atomic<bool> requestSynchronize_ = false;
  std::atomic<bool> synchronizing_ = false;

  std::atomic<bool> capturing_ = false;

  int64_t endUpdateTime_ = 0;
  std::atomic<const FormBase*> endUpdateForm_ = nullptr;  ///< Only ever compared. Null after an interruption.
  int frameRateBuf_ = 0;                                  ///< Milliseconds that a form's own rate carries over.
  int64_t fpsTime_ = 0;
  std::atomic<int> tagFps_ = 0;
  int fps_ = 0;
  int frameCount_ = 0;

  std::atomic<bool> asyncChange_ = false;
  std::atomic<bool> asyncRunning_ = false;
  JThread asyncThread_;
  int64_t asyncBeginTime_ = 0;
};

}  // namespace vomel
