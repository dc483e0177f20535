// The tactics of battles left to the companions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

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

TEST_F(OperationsTest, TheWordOnLeavingTheBattlesSaysThatEachCompanionFightsAsItIsSetHere) {
  // The answer hands the battles met on the way to the companions, each fighting by the focus set on this screen. The
  // word must not speak of the battle screen's Auto key, with which every member only attacks.
  apdat().eventList_[data::EV_FIRST_SELECT_AUTO_BATTLE].exeNum_ = 0;
  player().autoBattleMode_ = NO;
  Press("left");  // From "No" to "Yes".
  Press("select");
  ASSERT_TRUE(player().IsAutoBattle());
  driver.Frames(10);
  ASSERT_NE(Top(), form_) << "no word on leaving the battles";
  // Each page, once it has typed itself out, until the word closes.
  std::string said;
  for (int page = 0; page < 4 && Top() != form_; ++page) {
    driver.Frames(90);
    for (const platform::DrawnText& line : driver.Texts()) said += line.text + " ";
    Press("select");
    driver.Frames(10);
  }
  EXPECT_EQ(Top(), form_);
  std::ranges::transform(said, said.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_NE(said.find("left to your companions"), std::string::npos) << said;
  EXPECT_NE(said.find("mostly attacks"), std::string::npos) << said;
  EXPECT_NE(said.find("mostly skills"), std::string::npos) << said;
  EXPECT_EQ(said.find("auto battle"), std::string::npos) << said;
}

}  // namespace
}  // namespace orvanta
