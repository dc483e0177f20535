#pragma once

#include <cstdint>

#include "framework/core/jlocale.h"
#include "framework/core/string.h"

/// The system's locale, time zones and memory. Safe on any thread, and needs no set-up.
namespace vomel::JavaPlugin {

JLocale GetDefaultLocale();
String GetDefaultTimeZone();
/// The zone's standard offset east of UTC in milliseconds; 0 for an unknown id.
int GetUtcOffset(const String& timezone);
/// In bytes.
int64_t FreeMemory();

}  // namespace vomel::JavaPlugin
