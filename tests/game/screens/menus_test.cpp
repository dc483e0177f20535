// Menu rows lead somewhere that closes again.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/app/form_manager.h"
#include "game/gamedata/research.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/player.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class SystemMenuTest : public GameTest {
 protected:
  // Each test starts with only the island on top, because the menus are pushed over it and
  // OnIsland is how a test tells that they have closed.
  void SetUp() override {
    GameTest::SetUp();
    driver.Frames(5);
    ASSERT_TRUE(CloseAll(60)) << "the welcome closes";
  }

  // The top form is asked for afresh on each call, since every key press may change it.
  static FormPtr Top() { return FormManager::GetInstance().GetTopForm(); }
  static bool OnIsland() { return Top().get() == apdat().frmGame_.get(); }

  /// Opens the menu over the island and chooses the row.
  std::shared_ptr<MenuForm> Choose(MenuId id) {
    auto menu = std::dynamic_pointer_cast<MenuForm>(CreateSystemMenu({60, 40}));
    FormManager::GetInstance().Push(menu);
    driver.Frames(4);
    // The cursor is set straight to the row's index, so no down keys are needed and the row's
    // place in the menu doesn't matter.
    menu->select_ = menu->Rows().IndexOf(id);
    driver.Key("select");
    driver.Frames(4);
    // The shared pointer lets the caller still ask the menu CheckUsable after another screen has
    // covered it or closed it.
    return menu;
  }
  /// Backs out of menus, and confirms or backs out of anything else, until only the island is left.
  bool CloseAll(int tries = 30) {
    // A menu always gets the back key, as select would open another of its rows. Any other form
    // gets select on even tries and back on odd ones, so one that ignores either key still closes.
    // The limit on tries ends the loop if nothing closes, and the result is then false.
    for (int i = 0; i < tries && !OnIsland(); ++i) {
      const bool menu = std::dynamic_pointer_cast<MenuForm>(Top()) != nullptr;
      driver.Key(!menu && i % 2 == 0 ? "select" : "soft2");
      driver.Frames(3);
    }
    return OnIsland();
  }
};

TEST_F(SystemMenuTest, SavingThePurchaseLogAndTheManualCloseAgain) {
  for (const MenuId row : {MENU_SAVE, MENU_MARKET_HISTORY, MENU_TUTORIAL}) {
    const auto menu = Choose(row);
    EXPECT_FALSE(menu->CheckUsable()) << MenuForm::MENU_STR[row] << ": the menus close behind the screen";
    EXPECT_FALSE(OnIsland()) << MenuForm::MENU_STR[row] << " opens a screen";
    EXPECT_TRUE(CloseAll()) << MenuForm::MENU_STR[row];
  }
}

TEST_F(SystemMenuTest, QuittingAsksFirstAndNoKeepsTheGame) {
  const auto menu = Choose(MENU_EXIT);
  ASSERT_TRUE(driver.IsTopForm("SubForm:1")) << "the question";
  driver.ClickText("No");
  driver.Frames(3);
  // Answering no closes just the question, so a single back key then has to bring the island up.
  EXPECT_TRUE(menu->CheckUsable()) << "the menu goes on";
  driver.Key("soft2");
  driver.Frames(3);
  EXPECT_TRUE(OnIsland());
}

TEST_F(SystemMenuTest, TheClubRowSaysThatThereIsNoClubAndCloses) {
  // This row belongs to the action menu, so Choose, which builds the system menu, can't be used.
  auto menu = std::dynamic_pointer_cast<MenuForm>(CreateActionMenu({60, 40}));
  FormManager::GetInstance().Push(menu);
  driver.Frames(4);
  menu->select_ = menu->Rows().IndexOf(MENU_VOMEL_CLUB);
  ASSERT_GE(menu->select_, 0);
  driver.Key("select");
  driver.Frames(4);
  driver.ExpectText("not available");
  EXPECT_TRUE(CloseAll());
}

