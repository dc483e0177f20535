/*
 * Checks the item list from two sides: some tests call its helper functions directly, others open
 * the form over the middle-game fixture and play it with keys and clicks. Tests that spend
 * something first put stock and points into the tables behind apdat() and into the player, then
 * open the list, and at the end compare those same tables with the expected values. Rows are
 * pointers into the tables, so a row taken early still shows what the screen changed later. Keys
 * go to whatever is on top, which is why talks are read through between the steps.
 */
#include "game/screens/sub/items/item_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "drive/game/fixture.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/survival.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using data::Amount;
using data::Consumables;
using data::Equip;
using data::Survival;

class ItemListTest : public TitleTest {
 protected:
  ItemListTest() : TitleTest(DriverOptions{}) {}

  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    // Out of the way: the opening events of the island, and the trophies that the first hour awards the fixture.
    for (int quiet = 0, i = 0; quiet < 12 && i < 200; ++i) {
      // Twelve looks in a row, 20 frames apart, must find the map on top. Any other form sets the
      // count back to 0, so a short gap between two events does not pass for the end of them.
      quiet = driver.IsTopForm("GamemForm") ? quiet + 1 : 0;
      // The press that ends the last page may also reach the map, and open the cell under the cursor: close that.
      if (quiet == 0) driver.Key(driver.HasText("Facility") ? "escape" : "select");
      driver.Frames(20);
    }
  }

  // Needs the game form that SetUp has brought up, since the list is pushed onto it. The pointer
  // is kept so that DismissTalks can later ask this very form whether it is on top.
  SubFormPtr Open(int tab) {
    SubFormPtr form;
    Now([&] {
      form = CreateItemList(tab);
      apdat().frmGame_->Push(form);
    });
    driver.Frames(3);
    return form;
  }

  /// Reads through the talks that a tab or a result starts, until `form` is on top again.
  void DismissTalks(const SubFormPtr& form) {
    // The form is looked at before each press, so a list that is already on top receives no key
    // and no row is chosen by accident. The limit of 40 presses keeps a talk that never ends from
    // hanging the run.
    for (int i = 0; i < 40 && !form->IsTop(); ++i) {
      driver.Key("select");
      driver.Frames(10);
    }
    // A fatal assertion ends only this helper: the calling test is marked as failed but carries on
    // with its next line.
    ASSERT_TRUE(form->IsTop());
  }

  /// Runs `action` on the UI thread before the next frame, and lets that frame pass.
  void Now(std::function<void()> action) {
    // The frame has to pass before returning, because callers hand in lambdas that capture locals
    // by reference and read the results right afterwards.
    driver.Post(std::move(action));
    driver.Frames(1);
  }

  static int Points(int kind) { return player().GetResearchPoint(kind); }
  // Sets a balance by adding the difference, which may be negative: with 50 held, a value of 20
  // adds -30.
  static void SetPoints(int kind, int value) {
    player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, kind, value - Points(kind));
  }
};

// Two rows are equal when they hold the same kind and the same pointer, so this looks for the very
// table entry and not for one with equal contents. Gives -1 when the row is not listed.
int IndexOf(const Vector<ItemRow>& rows, const ItemRow& row) {
  for (int i = 0; i < rows.Size(); ++i) {
    if (rows[i] == row) return i;
  }
  return -1;
}

