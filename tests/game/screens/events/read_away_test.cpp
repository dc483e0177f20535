// Reading away what a game brings up of itself, as scripts do before they look at a screen.
#include <gtest/gtest.h>

#include <sstream>

#include "drive/game/game_commands.h"
#include "game/screens/sub/sub_form_type.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using ReadAwayTest = TitleTest;

// A late game brings up talks, the news, trophies' medals and the study's reports one after another, some only after a
// while; once read away, the main screen stays clear of them.
TEST_F(ReadAwayTest, ReadsEveryReportOfALateGameUntilNoneComes) {
  EnterFixture(driver, Stage::Late);
  std::ostringstream read;
  ReadAwayReports(driver, read, 1500);
  for (const char* kind : {"read News", "read Talk", "read GameEvent", "read ResearchEnd"}) {
    EXPECT_NE(read.str().find(kind), std::string::npos) << kind << " in\n" << read.str();
  }
  EXPECT_TRUE(driver.IsTopForm("GameForm")) << read.str();
  driver.Frames(300);
  EXPECT_TRUE(driver.IsTopForm("GameForm"));
}

// What asks the player to choose, such as a menu, is left open.
TEST_F(ReadAwayTest, LeavesAMenuOpen) {
  EnterFixture(driver, Stage::Early);
  std::ostringstream read;
  ReadAwayReports(driver, read, 600);
  driver.ClickText("Menu");
  driver.Frames(5);
  ASSERT_TRUE(driver.IsTopForm("SubForm"));
  ReadAwayReports(driver, read, 60);
  EXPECT_TRUE(driver.HasText("Allies"));
  EXPECT_FALSE(IsReport(TYPE_MAIN_MENU));
}

}  // namespace
}  // namespace orvanta
