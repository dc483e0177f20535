// The tactics of battles left to the companions.
#include <gtest/gtest.h>

#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/sub_screen_test.h"

namespace orvanta {
namespace {

class OperationsTest : public SubScreenTest {
 protected:
  void SetUp() override {
    SubScreenTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    apdat().eventList_[data::EV_FIRST_SELECT_AUTO_BATTLE].oneLimit_ = YES;
    apdat().eventList_[data::EV_FIRST_SELECT_AUTO_BATTLE].exeNum_ = 1;
    form_ = CreateOperations();
    FormManager::GetInstance().Push(form_);
    driver.Frames(3);
  }
};

TEST_F(OperationsTest, BackingOutOfTheQuestionGivesTheBattlesBackToThePlayer) {
  player().autoBattleMode_ = YES;
  Press("soft2");
  driver.Frames(2);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(player().IsAutoBattle());
}

TEST_F(OperationsTest, YesLeavesTheBattlesAndTheRowsSetCaptureAndEachMembersFocus) {
  player().autoBattleMode_ = NO;
  player().autoCapture_ = NO;
  Press("left");  // From "No" to "Yes".
  Press("select");
  ASSERT_TRUE(IsOpen());
  EXPECT_TRUE(player().IsAutoBattle());

  Press("down");  // Auto capture.
  Press("right");
  EXPECT_TRUE(player().IsAutoCapture());

  const EnemyPtr second = player().GetForce()[1];
  second->battleAI_ = 1;
  Press("up");
  Press("select");  // The members.
  Press("down");
  Press("right");
  EXPECT_EQ(second->battleAI_, 0) << "any focus but attacking becomes attacking";
  Press("left");
  EXPECT_EQ(second->battleAI_, 2);
  Press("select");
  Press("up");  // To "Done".
  Press("select");
  EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace orvanta
