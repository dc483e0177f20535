#include <gtest/gtest.h>

#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class BuildMenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    apdat().eventList_.Clear();
    driver.Frames(10);
    driver.Post([] { apdat().frmGame_->Push(CreateBuild()); });
    driver.Frames(5);
  }
  static GameForm& game() { return *apdat().frmGame_; }
};

TEST_F(BuildMenuTest, TheFirstFacilityIsChosenAndTheIslandTakesOverInItsState) {
  player().researchPoint_[Player::POINT_WOOD] = 30;
  driver.Key("select");
  driver.Frames(3);
  EXPECT_TRUE(game().IsTop());
  EXPECT_TRUE(game().state_ == GameForm::STATE_BUILD || game().state_ == GameForm::STATE_BUILD_ROAD);
  EXPECT_FALSE(game().popups_.IsEmpty()) << "the facility explains itself";
}

TEST_F(BuildMenuTest, TheToolAfterTheFirstFacilityDemolishes) {
  driver.Key("right");
  driver.Key("select");
  driver.Frames(3);
  EXPECT_TRUE(game().IsTop());
  EXPECT_EQ(game().state_, GameForm::STATE_DESTRUCT);
}

TEST_F(BuildMenuTest, BackClosesTheMenuAndLeavesTheIslandAsItWas) {
  driver.Key("soft2");
  driver.Frames(3);
  EXPECT_TRUE(game().IsTop());
  EXPECT_EQ(game().state_, GameForm::STATE_MAIN);
}

}  // namespace
}  // namespace orvanta
