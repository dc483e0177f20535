/*
 * Checks which renovations the book lists, and then plays the book itself over a loaded island:
 * paying medals to reveal an entry, moving between found entries in the detail, and fitting a line
 * of text in its box. The screen tests start with every renovation hidden, so the only found ones
 * are those a test marks or buys. Opening the book returns its form, which lets a test ask
 * afterwards whether it is still open.
 */
#include "game/screens/sub/records/rebuild_book.h"

#include <gtest/gtest.h>

#include "drive/game/fixture.h"
#include "game/app/form_manager.h"
#include "game/gamedata/rebuild.h"
#include "game/gameutil/texts.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using data::Rebuild;

// Compares addresses, so this holds only while the list points at the table's own entries and not
// at copies.
bool Listed(const Rebuild& rebuild) {
  for (const Rebuild* row : ListedRebuilds()) {
    if (row == &rebuild) return true;
  }
  return false;
}

using RebuildBookRulesTest = RulesTest;

TEST_F(RebuildBookRulesTest, AHiddenRenovationForATradeIsListedOnlyOnceFound) {
  Rebuild& trade = *apdat().rebuildList_.begin();
  trade.find_ = NO;
  trade.useChar_ = Rebuild::Person{Rebuild::USE_RESIDENT, 0};
  EXPECT_FALSE(Listed(trade));
  trade.MarkFound();
  EXPECT_TRUE(Listed(trade));
  trade.find_ = NO;
  // Still hidden as in the first case; only the person needed has changed, so that alone decides
  // the listing.
  trade.useChar_ = Rebuild::Person{Rebuild::USE_RESIDENT_ALL, -1};
  EXPECT_TRUE(Listed(trade)) << "anyone will do: nothing is given away";
}

/// The book over the middle game's island, with every renovation hidden.
class RebuildBookTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    // Presses select until the island's form is on top, with a limit so that a dialog that stays
    // cannot hang the test.
    for (int i = 0; i < 100 && FormManager::GetInstance().GetTopForm() != apdat().frmGame_; ++i) {
      driver.Key("select");
      driver.Frames(3);
    }
    for (Rebuild& rebuild : apdat().rebuildList_) rebuild.find_ = NO;
  }

  SubFormPtr Open() {
    const SubFormPtr form = CreateRebuildPictureBook();
    FormManager::GetInstance().Push(form);
    driver.Frames(3);
    return form;
  }

  static int Medals() { return player().GetResearchPoint(Player::POINT_GOLD); }
  // Points can only be added here, so the difference is added: going from 9 to 4 adds -5.
  static void SetMedals(int value) {
    player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, value - Medals());
  }
};

TEST_F(RebuildBookTest, RevealingCostsExactlyFiveMedalsOrShowsTheShortageAndSpendsNothing) {
  const Vector<Rebuild*> listed = ListedRebuilds();
  ASSERT_GT(listed.Size(), 1);
  Rebuild& first = *listed[0];
  SetMedals(4);
  const SubFormPtr book = Open();
  driver.Key("select");
  driver.Frames(2);
  driver.ClickText("Yes");
  driver.Frames(3);
  EXPECT_TRUE(driver.HasText("Not enough")) << "the shortage dialog";
  // Closes the shortage dialog, so that the next select reaches the book's entry again.
  driver.Key("select");
  driver.Frames(3);
  EXPECT_EQ(Medals(), 4);
  EXPECT_FALSE(first.IsFound());

  // Exactly the price, the smallest amount that can pay; Yes must then leave 0.
  SetMedals(5);
  driver.Key("select");
  driver.Frames(2);
  driver.ClickText("No");
  driver.Frames(3);
  EXPECT_EQ(Medals(), 5) << "no spends nothing";
  EXPECT_FALSE(first.IsFound());
  driver.Key("select");
  driver.Frames(2);
  driver.ClickText("Yes");
  driver.Frames(3);
  EXPECT_EQ(Medals(), 0);
  EXPECT_TRUE(first.IsFound());
  driver.ExpectText("Built nearby");  // The detail opens at once.
  driver.Key("soft2");
  driver.Frames(2);
  driver.ExpectText("How to make");  // Found for good.
  EXPECT_TRUE(book->CheckUsable());
}

TEST_F(RebuildBookTest, TheDetailSkipsHiddenEntriesAndReturnsToTheEntrysPage) {
  const Vector<Rebuild*> listed = ListedRebuilds();
  // The entry at index 6 must exist and fall on the second page, as a page holds six.
  ASSERT_GE(listed.Size(), 8);
  listed[1]->MarkFound();
  listed[6]->MarkFound();
  const SubFormPtr book = Open();
  // Adding 5 before dividing rounds up: 12 entries make 2 pages, 13 make 3.
  driver.ExpectText("1/" + std::to_string((listed.Size() + 5) / 6));
  driver.Key("down");
  driver.Key("select");
  driver.Frames(2);
  driver.ExpectText("Built nearby");
  driver.Key("right");
  driver.Frames(2);
  driver.ExpectText("7/" + std::to_string(apdat().rebuildList_.Size()));  // Past the hidden ones.
  driver.Key("right");
  driver.Frames(2);
  driver.ExpectText("2/");  // Round to the first found.
  // Left from entry 2 wraps back to entry 7. Its index is 6, so the book returns to page 6 / 6 =
  // 1, row 6 % 6 = 0, both counted from zero.
  driver.Key("left");
  driver.Key("select");
  driver.Frames(2);
  EXPECT_TRUE(driver.IsTopForm("page 1 row 0")) << book->ToString().ToUtf8();
  driver.Key("soft2");
  driver.Frames(2);
  EXPECT_FALSE(book->CheckUsable());
}

TEST_F(RebuildBookTest, TheOfferToShowAHiddenEntrysConditionsEndsInsideItsBox) {
  Open();
  // The line starts at x 91 of the window and the box ends at 9 + 204; the note below starts at x 29.
  constexpr int LINE_X = 91;
  constexpr int NOTE_X = 29;
  constexpr int BOX_RIGHT = 9 + 204;
  const platform::DrawnText* line = nullptr;
  const platform::DrawnText* note = nullptr;
  for (const platform::DrawnText& text : driver.Texts()) {
    if (text.text == LT("個で条件を見る").ToUtf8()) line = &text;
    if (text.text == LT("※ｹﾞｰﾑを進めても発見できます。").ToUtf8()) note = &text;
  }
  ASSERT_TRUE(line && note);
  // The scale is measured from the drawing: the two starts are 91 - 29 = 62 window units apart, so
  // 124 pixels between them mean a scale of 2.
  const double scale = static_cast<double>(line->rect.x - note->rect.x) / (LINE_X - NOTE_X);
  // The line may be 213 - 91 - 2 = 120 units wide, or 240 pixels at scale 2, which keeps it two
  // units short of the box's end.
  EXPECT_LE(line->rect.x + line->rect.width, line->rect.x + (BOX_RIGHT - LINE_X - 2) * scale) << line->text;
}

}  // namespace
}  // namespace orvanta
