/*
 * Checks the trophy list and the talk that announces the first trophy. The list tests rewrite the
 * state of every trophy before opening the form, then read the drawn texts, the selection and the
 * marks. The award test instead queues a trophy event on a loaded island and watches the screen
 * frame by frame.
 */
#include "game/gamedata/trophy.h"

#include <gtest/gtest.h>

#include "game/app/form_manager.h"
#include "game/gamedata/fix_event.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using data::Trophy;

class TrophyTest : public GameTest {
 protected:
  /// Makes the first `known` trophies known and the first `won` of them won, all still marked as new.
  void Know(int known, int won) {
    // The change is posted to the driver, and the frame run after it lets it take effect before
    // the list is opened.
    driver.Post([=] {
      int i = 0;
      for (Trophy& trophy : apdat().trophyList_) {
        trophy.find_ = i < known ? YES : NO;
        // A time other than NOT_WON is what makes a trophy won. Know(3, 2) gives one to the
        // trophies at 0 and 1 and leaves the one at 2 known but not won.
        trophy.clearTime_ = i < won ? 3 * 100 + 11 : Trophy::NOT_WON;
        trophy.new_ = YES;
        ++i;
      }
    });
    driver.Frames(1);
  }
  SubFormPtr Open() {
    const SubFormPtr form = CreateTrophy();
    FormManager::GetInstance().Push(form);
    driver.Frames(3);
    return form;
  }
  // Counts in table order, as Know does, so Nth(0) is the first trophy that Know changes.
  static Trophy& Nth(int n) {
    for (Trophy& trophy : apdat().trophyList_) {
      if (n-- == 0) return trophy;
    }
    throw std::out_of_range("too few trophies");
  }
};

TEST_F(TrophyTest, TheTitleCountsWonTrophiesOnly) {
  Know(3, 0);
  const SubFormPtr none = Open();

  driver.ExpectText("Trophies");
  EXPECT_FALSE(driver.HasText(" won"));
  EXPECT_FALSE(driver.HasText("Achieved")) << "no date label before a win";
  driver.Key("soft2");
  driver.Frames(2);
  EXPECT_FALSE(none->CheckUsable());

  Know(3, 2);
  Open();
  driver.ExpectText("2 won");
  driver.ExpectText(Nth(0).GetExplainText().ToUtf8());
}

TEST_F(TrophyTest, ScrollingWrapsAndShownTrophiesLoseTheirMarkOnClosing) {
  const int n = apdat().trophyList_.Size();
  ASSERT_GE(n, 2);
  // With every trophy known, a row's index in the list equals its index in the table, which the
  // checks on select_ and Nth rely on.
  Know(n, 1);
  const SubFormPtr list = Open();
  driver.ExpectText("Achieved");
  driver.Key("up");
  driver.Frames(2);
  EXPECT_EQ(list->select_, n - 1) << "up from the first wraps to the last";
  driver.ExpectText(Nth(n - 1).GetExplainText().ToUtf8());
  driver.Key("down");
  driver.Frames(2);
  EXPECT_EQ(list->select_, 0);
  EXPECT_TRUE(Nth(0).IsNew()) << "marks stay while the list is open";
  driver.Key("soft2");
  driver.Frames(2);
  EXPECT_FALSE(Nth(0).IsNew());
}

TEST_F(TrophyTest, WithNoKnownTrophyTheListClosesAtOnce) {
  Know(0, 0);
  const SubFormPtr list = Open();
  EXPECT_FALSE(list->CheckUsable());
}

/// The island of a game two years in, with nothing open over it.
class TrophyAwardTest : public FixtureScreenTest<Stage::Middle> {};

TEST_F(TrophyAwardTest, TheFirstTrophysWordComesBeforeItsAwardAndSaysThatOneComes) {
  data::FixEvent& word = apdat().eventList_[data::EV_FIRST_GET_TROPHY];
  // Resets the event's run count, so that the word can come even if the loaded game has already
  // had it.
  word.exeNum_ = 0;
  driver.Post([] { player().trophyEvent_.Add({.index = (*apdat().trophyList_.begin()).id_}); });
  std::string said;
  for (int frame = 0; frame < 600 && said.find("final score") == std::string::npos; ++frame) {
    // The island's own news comes first; the word waits behind it.
    if (frame % 20 == 19 && !apdat().frmGame_->IsTop() && said.find("trophy") == std::string::npos) {
      // Pressed at most once in 20 frames, and no longer once a text with "trophy" was drawn in
      // the frame before, so the word itself is not dismissed.
      driver.Key("select");
    }
    driver.Frames(1);
    // Emptied each frame, so both phrases must stand on the screen together.
    said.clear();
    for (const platform::DrawnText& text : driver.Texts()) said += text.text + " ";
  }
  EXPECT_FALSE(player().trophyEvent_.IsEmpty()) << "the word comes before the award";
  EXPECT_NE(said.find("Here comes a trophy!"), std::string::npos) << said;
}

}  // namespace
}  // namespace orvanta
