#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/string.h"

namespace vomel {

/// An instant of the years 1 to 9999, in milliseconds since 1970-01-01 UTC. One outside them throws.
class JDate {
 public:
  /// Now.
  JDate();
  explicit JDate(int64_t date) { SetTime(date); }

  void SetTime(int64_t time);
  int64_t GetTime() const { return date_; }
  bool operator==(const JDate&) const = default;

 private:
  int64_t date_ = 0;
};

/// A zone with one fixed offset: daylight saving never applies. An unknown id reads as UTC.
class JTimeZone {
 public:
  /// Throws `ArgumentException` for an offset beyond 14 hours.
  explicit JTimeZone(String id);
  static JTimeZone GetDefault();
  /// Nothing where the constructor would throw.
  static std::optional<JTimeZone> GetTimeZone(const String& id);

  const String& GetID() const { return id_; }
  /// Milliseconds east of UTC.
  int GetRawOffset() const { return offset_; }

 private:
  String id_;
  int offset_;
};

/// An instant seen in a time zone, read and changed by field. It does not follow the clock.
class JCalendar {
 public:
  static constexpr int YEAR = 1;
  /// From 0 for January.
  static constexpr int MONTH = 2;
  static constexpr int DAY_OF_MONTH = 5;
  static constexpr int DAY_OF_YEAR = 6;
  /// From 1 for Sunday.
  static constexpr int DAY_OF_WEEK = 7;
  static constexpr int AM_PM = 9;
  /// 0 to 11.
  static constexpr int HOUR = 10;
  static constexpr int HOUR_OF_DAY = 11;
  static constexpr int MINUTE = 12;
  static constexpr int SECOND = 13;
  static constexpr int MILLISECOND = 14;

  /// Now, in the default zone.
  static JCalendar GetInstance() { return {}; }

  /// An unknown field throws `ArgumentException`.
  int Get(int field) const;
  /// A value beyond the field's range rolls over. Moving to a shorter month cuts the day back to its last.
  void Set(int field, int value);
  /// Sets the fields one by one, in this order.
  void Set(int year, int month, int date, int hourOfDay, int minute, int second);

  void SetTime(const JDate& date) { date_ = date; }
  const JDate& GetTime() const { return date_; }
  void SetTimeZone(const JTimeZone& value) { timezone_ = value; }
  void SetTimeInMillis(int64_t millis) { date_.SetTime(millis); }
  int64_t GetTimeInMillis() const { return date_.GetTime(); }

  /// Zones are not compared.
  bool operator==(const JCalendar& other) const { return date_ == other.date_; }

 private:
  JDate date_;
  JTimeZone timezone_ = JTimeZone::GetDefault();
};

}  // namespace vomel
