// What the host asks of the server client.

#include "framework/host/host_services.h"
#include "framework/server/analytics_tracker.h"
#include "framework/server/clock_time.h"
#include "framework/server/notify_manager.h"
#include "framework/server/vomel_base.h"
#include "platform/engine/settings.h"

namespace vomel {
namespace {

VomelBase& Client() { return VomelBase::GetInstance(); }

void Notifications(void (NotifyManager::*operation)()) {
  if (NotifyManager* notify = NotifyManager::GetInstance()) (notify->*operation)();
}

class ServerServices final : public HostServices {
 public:
  void Update() override { Client().Update(); }
  void Finish() override {
    Client().Finish();
    ClockTime::Destroy();
  }

  bool IsGamePlaying() override { return Client().IsGamePlaying(); }
  void SetGameState(bool playing) override { Client().SetGameState(playing); }

  DeferredSave TakeDeferredSave() override {
    switch (Client().TakeReservedSave()) {
      case VomelBase::ReservedSave::System:
        return DeferredSave::Save;
      case VomelBase::ReservedSave::All:
        return DeferredSave::SaveAll;
      default:
        return DeferredSave::None;
    }
  }
  void AllowDeferredSave() override { Client().SetReserveSaveEnable(true); }
  void Save() override { Client().Save(); }
  void SaveAll() override { Client().SaveAll(); }
  void OnSaveGameBegin() override { Client().OnSaveGameBegin(); }
  void OnSaveGameEnd() override { Client().OnSaveGameEnd(); }

  bool HasQueuedRequests() override { return Client().IsLogin() && Client().GetAsyncConnectNum() > 0; }
  void SendQueuedRequests() override {
    const auto connection = VomelBase::ReadyConnection();
    VomelBase::ExecuteAsyncConnects();
  }
  void UpdateServerTime() override { ClockTime::UpdateServerTime(); }

  void ScheduleNotifications() override { Notifications(&NotifyManager::DoNotify); }
  void CancelNotifications() override { Notifications(&NotifyManager::DoCancel); }
  void UpdateNotificationValues() override { Notifications(&NotifyManager::UpdateValues); }

  void SetUpAnalytics() override { AnalyticsTracker::Setup(); }
  void TrackLanguagePageView(const Vector<String>& path) override {
    AnalyticsTracker::TrackPageView(true, platform::Settings::Get().ids.analyticsLanguage, path);
  }
  void DispatchPageView() override { AnalyticsTracker::DispatchPageView(); }
};

}  // namespace

void InstallServerServices() {
  static ServerServices services;
  HostServices::Install(services);
}

}  // namespace vomel
