/*
 * Exercises the player's money, points, medals and event flags through a bare Player, with no
 * tables or maps loaded. Changes go in through AddMoney, AddResearchPoint and EventFlagOn, and the
 * tests check the balance together with the bookkeeping beside it. The system save is set up
 * before the player and outlasts it, so StartAnew can show what carries over to the next game.
 */
#include "framework/core/property.h"
#include "game/state/save_slots.h"
#include "game/store/my_billing.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// A player without tables or maps.
class BarePlayerTest : public ApplicationTest {
 protected:
  void SetUp() override {
    apdat().InitSystemSaveData();
    StartAnew();
  }
  static void StartAnew() { apdat().player_ = std::make_shared<Player>(true); }
};

TEST_F(BarePlayerTest, MoneyIsCountedAndSetsTheRecordUntilTheEnding) {
  player().islandName_ = "First";
  player().AddMoney(Player::MONEY_TYPE_GUEST, 100);
  player().AddMoney(Player::MONEY_TYPE_GUEST, -30);
  player().islandName_ = "Second";
  // The balance went 50, 150, 120 and is now 150 again. That only equals the record, so the name
  // stays "First"; the 1000 after the ending raises the balance but not the record.
  player().AddMoney(Player::MONEY_TYPE_END, 30);
  player().EventFlagOn(Player::FLAG_ENDING);
  player().AddMoney(Player::MONEY_TYPE_OTHER, 1000);

  EXPECT_EQ(player().GetMoney(), 1150);
  EXPECT_EQ(apdat().GetMoneyHighScore(), 150);
  EXPECT_EQ(apdat().sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME], "First");
  EXPECT_EQ(player().moneyTable_[Player::MONEY_TYPE_GUEST], (Vector<Vector<int64_t>>{{100, 30}, {100, 30}}));
}

TEST_F(BarePlayerTest, PointsStayWithinTheirStores) {
  const struct {
    int storage, add, expected;
  } cases[] = {{0, 100, 50}, {160, 500, 210}, {1000, 2000, 999}, {0, 0, 50}, {0, -70, 0}};
  for (const auto& c : cases) {
    player().addFoodPointMax_ = c.storage;
    player().AddResearchPoint(Player::RESEARCH_ADD_HARVEST, Player::POINT_FOOD, c.add);
    EXPECT_EQ(player().GetResearchPoint(Player::POINT_FOOD), c.expected);
  }
  // The table records the amounts asked for, not those that fitted: 100 + 500 + 2000 = 2600 gained
  // and 70 spent, though just 50 were there.
  EXPECT_EQ(player().foodPointTable_[Player::RESEARCH_ADD_HARVEST][Player::PERIOD_MONTH], (Vector<int>{2600, 70}));
  EXPECT_TRUE(player().coinHistory_.IsEmpty());
}

TEST_F(BarePlayerTest, MedalsAreReallySpentAndTheHistoryDropsItsOldest) {
  player().coinHistory_.Resize(Player::COIN_HISTORY_MAX_NUM);
  // Marks the oldest entry of a full history with 77. The new entry goes in at the front, so the
  // mark must have dropped off the end.
  player().coinHistory_.LastElement().after = 77;
  player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, -3, GET_COIN_TYPE::SUPPORT);

  EXPECT_EQ(apdat().GetTicketNum(), 2);
  const Vector<CoinChange>& history = player().coinHistory_;
  EXPECT_EQ(history.Size(), Player::COIN_HISTORY_MAX_NUM);
  EXPECT_EQ(history[0].before, 5);
  EXPECT_EQ(history[0].after, 2);
  EXPECT_EQ(history[0].source, GET_COIN_TYPE::SUPPORT);
  EXPECT_EQ(history.LastElement().after, 0);
}

TEST_F(BarePlayerTest, UnlockedFeaturesOutliveTheGameAndOtherFlagsDoNot) {
  MyBilling::GetInstance().NewGame(false);
  player().EventFlagOn(Player::FLAG_ROAD_OK);
  player().EventFlagOff(Player::FLAG_ROAD_OK);
  player().EventFlagOn(Player::FLAG_END);
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_ROAD_OK));

  StartAnew();
  // The range runs one past either end of the flags, so ids outside it must read as not set.
  for (int flag = -1; flag <= Player::FLAG_END; ++flag) {
    EXPECT_EQ(player().CheckEventFlag(flag), flag == Player::FLAG_HIGH_SPEED || flag == Player::FLAG_AUTO_BATTLE_OK);
  }
}

}  // namespace
}  // namespace orvanta
