// What every sub-screen does around its own kind: when it shows, where it stands, and what it leaves behind.
#include <gtest/gtest.h>

#include "framework/draw/graphics.h"
#include "game/app/form_manager.h"
#include "game/island/map.h"
#include "game/online/language_form.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/view/view_context.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// A sub-screen of any kind that counts its paints and keeps every form drawn.
class Probe final : public SubForm {
 public:
  explicit Probe(SubFormType type, Point position = {}) : SubForm(type, position) {}

  // Counts up from the probe's creation; a test sets it back to 0 before the stretch it wants to
  // measure.
  int paints = 0;
  // Holds the origin of the latest paint and keeps it while the probe is covered; (-1, -1) means
  // not painted yet.
  Point origin = {-1, -1};

 private:
  // Asks for all forms on every step, so a covered probe that is not painted was held back by the
  // rule under test and not by an idle screen.
  bool Process() override {
    formMan().DrawAllForms();
    return true;
  }
  void Paint(Graphics& g) override {
    ++paints;
    // The origin has been moved to the screen's place before Paint runs, so reading it here tells
    // where the screen stands.
    origin = {g.GetOriginX(), g.GetOriginY()};
  }
};

class SubFormLifeTest : public TitleTest {
 protected:
  using TitleTest::TitleTest;

  // Three frames give the probe time to be painted before another one may cover it.
  std::shared_ptr<Probe> Open(SubFormType type, Point position = {}) {
    auto probe = std::make_shared<Probe>(type, position);
    FormManager::GetInstance().Push(probe);
    driver.Frames(3);
    return probe;
  }
  // Closes from the top down, with frames between, so that each probe is the top form when it is
  // popped.
  void CloseAll(const std::vector<std::shared_ptr<Probe>>& probes) {
    for (auto it = probes.rbegin(); it != probes.rend(); ++it) {
      (*it)->Pop();
      driver.Frames(2);
    }
  }
};

TEST_F(SubFormLifeTest, ACoveredScreenShowsThroughMenusAndBehindItsOwnKindOnly) {
  struct Case {
    const char* what;
    std::vector<SubFormType> above;
    bool shows;
  };
  // The expected rule is to look upwards past the menus to the first other screen: the list shows
  // if there is none or if it is a list too. For a list over a dialog over a list, that first
  // screen is the dialog, so the bottom list stays hidden.
  for (const Case& c : {
           Case{"a dialog over a list", {TYPE_DIALOG}, false},
           Case{"a menu over a list", {TYPE_ITEM_MENU}, true},
           Case{"a second list", {TYPE_ITEM_LIST}, true},
           Case{"a dialog over a menu over a list", {TYPE_ITEM_MENU, TYPE_DIALOG}, false},
           Case{"a list over a menu over a list", {TYPE_ITEM_MENU, TYPE_ITEM_LIST}, true},
           Case{"a list over a dialog over a list", {TYPE_DIALOG, TYPE_ITEM_LIST}, false},
       }) {
    std::vector<std::shared_ptr<Probe>> stack = {Open(TYPE_ITEM_LIST)};
    for (const SubFormType type : c.above) stack.push_back(Open(type));
    // Drops the paints from the time when the list was itself on top.
    stack[0]->paints = 0;
    driver.Frames(3);
    EXPECT_EQ(stack[0]->paints > 0, c.shows) << c.what;
    CloseAll(stack);
  }
}

// The stack is title, language list, menu, language list. The menu is taken from between the two
// lists, which leaves 3 forms; removing the sub-forms takes both lists and leaves the title.
TEST_F(SubFormLifeTest, EveryFormWithTheSubScreensIdGoesAndOnlyASubScreenCountsAsAMenu) {
  const auto language = std::make_shared<LanguageForm>([] {});
  FormManager::GetInstance().Push(language);
  const std::shared_ptr<Probe> menu = Open(TYPE_MAIN_MENU);
  FormManager::GetInstance().Push(std::make_shared<LanguageForm>([] {}));
  driver.Frames(2);
  EXPECT_FALSE(view::IsMenu(FormManager::GetInstance().GetTopForm())) << "the language list is no menu";

  apdat().RemoveAllMenuForms();
  driver.Frames(2);
  EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), 3) << "the menu went, the language lists stayed";
  apdat().RemoveAllSubForms();
  driver.Frames(2);
  EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), 1);
  EXPECT_EQ(FormManager::GetInstance().GetTopForm(), apdat().frmTitle_);
}

TEST_F(SubFormLifeTest, HoldingTwoArrowsAtOnceMovesNoMenu) {
  const auto menu = std::dynamic_pointer_cast<MenuForm>(CreateSaveMenu({136, 152}));
  FormManager::GetInstance().Push(menu);
  driver.Frames(4);
  // Both keys are down before the next frames run, so the menu sees them together.
  driver.PressKey("down");
  driver.PressKey("right");
  driver.Frames(2);
  driver.ReleaseKey("down");
  driver.ReleaseKey("right");
  driver.Frames(2);
  EXPECT_EQ(menu->select_, 0);
  driver.Key("down");
  EXPECT_EQ(menu->select_, 1) << "one arrow alone moves it";
}

/// A window wide enough for the pads beside the game.
class WideSubFormTest : public SubFormLifeTest {
 protected:
  // The width of 1000 makes the game area wider than its basic 240, on which the positions below
  // depend.
  WideSubFormTest() : SubFormLifeTest({.width = 1000, .height = 657, .pixels = false}) {}
};

TEST_F(WideSubFormTest, SomeMenusAreCentredTheOthersFollowTheSidePadAndTheRestStayPut) {
  constexpr Point AT = {30, 20};
  const auto menuBeside = Open(TYPE_ITEM_MENU, AT);
  const auto centred = Open(TYPE_SAVE_MENU, AT);
  const auto plain = Open(TYPE_ITEM_LIST, AT);
  driver.Frames(2);
  const int width = GameView::GetInstance().GetGameWidth();
  const int height = GameView::GetInstance().GetGameHeight();
  // At a width of 240 the sideways shift for centring would be 0, and a centred screen would look
  // like one that stays put.
  ASSERT_GT(width, 240) << "the window is wide";
  EXPECT_EQ(plain->origin, AT);
  // Centring moves the basic 240 by 240 area as a whole: in a game area 400 wide, x becomes 30 +
  // 80 = 110.
  EXPECT_EQ(centred->origin, (Point{AT.x + (width - 240) / 2, AT.y + (height - 240) / 2}));
  // The side pad shifts a menu sideways only; its height stays as given.
  EXPECT_EQ(menuBeside->origin, (Point{AT.x + GameView::GetInstance().GetSidePadX(), AT.y}));
}

/// Over the island.
class IslandSubFormLifeTest : public GameTest {};

TEST_F(IslandSubFormLifeTest, FinishingAnySubScreenDiscardsTheTemporaryMap) {
  driver.Frames(5);
  // Fills the temporary slot with a second map of the home map's id, so that there is something to
  // discard.
  player().map_[Player::MAP_TMP] = Map::CreateMap(player().GetHomeMap()->id_, false);
  const SubFormPtr wait = MakeWait(1);
  FormManager::GetInstance().Push(wait);
  driver.Frames(4);
  // The wait has to end by itself within these frames, as its ending is what clears the slot.
  EXPECT_FALSE(wait->CheckUsable());
  EXPECT_EQ(player().map_[Player::MAP_TMP], nullptr);
  // The home map sits in the same array and must survive the clearing.
  EXPECT_NE(player().GetHomeMap(), nullptr);
}

}  // namespace
}  // namespace orvanta