TEST_F(SystemMenuTest, TheMainMenuNotesAutomaticBattlesAndTheResearchUnderWay) {
  player().EventFlagOn(Player::FLAG_AUTO_BATTLE_OK);
  player().EventFlagOn(Player::FLAG_RESEARCH_OK);
  int underWay = 0;
  for (data::Research& research : apdat().researchList_) {
    // The first seven researches with an info text get 1 to 7 points; later ones keep what they
    // had.
    if (underWay < 7 && !research.info_.IsEmpty()) research.investPoint_ = ++underWay;
  }
  ASSERT_EQ(underWay, 7);
  // An ASSERT inside the lambda leaves only the lambda, so the test body still runs on after a
  // failure here.
  const auto openMenu = [this] {
    driver.Key("soft2");
    driver.Frames(5);
    ASSERT_TRUE(driver.IsTopForm("SubForm:2"));
  };

  player().autoBattleMode_ = YES;
  openMenu();
  driver.ExpectText("Auto battle is on");
  // The whole text is compared, so a number such as 17 can't pass for the count.
  EXPECT_TRUE(std::ranges::any_of(driver.Texts(), [](const auto& drawn) { return drawn.text == "7"; }))
      << "all seven are counted, though five are shown";
  ASSERT_TRUE(CloseAll());

  // The menu was closed before the mode changes, so the second check reads one opened under the
  // new mode.
  player().autoBattleMode_ = NO;
  openMenu();
  EXPECT_FALSE(driver.HasText("Auto battle is on")) << "the companions wait for the player";
  ASSERT_TRUE(CloseAll());
}

/// The main menu at its tallest, with every row, in each size of window that the layouts serve.
class TallMainMenuTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // Only the recorded boxes and texts are examined, so the pixels aren't needed.
  TallMainMenuTest() : GameTest({.width = GetParam().first, .height = GetParam().second, .pixels = false}) {}
};

TEST_P(TallMainMenuTest, ThePartyStandsClearOfTheRows) {
  driver.Frames(5);
  for (int i = 0; i < 30 && FormManager::GetInstance().GetTopForm() != apdat().frmGame_; ++i) {
    driver.Key("select");
    driver.Frames(3);
  }
  player().EventFlagOn(Player::FLAG_RESEARCH_OK);  // Which brings the action row.
  driver.Key("soft2");
  driver.Frames(5);
  driver.ExpectText("Action");
  driver.ExpectText("Bonus");

  // The rows' frame holds the first row's label; the party's strip is the box drawn last before it.
  const std::vector<platform::DrawnBox>& boxes = driver.Boxes();
  const platform::DrawnText* build = nullptr;
  for (const platform::DrawnText& text : driver.Texts()) {
    // With no break, the last text that reads exactly so is kept.
    if (text.text == "Build") build = &text;
  }
  ASSERT_NE(build, nullptr);
  const platform::DrawnBox* frame = nullptr;
  const platform::DrawnBox* party = nullptr;
  for (const platform::DrawnBox& box : boxes) {
    if (box.mark) continue;
    // The label's left, top and right are tested, but not its bottom. Of several boxes that hold
    // it, the one drawn last wins: with orders 3 and 9, it is 9.
    const bool holds = box.rect.x <= build->line.x && box.rect.y <= build->line.y &&
                       build->line.x + build->line.width <= box.rect.x + box.rect.width;
    if (holds && (frame == nullptr || box.order > frame->order)) frame = &box;
  }
  ASSERT_NE(frame, nullptr);
  for (const platform::DrawnBox& box : boxes) {
    // Takes the highest order below the frame's: with the frame at 9 and others at 4, 7 and 12, it
    // is 7.
    if (!box.mark && box.order < frame->order && (party == nullptr || box.order > party->order)) party = &box;
  }
  ASSERT_NE(party, nullptr);
  const auto& a = frame->rect;
  const auto& b = party->rect;
  // Boxes that only touch count as apart: one from x 10 with width 100 ends at 110, where the
  // other may begin.
  const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  EXPECT_TRUE(apart) << "rows at " << a.x << "," << a.y << " " << a.width << "x" << a.height << ", party at " << b.x
                     << "," << b.y << " " << b.width << "x" << b.height;
}

INSTANTIATE_TEST_SUITE_P(Sizes, TallMainMenuTest,
                         testing::Values(std::pair{480, 657}, std::pair{1200, 720}, std::pair{1280, 720}));

}  // namespace
}  // namespace orvanta
