#pragma once

#include <cstdint>
#include <string>

/// What the operating system says about the user and the machine. Safe on any thread.
namespace platform::system_info {

struct Locale {
  std::string language;  ///< Lower case, such as "en".
  std::string country;   ///< Upper case, such as "US"; may be empty.
};

/// From LC_ALL, LC_MESSAGES or LANG; "en" and "US" when they name no language.
Locale DefaultLocale();

/// An IANA id such as "Europe/Paris", from TZ or /etc/localtime; "UTC" when neither names one.
std::string DefaultTimeZone();
/// The zone's present standard offset east of UTC, without daylight saving; 0 for an unknown id.
int StandardUtcOffsetMillis(const std::string& zone);

int64_t FreeMemoryBytes();
/// The kind of machine, such as "Linux x86_64". It identifies no one.
std::string DeviceModel();
int ProcessorCount();

/// Lets the calling thread run only where the others leave room: for work done ahead of its need, which must not slow
/// what is needed now.
void YieldToOtherThreads();

}  // namespace platform::system_info
