/*
 * Checks the state of a freshly started game and the first hours that follow it. A game is already
 * running when a test body begins, so the tests read or bend its state through player() and
 * apdat(), step time with OneHourProcess and look at what changed. SetUpNewGame starts another
 * game over the same system save, which separates values that outlive a game from those that
 * belong to it. Table entries are edited in place where a test needs a known condition.
 */
#include <gtest/gtest.h>

#include "framework/core/property.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gamedata/research.h"
#include "game/gamedata/trophy.h"
#include "game/gameutil/isometric.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/state/save_slots.h"
#include "game/store/billing_form.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using NewGameTest = RulesTest;

TEST_F(NewGameTest, StartsWithTheLeaderAtHomeAndTheFirstCompanionACutAbove) {
  const Player& p = player();
  EXPECT_EQ(p.GetMoney(), 50);
  EXPECT_EQ(p.GetResearchPoint(Player::POINT_FOOD), 30);
  EXPECT_EQ(p.GetResearchPoint(Player::POINT_WOOD), 30);
  EXPECT_EQ(p.GetResearchPoint(Player::POINT_GOLD), Player::START_GOLD_NUM);
  EXPECT_EQ(apdat().receiveMedalDialog_, nullptr);

  const Human& leader = *p.human_;
  const MapChip& house = *p.GetHomeMap()->housePos_.FirstElement();
  EXPECT_EQ(apdat().humans_[HUMAN_RESIDENT].FirstElement().get(), &leader);
  // The link between leader and house runs both ways: the leader keeps the house's cell, and the
  // house's building keeps the leader's id.
  EXPECT_EQ((Point{leader.homeX_, leader.homeY_}), house.GetCell());
  EXPECT_EQ(house.building_->humanHouseID_, leader.id_);
  EXPECT_EQ(p.GetCursor(), (Point{house.GetCenter().x, house.GetCenter().y - GameForm::VIEW_Y}));

  ASSERT_EQ(p.enemyBox_.Size(), 1);
  const data::Enemy& first = *p.enemyBox_[0];
  EXPECT_EQ(first.GetForceID(), 0);
  EXPECT_EQ(first.racialLv_, 2);
  EXPECT_EQ(first.equipMax_, 3);
  EXPECT_TRUE(apdat().enemyList_[first.id_].IsCaptured());
  EXPECT_GE(apdat().enemyList_[first.id_].lastFindRacialLv_, 2);
  ASSERT_EQ(apdat().humans_[HUMAN_ENEMY].Size(), 1);
  // Addresses are compared, so the creature on the map must refer to the very object in the box
  // and not to an equal copy.
  EXPECT_EQ(apdat().humans_[HUMAN_ENEMY][0]->enemyModel_.get(), &first);
}

TEST_F(NewGameTest, TheMoneyRecordKeepsTheIslandThatFirstMadeIt) {
  EXPECT_EQ(apdat().GetMoneyHighScore(), 50);
  EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME], "Testholm");
  // A later game on another island leaves the record's name alone. The hard flag belongs to one
  // game, so the plain start below must come up without it.
  SetUpNewGame({.islandName = "Skerry", .hard = true});
  EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME], "Testholm");
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_HARD_MODE));
  SetUpNewGame();
  EXPECT_FALSE(player().CheckEventFlag(Player::FLAG_HARD_MODE));
}

TEST_F(NewGameTest, FastSpeedAndAutomaticBattlesAreUnlockedForGoodButNotCaptureInEventBattles) {
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_HIGH_SPEED));
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_AUTO_BATTLE_OK));
  EXPECT_FALSE(player().CheckEventFlag(Player::FLAG_CAPTURE_EVENT_GROUP));
  // Reloading the stored record proves that the two unlocks were saved and not merely set in
  // memory.
  ASSERT_TRUE(apdat().LoadSystem());
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_OPEN_HIGHSPEED], 1);
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_AUTO_BATTLE_OK], 1);
}