TEST_F(ItemListTest, TabsListFoundItemsWithTheToolsLastInTheirSortOrder) {
  const Vector<ItemRow> all = UpdataItemList(ITEM_TAB_ALL);
  ASSERT_FALSE(all.IsEmpty());
  int kind = 0;
  // Starts at the lowest int so that the first tool passes whatever its sort_ is; equal values
  // next to each other pass too.
  int sort = std::numeric_limits<int>::min();
  for (const ItemRow& row : all) {
    EXPECT_GE(static_cast<int>(row.index()), kind) << "equipment, then consumables, then tools";
    kind = static_cast<int>(row.index());
    if (const auto* tool = std::get_if<Survival*>(&row)) {
      EXPECT_GE((*tool)->sort_, sort);
      sort = (*tool)->sort_;
    }
  }
  // A row's index() is its place among the kinds of ItemRow, and each of these tab constants must
  // be one above it. Every row of a single tab must also turn up in the full list, as the same
  // pointer.
  for (const int tab : {ITEM_TAB_EQUIP, ITEM_TAB_ITEM, ITEM_TAB_SURVIVAL}) {
    for (const ItemRow& row : UpdataItemList(tab)) {
      EXPECT_EQ(static_cast<int>(row.index()), tab - 1);
      EXPECT_GE(IndexOf(all, row), 0);
    }
  }
}

TEST_F(ItemListTest, ArrowsAndTabsChangeTheTab) {
  const SubFormPtr list = Open(ITEM_TAB_ITEM);
  driver.Key("left");
  driver.Frames(2);
  DismissTalks(list);
  driver.ExpectText("Gear");
  driver.ClickText("Tools");
  driver.Frames(3);
  // A tab may start a talk, and the next arrow key would then go to the talk instead of the list.
  DismissTalks(list);
  driver.Key("right");
  driver.Frames(2);
  DismissTalks(list);
  EXPECT_TRUE(list->CheckUsable());
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

TEST_F(ItemListTest, EveryExplanationStaysInsideTheBox) {
  const Vector<ItemRow> found = UpdataItemList(ITEM_TAB_ALL);
  // The tables' explanations fit the line, so one is lengthened here to need fitting.
  const auto plain =
      std::ranges::find_if(found, [](const ItemRow& row) { return !std::holds_alternative<Equip*>(row); });
  ASSERT_NE(plain, found.end());
  Now([&] {
    // Equipment is left out because its text comes from GetExplain() and not from an explain_
    // field. The constexpr test is needed since the lambda is compiled for every kind of row. The
    // text is changed before the list opens, so the first drawing already has it.
    std::visit(
        [](auto* item) {
          if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(*item)>, Equip>) {
            item->explain_ = "A far longer explanation than any of the tables' rows has, to be shrunk into the box.";
          }
        },
        *plain);
  });
  const SubFormPtr list = Open(ITEM_TAB_ALL);
  DismissTalks(list);
  const Vector<ItemRow> rows = UpdataItemList(ITEM_TAB_ALL);
  ASSERT_FALSE(rows.IsEmpty());
  const auto title = std::ranges::find_if(driver.Texts(), [](const auto& t) { return t.text == "Item List"; });
  ASSERT_NE(title, driver.Texts().end());
  // The box under the explanation runs 102 either side of the window's middle, drawn at twice its size.
  const int middle = title->rect.x + title->rect.width / 2;
  int wide = 0;
  for (const ItemRow& row : rows) {
    const std::string explain = std::visit(
        [](const auto* item) {
          if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*item)>, Equip>) {
            return item->GetExplain().ToUtf8();
          } else {
            return item->explain_.ToUtf8();
          }
        },
        row);
    SCOPED_TRACE(explain);
    // The cursor starts on the first row and moves down once per round, in step with `rows`. The
    // explanation has to be found as one whole text, so one split over two lines would fail here.
    const auto drawn = std::ranges::find_if(driver.Texts(), [&](const auto& t) { return t.text == explain; });
    ASSERT_NE(drawn, driver.Texts().end());
    // For a title at x 300 that is 120 wide, the middle is 360, and each explanation must lie
    // between 156 and 564.
    EXPECT_GE(drawn->rect.x, middle - 2 * 102);
    EXPECT_LE(drawn->rect.x + drawn->rect.width, middle + 2 * 102);
    // Counts explanations of more than 36 bytes of UTF-8, so that the test cannot pass on short
    // texts that would have fitted anyway.
    wide += explain.size() > 36 ? 1 : 0;
    driver.Key("down");
    driver.Frames(2);
  }
  EXPECT_GT(wide, 0) << "no explanation long enough to need fitting";
}

