/*
 * Pins down the calendar's field arithmetic and the choice of the default locale. Most calendar
 * tests build a Tokyo midnight, change one field and compare year, month, day and hour. Months
 * count from zero, so 0 is January and 11 is December. The time zone, the virtual clock and the
 * preferences are process-wide settings, written before the call that reads them.
 */
#include "framework/core/calendar.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "framework/core/exceptions.h"
#include "framework/core/jlocale.h"
#include "framework/core/vector.h"
#include "platform/engine/clock.h"
#include "platform/engine/preferences.h"
#include "support/temp_folder.h"

namespace vomel {
namespace {

using testing::ElementsAre;

Vector<int> DateAndHour(const JCalendar& calendar) {
  return {calendar.Get(JCalendar::YEAR), calendar.Get(JCalendar::MONTH), calendar.Get(JCalendar::DAY_OF_MONTH),
          calendar.Get(JCalendar::HOUR_OF_DAY)};
}

JCalendar TokyoAt(int year, int month, int day) {
  JCalendar calendar;
  calendar.SetTimeZone(JTimeZone("Asia/Tokyo"));
  calendar.Set(year, month, day, 0, 0, 0);
  return calendar;
}

TEST(JCalendar, StartsAtTheClocksTimeInTheSystemsZone) {
  // Set before the calendar is made, since GetInstance takes the system's zone. Instant 0 is
  // midnight UTC and therefore 9 in Tokyo, on a Thursday, which is day 5 when Sunday is 1.
  setenv("TZ", "Asia/Tokyo", 1);
  platform::Clock::UseVirtualTime(0);
  const JCalendar calendar = JCalendar::GetInstance();
  EXPECT_THAT(DateAndHour(calendar), ElementsAre(1970, 0, 1, 9));
  EXPECT_EQ(calendar.Get(JCalendar::DAY_OF_WEEK), 5);
}

TEST(JCalendar, ReadsInstantsBefore1970) {
  JCalendar calendar;
  // An unknown zone name still yields a zone, one without an offset: a millisecond before 1970
  // reads as 23:59:59.999.
  calendar.SetTimeZone(JTimeZone::GetTimeZone("Nowhere").value());
  calendar.SetTimeInMillis(-1);
  EXPECT_THAT(DateAndHour(calendar), ElementsAre(1969, 11, 31, 23));
  const std::pair<int, int> fields[] = {{JCalendar::DAY_OF_YEAR, 365}, {JCalendar::AM_PM, 1},
                                        {JCalendar::HOUR, 11},         {JCalendar::MINUTE, 59},
                                        {JCalendar::SECOND, 59},       {JCalendar::MILLISECOND, 999}};
  for (const auto& [field, value] : fields) EXPECT_EQ(calendar.Get(field), value) << field;
}

TEST(JCalendar, SetRollsOverAndCutsTheDayBack) {
  const struct {
    int field;
    int value;
    // All start from Sunday, 31 January 2016. Day 32 rolls into February, but setting the month to
    // February cuts the day to 29. Month -2 is November 2015, with 30 days. Day 40 of the year is
    // 31 + 9, and weekday 3 is the Tuesday after that Sunday.
    Vector<int> expected;
  } cases[] = {{JCalendar::DAY_OF_MONTH, 32, {2016, 1, 1, 0}}, {JCalendar::MONTH, 1, {2016, 1, 29, 0}},
               {JCalendar::MONTH, -2, {2015, 10, 30, 0}},      {JCalendar::DAY_OF_YEAR, 40, {2016, 1, 9, 0}},
               {JCalendar::DAY_OF_WEEK, 3, {2016, 1, 2, 0}},   {JCalendar::HOUR_OF_DAY, 28, {2016, 1, 1, 4}},
               {JCalendar::AM_PM, 1, {2016, 0, 31, 12}}};
  for (const auto& [field, value, expected] : cases) {
    JCalendar calendar = TokyoAt(2016, 0, 31);
    calendar.Set(field, value);
    EXPECT_EQ(DateAndHour(calendar), expected) << field;
  }
  // Setting the whole date at once rolls over instead: 30 February of a leap year becomes 1 March.
  EXPECT_THAT(DateAndHour(TokyoAt(2016, 1, 30)), ElementsAre(2016, 2, 1, 0));
}

TEST(JCalendar, ARefusedChangeLeavesTheInstant) {
  JCalendar calendar = TokyoAt(2016, 0, 31);
  const JCalendar before = calendar;
  EXPECT_THROW(calendar.Set(3, 1), ArgumentException);
  // Years just outside 1 to 9999 are refused. The third value would look like 2016 again if it
  // were cut to 16 bits before the check.
  for (const int year : {0, 10'000, 2016 + 65'536, INT32_MIN})
    EXPECT_THROW(calendar.Set(JCalendar::YEAR, year), ArgumentException);
  EXPECT_THROW(calendar.Set(JCalendar::DAY_OF_MONTH, INT32_MAX), ArgumentException);
  EXPECT_TRUE(calendar == before);
}

TEST(JLocale, TheDevelopersPreferenceOverridesTheSystem) {
  const support::TempDataFolder data;
  platform::Preferences::GetInstance().SetString("LANGUAGE_EMULATION", "zh-TW");
  EXPECT_TRUE(JLocale::GetDefault() == JLocale::TAIWAN);
  EXPECT_EQ(JLocale::GetDefault().ToString(), "zh-TW");
  EXPECT_EQ(JLocale::ENGLISH.ToString(), "en");
}

}  // namespace
}  // namespace vomel
