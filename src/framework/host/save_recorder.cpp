/*
 * Runs each save on the UI thread under a lock that counts how often its owning thread took it. A
 * save that is not immediate only sets a flag, which a forced Unlock clears and turns into an
 * immediate save.
 */
#include "framework/host/save_recorder.h"

#include "framework/core/caught_errors.h"
#include "framework/host/application.h"
#include "framework/host/host_services.h"
#include "framework/host/scope_exit.h"

namespace vomel {
namespace {

constexpr int LOCK_POLL_MILLIS = 10;

std::atomic<SaveRecorder*> objectInstance = nullptr;

}  // namespace

SaveRecorder::SaveRecorder() { objectInstance = this; }

SaveRecorder::~SaveRecorder() {
  SaveRecorder* self = this;
  // Clears the registration only if it is still this recorder, so one created later stays
  // registered.
  objectInstance.compare_exchange_strong(self, nullptr);
}

SaveRecorder* SaveRecorder::GetInstance() { return objectInstance; }

void SaveRecorder::SaveGame(bool autoSave, bool immediate) {
  IApplication& app = *IApplication::GetCurrentApp();
  // Running on the one UI thread is what keeps two saves apart.
  app.RunOnUiThread([&] {
    if (!immediate) {
      saveReserve_[autoSave ? 1 : 0] = true;
      return;
    }
    SaveNow(autoSave);
    app.StartAsyncConnectThread();
  });
}

void SaveRecorder::SaveNow(bool autoSave) {
  Lock();
  const ScopeExit unlock([this] { Unlock(); });
  // A manual save first stops a running auto save, so the two never write together.
  if (!autoSave) CancelAutoSave();
  HostServices::Get().OnSaveGameBegin();
  OnSaveGame(autoSave);
  HostServices::Get().OnSaveGameEnd();
}

bool SaveRecorder::TryLock() {
  const std::scoped_lock lock(ownerLock_);
  if (lockThreadCount_ > 0 && lockThread_ != std::this_thread::get_id()) return false;
  lockThread_ = std::this_thread::get_id();
  ++lockThreadCount_;
  return true;
}

void SaveRecorder::Lock() {
  IApplication::GetCurrentApp()->Wait([this] { return TryLock(); }, LOCK_POLL_MILLIS, 0);
}

void SaveRecorder::Unlock(bool forced) {
  {
    const std::scoped_lock lock(ownerLock_);
    if (--lockThreadCount_ <= 0 || forced) lockThreadCount_ = 0;
  }
  // The held-back saves take the lock again through TryLock, so ownerLock_ must be released by
  // now.
  if (!forced) return;
  for (const bool autoSave : {false, true}) {
    try {
      // The flag is cleared before saving, so a request made during the save survives. An
      // exception from the manual save does not stop the auto save.
      if (saveReserve_[autoSave ? 1 : 0].exchange(false)) SaveGame(autoSave, true);
    } catch (const std::exception& e) {
      ReportCaught(e, "SaveRecorder::Unlock");
    }
  }
}

void SaveRecorder::CancelAutoSave() {
  asCancel_ = true;
  IApplication::GetCurrentApp()->Wait([this] { return !asRunning_; }, 1, 0);
  asCancel_ = false;
}

}  // namespace vomel