TEST_F(NewGameTest, AResidentWithoutAFreeHouseStaysNearTheLeadersHome) {
  const Human& leader = *player().human_;
  // Gives the empty houses an occupant id of 999, so that the newcomer finds none free.
  for (const MapChip* house : player().GetHomeMap()->housePos_) {
    if (house->building_->IsEmptyHouse()) house->building_->humanHouseID_ = 999;
  }
  player().AddMapResident(1);
  const Human& resident = *apdat().humans_[HUMAN_RESIDENT].LastElement();
  // A home cell of -1 means that the resident has no house; the position is then checked against
  // the leader's home, within two cells on both axes.
  EXPECT_EQ(resident.homeX_, -1);
  const Point cell = GetCellLocation(resident.x_, resident.y_ - 8);
  EXPECT_LE(std::abs(cell.x - leader.homeX_), 2);
  EXPECT_LE(std::abs(cell.y - leader.homeY_), 2);
}

TEST_F(NewGameTest, WithoutAResearchBuildingTheHourAdvancesNoResearch) {
  ASSERT_FALSE(player().IsReseachOk());
  // With points invested in the whole table, progress that stays at 0 can only come from the
  // missing building.
  for (data::Research& research : apdat().researchList_) research.investPoint_ = 100;
  EXPECT_FALSE(player().OneHourProcess());
  for (const data::Research& research : apdat().researchList_) EXPECT_EQ(research.progressPoint_, 0);
  EXPECT_FALSE(player().ProAutoBattle());
}

TEST_F(NewGameTest, OnlyConsecutiveIdleHoursOnAVisitedIslandCount) {
  Player& p = player();
  int visited = -1;
  for (const data::Island& island : apdat().islandList_) {
    if (!island.IsHome()) visited = island.id_;
  }
  ASSERT_NE(visited, -1);
  // Idle hours count while the leader stands on the visited island's map, so both the map and the
  // leader's place on it have to be set.
  p.map_[Player::MAP_SEARCH] = Map::CreateMap(visited, false);
  p.human_->SetMap(p.GetSearchMap());
  for (int hour = 0; hour < 23; ++hour) EXPECT_FALSE(p.OneHourProcess());
  EXPECT_EQ(p.searchIslandReturnTime_, 23);

  p.state_ = Player::STATE_GOING;  // Setting out again.
  p.OneHourProcess();
  EXPECT_EQ(p.searchIslandReturnTime_, 0);
  // Counting starts afresh after the interruption: one idle hour gives 1, not 24.
  p.state_ = Player::STATE_NORMAL;
  p.OneHourProcess();
  EXPECT_EQ(p.searchIslandReturnTime_, 1);
  p.human_->SetMap(p.GetHomeMap());
  p.OneHourProcess();
  EXPECT_EQ(p.searchIslandReturnTime_, 0);
}

TEST_F(NewGameTest, TrophiesDueTogetherWaitInTableOrderAndLaterOnesWaitForThem) {
  Vector<data::Trophy*> trophies;
  // Puts the whole table out of reach and collects pointers in list order, so that indexes 0, 1
  // and 2 below stand for table order.
  for (data::Trophy& trophy : apdat().trophyList_) {
    trophy.term_ = {data::Trophy::TERM_MONEY, 1'000'000'000};
    trophies.Add(&trophy);
  }
  ASSERT_GE(trophies.Size(), 3);
  // The game starts with 50, so a threshold of 100 is not met until the test adds money and
  // reaches 150.
  trophies[2]->term_ = trophies[0]->term_ = {data::Trophy::TERM_MONEY, 100};
  player().OneHourProcess();
  EXPECT_TRUE(player().trophyEvent_.IsEmpty());

  player().AddMoney(Player::MONEY_TYPE_OTHER, 100);
  player().OneHourProcess();
  ASSERT_EQ(player().trophyEvent_.Size(), 2);
  EXPECT_EQ(player().trophyEvent_[0].index, trophies[0]->id_);
  EXPECT_EQ(player().trophyEvent_[1].index, trophies[2]->id_);

  // Trophy 1 falls due while 0 and 2 are still queued, so it is held back although it precedes
  // trophy 2 in the table.
  trophies[1]->term_ = {data::Trophy::TERM_MONEY, 100};
  player().OneHourProcess();
  EXPECT_EQ(player().trophyEvent_.Size(), 2);
  // Awarded, as the main screen does it.
  trophies[0]->SetClearTime(1, 4);
  trophies[2]->SetClearTime(1, 4);
  player().trophyEvent_.Clear();
  player().OneHourProcess();
  ASSERT_EQ(player().trophyEvent_.Size(), 1);
  EXPECT_EQ(player().trophyEvent_[0].index, trophies[1]->id_);
}

}  // namespace
}  // namespace orvanta
