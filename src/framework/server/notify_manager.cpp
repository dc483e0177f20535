#include "framework/server/notify_manager.h"

#include "framework/android/vomel_plugin.h"
#include "framework/core/caught_errors.h"
#include "framework/core/string_util.h"
#include "framework/server/vomel_base.h"
#include "platform/engine/preferences.h"

namespace vomel {
namespace {

constexpr const char* PREFERENCE_KEY = "_notification_data";

std::atomic<NotifyManager*> instance = nullptr;

}  // namespace

NotifyManager* NotifyManager::GetInstance() { return instance; }

NotifyManager::NotifyManager()
    : values_(
          StringUtil::Split(platform::Preferences::GetInstance().GetString(PREFERENCE_KEY), "\n", false, true, false)),
      filterLevel_(static_cast<FilterLevel>(VomelPlugin::GetNotificationFilter())) {
  instance = this;
}

NotifyManager::~NotifyManager() { instance = nullptr; }

void NotifyManager::DoCancel() { VomelPlugin::CancelNotifications(true, VomelBase::GetInstance().IsGamePlaying()); }

void NotifyManager::DoNotify() {
  if (!VomelBase::GetInstance().IsGamePlaying()) return;
  VomelPlugin::CancelNotifications(false, true);
  OnNotify();
}

void NotifyManager::UpdateValues() {
  try {
    const Vector<String> received = VomelPlugin::GetNotificationData();
    if (received.IsEmpty()) return;
    values_.AddAll(received);
    SaveValues();
    VomelPlugin::RemoveNotificationData();
    OnReceiveValue();
  } catch (const std::exception& e) {
    // What arrived so far stays; the rest comes with the next frame.
    ReportCaught(e, "taking notification values");
  }
}

std::optional<String> NotifyManager::GetValue(int index) const {
  return values_.HasIndex(index) ? std::optional(values_[index]) : std::nullopt;
}

void NotifyManager::RemoveValues(const Vector<int>& indicies) {
  for (int i = values_.Size() - 1; i >= 0; --i) {
    if (indicies.Contains(i)) values_.RemoveElementAt(i);
  }
  SaveValues();
}

void NotifyManager::SaveValues() const {
  String lines;
  for (const String& value : values_) lines += (lines.IsEmpty() ? "" : "\n") + value;
  try {
    platform::Preferences::GetInstance().SetString(PREFERENCE_KEY, lines.ToUtf8());
  } catch (const std::exception& e) {
    ReportCaught(e, "storing notification values");
  }
}

}  // namespace vomel
