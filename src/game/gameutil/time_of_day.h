#pragma once

// The game's clock and calendar, and the real time spent playing.

#include <array>

namespace orvanta {

constexpr int TIME_MINUTE = 60;
constexpr int TIME_HOUR = 3600;

enum TimeZone : int { TIME_ZONE_EARLY_MORNING, TIME_ZONE_DAY_TIME, TIME_ZONE_EVENING, TIME_ZONE_NIGHT };

/// The part of the day that the game's clock is in.
TimeZone GetTimeZone();
/// Whether `time` is from `start` up to, not including, `end`, which may lie past midnight.
constexpr bool CheckTimeZone(int time, int start, int end) {
  return end < start ? time >= start || time < end : time >= start && time < end;
}

enum Season : int { SEASON_SPRING, SEASON_SUMMER, SEASON_AUTUMN, SEASON_WINTER, SEASON_END };
constexpr std::array<const char*, SEASON_END> SEASONNAME = {"春", "夏", "秋", "冬"};

/// Months count from 0.
constexpr Season GetSeason(int month) {
  return month >= 2 && month <= 10 ? static_cast<Season>((month - 2) / 3) : SEASON_WINTER;
}
/// The seconds, and the hours, since the quarter began. A month lasts one day.
constexpr int GetSeasonTime(int month, int time) {
  return time + 24 * TIME_HOUR * (month >= 0 && month < 12 ? month % 3 : month % 12);
}
constexpr int GetSeasonHour(int month, int time) { return GetSeasonTime(month, time) / TIME_HOUR; }

/// Counts real time towards the play bonus; call it at every update. True when another minute is full. A minute
/// counted while `medals` is false still counts towards the next bonus medal, but that medal waits until they are true.
bool PlayBonusCount(bool medals = true);

}  // namespace orvanta
