/*
 * Reads and changes dates by field on top of std::chrono. A JCalendar holds a UTC instant and a
 * zone. Get shifts the instant by the zone's offset and splits it into fields; Set takes the
 * difference between the wanted and the current value, lets Move add it to the local time, and
 * removes the offset again. Each new instant is stored through JDate::SetTime, which checks its
 * range.
 */
#include "framework/core/calendar.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "framework/core/exceptions.h"
#include "framework/core/java_plugin.h"
#include "framework/core/jsystem.h"

namespace vomel {
namespace {

namespace chrono = std::chrono;
using Instant = chrono::sys_time<chrono::milliseconds>;

constexpr int FIRST_YEAR = 1;
constexpr int LAST_YEAR = 9999;
constexpr int MONTHS_PER_YEAR = 12;
constexpr int HOURS_PER_HALF_DAY = 12;

[[noreturn]] void ThrowOutsideCalendar() { throw ArgumentException("the date lies outside the calendar"); }
[[noreturn]] void ThrowUnknownField(int field) {
  throw ArgumentException(String("unsupported calendar field ") + field);
}

chrono::sys_days NewYear(chrono::year year) { return year / chrono::January / 1; }

// The result has the type of a UTC time but reads as the zone's wall clock, so the offset must
// come off again before it is stored in a JDate.
Instant LocalTime(const JDate& date, const JTimeZone& zone) {
  return Instant(chrono::milliseconds(date.GetTime() + zone.GetRawOffset()));
}

Instant AddMonths(Instant time, int64_t months) {
  const chrono::sys_days day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(day);
  // Checked before the addition because chrono::year holds only about ±32767. This limit keeps the
  // sum near year 20000 at most, and JDate::SetTime makes the exact check later.
  if (std::abs(months) > int64_t{LAST_YEAR} * MONTHS_PER_YEAR) ThrowOutsideCalendar();
  const chrono::year_month month = date.year() / date.month() + chrono::months(months);
  // The day is cut to the new month's last: January 31 plus one month is February 28, or 29 in a
  // leap year. The time of day is carried over unchanged.
  return chrono::sys_days(month / std::min(date.day(), (month / chrono::last).day())) + (time - day);
}

Instant Move(Instant time, int field, int64_t amount) {
  switch (field) {
    case JCalendar::YEAR:
      return AddMonths(time, amount * MONTHS_PER_YEAR);
    case JCalendar::MONTH:
      return AddMonths(time, amount);
    case JCalendar::DAY_OF_MONTH:
    case JCalendar::DAY_OF_YEAR:
    case JCalendar::DAY_OF_WEEK:
      // One step serves all three fields, as the amount is already a difference in days. Setting
      // DAY_OF_WEEK from Wednesday (4) to Sunday (1) moves back three days, within a week that
      // starts on Sunday.
      return time + chrono::days(amount);
    case JCalendar::AM_PM:
      return time + chrono::hours(amount * HOURS_PER_HALF_DAY);
    case JCalendar::HOUR:
    case JCalendar::HOUR_OF_DAY:
      return time + chrono::hours(amount);
    case JCalendar::MINUTE:
      return time + chrono::minutes(amount);
    case JCalendar::SECOND:
      return time + chrono::seconds(amount);
    case JCalendar::MILLISECOND:
      return time + chrono::milliseconds(amount);
    default:
      ThrowUnknownField(field);
  }
}

bool IsUsableOffset(int millis) { return chrono::milliseconds(std::abs(millis)) <= chrono::hours(14); }

}  // namespace

JDate::JDate() : JDate(JSystem::CurrentTimeMillis()) {}

void JDate::SetTime(int64_t time) {
  const Instant instant{chrono::milliseconds(time)};
  // The upper bound is exclusive, so the last accepted instant is the final millisecond of 9999 in
  // UTC. A refused time leaves the old one in place, because the assignment comes after the check.
  if (instant < NewYear(chrono::year(FIRST_YEAR)) || instant >= NewYear(chrono::year(LAST_YEAR + 1)))
    ThrowOutsideCalendar();
  date_ = time;
}

// The offset is looked up with `id_` because `id` has been moved from. This needs `id_` to be
// declared before `offset_`.
JTimeZone::JTimeZone(String id) : id_(std::move(id)), offset_(JavaPlugin::GetUtcOffset(id_)) {
  if (!IsUsableOffset(offset_)) throw ArgumentException("the offset of " + id_ + " is out of range");
}

JTimeZone JTimeZone::GetDefault() { return JTimeZone(JavaPlugin::GetDefaultTimeZone()); }

std::optional<JTimeZone> JTimeZone::GetTimeZone(const String& id) {
  // The offset is tested here first, so that an unusable one gives nothing and does not reach the
  // throwing constructor.
  if (!IsUsableOffset(JavaPlugin::GetUtcOffset(id))) return std::nullopt;
  return JTimeZone(id);
}

int JCalendar::Get(int field) const {
  const Instant local = LocalTime(date_, timezone_);
  // floor rounds towards the past, so instants before 1970 fall on the right day: -1 ms in UTC is
  // December 31, 1969 at 23:59:59.999.
  const chrono::sys_days day = chrono::floor<chrono::days>(local);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(local - day);
  const auto hour = static_cast<int>(time.hours().count());
  switch (field) {
    case YEAR:
      return static_cast<int>(date.year());
    case MONTH:
      return static_cast<int>((date.month() - chrono::January).count());
    case DAY_OF_MONTH:
      return static_cast<int>(static_cast<unsigned>(date.day()));
    case DAY_OF_YEAR:
      return static_cast<int>((day - NewYear(date.year())).count()) + 1;
    case DAY_OF_WEEK:
      // c_encoding counts from 0 for Sunday. January 1, 1970 was a Thursday, so 4 becomes 5.
      return static_cast<int>(chrono::weekday(day).c_encoding()) + 1;
    case AM_PM:
      // 15 o'clock reads as AM_PM 1 and HOUR 3. Midnight and noon both have HOUR 0, and only AM_PM
      // tells them apart.
      return hour / HOURS_PER_HALF_DAY;
    case HOUR:
      return hour % HOURS_PER_HALF_DAY;
    case HOUR_OF_DAY:
      return hour;
    case MINUTE:
      return static_cast<int>(time.minutes().count());
    case SECOND:
      return static_cast<int>(time.seconds().count());
    case MILLISECOND:
      return static_cast<int>(time.subseconds().count());
    default:
      ThrowUnknownField(field);
  }
}

void JCalendar::Set(int field, int value) {
  // Working with the difference is what makes values roll over: setting MONTH to 12 in May (4)
  // adds 8 months and lands in January of the next year. An unknown field throws before anything
  // is stored.
  const Instant moved = Move(LocalTime(date_, timezone_), field, int64_t{value} - Get(field));
  date_.SetTime(moved.time_since_epoch().count() - timezone_.GetRawOffset());
}

// Year and month come before the day, so that the day is counted in its final month. From January
// 31, setting April 31 first gives April 30 and then May 1. The milliseconds keep their old value,
// and a throw midway leaves the earlier fields changed.
void JCalendar::Set(int year, int month, int date, int hourOfDay, int minute, int second) {
  Set(YEAR, year);
  Set(MONTH, month);
  Set(DAY_OF_MONTH, date);
  Set(HOUR_OF_DAY, hourOfDay);
  Set(MINUTE, minute);
  Set(SECOND, second);
}

}  // namespace vomel
