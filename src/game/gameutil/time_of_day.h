#pragma once

namespace orvanta {

constexpr int TIME_MINUTE = 60;
constexpr int TIME_HOUR = 3600;

enum TimeZone : int { TIME_ZONE_EARLY_MORNING, TIME_ZONE_DAY_TIME, TIME_ZONE_EVENING, TIME_ZONE_NIGHT };

/// The part of the day that the game's clock is in.
TimeZone GetTimeZone();

}  // namespace orvanta
