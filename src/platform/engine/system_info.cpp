#include "platform/engine/system_info.h"

#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/engine/files.h"

namespace platform::system_info {
namespace {

/// Low enough that the drawing thread is not slowed by it, not so low that it never runs on a busy machine.
constexpr int BACKGROUND_NICENESS = 10;

constexpr std::string_view ZONE_FOLDER = "/usr/share/zoneinfo/";

/// Abbreviations that callers use as ids, although the zone database has no such files.
constexpr std::array<std::pair<std::string_view, std::string_view>, 25> SHORT_ZONE_IDS = {{
    {"ACT", "Australia/Darwin"},
    {"AET", "Australia/Sydney"},
    {"AGT", "America/Argentina/Buenos_Aires"},
    {"ART", "Africa/Cairo"},
    {"AST", "America/Anchorage"},
    {"BET", "America/Sao_Paulo"},
    {"BST", "Asia/Dhaka"},
    {"CAT", "Africa/Harare"},
    {"CNT", "America/St_Johns"},
    {"CST", "America/Chicago"},
    {"CTT", "Asia/Shanghai"},
    {"EAT", "Africa/Addis_Ababa"},
    {"ECT", "Europe/Paris"},
    {"IET", "America/Indiana/Indianapolis"},
    {"IST", "Asia/Kolkata"},
    {"JST", "Asia/Tokyo"},
    {"MIT", "Pacific/Apia"},
    {"NET", "Asia/Yerevan"},
    {"NST", "Pacific/Auckland"},
    {"PLT", "Asia/Karachi"},
    {"PNT", "America/Phoenix"},
    {"PRT", "America/Puerto_Rico"},
    {"PST", "America/Los_Angeles"},
    {"SST", "Pacific/Guadalcanal"},
    {"VST", "Asia/Ho_Chi_Minh"},
}};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string ZoneIdOfPath(const std::string& path) {
  constexpr std::string_view MARK = "zoneinfo/";
  const size_t mark = path.rfind(MARK);
  return mark == std::string::npos ? path : path.substr(mark + MARK.size());
}

/// A zone file ends with a line that holds its present rule, such as "CET-1CEST,M3.5.0,M10.5.0/3".
std::optional<std::string> ReadZoneRule(const std::string& zone) {
  std::optional<std::string> file;
  try {
    if (zone.starts_with('/')) {
      file = files::ReadText(zone);
    } else if (zone.find("..") == std::string::npos) {
      file = files::ReadText(std::string(ZONE_FOLDER) + zone);
    }
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  if (!file || !file->starts_with("TZif") || !file->ends_with('\n')) return std::nullopt;
  file->pop_back();
  return file->substr(file->rfind('\n') + 1);
}

/// A rule begins with a name, plain or in angle brackets, and the standard time's distance west of UTC.
int OffsetOfRule(const std::string& rule) {
  const size_t nameEnd = rule.starts_with('<') ? rule.find('>') : rule.find_first_of("+-0123456789/");
  if (nameEnd == std::string::npos || nameEnd < 3) return 0;
  const char* cursor = rule.c_str() + nameEnd + (rule.starts_with('<') ? 1 : 0);
  const int sign = *cursor == '-' ? 1 : -1;
  if (*cursor == '-' || *cursor == '+') ++cursor;
  unsigned hours = 0;
  unsigned minutes = 0;
  if (std::sscanf(cursor, "%2u:%2u", &hours, &minutes) < 1 || hours > 24 || minutes > 59) return 0;
  return sign * static_cast<int>(hours * 60 + minutes) * 60 * 1000;
}

}  // namespace

Locale DefaultLocale() {
  std::string name;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (name.empty()) name = Environment(variable);
  }
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {"en", "US"};
  const size_t separator = name.find('_');
  if (separator == std::string::npos) return {name, ""};
  return {name.substr(0, separator), name.substr(separator + 1)};
}

std::string DefaultTimeZone() {
  std::string zone = Environment("TZ");
  if (zone.starts_with(':')) zone.erase(0, 1);
  if (!zone.empty()) return ZoneIdOfPath(zone);

  static const std::string systemZone = [] {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical("/etc/localtime", error);
    return error ? "UTC" : ZoneIdOfPath(file.string());
  }();
  return systemZone;
}

int StandardUtcOffsetMillis(const std::string& zone) {
  const auto* alias = std::ranges::find(SHORT_ZONE_IDS, zone, [](const auto& entry) { return entry.first; });
  const std::string id = alias != SHORT_ZONE_IDS.end() ? std::string(alias->second) : zone;
  if (const auto rule = ReadZoneRule(id)) return OffsetOfRule(*rule);
  // TZ may hold a rule instead of an id.
  return id == Environment("TZ") ? OffsetOfRule(id) : 0;
}

int64_t FreeMemoryBytes() { return static_cast<int64_t>(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE); }

std::string DeviceModel() {
  utsname system{};
  if (uname(&system) != 0) return "Linux";
  return std::string(system.sysname) + " " + system.machine;
}

int ProcessorCount() { return static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN))); }

void YieldToOtherThreads() {
  // On Linux a thread's niceness is its own; a failure only leaves it as it was.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), BACKGROUND_NICENESS);
}

}  // namespace platform::system_info
