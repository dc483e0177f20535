// The device's preferences, clock, notifications and other services.

#include <fmt/format.h>

#include "framework/android/device_call.h"
#include "framework/android/list_text.h"
#include "framework/android/vomel_plugin.h"
#include "framework/core/calendar.h"
#include "framework/core/jsystem.h"
#include "platform/engine/clock.h"

namespace vomel::VomelPlugin {
namespace {

using native::CallDevice;
using platform::Device;

Vector<String> ToStrings(const std::vector<std::string>& texts) { return {texts.begin(), texts.end()}; }

// Walks the `name=value` pairs between the `&` signs; the first match wins. For key `b` in
// `a=1&b=2`, the first pair ends at 3 and does not match, so `at` becomes 4; the next `=` is at 5
// and the value "2" runs to the end. Blanks around a name are ignored, but the value is returned
// as written, with no decoding.
std::optional<String> FindReferrerValue(const String& referrer, const String& key) {
  for (int at = 0; at < referrer.Length();) {
    const int equals = referrer.IndexOf(u'=', at);
    if (equals < 0) break;
    int end = referrer.IndexOf(u'&', equals);
    if (end < 0) end = referrer.Length();
    if (referrer.SubstringJ(at, equals).Trim() == key) return referrer.SubstringJ(equals + 1, end);
    at = end + 1;
  }
  return std::nullopt;
}

// The clock is read once, so every "{date}" in a name gets the same stamp. `MONTH` counts from 0,
// hence the + 1, and the zero padding makes stamped names sort by time. `png` becomes the stamp
// followed by ".png", while `shot_{date}.png` only has its placeholder replaced.
String StampedName(const String& file) {
  const JCalendar now = JCalendar::GetInstance();
  const String stamp =
      fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Get(JCalendar::YEAR), now.Get(JCalendar::MONTH) + 1,
                  now.Get(JCalendar::DAY_OF_MONTH), now.Get(JCalendar::HOUR_OF_DAY), now.Get(JCalendar::MINUTE),
                  now.Get(JCalendar::SECOND));
  return (file.Contains(u'.') ? file : stamp + "." + file).ReplaceAll("{date}", stamp);
}

}  // namespace

namespace AsyncThread {
namespace {

/// Starts a background request and polls it to its end; nothing when the device did not start it.
template <typename Start>
std::optional<String> CallStatic(Start&& start) {
  const std::unique_ptr<platform::AsyncCall> call = CallDevice(start);
  if (!call) return std::nullopt;
  // An empty optional means still running, so a request that ends with an empty text still ends
  // the loop. Each poll is a short visit to the UI thread; the waiting itself is done between
  // polls, on the caller's thread.
  const auto poll = [&](Device&) { return call->IsRunning() ? std::nullopt : std::optional<String>(call->Result()); };
  for (;;) {
    if (auto result = CallDevice(poll)) return result;
    platform::Clock::Yield();
  }
}

}  // namespace
}  // namespace AsyncThread

void PutPreference(const String& key, const Bytes& data) {
  // The task may hold the arguments by reference because `CallDevice` does not return before it
  // has run.
  CallDevice([&](Device& device) { device.PutPreference(key.ToUtf8(), {data.begin(), data.end()}); });
}

std::optional<Bytes> GetPreference(const String& key) {
  auto value = CallDevice([&](Device& device) { return device.GetPreference(key.ToUtf8()); });
  // Keeps a missing value apart from an empty one: the first gives nothing, the second empty
  // `Bytes`.
  if (!value) return std::nullopt;
  return Bytes(std::move(*value));
}

void RemovePreference(const String& key) {
  CallDevice([&](Device& device) { device.RemovePreference(key.ToUtf8()); });
}

Vector<String> GetPreferenceKeys() {
  return ToStrings(CallDevice([](Device& device) { return device.PreferenceKeys(); }));
}

bool SetClockTime(int64_t time, int precision) {
  return CallDevice([&](Device& device) { return device.SetClockTime(time, precision); });
}

int64_t GetClockTime() {
  const auto time = CallDevice([](Device& device) { return device.ClockTime(); });
  // Without a device clock the system's time stands in, so the caller gets a time either way.
  return time ? *time : JSystem::CurrentTimeMillis();
}

BatteryInfo GetBatteryInfo() {
  const platform::BatteryState battery = CallDevice([](Device& device) { return device.Battery(); });
  // The device only tells whether it is charging, so the status is one of these two values.
  return {battery.charging ? BATTERY_CHARGING : BATTERY_DISCHARGING, battery.percent};
}

void Vibrator(const Vector<int64_t>& pattern) {
  CallDevice([&](Device& device) { device.Vibrate({pattern.begin(), pattern.end()}); });
}

void CancelNotifications(bool notify, bool ararm) {
  // With neither kind chosen there is nothing to cancel, and the wait for the UI thread is saved.
  if (notify || ararm) CallDevice([&](Device& device) { device.CancelNotifications(notify, ararm); });
}

void SetNotificationBackground(bool enable) {
  CallDevice([&](Device& device) { device.SetNotificationBackground(enable); });
}

int GetNotificationFilter() {
  return CallDevice([](Device& device) { return device.NotificationFilter(); });
}

Vector<String> GetNotificationData() {
  return ToStrings(CallDevice([](Device& device) { return device.NotificationData(); }));
}

void RemoveNotificationData() {
  CallDevice([](Device& device) { device.RemoveNotificationData(); });
}

std::optional<String> GetGCMRegistrationId() {
  return CallDevice([](Device& device) { return device.PushRegistrationId(); });
}

std::optional<String> GetInstallReferrer(const std::optional<String>& key) {
  const std::optional<String> referrer = CallDevice([](Device& device) { return device.InstallReferrer(); });
  // An absent referrer stays absent with or without a key; a key that is not in the referrer also
  // gives nothing.
  return referrer && key ? FindReferrerValue(*referrer, *key) : referrer;
}

bool IsInstalledApplication(const String& packageName) {
  return CallDevice([&](Device& device) { return device.IsInstalled(packageName.ToUtf8()); });
}

Vector<std::optional<String>> LaunchBonusFlow(const String& data, int requestCode) {
  const auto list =
      AsyncThread::CallStatic([&](Device& device) { return device.LaunchBonusFlow(data.ToUtf8(), requestCode); });
  // Only a request that did not start ends here. The answer has a code, a message and a record
  // like a decoded one, so the caller can read it in the same way.
  if (!list) return {"-2", "", std::nullopt};
  return native::StringUtil::GetStrArray(*list);
}

bool CloseVomelClub() {
  return CallDevice([](Device& device) { return device.CloseClub(); });
}

std::optional<String> SaveToSd(const String& file, const Bytes& data) {
  const String name = StampedName(file);
  const bool saved = CallDevice([&](Device& device) {
    return device.SaveSharedFile(name.ToUtf8(), {data.begin(), data.end()});
  });
  // Returns the name actually used, since the caller cannot work out the stamp that was put into
  // it.
  return saved ? std::optional(name) : std::nullopt;
}

}  // namespace vomel::VomelPlugin