TEST_F(ItemListTest, LeavingTakesTheNewMarkOnlyFromRowsThatWereDrawn) {
  Now([] {
    for (Consumables& item : apdat().consList_) {
      // The mark is set after Add, and after Find below, so that it is YES whatever those calls do
      // to it.
      item.Add(1);
      item.new_ = YES;
    }
    for (Equip& equip : apdat().equipList_) {
      equip.Add(1);
      equip.new_ = YES;
    }
    for (Survival& tool : apdat().survivalList_) {
      if (!tool.IsFound()) tool.Find();
      tool.new_ = YES;
    }
  });
  const Vector<ItemRow> rows = UpdataItemList(ITEM_TAB_ALL);
  // With more than 7 rows, the last one lies beyond what the list draws without scrolling.
  ASSERT_GT(rows.Size(), 7);
  const auto isNew = [](const ItemRow& row) { return std::visit([](auto* item) { return item->IsNew(); }, row); };
  Open(ITEM_TAB_ALL);
  driver.Key("soft2");
  driver.Frames(3);
  EXPECT_FALSE(isNew(rows[0])) << "drawn";
  EXPECT_TRUE(isNew(rows[rows.Size() - 1])) << "never scrolled to";

  // As at the start of a game, no table has been drawn; a visit to the tools alone leaves the other marks.
  Now([&] {
    for (const ItemRow& row : rows) {
      // Both fields are put back, since newDelete_ would otherwise keep what the first visit left
      // in it and carry over into the second.
      std::visit([](auto* item) { item->new_ = YES, item->newDelete_ = false; }, row);
    }
  });
  Open(ITEM_TAB_SURVIVAL);
  driver.Key("soft2");
  driver.Frames(3);
  EXPECT_TRUE(isNew(rows[0])) << "equipment was not listed";
}

/// A consumable that can be made, held once.
Consumables& Makeable() {
  // Takes the first entry with a cost and leaves its held count alone, so callers set num_ or call
  // Add themselves. It throws when there is none, as a reference cannot stand for "nothing".
  for (Consumables& item : apdat().consList_) {
    if (!item.GetCreatePoint().IsEmpty()) return item;
  }
  throw std::runtime_error("no consumable can be made");
}

TEST(MaterialIcons, FollowTheAmountOfOneUnitAndThenTheWholePayment) {
  struct Case {
    int amount, times, icons;
  };
  // The count does not simply grow with the payment: 4 made ten times pays 40 and shows 40 icons,
  // while 5 made ten times pays 50 and shows only 10. For a single unit, 3 shows 3, but 20 shows 7
  // and 150 shows 11.
  for (const Case c : {Case{3, 1, 3}, Case{20, 1, 7}, Case{150, 1, 11}, Case{4, 10, 40}, Case{5, 10, 10}}) {
    EXPECT_EQ(MaterialIconCount(c.amount, c.times), c.icons) << c.amount << " made " << c.times << " times";
  }
}

TEST_F(ItemListTest, TheMakingCountStaysPayableAndBelowAHundredHeld) {
  Consumables* item = nullptr;
  Now([&] { item = &Makeable(); });
  const Vector<Amount> costs = item->GetCreatePoint();
  for (const Amount& cost : costs) SetPoints(cost.kind, cost.amount * 3);
  item->num_ = 10;
  int count = 1;
  // Ten steps go well past the limit, so the count must stop there and not start over: one that
  // went from 3 back to 1 would end at 2.
  for (int i = 0; i < 10; ++i) count = NextCreateCount(*item, count);
  EXPECT_EQ(count, 3) << "only as many as the points pay for";
  // The points must pay for more than 4, or the held count would not be the limit under test. A
  // cost of 300 is cut from 15000 to 9999, which still pays for 33.
  for (const Amount& cost : costs) SetPoints(cost.kind, std::min(cost.amount * 50, 9999));
  item->num_ = 95;
  count = 1;
  for (int i = 0; i < 10; ++i) count = NextCreateCount(*item, count);
  EXPECT_EQ(count, 4) << "95 held leave room for 4";
}

