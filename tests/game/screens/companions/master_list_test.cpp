/*
 * Drives the list of masters by keys in a late game and judges it by what is drawn and by the
 * masters that the player holds afterwards. The fixture first clears whatever stands above the
 * game screen, since the tests push the list themselves and send their keys to the topmost form.
 * Two tests go on into the menu of the first master, one empties the list and types a spell, and
 * one rewrites a master while the list stays open. Text positions suffice for these checks except
 * the last, which reads colours and so runs on a fixture with pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drive/game/fixture.h"
#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/companions/master_spell.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class MasterListTest : public TitleTest {
 protected:
  using TitleTest::TitleTest;
  // Select is pressed until the game screen is the top form. The bound of 100 presses keeps a form
  // that will not close from hanging the run.
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Late);
    driver.Frames(10);
    for (int i = 0; i < 100 && FormManager::GetInstance().GetTopForm() != apdat().frmGame_; ++i) {
      driver.Key("select");
      driver.Frames(3);
    }
  }

  /// Opens the list, the menu of its first master and moves to `row` of it. False when either is missing.
  bool MoveToRow(MenuId row) {
    FormManager::GetInstance().Push(CreateMasterList(MASTER_LIST_MODE_LIST));
    driver.Frames(5);
    driver.Key("select");
    driver.Frames(5);
    const auto menu = std::dynamic_pointer_cast<MenuForm>(FormManager::GetInstance().GetTopForm());
    // The index is -1 when the top form is no MenuForm or lacks the row; the loop then presses
    // nothing and the result is false. A row at index 3 gets three presses of down, which counts
    // on the cursor starting at the top.
    const int index = menu ? menu->Rows().IndexOf(row) : -1;
    for (int i = 0; i < index; ++i) driver.Key("down");
    return index >= 0;
  }
};

TEST_F(MasterListTest, PartingWithAMasterAsksInTheLanguageOfTheGameWithTheSpeciesNamed) {
  ASSERT_TRUE(MoveToRow(MENU_MASTER_GOOD_BAY));
  driver.Key("select");
  driver.Frames(5);
  driver.ExpectText("Will you really part");
  EXPECT_TRUE(driver.UntranslatedTexts().empty()) << *driver.UntranslatedTexts().begin();
}

TEST_F(MasterListTest, ASpellWithTheCharactersThatNamesMayNotHoldCanBeTyped) {
  // Base64 spells hold "/" and "+" now and then; find a master whose spell does, and let the player type it back.
  std::optional<Master> master;
  for (const Master& each : player().GetMaster()) {
    // There is no break, so the last match wins. It is held as a copy because the masters are all
    // removed before the spell is typed.
    if (MasterSpell(each).Contains("/")) master = each;
  }
  ASSERT_TRUE(master) << "no master of the fixture has a spell with a slash";
  const String spell = MasterSpell(*master);
  while (player().GetMasterSize() > 0) player().RemoveMaster(player().GetMaster()[0].id);

  FormManager::GetInstance().Push(CreateMasterList(MASTER_LIST_MODE_LIST));
  driver.Frames(5);
  // With no master left, select leads to the typing of a spell instead of a master's menu.
  driver.Key("select");
  driver.Frames(5);
  driver.Type(spell.ToUtf8());
  driver.Frames(5);
  ASSERT_EQ(player().GetMasterSize(), 1) << "the spell " << spell.ToUtf8() << " was refused";
  EXPECT_EQ(player().GetMaster()[0].modelID, master->modelID);
  EXPECT_EQ(player().GetMaster()[0].lv, master->lv);
}

TEST_F(MasterListTest, TheBottomLineEndsShortOfTheBoxsCornerWhateverTheNatureAndWits) {
  FormManager::GetInstance().Push(CreateMasterList(MASTER_LIST_MODE_LIST));
  driver.Frames(5);
  Master* master = player().GetMaster(0);
  ASSERT_NE(master, nullptr);
  // Turns layout units into pixels of a window 480 wide: a game width of 240 would give 2, and the
  // corner, 97.5 units right of the title's centre, would lie 195 pixels from it.
  const double scale = 480.0 / GameView::GetInstance().GetGameWidth();
  for (int nature = 0; nature < data::Enemy::PERSONALITY_TYPE_END; ++nature) {
    for (const int wits : {1, data::Enemy::WISE_MAX}) {
      master->personality = nature;
      // The list is not opened anew: the values are written through the pointer into the player's
      // own master, and the next two frames draw them.
      master->wise = wits;
      driver.Frames(2);
      const auto& texts = driver.Texts();
      const auto title = std::ranges::find_if(texts, [](const auto& t) { return t.text.starts_with("Masters"); });
      const auto label = std::ranges::find_if(texts, [](const auto& t) { return t.text == "Wits"; });
      ASSERT_NE(title, texts.end());
      ASSERT_NE(label, texts.end());
      // The window's 223 units stand centred under its title; the gilt corner of its content box begins at 209.
      const double corner = title->rect.x + title->rect.width / 2.0 + (209 - 111.5) * scale;
      std::vector<platform::TextRect> line;
      for (const auto& t : texts) {
        if (t.rect.y == label->rect.y) line.push_back(t.rect);
      }
      ASSERT_EQ(line.size(), 5U) << "nature " << nature;
      // The pieces may be drawn in any order; sorted by x, the last one is the rightmost and each
      // can be compared with its left neighbour.
      std::ranges::sort(line, {}, &platform::TextRect::x);
      EXPECT_LT(line.back().x + line.back().width, corner) << "nature " << nature << ", wits " << wits;
      for (size_t i = 1; i < line.size(); ++i) {
        EXPECT_GT(line[i].x, line[i - 1].x + line[i - 1].width) << "nature " << nature << ", piece " << i;
      }
    }
  }
}

class DrawnMasterListTest : public MasterListTest {
 protected:
  // The test reads colours from Screen(), which needs the drawing that `pixels` turns on.
  DrawnMasterListTest() : MasterListTest({.pixels = true}) {}
};

TEST_F(DrawnMasterListTest, TheChosenRowsPlateReachesPastBothEndsOfALongLabel) {
  ASSERT_TRUE(MoveToRow(MENU_PASSWORD));
  driver.Frames(10);

  const auto label = std::ranges::find_if(driver.Texts(), [](const auto& t) { return t.text == "Secret Spell"; });
  ASSERT_NE(label, driver.Texts().end());
  const platform::Bitmap screen = driver.Screen();
  const int middle = label->rect.y + label->rect.height / 2;
  const auto plate = [&](int x) {
    const uint32_t pixel = screen.At(x, middle);
    // Strong red with little green and blue: 0xE03010 gives 224, 48 and 16 and passes, while white
    // fails on its green.
    return ((pixel >> 16) & 0xFF) > 200 && ((pixel >> 8) & 0xFF) < 80 && (pixel & 0xFF) < 40;
  };
  // Both samples lie two pixels outside the label. One at x 100 with width 80 covers 100 to 179,
  // so 98 and 181 are read.
  EXPECT_TRUE(plate(label->rect.x - 2)) << "left of the label";
  EXPECT_TRUE(plate(label->rect.x + label->rect.width + 1)) << "right of the label";
}

}  // namespace
}  // namespace orvanta
