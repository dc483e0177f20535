#pragma once

// Dates of the real world, by the server-corrected clock. UI thread only.

#include "framework/core/calendar.h"
#include "game/prelude.h"

namespace orvanta {

int64_t GetTimeSec();
/// The zone that the system save remembers from its first use, so that travelling does not move the daily boundary.
JTimeZone GetCalendarTimeZone();
JCalendar GetCalendar(int64_t ms);
/// Today's day of the month.
int GetRealDate();
/// The first 04:00 after `time` (in seconds), when daily offers renew.
JCalendar GetNextDay4Hour(int64_t time);
/// The seconds from now until then.
int64_t GetNextDay4HourSec(int64_t sec);

/// In a calendar of four weeks a month.
constexpr int DateToTime(int year, int month, int day, int time) {
  return day * 604800 + month * 2419200 + year * 29030400 + time;
}
constexpr int DateToDays(int year, int month, int week) { return year * 336 + month * 28 + week * 7; }

namespace Lib {

struct TimeSplit {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};
/// A negative duration counts as 0.
TimeSplit GetTimeSplit(int64_t time);
/// A duration and a moment, both in seconds, as Japanese texts for the log.
String GetTimeStr(int64_t time);
String GetRealTimeStr(int64_t time);

}  // namespace Lib
}  // namespace orvanta
