/*
 * Checks three things that follow a clock or a queue: the part of the day worked out from the
 * save's seconds, the bonus medals earned by playing time, and the places where visitors stand in
 * line. Playing time runs on the virtual clock, so minutes pass through Sleep calls and can be
 * stepped to the millisecond.
 */
#include <gtest/gtest.h>

#include "framework/core/property.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/time_of_day.h"
#include "game/gameutil/visit_queue.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "platform/engine/clock.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class GameClock : public ApplicationTest {
 protected:
  GameClock() {
    apdat().InitSystemSaveData();
    apdat().save_ = AppData::MakeDefaultSave();
  }
};

TEST_F(GameClock, TellsThePartOfTheDayAtItsEdges) {
  // Seconds since midnight, with the last second of one part beside the first of the next. Night
  // spans midnight, so it stands at both ends of the table.
  const std::pair<int, TimeZone> cases[] = {
      {0, TIME_ZONE_NIGHT},
      {17'999, TIME_ZONE_NIGHT},
      {18'000, TIME_ZONE_EARLY_MORNING},
      {28'799, TIME_ZONE_EARLY_MORNING},
      {28'800, TIME_ZONE_DAY_TIME},
      {57'599, TIME_ZONE_DAY_TIME},
      {57'600, TIME_ZONE_EVENING},
      {68'399, TIME_ZONE_EVENING},
      {68'400, TIME_ZONE_NIGHT},
      {86'399, TIME_ZONE_NIGHT},
  };
  for (const auto& [sec, zone] : cases) {
    apdat().save_->ints[SAVEI_SEC] = sec;
    EXPECT_EQ(GetTimeZone(), zone) << sec;
  }
}

TEST_F(GameClock, WithNoGameLoadedItIsDaytime) {
  apdat().save_.reset();
  EXPECT_EQ(GetTimeZone(), TIME_ZONE_DAY_TIME);
}

TEST_F(GameClock, PaysOneBonusMedalForSevenMinutesOfPlayAndKeepsAtMostTen) {
  platform::Clock::UseVirtualTime();
  // This refers into the present sysSave_. After LoadSystem the medals are read through apdat()
  // again, as loading may put another object there.
  const Vector<int>& ints = apdat().sysSave_->ints;
  EXPECT_FALSE(PlayBonusCount());  // Only starts counting.
  int minutes = 0;
  for (int second = 1; second <= 60; ++second) {
    // A second counts only once its full 1000 ms are over, and the call returns true only when a
    // minute is complete, here at the 60th second.
    platform::Clock::Sleep(999);
    EXPECT_FALSE(PlayBonusCount());
    platform::Clock::Sleep(1);
    minutes += PlayBonusCount() ? 1 : 0;
  }
  EXPECT_EQ(minutes, 1);
  EXPECT_EQ(ints[SYSSAVEI_PLAY_BONUS_TIME], 1);

  // The first call comes with no time passed, so the 360 calls count 359 seconds; the call after
  // the loop counts the last one and completes minute seven.
  for (int second = 0; second < 60 * 6; ++second, platform::Clock::Sleep(1000)) PlayBonusCount();
  PlayBonusCount();
  EXPECT_EQ(ints[SYSSAVEI_PLAY_BONUS_TIME], 0);
  EXPECT_EQ(ints[SYSSAVEI_PLAY_BONUS_GOLD], 1);

  apdat().sysSave_->ints[SYSSAVEI_PLAY_BONUS_GOLD] = 10;
  for (int second = 0; second <= 60 * 7; ++second, platform::Clock::Sleep(1000)) PlayBonusCount();
  EXPECT_EQ(ints[SYSSAVEI_PLAY_BONUS_TIME], 0);
  EXPECT_EQ(ints[SYSSAVEI_PLAY_BONUS_GOLD], 10);
  // Each minute reached the disk.
  ASSERT_TRUE(apdat().LoadSystem());
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_PLAY_BONUS_GOLD], 10);
}

TEST(VisitQueue, PlacesLineUpBehindTheFrontAndTheLastIsShared) {
  EXPECT_EQ(GetVisitOrderPosition(0, 0, 0, DIR_UP), (Point{30, 23}));
  // Facing up, each place is 8 right and 4 up from the one before: 30 + 16 = 46 and 23 - 8 = 15.
  // The other directions change only the signs of that step.
  EXPECT_EQ(GetVisitOrderPosition(0, 0, 2, DIR_UP), (Point{46, 15}));
  EXPECT_EQ(GetVisitOrderPosition(0, 0, 9, DIR_UP), GetVisitOrderPosition(0, 0, 4, DIR_UP));
  EXPECT_EQ(GetVisitOrderPosition(0, 0, 1, DIR_RIGHT), (Point{38, 27}));
  EXPECT_EQ(GetVisitOrderPosition(0, 0, 1, DIR_DOWN), (Point{22, 27}));
  EXPECT_EQ(GetVisitOrderPosition(0, 0, 1, DIR_LEFT), (Point{22, 19}));
  EXPECT_EQ(GetVisitOrderPosition(0, 0, 1, 7), GetVisitOrderPosition(0, 0, 1, DIR_LEFT));
}

}  // namespace
}  // namespace orvanta
