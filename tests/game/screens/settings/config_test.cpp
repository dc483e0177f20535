/*
 * Drives the options screen over the running game and checks the settings it leaves in two arrays:
 * the system save's and the saved game's. The fixture first presses through the opening forms, as
 * a test needs the game form on top before it pushes the screen. Tests set the values they depend
 * on, open the screen, send keys or touches, then read the same arrays that the screen writes. Two
 * tests go on to disk and back, to show which of the two saves holds a setting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "framework/core/property.h"
#include "game/app/form_manager.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/hud.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class ConfigTest : public GameTest {
 protected:
  ConfigTest() : GameTest(DriverOptions{}) {}

  void SetUp() override {
    GameTest::SetUp();
    // Bounded at 100 presses, so an opening that never ends cannot hang the run.
    for (int i = 0; i < 100 && FormManager::GetInstance().GetTopForm() != apdat().frmGame_; ++i) {
      driver.Key("select");
      driver.Frames(3);
    }
  }

  // Pushes the screen straight onto the form stack, without the menus that lead to it. The
  // returned pointer lets a test read `select_`.
  SubFormPtr Open() {
    const SubFormPtr form = CreateConfig();
    FormManager::GetInstance().Push(form);
    driver.Frames(3);
    return form;
  }

  // Both helpers return references into the live save, so the same call sets a value and checks
  // it.
  static int& System(int index) { return apdat().sysSave_->ints[index]; }
  static int& Game(int index) { return apdat().save_->ints[index]; }
};

TEST_F(ConfigTest, KeysWrapAndChangeTheSettingsAtOnce) {
  System(SYSSAVEI_OPEN_HIGHSPEED) = 1;
  System(SYSSAVEI_BGM_LEVEL) = 0;
  System(SYSSAVEI_SE_LEVEL) = 5;
  Game(SAVEI_QUALITY) = 1;
  const SubFormPtr config = Open();
  // Rows count from 0: picture quality, game speed, music, sound effects and one more. Up from 0
  // therefore lands on 4, and down from 4 on 0.
  driver.Key("up");
  EXPECT_EQ(config->select_, 4) << "up from the first row selects the last";
  driver.Key("down");
  EXPECT_EQ(config->select_, 0);
  driver.Key("right");
  EXPECT_EQ(Game(SAVEI_QUALITY), 0) << "speed first";
  driver.Key("down");
  // The speed is not set above, so this step counts on a new game starting at normal, 0.
  driver.Key("left");
  EXPECT_EQ(Game(SAVEI_GAME_SPEED), 1) << "the choices wrap: left from normal is fast";
  driver.Key("down");
  driver.Key("left");
  EXPECT_EQ(System(SYSSAVEI_BGM_LEVEL), 5) << "left on 0 wraps to 5";
  driver.Key("down");
  driver.Key("right");
  EXPECT_EQ(System(SYSSAVEI_SE_LEVEL), 0) << "right on 5 wraps to 0";
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

TEST_F(ConfigTest, TheLockedFastSpeedIgnoresKeysAndTouchesAndItsHelpPromisesNoSale) {
  System(SYSSAVEI_OPEN_HIGHSPEED) = 0;
  Game(SAVEI_GAME_SPEED) = 0;
  Open();
  driver.Key("down");
  driver.Key("left");
  driver.Key("right");
  EXPECT_EQ(Game(SAVEI_GAME_SPEED), 0);
  driver.ClickText("Fast");
  driver.Frames(2);
  EXPECT_EQ(Game(SAVEI_GAME_SPEED), 0);
  // Only the first help line: nothing in this edition sells the speed.
  const platform::DrawnText* help = nullptr;
  // No break here: the last text that matches is the one kept.
  for (const platform::DrawnText& text : driver.Texts()) {
    if (text.text.find("speed") != std::string::npos && text.text != "Speed") help = &text;
  }
  ASSERT_NE(help, nullptr);
  for (const platform::DrawnText& text : driver.Texts()) {
    EXPECT_FALSE(text.rect.y > help->rect.y && text.text != "Back") << "a second help line: " << text.text;
  }
}

TEST_F(ConfigTest, TouchesWriteTheSettingTheySelect) {
  System(SYSSAVEI_OPEN_HIGHSPEED) = 1;
  Game(SAVEI_GAME_SPEED) = 0;
  System(SYSSAVEI_BGM_LEVEL) = 3;
  const SubFormPtr config = Open();
  driver.ClickText("Fast");
  driver.Frames(2);
  EXPECT_EQ(Game(SAVEI_GAME_SPEED), 1);
  EXPECT_EQ(config->select_, 1) << "the choice selects its row";
  // A touch on a row's label moves the selection but must leave the value alone, here 3.
  driver.ClickText("Music");
  driver.Frames(2);
  EXPECT_EQ(config->select_, 2);
  EXPECT_EQ(System(SYSSAVEI_BGM_LEVEL), 3);
}

TEST_F(ConfigTest, ClosingWritesTheVolumesToTheSystemSave) {
  System(SYSSAVEI_BGM_LEVEL) = 3;
  Open();
  driver.Key("down");
  driver.Key("down");
  driver.Key("right");
  driver.Key("soft2");
  driver.Frames(2);
  EXPECT_EQ(FormManager::GetInstance().GetTopForm(), apdat().frmGame_);
  // Overwrites the value in memory, so that the 4 found after loading can have come from the disk
  // alone.
  System(SYSSAVEI_BGM_LEVEL) = 1;
  ASSERT_TRUE(apdat().LoadSystem());
  EXPECT_EQ(System(SYSSAVEI_BGM_LEVEL), 4) << "as written when the screen closed";
}

TEST_F(ConfigTest, TheSpeedGoesWithTheSavedGameAndNotWithTheSystemSave) {
  System(SYSSAVEI_OPEN_HIGHSPEED) = 1;
  Game(SAVEI_GAME_SPEED) = 0;
  Open();
  driver.Key("down");
  driver.Key("left");
  driver.Key("soft2");
  driver.Frames(2);
  ASSERT_EQ(Game(SAVEI_GAME_SPEED), 1);
  apdat().SaveGame(false);
  // Clears the speed between saving and loading: a system save that held it would bring the 1 back
  // too early.
  Game(SAVEI_GAME_SPEED) = 0;
  ASSERT_TRUE(apdat().LoadSystem());
  EXPECT_EQ(Game(SAVEI_GAME_SPEED), 0) << "the system save does not hold it";
  apdat().LoadGame(System(SYSSAVEI_CURRENT_SAVE), false);
  EXPECT_EQ(Game(SAVEI_GAME_SPEED), 1);
}

TEST_F(ConfigTest, TheWindowStandsClearOfTheStockCountsInAWideWindowAndInItsPlaceOtherwise) {
  Open();
  for (const auto& [width, height] : {std::pair{480, 657}, {1280, 720}, {1920, 1080}}) {
    driver.Resize(width, height);
    driver.Frames(3);
    const GameView& view = GameView::GetInstance();
    const double scale = static_cast<double>(width) / view.GetGameWidth();
    const auto title = std::ranges::find_if(driver.Texts(), [](const auto& t) { return t.text == "Options"; });
    ASSERT_NE(title, driver.Texts().end());
    // The title stands 5 below the window's top edge.
    const double top = title->rect.y / scale - 5;
    // 186 is the window's height. In a game area 240 high this gives (240 - 186 + 4) / 2 - 1 = 28.
    const double centred = (view.GetGameHeight() - 186 + 4) / 2 - 1;
    // The game area's height changes with the window's shape, so each size is sorted into its case
    // by calculation and not by a fixed list.
    if (centred > Hud::PointGaugesBottom()) {
      EXPECT_NEAR(top, centred, 1) << width << "x" << height << ": a window that leaves the gauges free stays centred";
    } else {
      EXPECT_GT(top, Hud::PointGaugesBottom()) << width << "x" << height;
      EXPECT_LE(top + 186, view.GetGameHeight()) << width << "x" << height;
    }
  }
}

}  // namespace
}  // namespace orvanta