TEST_F(ItemListTest, MakingPaysExactlyAndAddsTheCount) {
  Consumables* item = nullptr;
  Now([&] {
    // With every find_ cleared and one item added again, that item is the row the cursor opens on,
    // and the first select reaches its menu.
    for (Consumables& c : apdat().consList_) c.find_ = NO;
    item = &Makeable();
    item->Add(1);
  });
  const Vector<Amount> costs = item->GetCreatePoint();
  // Pays for two and leaves 1: a cost of 30 gives 61 points, of which 60 are spent. The second
  // press to the right below therefore cannot raise the count to three.
  for (const Amount& cost : costs) SetPoints(cost.kind, cost.amount * 2 + 1);
  const int held = item->GetNum();
  const SubFormPtr list = Open(ITEM_TAB_ITEM);
  driver.Key("select");  // The use menu.
  driver.Frames(3);
  driver.Frames(10);
  driver.ClickText("Make");
  driver.Frames(3);
  driver.Frames(3);
  driver.Key("right");
  driver.Key("right");
  driver.Frames(2);
  driver.Key("select");  // To the button.
  driver.Key("select");  // Make two.
  driver.Frames(3);
  EXPECT_EQ(item->GetNum(), held) << "nothing is made before the result is confirmed";
  // These presses also confirm the result, and only then are the items added and the points taken.
  DismissTalks(list);
  EXPECT_EQ(item->GetNum(), held + 2);
  for (const Amount& cost : costs) EXPECT_EQ(Points(cost.kind), 1) << cost.kind;
}

TEST_F(ItemListTest, AToolLevelsUpForItsCostOrShowsTheShortageAndTakesNothing) {
  Survival* tool = nullptr;
  Now([&] {
    for (Survival& s : apdat().survivalList_) {
      if (s.IsLvup() && !s.GetLvupPoint().IsEmpty() && !tool) tool = &s;
    }
    if (tool && !tool->IsFound()) tool->Find();
  });
  ASSERT_NE(tool, nullptr);
  // Costs and level are read before anything is bought, because the next level may ask for other
  // amounts.
  const Vector<Amount> costs = tool->GetLvupPoint();
  const int lv = tool->GetLv();
  SubFormPtr list;
  const auto openTool = [&] {
    // `list` is replaced at each opening, so the DismissTalks calls after it wait for the new form
    // and not for the one already left.
    list = Open(ITEM_TAB_SURVIVAL);
    const Vector<ItemRow> rows = UpdataItemList(ITEM_TAB_SURVIVAL);
    for (int i = 0; i < IndexOf(rows, tool); ++i) driver.Key("down");
    driver.Key("select");
    driver.Frames(2);
    DismissTalks(list);
  };

  // Every kind is one point short, so a level gained or a point taken would show in the checks
  // that follow.
  for (const Amount& cost : costs) SetPoints(cost.kind, cost.amount - 1);
  openTool();
  DismissTalks(list);
  driver.Key("select");
  driver.Frames(3);
  EXPECT_TRUE(driver.HasText("Not enough"));
  driver.Key("select");
  driver.Key("soft2");
  driver.Frames(3);
  EXPECT_EQ(tool->GetLv(), lv);
  for (const Amount& cost : costs) EXPECT_EQ(Points(cost.kind), cost.amount - 1);

  // The 7 left over proves the exact payment: a cost of 40 starts from 47 and must end at 7.
  for (const Amount& cost : costs) SetPoints(cost.kind, cost.amount + 7);
  openTool();
  DismissTalks(list);
  driver.Key("select");
  driver.Frames(3);
  DismissTalks(list);
  EXPECT_EQ(tool->GetLv(), lv + 1);
  for (const Amount& cost : costs) EXPECT_EQ(Points(cost.kind), 7);
}

