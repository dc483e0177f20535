// FormManagerBase: one frame's updates, and the events that reach the forms.

#include <algorithm>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/jsystem.h"
#include "framework/core/jthread.h"
#include "framework/draw/sound_player.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/dialog.h"
#include "framework/host/fep_panel.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/host_services.h"
#include "framework/host/save_recorder.h"
#include "framework/host/surface_manager_base.h"

namespace vomel {
namespace {

constexpr int SECOND_MILLIS = 1000;
constexpr int FORM_CHANGE_FPS = 120;
constexpr int HIDDEN_SLEEP_MILLIS = 100;
constexpr int MAX_CATCH_UP_FRAMES = 2;
constexpr int SAVE_TRIES = 3;
constexpr int SAVE_RETRY_MILLIS = 500;

// Taking the request also forgets it, so a save that fails on all three tries is reported each
// time and then dropped. The pauses block the calling thread for up to one second in all.
void RunDeferredSave() {
  HostServices& services = HostServices::Get();
  const HostServices::DeferredSave request = services.TakeDeferredSave();
  if (request == HostServices::DeferredSave::None) return;
  for (int tries = 1; tries <= SAVE_TRIES; ++tries) {
    try {
      if (request == HostServices::DeferredSave::SaveAll) {
        services.SaveAll();
      } else {
        services.Save();
      }
      return;
    } catch (const std::exception& e) {
      ReportCaught(e, "deferred save");
    }
    if (tries < SAVE_TRIES) JThread::Sleep(SAVE_RETRY_MILLIS);
  }
}

bool IsSlowMotion() { return Config::DEBUG && Config::DEBUG_SLOW && Canvas::GetInstance().CheckKeyState(KEY_ASTERISK); }

}  // namespace

// Repeats ExecutePass until it reports a complete frame, so a change of form or an unfinished
// update is followed up within the same call. A requested save runs between passes.
bool FormManagerBase::Execute() {
  executed_ = true;
  for (bool complete = false; !complete;) {
    try {
      complete = ExecutePass();
    } catch (const std::exception&) {
      // Lifting the hold must come first, or TakeDeferredSave could return None and the save be
      // missed before the exception goes on to the caller.
      HostServices::Get().AllowDeferredSave();
      RunDeferredSave();
      throw;
    }
    RunDeferredSave();
  }

  endUpdateTime_ = JSystem::CurrentTimeMillis();
  const FormPtr top = GetTopForm();
  // CountUpdateSteps compares this address with the form it is about to update. Null, as under
  // slow motion, rules out catch-up steps in the next frame.
  endUpdateForm_ = top != nullptr && top->IsAlive() && !IsSlowMotion() ? top.get() : nullptr;
  return true;
}

/// Returns whether the frame is complete.
bool FormManagerBase::ExecutePass() {
  if (GetFormsNum() == 0 || AbandonFormsIfTerminating()) return true;
  if (!IApplication::GetCurrentApp()->Visibe()) {
    Deactivate();
    SoundPlayer::GetInstance().Suspend();
    IApplication::Sleep(HIDDEN_SLEEP_MILLIS);
    return true;
  }

  SoundPlayer::GetInstance().Resume();
  HostServices::Get().UpdateNotificationValues();
  if (SaveRecorder* recorder = SaveRecorder::GetInstance()) recorder->Lock();
  if (resume_) ResumeTopForm();
  ExecuteInitAndFinish();
  if (AbandonFormsIfTerminating() || ConfirmTermination()) return true;
  DispatchInput();
  // Input handlers may have changed the forms, so this runs again before the update picks the top
  // one.
  ExecuteInitAndFinish();

  // While paused or during an asynchronous change the key state is still decided and the frame
  // still ends, but neither the services nor a form is updated.
  if (pause_ || asyncRunning_) {
    PreUpdate();
  } else if (TickServiceChangesTopForm() || UpdateTopForm()) {
    // Another pass follows: it takes up a form that the services put on top, continues an
    // unfinished update, or finds the form Updated and ends the frame.
    return false;
  }
  EndFrame();
  return true;
}

void FormManagerBase::ResumeTopForm() {
  const FormPtr top = GetTopForm();
  // The forms of an asynchronous change belong to its worker.
  if (top == nullptr || asyncRunning_) return;
  const CurrentFormScope current(*this, top);
  // A refusal leaves resume_ set, so a later pass asks again.
  if (top->IsAlive() && top->Resume()) {
    resume_ = false;
  } else {
    WarnOnceOfRefusal(*top, " の Resume() で false が返されました。");  // untranslated: meant for developers
  }
}

bool FormManagerBase::ConfirmTermination() {
  // The exchange clears the request before the dialog opens, so answering no does not bring it
  // back.
  if (!showTerminationDialog_.exchange(false) || !DoTerminationDialog()) return false;
  // Exit goes out while the forms still exist; after RemoveAllForms none would be left to receive
  // it.
  ProcessEvent({AppEventType::Exit, {}});
  termination_ = true;
  RemoveAllForms();
  return true;
}

void FormManagerBase::DispatchInput() {
  SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager();
  const FormPtr top = GetTopForm();
  // Once the top form has left Ready, further passes of the frame skip this, so events cannot
  // arrive halfway through its update.
  if (surfaces != nullptr && (top == nullptr || top->GetProcessMode() == ProcessMode::Ready)) surfaces->DoEvents();
}

bool FormManagerBase::TickServiceChangesTopForm() {
  // EndFrame resets the flag. Without it, each repeated pass would tick the services again.
  if (std::exchange(serviceUpdate_, true)) return false;
  const FormPtr top = GetTopForm();
  HostServices::Get().Update();
  return GetTopForm() != top;
}

/// Returns whether an update cycle ran.
bool FormManagerBase::UpdateTopForm() {
  // Covered forms start afresh, so continuousUpdate_ counts a form's cycles since it was last
  // beneath another.
  for (int i = GetFormsNum() - 2; i >= 0; --i) GetForm(i)->continuousUpdate_ = 0;
  if (const auto panel = FepPanel::Current(); panel != nullptr && panel->Update()) ExecuteInitAndFinish();

  const FormPtr top = GetTopForm();
  if (top == nullptr) return false;
  if (top->GetProcessMode() == ProcessMode::Ready) {
    // Decided once on leaving Ready, so an update spread over several passes does not have the key
    // state decided again midway.
    PreUpdate();
    top->ChangeMode(ProcessMode::Ready, ProcessMode::Updating);
  }
  if (top->GetProcessMode() != ProcessMode::Updating) return false;
  RunUpdateCycle(top);
  return true;
}

void FormManagerBase::RunUpdateCycle(const FormPtr& form) {
  const int count = CountUpdateSteps(*form);
  const CurrentFormScope current(*this, form);
  for (int step = 0; step < count; ++step) {
    if (step > 0) form->ChangeMode(ProcessMode::Updated, ProcessMode::Updating);
    // An open panel suspends the form: the step counts as complete without a call to Update. A
    // panel opened inside Update also ends the step, even if Update returned false.
    const bool complete = FepPanel::Current() != nullptr || form->Update();
    if (complete || FepPanel::Current() != nullptr) form->ChangeMode(ProcessMode::Updating, ProcessMode::Updated);
    // Update may have changed the forms; the remaining steps must not go to one that is no longer
    // on top.
    if (GetTopForm() != form) break;
  }
  ++form->continuousUpdate_;
}

int FormManagerBase::CountUpdateSteps(const FormBase& form) {
  const bool uninterrupted = &form == endUpdateForm_;
  if (!uninterrupted) frameRateBuf_ = 0;
  const int target = GetTargetFps();
  if (target <= 0) return 1;

  int count = 1;
  const bool hasOwnRate = form.updateFrameRate_ > 0;
  if (hasOwnRate) {
    const int interval = std::max(SECOND_MILLIS / form.updateFrameRate_, 1);
    // The remainder carries over from call to call. With a target of 30 and an own rate of 20,
    // interval is 50, spare runs -17, -34, -51, and the counts before catch-up are 1, 1, 0.
    const int spare = SECOND_MILLIS / target - interval + frameRateBuf_;
    frameRateBuf_ = spare % interval;
    count = spare / interval + std::max(form.updateFrameRate_ / target, 1);
  }

  const int64_t elapsed = JSystem::CurrentTimeMillis() - endUpdateTime_;
  if (uninterrupted && form.frameSkip_ && elapsed >= 0 && elapsed < SECOND_MILLIS) {
    // With a target of 30, no own rate and 70 ms elapsed, missed is capped at 66 and a step is
    // 33.3 ms, so 1.98 + 0.1 truncates to 2 steps. Without the 0.1 it would be 1.
    const auto missed = static_cast<float>(std::min<int64_t>(elapsed, MAX_CATCH_UP_FRAMES * SECOND_MILLIS / target));
    const float stepMillis = SECOND_MILLIS / static_cast<float>(hasOwnRate ? form.updateFrameRate_ : target);
    count = std::max(count, static_cast<int>(missed / stepMillis + 0.1F));
  }
  return count;
}

void FormManagerBase::EndFrame() {
  if (SaveRecorder* recorder = SaveRecorder::GetInstance()) recorder->Unlock(true);
  OnUpdated();
  serviceUpdate_ = false;
  ParkForSynchronize();
  AbandonFormsIfTerminating();
}

void FormManagerBase::OnUpdated() {
  Canvas::GetInstance().UpdateSoftLabel();
  if (tagFps_ > 0) {
    const int64_t now = JSystem::CurrentTimeMillis();
    if (now - fpsTime_ < SECOND_MILLIS) {
      ++frameCount_;
    } else {
      // A stall can leave no frame counted in the window, hence the minimum of 1.
      fps_ = std::max(std::exchange(frameCount_, 0), 1);
      fpsTime_ = now;
    }
  }
  Updated();
}

int FormManagerBase::GetTargetFps() const {
  if (IsFormChanging()) return FORM_CHANGE_FPS;
  const FormPtr top = GetTopForm();
  return top != nullptr && top->frameRate_ != FormBase::FOLLOW_MANAGER ? top->frameRate_ : tagFps_.load();
}

void FormManagerBase::SetPause(bool pause) {
  pause_ = pause;
  if (pause) Deactivate();
}

void FormManagerBase::Resume() {
  resume_ = true;
  Canvas& canvas = Canvas::GetInstance();
  if (SurfaceManagerBase* surfaces = canvas.GetSurfaceManager()) surfaces->ClearTouchComponent();
  canvas.ClearKeyBuffer();
}

void FormManagerBase::PreUpdate() { Canvas::GetInstance().DecideKeyState(); }

void FormManagerBase::ShowTerminationDialog() {
  // Just a request; ConfirmTermination opens the dialog during a later pass.
  showTerminationDialog_ = true;
  Deactivate();
}

bool FormManagerBase::DoTerminationDialog() {
  Dialog dialog(Dialog::DIALOG_YESNO, "確認");
  dialog.SetText("ゲームを終了します");
  // Starts on "no": on a desktop the back key is Escape, and a second key press, Return, must not end the game.
  dialog.SetFocusedButton(1);
  return dialog.Show() == Dialog::BUTTON_YES;
}

void FormManagerBase::ProcessEvent(AppEventType type, Vector<String> args) {
  IApplication* app = IApplication::GetCurrentApp();
  FormManagerBase* manager = app != nullptr ? app->GetFormManager() : nullptr;
  if (manager != nullptr) manager->ProcessEvent({type, std::move(args)});
}

void FormManagerBase::ProcessEvent(const AppEvent& evt) {
  if (evt.Type == AppEventType::Exit && notifiedExitEvent_.exchange(true)) return;
  const Vector<FormPtr> forms = GetForms();
  // Goes from the top form down; the first live form that returns true keeps the event from those
  // below.
  for (int i = forms.Size() - 1; i >= 0; --i) {
    if (forms[i]->IsAlive() && forms[i]->ProcessEvent(evt)) return;
  }
}

void FormManagerBase::ProcessBackKey() {
  const Vector<FormPtr> forms = GetForms();
  for (int i = forms.Size() - 1; i >= 0; --i) {
    if (forms[i]->IsAlive() && forms[i]->ProcessBackKey()) return;
  }
  ShowTerminationDialog();
}

}  // namespace vomel
