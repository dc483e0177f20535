/*
 * Runs the game clock across set moments and checks what each sets off: the turn of month and
 * year, the request for an autosave, the reset of the year's figures and the monthly charge. The
 * time lives in the save's list of integers, which the fixture writes directly, so a test can
 * start just short of a boundary and step over it with one call.
 */
#include "game/screens/main/game_clock.h"

#include <gtest/gtest.h>

#include "framework/core/property.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/island/map.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class GameClockTest : public RulesTest {
 protected:
  static Vector<int>& ints() { return apdat().save_->ints; }
  static void SetTime(int year, int month, int second) {
    ints()[SAVEI_YEAR] = year;
    ints()[SAVEI_MONTH] = month;
    ints()[SAVEI_SEC] = second;
  }
  static int64_t RunningCosts() {
    int64_t sum = 0;
    for (const MapChip& chip : player().GetHomeMap()->mapchips_) {
      // Nothing is charged for what stands in an area not found yet.
      const data::Area* area = chip.GetArea();
      if (chip.building_ && (area == nullptr || !area->IsHide())) sum += chip.building_->GetOneMonthCost();
    }
    return sum;
  }

  GameClock clock;
};

TEST_F(GameClockTest, AMonthIsADayAndItsMidnightAsksForAnAutosave) {
  // A frame adds 13 seconds: 86390 + 13 = 86403, and taking off the day's 86400 leaves 3.
  SetTime(1, 4, 86390);
  clock.ProgressTime(GameClock::FRAME_TIME);
  EXPECT_EQ(ints()[SAVEI_MONTH], 5);
  EXPECT_EQ(ints()[SAVEI_SEC], 3);
  EXPECT_TRUE(clock.autoSave_);

  clock.autoSave_ = false;
  // Starting 13 seconds early makes the step land exactly on the full hour.
  SetTime(1, 4, 9 * 3600 - 13);
  clock.ProgressTime(GameClock::FRAME_TIME);
  EXPECT_FALSE(clock.autoSave_) << "nine is no multiple of eight";
  SetTime(1, 4, 16 * 3600 - 13);
  clock.ProgressTime(GameClock::FRAME_TIME);
  EXPECT_TRUE(clock.autoSave_);
}

TEST_F(GameClockTest, ANewYearClearsTheYearsFiguresAndANewMonthChargesTheBuildings) {
  Player& me = player();
  me.guestNum_[Player::PERIOD_YEAR] = 7;
  me.guestNum_[Player::PERIOD_MONTH] = 3;
  me.moneyTable_[Player::MONEY_TYPE_GUEST][Player::PERIOD_YEAR][Player::FLOW_IN] = 500;
  for (MapChip& chip : me.GetHomeMap()->mapchips_) {
    if (!chip.building_ || chip.GetArea() != nullptr) continue;
    // The raise goes to the building's model, so it must come before the costs are summed. It also
    // ensures that there is something to charge.
    chip.building_->GetModel().maintenanceCost_ += 7;
    break;
  }
  const int64_t money = me.GetMoney();
  const int64_t costs = RunningCosts();
  ASSERT_GE(costs, 7);

  SetTime(2, 12, 86399);
  clock.ProgressTime(GameClock::FRAME_TIME);
  EXPECT_EQ(ints()[SAVEI_YEAR], 3);
  EXPECT_EQ(ints()[SAVEI_MONTH], 1);
  EXPECT_EQ(me.guestNum_[Player::PERIOD_YEAR], 0);
  EXPECT_EQ(me.guestNum_[Player::PERIOD_MONTH], 0);
  EXPECT_EQ(me.moneyTable_[Player::MONEY_TYPE_GUEST][Player::PERIOD_YEAR][Player::FLOW_IN], 0);
  EXPECT_EQ(me.GetMoney(), money - costs);
}

TEST_F(GameClockTest, WithinAMonthNothingIsCharged) {
  const int64_t money = player().GetMoney();
  SetTime(1, 4, 3600);
  // 300 steps of 13 seconds are 3900, so the clock goes from 3600 to 7500, far from the day's end.
  for (int i = 0; i < 300; ++i) clock.ProgressTime(GameClock::FRAME_TIME);
  EXPECT_EQ(player().GetMoney(), money);
  EXPECT_EQ(ints()[SAVEI_SEC], 3600 + 300 * GameClock::FRAME_TIME);
}

}  // namespace
}  // namespace orvanta
