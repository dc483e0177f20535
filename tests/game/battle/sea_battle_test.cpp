#include <gtest/gtest.h>

#include <functional>

#include "drive/game/fixture.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/group.h"
#include "game/gamedata/island.h"
#include "game/island/human.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/player_records.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// A voyage to another island, watched on the world map, that meets creatures at sea and fights them on the battle
/// screen.
class SeaBattleTest : public FixtureScreenTest<Stage::Late> {
 protected:
  void SetUp() override {
    FixtureScreenTest::SetUp();
    for (data::Island& island : apdat().islandList_) {
      if (island.IsHome() || island.area_.IsEmpty()) continue;
      island.hide_ = NO;
      island.hideSea_ = NO;
      player().GoSearchMap(island.id_);
      break;
    }
    UntilGame([] { return player().IsSailing() && player().human_->mapMoveMode_ != Human::MAP_MOVE_MODE_NONE; },
              "the voyage");
    game().ChangeState(GameForm::STATE_MAP);
    driver.Frames(2);
    ASSERT_EQ(game().mode_, GameForm::MODE_MAP);
  }

  static GameForm& game() { return *apdat().frmGame_; }

  /// Runs until the condition holds, closing whatever talk comes up over the game.
  void UntilGame(const std::function<bool()>& done, const char* what) {
    driver.Until(
        [&] {
          if (done()) return true;
          if (!apdat().IsTopForm(apdat().frmGame_.get()) && !apdat().IsTopForm(apdat().frmBattle_.get())) {
            driver.Key("select");
          }
          return false;
        },
        what);
  }

  /// Meets a group at sea on the battle screen, and plays it to its end: with the automatic fight, or by fleeing.
  void FightAtSea(bool flee) {
    Encounter met;
    met.groupID = (*apdat().groupList_.begin()).id_;
    met.enemyID = apdat().groupList_[met.groupID].GetGroupLeader();
    met.lv = 1;
    StartSailingBattle(met, false);
    driver.Frames(2);
    const std::shared_ptr<BattleForm> battle = apdat().frmBattle_;
    ASSERT_TRUE(battle);
    UntilGame([&] { return battle->state_ == BattleForm::STATE_MAIN_INPUT && apdat().IsTopForm(battle.get()); },
              "the first input");
    driver.Frames(3);
    if (flee) {
      driver.Key("soft2");
      driver.Frames(3);
      driver.Key("select");  // Yes.
    } else {
      driver.Key("soft1");  // Auto.
    }
    // The victory, the counted experience and the last window each wait for a key.
    driver.Until(
        [&] {
          if (apdat().IsTopForm(apdat().frmGame_.get())) return game().fadeType_ == GameForm::FADE_NONE;
          driver.Key("select");
          return false;
        },
        "the game screen");
    endState = battle->endState_;
  }

  int endState = -1;
};

// The game screen comes back in its main state, as after every battle, and the voyage goes on under the strip.
TEST_F(SeaBattleTest, AWonBattleGoesBackToTheGameScreenAndTheVoyageGoesOn) {
  FightAtSea(false);
  ASSERT_EQ(endState, BattleForm::END_STATE_WIN);
  EXPECT_EQ(game().state_, GameForm::STATE_MAIN);
  EXPECT_EQ(game().mode_, GameForm::MODE_MAIN);
  EXPECT_TRUE(player().IsSailing());
  EXPECT_NE(player().human_->mapMoveMode_, Human::MAP_MOVE_MODE_NONE);
  EXPECT_EQ(player().state_, Player::STATE_GOING);
}

// A lost battle takes the same way, and counts the defeat besides.
TEST_F(SeaBattleTest, ABattleNotWonEndsTheVoyageAndBringsTheViewHome) {
  FightAtSea(true);
  ASSERT_EQ(endState, BattleForm::END_STATE_ESCAPE);
  EXPECT_FALSE(player().IsSailing());
  EXPECT_EQ(player().sailingBottomHeight_, 0);
  EXPECT_EQ(player().human_->mapMoveMode_, Human::MAP_MOVE_MODE_NONE);
  EXPECT_EQ(player().state_, Player::STATE_NORMAL);
  UntilGame([] { return game().mode_ == GameForm::MODE_MAIN && player().currentMapIndex_ == Player::MAP_HOME; },
            "the home island");
}

}  // namespace
}  // namespace orvanta
