#pragma once

#include "framework/core/string.h"
#include "framework/core/vector.h"

namespace vomel {

/// What the host and the form manager ask of the server client. The defaults suit an application that has none.
class HostServices {
 public:
  enum class DeferredSave { None, Save, SaveAll };

  /// Installed services put the defaults back.
  virtual ~HostServices();

  /// The installed services, or the defaults. Any thread.
  static HostServices& Get();
  /// `services` must outlive the application. Install them before the creation step, or in CreateConfig.
  static void Install(HostServices& services);

  /// Once for each frame, before the top form's update. May push forms.
  virtual void Update() {}
  /// At termination, once: ends the client's work and stops the server clock.
  virtual void Finish() {}

  virtual bool IsGamePlaying() { return false; }
  virtual void SetGameState(bool /*playing*/) {}

  /// While deferred saves are allowed, returns the pending request and forgets it.
  virtual DeferredSave TakeDeferredSave() { return DeferredSave::None; }
  /// Lifts a hold on deferred saves, because an error has cut short whatever held them.
  virtual void AllowDeferredSave() {}
  /// Both throw on failure.
  virtual void Save() {}
  virtual void SaveAll() {}
  virtual void OnSaveGameBegin() {}
  virtual void OnSaveGameEnd() {}

  /// Whether the client is logged in and has deferred requests waiting.
  virtual bool HasQueuedRequests() { return false; }
  /// On a worker: registers a connection for the thread and sends the deferred requests over it.
  virtual void SendQueuedRequests() {}
  virtual void UpdateServerTime() {}

  virtual void ScheduleNotifications() {}
  virtual void CancelNotifications() {}
  virtual void UpdateNotificationValues() {}

  virtual void SetUpAnalytics() {}
  /// Queues a page view for a switch of language, under the package name and the language packs' tracking id.
  virtual void TrackLanguagePageView(const Vector<String>& /*path*/) {}
  virtual void DispatchPageView() {}
};

}  // namespace vomel
