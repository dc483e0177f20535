// FormManagerBase: the stack, and the initialising and finishing of its forms.

#include <algorithm>

#include "framework/android/vomel_plugin.h"
#include "framework/core/exceptions.h"
#include "framework/core/jthread.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/host_services.h"
#include "framework/host/scope_exit.h"
#include "framework/host/surface_base.h"
#include "framework/host/surface_manager_base.h"

namespace vomel {
namespace {

IApplication& App() { return *IApplication::GetCurrentApp(); }

void RequireForm(const FormPtr& form) {
  if (form == nullptr) throw ArgumentException("the form is null");
}

/// What was pressed or touched on one screen must not act on the next.
void DropPendingInput() {
  // The finishing and initialising may run on a worker, but the surfaces and the key buffer belong
  // to the UI thread.
  App().RunOnUiThread([] {
    Canvas& canvas = Canvas::GetInstance();
    if (const SurfaceManagerBase* surfaces = canvas.GetSurfaceManager()) {
      for (SurfaceBase* surface : surfaces->GetSurfaceList()) {
        if (surface->IsGameSurface()) surface->ClearTouchComponent();
      }
    }
    canvas.ClearKeyBuffer();
  });
}

}  // namespace

FormManagerBase::FormManagerBase() = default;
FormManagerBase::~FormManagerBase() = default;

// The swap leaves the former form in the parameter, which outlives the lock, so no form's
// destructor runs under lock_.
FormManagerBase::CurrentFormScope::CurrentFormScope(FormManagerBase& manager, FormPtr form) : manager_(manager) {
  const std::scoped_lock lock(manager_.lock_);
  manager_.currentForm_.swap(form);
}

// Leaves no current form rather than the earlier one, so scopes must not be nested. GetCurrentForm
// then falls back to the top form.
FormManagerBase::CurrentFormScope::~CurrentFormScope() {
  FormPtr form;
  const std::scoped_lock lock(manager_.lock_);
  manager_.currentForm_.swap(form);
}

FormPtr FormManagerBase::GetForm(int index) const {
  const std::scoped_lock lock(lock_);
  return formStack_[index];
}

// Null past the end is what stops the loops that walk a stack which may shrink meanwhile.
FormPtr FormManagerBase::FormAtOrNull(int index) const {
  const std::scoped_lock lock(lock_);
  return formStack_.HasIndex(index) ? formStack_[index] : nullptr;
}

int FormManagerBase::GetFormIndex(const FormBase* form) const {
  const std::scoped_lock lock(lock_);
  return formStack_.IndexOf(form);
}

FormPtr FormManagerBase::GetTopForm() const {
  const std::scoped_lock lock(lock_);
  return formStack_.IsEmpty() ? nullptr : formStack_.LastElement();
}

FormPtr FormManagerBase::GetCurrentForm() const {
  {
    // Released before GetTopForm is called, which takes the same non-recursive mutex.
    const std::scoped_lock lock(lock_);
    if (currentForm_ != nullptr) return currentForm_;
  }
  return GetTopForm();
}

int FormManagerBase::GetFormsNum() const {
  const std::scoped_lock lock(lock_);
  return formStack_.Size();
}

Vector<FormPtr> FormManagerBase::GetForms() const {
  const std::scoped_lock lock(lock_);
  return formStack_;
}

bool FormManagerBase::Remove(const FormPtr& form) {
  const std::scoped_lock lock(lock_);
  return formStack_.RemoveElement(form);
}

// Once the exit is confirmed, new forms are silently ignored. A null form throws here, in the
// caller's thread.
bool FormManagerBase::Push(const FormPtr& position, const FormPtr& form, bool before) {
  if (termination_) return true;
  RequireForm(form);
  App().RunOnUiThread([&] { PushStep(position, form, before); });
  return true;
}

void FormManagerBase::PushStep(const FormPtr& position, const FormPtr& form, bool before) {
  {
    const std::scoped_lock lock(lock_);
    // Comes first, since taking the form out shifts the indices. A form that was stacked keeps its
    // mode; any other starts again at Pushed and will be initialised.
    if (!formStack_.RemoveElement(form)) form->formProcMode_ = ProcessMode::Pushed;
    // In the stack A B C, pushing D at A gives A D B C, or D A B C with `before`. A position that
    // is missing, still Pushed or Finishing gives -1, which leads to the top or the bottom.
    const int anchor = position != nullptr && position->IsAlive() ? formStack_.IndexOf(position) : -1;
    const int above = anchor >= 0 ? anchor + 1 : formStack_.Size();
    form->formManager_ = this;
    formStack_.InsertElementAt(form, before ? std::max(anchor, 0) : above);
  }
  drawall_ = true;
  // The top form's labels, which need not be those of the form just pushed.
  GetTopForm()->ShowSoftLabels();
}

bool FormManagerBase::Pop(const FormPtr& form) {
  // A null form is resolved inside the step, so it means the top form at the time the step runs.
  if (GetFormsNum() > 0) App().RunOnUiThread([&] { PopStep(form != nullptr ? form : GetTopForm()); });
  return true;
}

void FormManagerBase::PopStep(const FormPtr& form) {
  if (form == nullptr) return;
  form->formProcMode_ = ProcessMode::Finishing;
  drawall_ = true;

  // Works on a copy and searches from the top for the first form that is not finishing. With fewer
  // than two forms, nothing can be uncovered.
  const Vector<FormPtr> forms = GetForms();
  if (forms.Size() < 2) return;
  for (int i = forms.Size() - 1; i >= 0; --i) {
    if (!CheckUsable(*forms[i])) continue;
    forms[i]->ShowSoftLabels();
    // The uncovered form goes on in this very frame, without waiting for a draw.
    forms[i]->ChangeMode(ProcessMode::Updated, ProcessMode::Ready);
    return;
  }
}

bool FormManagerBase::ChangeCurrentForm(const FormPtr& form, bool async) {
  if (termination_) return true;
  RequireForm(form);
  // Before the first frame there is no thread to park, and waiting for one would never end.
  const bool fromWorker = executed_ && !App().CheckUiThread();
  if (fromWorker) BeginSynchronize();
  const ScopeExit release([&] {
    if (fromWorker) EndSynchronize();
  });

  asyncChange_ = async;
  // Taken out first, so that MarkAllFinishing does not reach it.
  const bool wasStacked = Remove(form);
  // The form has just left the stack, so this holds only while its own code is running.
  const bool wasCurrent = GetCurrentForm() == form;
  MarkAllFinishing();
  // A stacked form goes back with its mode unchanged and is not initialised again. A new form, or
  // one that asks for itself from its own code, goes through PushStep and starts over at Pushed.
  if (wasStacked && !wasCurrent) {
    {
      const std::scoped_lock lock(lock_);
      formStack_.Add(form);
    }
    form->ShowSoftLabels();
  } else {
    // Not through Push: a parked UI thread could not run the step.
    PushStep(nullptr, form, false);
  }
  RestoreGameState(form);
  return true;
}

// The first time a form gets here, the present game state is noted; later times put that state
// back. The table holds forms weakly, and an entry whose form is gone matches nothing.
void FormManagerBase::RestoreGameState(const FormPtr& form) {
  const auto known = std::ranges::find_if(formIsGame_, [&](const auto& entry) { return entry.first.lock() == form; });
  if (known != formIsGame_.end()) {
    HostServices::Get().SetGameState(known->second);
  } else {
    formIsGame_.emplace_back(form, HostServices::Get().IsGamePlaying());
  }
}

bool FormManagerBase::RemoveAllForms() {
  // Sent before the marking, while the forms are still usable.
  ProcessEvent({AppEventType::Exit, {}});
  MarkAllFinishing();
  return true;
}

void FormManagerBase::MarkAllFinishing() {
  const std::scoped_lock lock(lock_);
  for (const FormPtr& form : formStack_) form->formProcMode_ = ProcessMode::Finishing;
}

// Drops the whole stack without running any form's Finish.
bool FormManagerBase::AbandonFormsIfTerminating() {
  if (!App().IsTermination()) return false;
  StopAsyncThread();
  Vector<FormPtr> abandoned;  // Destroyed after the lock is released.
  const std::scoped_lock lock(lock_);
  std::swap(abandoned, formStack_);
  return true;
}

void FormManagerBase::BeginSynchronize() {
  // Claiming the request in one step keeps two workers from both believing that they parked the thread.
  while (synchronizing_ || requestSynchronize_.exchange(true)) JThread::Sleep(1);
  try {
    while (!synchronizing_) JThread::Sleep(1);
  } catch (...) {
    // Withdraws the request when the wait is interrupted; otherwise the UI thread would park with
    // nobody to release it.
    EndSynchronize();
    throw;
  }
}

void FormManagerBase::ParkForSynchronize() {
  constexpr int NEXT_REQUEST_MILLIS = 10;
  while (requestSynchronize_) {
    synchronizing_ = true;
    while (requestSynchronize_) JThread::Sleep(1);
    synchronizing_ = false;
    // Gives a waiting worker time to claim the next request, which the outer loop then serves
    // without a frame in between.
    JThread::Sleep(NEXT_REQUEST_MILLIS);
  }
}

void FormManagerBase::ExecuteInitAndFinish() {
  if (asyncRunning_) return;
  std::exception_ptr failure;
  {
    const std::scoped_lock lock(lock_);
    // Taken out as it is read, so that a worker's failure is thrown once, in the thread that runs
    // the frames.
    failure = std::exchange(asyncException_, nullptr);
  }
  if (failure) std::rethrow_exception(failure);

  if (asyncChange_) {
    StartAsyncChange();
  } else {
    InitAndFinishForms();
  }
}

void FormManagerBase::StartAsyncChange() {
  // Raised before asyncChange_ is lowered, so that IsFormChanging has no gap between the two.
  asyncRunning_ = true;
  asyncChange_ = false;
  asyncBeginTime_ = 0;
  asyncThread_ = JThread([this] {
    // Runs after the handler below has stored the exception, so whoever sees the worker finished
    // also finds its failure.
    const ScopeExit done([this] { asyncRunning_ = false; });
    try {
      InitAndFinishForms();
    } catch (const std::exception&) {
      const std::scoped_lock lock(lock_);
      asyncException_ = std::current_exception();
    }
  });
  asyncThread_.Start();
}

void FormManagerBase::StopAsyncThread() {
  // The exchange lets only one caller interrupt the worker, and ends the waiting screen at once.
  if (asyncRunning_.exchange(false)) asyncThread_.Interrupt();
}

void FormManagerBase::InitAndFinishForms() {
  // From the top down, so that removing a form does not shift those still to be visited. Finishing
  // comes before any initialising.
  for (int i = GetFormsNum() - 1; i >= 0; --i) {
    const FormPtr form = FormAtOrNull(i);
    if (form != nullptr && form->GetProcessMode() == ProcessMode::Finishing) FinishForm(form);
  }
  // By index, so that the forms which an Init pushes are reached in the same run.
  for (int i = 0; const FormPtr form = FormAtOrNull(i); ++i) {
    if (form->GetProcessMode() == ProcessMode::Pushed) InitForm(form);
  }
}

void FormManagerBase::FinishForm(const FormPtr& form) {
  {
    const CurrentFormScope current(*this, form);
    // A refusal leaves the form Finishing on the stack, and the next run asks it again.
    if (!form->Finish()) {
      WarnOnceOfRefusal(*form, " の Finish() で false が返されました。");  // untranslated: meant for developers
    } else if (form->GetProcessMode() == ProcessMode::Finishing) {
      // Skipped when Finish has made its own form current again through ChangeCurrentForm, which
      // sets it back to Pushed.
      Remove(form);
    }
  }
  DropPendingInput();
}

void FormManagerBase::InitForm(const FormPtr& form) {
  {
    const CurrentFormScope current(*this, form);
    if (form->Init()) {
      // A form that was popped during its Init stays Finishing.
      form->ChangeMode(ProcessMode::Pushed, ProcessMode::Ready);
    } else {
      WarnOnceOfRefusal(*form, " の Init() で false が返されました。");  // untranslated: meant for developers
    }
  }
  DropPendingInput();
}

void FormManagerBase::WarnOnceOfRefusal(const FormBase& form, const char* complaint) {
  // A refusing form is asked again in every run, so the flag keeps the toast from coming back each
  // time.
  if (warning_.exchange(true)) return;
  VomelPlugin::ShowToast(form.ToString() + complaint);
}

}  // namespace vomel
