/*
 * Checks the scrolling, the touch values and the table of kinds that sub-screens share, without
 * booting the game. ListForm is a bare item list that opens up ScrollUpdate and scrollValue_, so
 * that a test can set and read them directly, and binds one touch value to a field of its own. The
 * touch tests write through SetTouchValue and read back through GetTouchValue or the field, and
 * the last test walks the table.
 */
#include "game/screens/sub/sub_form.h"

#include <gtest/gtest.h>

#include <utility>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "game/screens/sub/menu_form.h"
#include "game/view/game_view.h"

namespace orvanta {
namespace {

class ListForm final : public SubForm {
 public:
  ListForm() : SubForm(TYPE_ITEM_LIST) { BindTouchValue(GameView::VALUE_1, tab); }

  using SubForm::ScrollUpdate;
  using SubForm::scrollValue_;

  int tab = 0;

 private:
  bool Process() override { return true; }
};

TEST(SubForm, ScrollsToKeepTheSelectionInSight) {
  struct Case {
    const char* what;
    int rows, firstBefore, selection, firstAfter;
  };
  // The first row moves only when it must: selection 6 needs 6 - 6 + 1 = 1, and 8 rows allow at
  // most 8 - 6 = 2. With no rows it stays as it was.
  constexpr int VISIBLE = 6;
  for (const Case& c : {
           Case{"already visible", 10, 2, 7, 2},
           Case{"one below", 10, 0, 6, 1},
           Case{"wrapped to the end", 10, 0, 9, 4},
           Case{"wrapped to the start", 10, 4, 0, 0},
           Case{"the list shrank", 8, 4, 7, 2},
           Case{"the list shrank to less than a screen", 5, 4, 4, 0},
           Case{"no rows", 0, 3, 0, 3},
       }) {
    ListForm list;
    list.scrollValue_ = c.firstBefore;
    list.ScrollUpdate(c.rows, VISIBLE, c.selection);
    EXPECT_EQ(list.scrollValue_, c.firstAfter) << c.what;
  }
}

TEST(SubForm, TouchValuesReachTheirFields) {
  ListForm list;
  // The value 3 reaches select_, not the 99 that Tv carries.
  list.SetTouchValue(Tv(GameView::VALUE_SELECT, 99), 3);
  list.SetTouchValue(GameView::VALUE_1, 2);
  list.SetTouchValue(GameView::VALUE_MAIN_MENU_FOCUS, 4);
  EXPECT_EQ(list.select_, 3);
  EXPECT_EQ(list.tab, 2);
  EXPECT_EQ(list.GetTouchValue(GameView::VALUE_1, 0), 2);
  EXPECT_EQ(ListForm().GetTouchValue(GameView::VALUE_MAIN_MENU_FOCUS, 0), 4) << "all sub-screens share it";
}

TEST(SubForm, IgnoresAnotherKindsTouchValueButNotAnUnknownOne) {
  // An unknown kind is refused only in a build that prints, as a process starts; a game run before may have changed it.
  const bool printing = std::exchange(Config::PRINT, true);
  ListForm list;
  // A value that belongs to another kind is dropped, so reading it gives the default 0.
  list.SetTouchValue(GameView::VALUE_SHOP_TAB, 2);
  EXPECT_EQ(list.GetTouchValue(GameView::VALUE_SHOP_TAB, 0), 0);
  EXPECT_THROW(list.SetTouchValue(GameView::VALUE_BATTLE_TARGET, 1), ArgumentException);
  Config::PRINT = printing;
}

TEST(SubForm, EveryMenuCanBeBackedOutOfAndEveryRowHasALabel) {
  for (const SubFormKind& kind : SubFormKinds()) {
    // KindOf gives one entry for a type, so a second entry with the same type fails this
    // comparison of addresses.
    EXPECT_EQ(&KindOf(kind.type), &kind) << kind.name << " is listed twice";
    EXPECT_TRUE(!kind.Has(SubFormKind::MENU) || kind.right == SOFT_MODORU) << kind.name;
  }
  EXPECT_THROW(KindOf(TYPE_ENDING), ArgumentException);
  EXPECT_EQ(MenuForm::MENU_STR.Size(), MENU_VOMEL_CLUB + 1);
}

}  // namespace
}  // namespace orvanta
