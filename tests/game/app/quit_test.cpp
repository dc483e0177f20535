// Leaving the game from the island, by the back key's question, by the system menu and by closing the window.
#include "framework/core/record_store.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/course.h"
#include "game/gamedata/group.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/constants.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class QuitTest : public FixtureScreenTest<Stage::Middle> {
 protected:
  void SetUp() override {
    FixtureScreenTest::SetUp();
    // Past the talks that the fixture's island still has to give.
    for (int quiet = 0, i = 0; quiet < 12 && i < 200; ++i) {
      quiet = apdat().frmGame_->IsTop() ? quiet + 1 : 0;
      if (quiet == 0) driver.Key(driver.HasText("Facility") ? "escape" : "select");
      driver.Frames(20);
    }
    ASSERT_TRUE(apdat().frmGame_->IsTop());
    apdat().currentSaveSlot_ = 0;
    apdat().SaveGame(true);
    // Played on since that save.
    player().AddMoney(Player::MONEY_TYPE_OTHER, 1234);
    played_ = player().GetMoney();
  }

  /// The money of the automatic record, read back once the game has ended.
  static int64_t SavedMoney() {
    apdat().DeserializeGame(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_AUTO1));
    return player().GetMoney();
  }

  int64_t played_ = 0;
};

TEST_F(QuitTest, TheBackKeysQuestionStartsOnNoAndAYesSavesBeforeTheEnd) {
  driver.Key("escape");
  driver.Until([&] { return driver.IsDialogOpen(); }, "the question");
  driver.ExpectText("Quit the game?");
  driver.Frames(3);
  driver.Key("select");
  driver.Frames(3);
  ASSERT_TRUE(driver.IsRunning()) << "the first key ended the game";
  EXPECT_TRUE(apdat().frmGame_->IsTop());

  driver.Key("escape");
  driver.Until([&] { return driver.IsDialogOpen(); }, "the question again");
  driver.Frames(3);
  driver.Key("left");
  driver.Key("select");
  driver.Until([&] { return !driver.IsRunning(); }, "the end");
  EXPECT_EQ(SavedMoney(), played_);
}

TEST_F(QuitTest, QuittingFromTheSystemMenuSavesBeforeTheEnd) {
  driver.Post([] { apdat().frmGame_->Push(CreateSystemMenu({120, 120})); });
  driver.Frames(3);
  driver.ClickText("Quit");
  driver.Frames(3);
  driver.ClickText("Yes");
  driver.Until([&] { return !driver.IsRunning(); }, "the end");
  EXPECT_EQ(SavedMoney(), played_);
}

TEST_F(QuitTest, ClosingTheWindowSavesBeforeTheEnd) {
  driver.Close();
  ASSERT_FALSE(driver.IsRunning());
  EXPECT_EQ(SavedMoney(), played_);
}

TEST_F(QuitTest, ClosingTheWindowOnAnExpeditionKeepsItGoing) {
  for (data::Course& course : apdat().courseList_) {
    if (!course.GetArea()) continue;
    player().GoSearchArea(course);
    break;
  }
  driver.Frames(200);
  ASSERT_TRUE(player().searchCourse_);
  driver.Close();
  ASSERT_FALSE(driver.IsRunning());
  EXPECT_EQ(SavedMoney(), played_);
  EXPECT_TRUE(player().searchCourse_) << "the expedition was not saved";
}

// The battle screen takes the island's place, and a game is kept only as the island has it: a yes to the question
// there writes nothing either.
TEST_F(QuitTest, ClosingTheWindowInABattleLeavesTheSaveAsItWas) {
  for (data::Course& course : apdat().courseList_) {
    if (!course.GetArea()) continue;
    StartSearchBattle(course, (*apdat().groupList_.begin()).id_, 1, false);
    break;
  }
  driver.UntilForm("BattleForm");
  driver.Close();
  ASSERT_FALSE(driver.IsRunning());
  EXPECT_EQ(SavedMoney(), played_ - 1234);
}

TEST_F(QuitTest, TheDriversOwnEndIsNoClose) {
  driver.Quit();
  EXPECT_EQ(SavedMoney(), played_ - 1234);
}

}  // namespace
}  // namespace orvanta
