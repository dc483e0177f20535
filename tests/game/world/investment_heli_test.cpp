#include <gtest/gtest.h>

#include "game/gamedata/survival.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class InvestmentHeliTest : public GameTest {
 protected:
  /// Runs until the step changes, and counts the turns of the rotor on the way.
  int RotorTurnsInStep() {
    Player& me = player();
    const int step = me.heliStep_;
    int turns = 0;
    for (int i = 0; i < 1000 && me.heliStep_ == step && me.heliState_ != Player::HELI_STATE_NONE; ++i) {
      const int frame = me.heliFrame_;
      if (me.ProHeli()) break;
      turns += me.heliFrame_ != frame ? 1 : 0;
    }
    return turns;
  }
};

TEST_F(InvestmentHeliTest, SpinsUpLiftsFliesHalfAPixelAFrameLandsAndSpinsDown) {
  Player& me = player();
  const WorldChip& home = *apdat().worldMap_->homeIslandChip_;
  me.GoInvestHeli(home, 1);
  me.ReturnInvestHeli();
  // A goal 100 pixels to the right, at the same height.
  me.heliGoalX_ = me.heliPosX_ + 100 * 4096;
  me.heliGoalY_ = me.heliPosY_;
  ASSERT_EQ(me.heliStep_, 0);
  EXPECT_EQ(RotorTurnsInStep(), 16);
  ASSERT_EQ(me.heliStep_, 1);
  RotorTurnsInStep();
  EXPECT_EQ(me.heliHeight_, -40 * 4096);
  ASSERT_EQ(me.heliStep_, 2);
  const int startX = me.heliPosX_;
  int frames = 0;
  while (me.heliStep_ == 2 && frames < 1000) {
    me.ProHeli();
    ++frames;
  }
  EXPECT_EQ(frames, 201);
  EXPECT_EQ(me.heliPosX_, startX + 100 * 4096);
  RotorTurnsInStep();
  EXPECT_EQ(me.heliHeight_, me.heliGoalHeight_);
  ASSERT_EQ(me.heliStep_, 4);
  EXPECT_EQ(RotorTurnsInStep(), 21);
}

TEST_F(InvestmentHeliTest, ComesHomeAndStopsWithAPopup) {
  Player& me = player();
  me.GoInvestHeli(*apdat().worldMap_->homeIslandChip_, 0);
  me.ReturnInvestHeli();
  EXPECT_EQ(me.heliState_, Player::HELI_STATE_RETURN_HOME);
  EXPECT_EQ(me.heliGoIsland_, -1);
  int frames = 0;
  while (me.heliState_ != Player::HELI_STATE_NONE && frames < 2000) {
    EXPECT_FALSE(me.ProHeli());
    ++frames;
  }
  EXPECT_EQ(me.heliState_, Player::HELI_STATE_NONE);
  EXPECT_FALSE(me.ProHeli());
}

TEST_F(InvestmentHeliTest, TheMeetingSkillGivesItsLevelPlusOneUpToLevelTwo) {
  EXPECT_EQ(player().GetMeetingSpeed(), 0);
  auto skill = std::make_shared<data::Survival>();
  skill->id_ = apdat().survivalList_.Size();
  skill->searchPlace_ = data::Survival::TYPE_HIGH_SPEED_MEETING;
  skill->lvData_ = Vector<data::Survival::LvData>(4);
  apdat().survivalList_.Set(skill->id_, skill);
  EXPECT_EQ(player().GetMeetingSpeed(), 0);  // Not found yet.
  skill->find_ = YES;
  for (const auto& [lv, speed] : {std::pair(0, 1), std::pair(2, 3), std::pair(3, 0)}) {
    skill->SetLv(lv);
    EXPECT_EQ(player().GetMeetingSpeed(), speed) << lv;
  }
}

TEST_F(InvestmentHeliTest, TheSailingPanelSlidesOpenWithinEightyFramesAndThenRests) {
  Player& me = player();
  me.ClearSailingBottomInfo();
  me.ChangeSailingBottomState(Player::SAILING_BOTTOM_STATE_OPEN);
  EXPECT_TRUE(me.IsSailing());
  int previous = 0;
  for (int frame = 0; frame < 80; ++frame) {
    me.SailingBottomUpData();
    EXPECT_GE(me.sailingBottomHeight_, previous);
    previous = me.sailingBottomHeight_;
  }
  EXPECT_EQ(me.sailingBottomHeight_, Player::BOTTOM_HEIGHT);
  me.sailingBottomHeight_ = 7;
  me.SailingBottomUpData();
  EXPECT_EQ(me.sailingBottomHeight_, 7);
  me.ChangeSailingBottomState(Player::SAILING_BOTTOM_STATE_CLOSE);
  for (int frame = 0; frame < 80; ++frame) me.SailingBottomUpData();
  EXPECT_EQ(me.sailingBottomHeight_, 0);
}

}  // namespace
}  // namespace orvanta
