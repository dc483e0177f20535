/*
 * Turns clock times into dates and the daily 04:00 boundary, and splits durations for log texts.
 * Every calendar here comes from `GetCalendar`, which applies the saved zone, so dates, boundary
 * and log agree with each other. Times are passed in seconds, except to `GetCalendar`, which takes
 * milliseconds.
 */
#include "game/gameutil/real_time.h"

#include <algorithm>

#include "framework/core/property.h"
#include "framework/core/string_util.h"
#include "framework/server/clock_time.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"

namespace orvanta {
namespace {

constexpr int RENEWAL_HOUR = 4;

String TwoDigits(int value) { return StringUtil::FormatString(String::ValueOf(value), 2, '0'); }

}  // namespace

int64_t GetTimeSec() { return ClockTime::GetTime() / 1000; }

JTimeZone GetCalendarTimeZone() {
  // A reference, so the assignment below stores the device's zone in the system save itself. An ID
  // that cannot be resolved later falls back to the current default without being replaced.
  String& id = apdat().sysSave_->strs[SYSSAVES_TIME_ZONE];
  if (id.IsEmpty()) id = JTimeZone::GetDefault().GetID();
  return JTimeZone::GetTimeZone(id).value_or(JTimeZone::GetDefault());
}

JCalendar GetCalendar(int64_t ms) {
  JCalendar calendar = JCalendar::GetInstance();
  calendar.SetTimeZone(GetCalendarTimeZone());
  calendar.SetTimeInMillis(ms);
  return calendar;
}

int GetRealDate() { return GetCalendar(ClockTime::GetTime()).Get(JCalendar::DAY_OF_MONTH); }

JCalendar GetNextDay4Hour(int64_t time) {
  JCalendar calendar = GetCalendar(time * 1000);
  // At 03:59 the boundary is still today's, and from 04:00 on it is tomorrow's. On the last day of
  // a month this is one past its end, and the calendar has to carry it into the next month.
  const int day =
      calendar.Get(JCalendar::DAY_OF_MONTH) + (calendar.Get(JCalendar::HOUR_OF_DAY) >= RENEWAL_HOUR ? 1 : 0);
  calendar.Set(calendar.Get(JCalendar::YEAR), calendar.Get(JCalendar::MONTH), day, RENEWAL_HOUR, 0, 0);
  return calendar;
}

// `sec` only picks the boundary, and the wait is counted from the present, so a `sec` from some
// days ago gives a negative result.
int64_t GetNextDay4HourSec(int64_t sec) { return GetNextDay4Hour(sec).GetTimeInMillis() / 1000 - GetTimeSec(); }

Lib::TimeSplit Lib::GetTimeSplit(int64_t time) {
  const int seconds = static_cast<int>(std::max<int64_t>(time, 0));
  return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

String Lib::GetTimeStr(int64_t time) {
  // 3605 seconds split into 1, 0 and 5. The minutes are written whenever there are hours, even
  // when they are 0.
  const auto [hours, minutes, seconds] = GetTimeSplit(time);
  String text;
  if (hours > 0) text += String::ValueOf(hours) + "時間";           // untranslated: for the log
  if (hours > 0 || minutes > 0) text += TwoDigits(minutes) + "分";  // untranslated: for the log
  return text + TwoDigits(seconds) + "秒";                          // untranslated: for the log
}

String Lib::GetRealTimeStr(int64_t time) {
  const JCalendar calendar = GetCalendar(time * 1000);
  const auto field = [&](int id) { return TwoDigits(calendar.Get(id)); };
  // untranslated: for the log
  return String::ValueOf(calendar.Get(JCalendar::YEAR)) + "年" + (calendar.Get(JCalendar::MONTH) + 1) + "月" +
         field(JCalendar::DAY_OF_MONTH) + "日" + field(JCalendar::HOUR_OF_DAY) + "時" + field(JCalendar::MINUTE) +
         "分" + field(JCalendar::SECOND) + "秒";
}

}  // namespace orvanta
