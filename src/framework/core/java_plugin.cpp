#include "framework/core/java_plugin.h"

#include <mutex>
#include <unordered_map>

#include "platform/engine/system_info.h"

namespace vomel::JavaPlugin {

JLocale GetDefaultLocale() {
  const auto [language, country] = platform::system_info::DefaultLocale();
  return {language, country};
}

String GetDefaultTimeZone() { return platform::system_info::DefaultTimeZone(); }

int GetUtcOffset(const String& timezone) {
  // The game pad's clock makes a calendar at every frame, which must not read the zone database each time.
  static std::mutex mutex;
  static std::unordered_map<String, int> utcOffsetTable;
  const std::scoped_lock lock(mutex);
  const auto [entry, isNew] = utcOffsetTable.try_emplace(timezone);
  if (isNew) entry->second = platform::system_info::StandardUtcOffsetMillis(timezone.ToUtf8());
  return entry->second;
}

int64_t FreeMemory() { return platform::system_info::FreeMemoryBytes(); }

}  // namespace vomel::JavaPlugin