TEST_F(ItemListTest, CombiningTakesThePartsAndTheWoodOnceConfirmedOrSaysWhatIsMissing) {
  Equip* equip = nullptr;
  Now([&] {
    // The whole table is emptied first, so the counts compared later come only from what this test
    // adds.
    for (Equip& e : apdat().equipList_) e.find_ = NO, e.num_ = 0;
    for (Equip& e : apdat().equipList_) {
      if (!equip && e.CheckComp()) equip = &e;
    }
  });
  ASSERT_NE(equip, nullptr);
  // Two more of every part than the recipe asks, and of the piece itself; a part may be the piece again.
  int wood = 0;
  equip->Add(2);
  for (const Equip::Ingredient& part : equip->compItem_) {
    if (part.kind == Equip::COMP_EQUIP) {
      // A part gets exactly the recipe's count; only the piece has two to spare. If the recipe
      // takes 3 of the piece itself, 5 are held, and 5 - 3 - 1 = 1 remains.
      apdat().equipList_[part.equip].Add(part.count);
    } else {
      wood += part.count;
    }
  }
  SetPoints(Player::POINT_WOOD, wood + 3);
  const auto counts = [] {
    std::map<int, int> held;
    for (const Equip& e : apdat().equipList_) held[e.id_] = e.GetNum();
    return held;
  };
  const auto combine = [&] {
    const SubFormPtr list = Open(ITEM_TAB_EQUIP);
    DismissTalks(list);
    const Vector<ItemRow> rows = UpdataItemList(ITEM_TAB_EQUIP);
    for (int i = 0; i < IndexOf(rows, equip); ++i) driver.Key("down");
    driver.Key("select");  // The equipment menu.
    driver.Frames(3);
    driver.ClickText("Combine");
    driver.Frames(3);
    driver.Key("select");  // The result line of the popup.
    driver.Frames(3);
    return list;
  };

  // Ends up as the last equipment part of the recipe, or null when it asks for none; the shortage
  // round is then skipped.
  const Equip::Ingredient* piece = nullptr;
  for (const Equip::Ingredient& part : equip->compItem_) {
    if (part.kind == Equip::COMP_EQUIP) piece = &part;
  }
  if (piece != nullptr) {
    // One short; the piece itself may be that part, and then the one on the bench is wanted besides.
    Equip& missing = apdat().equipList_[piece->equip];
    const int8_t enough = missing.num_;
    // If the recipe asks for 3 of another piece, 2 are left. If it asks for 3 of the piece itself,
    // 3 are left, which is still one short because the one on the bench makes 4.
    missing.num_ = static_cast<int8_t>(piece->count - (&missing == equip ? 0 : 1));
    ASSERT_GE(equip->GetNum(), 1);
    const std::map<int, int> before = counts();
    combine();
    EXPECT_TRUE(driver.HasText("Not enough " + missing.name_.ToUtf8())) << "a part is missing, said in English";
    EXPECT_TRUE(driver.UntranslatedTexts().empty());
    driver.Key("select");
    driver.Key("soft2");
    driver.Frames(3);
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(Points(Player::POINT_WOOD), wood + 3);
    // Put back so that the successful round below starts with enough of every part.
    missing.num_ = enough;
  }

  std::map<int, int> expected = counts();
  for (const Equip::Ingredient& part : equip->compItem_) {
    // part.equip serves as an index into equipList_ above and as a key here, where the keys are
    // id_ values, so the two must agree.
    if (part.kind == Equip::COMP_EQUIP) expected[part.equip] -= part.count;
  }
  expected[equip->id_] -= 1;  // The piece on the bench, besides its parts.
  expected[equip->compResult_] += 1;
  const std::map<int, int> before = counts();
  const SubFormPtr list = combine();
  EXPECT_EQ(counts(), before) << "nothing is taken before the result is confirmed";
  DismissTalks(list);
  EXPECT_EQ(counts(), expected);
  EXPECT_TRUE(equip->HasBeenCombined());
  EXPECT_EQ(Points(Player::POINT_WOOD), 3);
}

}  // namespace
}  // namespace orvanta
