/*
 * Checks two record screens of the island, the income table and the island record. Most tests
 * write known figures into the player's data, open the form and look for the formatted texts,
 * while others measure where texts and figures are drawn. The last fixture renders real pixels and
 * compares the record with and without its residents. Distances are given in window units and
 * multiplied by the view's scale, so the checks do not depend on the size of the screen.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/game/fixture.h"
#include "game/app/form_manager.h"
#include "game/gamedata/area.h"
#include "game/gamedata/island.h"
#include "game/island/human.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// The income table and the island record over the middle game's island.
class IslandRecordsTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    // The loaded game may open with talks, which are dismissed until the main form is on top;
    // otherwise a record would be opened above a talk.
    for (int i = 0; i < 100 && FormManager::GetInstance().GetTopForm() != apdat().frmGame_; ++i) {
      driver.Key("select");
      driver.Frames(3);
    }
  }

  SubFormPtr Open(SubFormPtr form) {
    FormManager::GetInstance().Push(form);
    driver.Frames(3);
    return form;
  }
};

TEST_F(IslandRecordsTest, TheIncomeTableShowsTheMonthOrTheYearByPage) {
  Player& p = player();
  // The fixture has figures of its own, so everything is cleared first and the sums can come only
  // from the values set below.
  for (auto& kind : p.moneyTable_) {
    for (auto& period : kind) period = {0, 0};
  }
  p.moneyTable_[Player::MONEY_TYPE_GUEST][Player::PERIOD_MONTH][Player::FLOW_IN] = 1200;
  // The first page adds up all kinds: 1,200 + 50 gives the expected 1,250 of income, and 609 + 4
  // gives 613.
  p.moneyTable_[Player::MONEY_TYPE_OTHER][Player::PERIOD_MONTH][Player::FLOW_IN] = 50;
  p.moneyTable_[Player::MONEY_TYPE_RUNNING][Player::PERIOD_MONTH][Player::FLOW_OUT] = 300;
  p.moneyTable_[Player::MONEY_TYPE_GUEST][Player::PERIOD_YEAR][Player::FLOW_IN] = 98765;
  p.woodPointTable_[Player::RESEARCH_ADD_HARVEST][Player::PERIOD_MONTH][Player::FLOW_IN] = 609;
  p.woodPointTable_[Player::RESEARCH_ADD_OTHER][Player::PERIOD_MONTH][Player::FLOW_IN] = 4;
  p.woodPointTable_[Player::RESEARCH_ADD_OTHER][Player::PERIOD_MONTH][Player::FLOW_OUT] = 37;
  p.guestNum_[Player::PERIOD_MONTH] = 1234;

  const SubFormPtr table = Open(CreateMoneyTable());
  driver.ExpectText("1,250Ｇ");
  driver.ExpectText("300Ｇ");
  driver.ExpectText("613");
  driver.ExpectText("37");
  driver.ExpectText("1,234");
  // Down goes from the sum to the page of a single kind, where the total 613 must no longer be
  // shown.
  driver.Key("down");
  driver.Frames(2);
  driver.ExpectText("1,200Ｇ");  // Sightseeing only.
  driver.ExpectText("609");      // The harvest only.
  EXPECT_FALSE(driver.HasText("613"));
  // Left changes the period from month to year and keeps the page, hence 2/2 with the yearly
  // figure of the same kind.
  driver.Key("left");
  driver.Frames(2);
  driver.ExpectText("2/2");
  driver.ExpectText("Year");
  driver.ExpectText("98,765Ｇ");
  driver.Key("down");
  driver.Frames(2);
  // Down on the second of two pages leads back to the first, whose index is 0.
  EXPECT_EQ(table->select_, 0) << "two pages, wrapping";
  driver.Key("soft2");
  driver.Frames(2);
  EXPECT_FALSE(table->CheckUsable());
}

TEST_F(IslandRecordsTest, ARichIslandsSumsStayInsideTheirColumns) {
  Player& p = player();
  for (auto& kind : p.moneyTable_) {
    for (auto& period : kind) period = {0, 0};
  }
  // Nine digits of income and eight of expense make the figures wide enough to run into the column
  // on their left if they were not fitted.
  p.moneyTable_[Player::MONEY_TYPE_GUEST][Player::PERIOD_MONTH][Player::FLOW_IN] = 123456789;
  p.moneyTable_[Player::MONEY_TYPE_RUNNING][Player::PERIOD_MONTH][Player::FLOW_OUT] = 98765432;
  Open(CreateMoneyTable());

  // The label "All" stands 15 from the table's left; the figures begin right of the labels' column, which ends at 57,
  // and right of the divider at 135.
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  const auto find = [&](const std::string& start) -> const platform::DrawnText* {
    for (const platform::DrawnText& text : driver.Texts()) {
      // Only the start is compared, because a currency sign follows the digits.
      if (text.text.starts_with(start)) return &text;
    }
    return nullptr;
  };
  const platform::DrawnText* all = find("All");
  const platform::DrawnText* income = find("123,456,789");
  const platform::DrawnText* expense = find("98,765,432");
  ASSERT_NE(all, nullptr);
  ASSERT_NE(income, nullptr);
  ASSERT_NE(expense, nullptr);
  // The table's left edge is not drawn as text, so it is worked out from the label, which stands
  // 15 units inside it.
  const float left = static_cast<float>(all->rect.x) - 15 * scale;
  EXPECT_GE(static_cast<float>(income->rect.x), left + 57 * scale) << income->text;
  EXPECT_GE(static_cast<float>(expense->rect.x), left + 135 * scale) << expense->text;
}

TEST_F(IslandRecordsTest, TheIslandRecordCountsWhatIsFoundAndWhoLivesThere) {
  Player& p = player();
  // 125 minutes must be shown as 2 hours and 5 minutes.
  p.playTime_ = 125;
  p.destroyTeam_ = 3;
  p.allCaptureNum_ = 17;
  int found = 0;
  data::Island* hidden = nullptr;
  for (data::Island& island : apdat().islandList_) {
    if (island.IsFindIsland()) ++found;
    // Remembers an island that is neither found nor marked as hidden and that has areas. If the
    // fixture has none, the pointer stays null and the check at the end is skipped.
    if (!island.IsFindIsland() && !island.IsHide() && !island.area_.IsEmpty()) hidden = &island;
  }
  int conquered = 0;
  for (data::Area& area : apdat().areaList_) {
    // Marks areas as cleared only until two are counted, so the number is not zero even on a
    // fixture without any. Areas that were already cleared are counted as well.
    if (conquered < 2) area.perfect_ = YES;
    conquered += area.IsPerfect() ? 1 : 0;
  }
  // The list of residents also holds the leader, who is not counted as one.
  const int residents = apdat().humans_[HUMAN_RESIDENT].Size() - 1;
  const int companions = apdat().humans_[HUMAN_ENEMY].Size();

  Open(CreateMyIslandInfo());
  driver.ExpectText("2 hr 5 min");
  driver.ExpectText("×3");
  driver.ExpectText("×17");
  driver.ExpectText(std::to_string(companions) + "/45");
  driver.ExpectText("Islands found: " + std::to_string(found));
  driver.ExpectText("Areas cleared: " + std::to_string(conquered));
  driver.ExpectText(std::to_string(residents) + " residents");
  if (hidden != nullptr) {
    ASSERT_TRUE(hidden->IsHideSea());
    EXPECT_FALSE(driver.HasText("Islands found: " + std::to_string(found + 1))) << "hidden at sea";
  }
}

/// The island record over the late game's island, where every house has its residents, drawn.
class DrawnIslandRecordTest : public FixtureScreenTest<Stage::Late> {
 protected:
  DrawnIslandRecordTest() : FixtureScreenTest({.pixels = true}) {}

  /// The record as drawn with the island's residents, or with only the leader's own figure.
  platform::Bitmap Shot(bool withResidents) {
    Vector<HumanPtr>& residents = apdat().humans_[HUMAN_RESIDENT];
    // This copy is what restores the list before returning. The shortened list exists for a single
    // frame, so later frames and shots see the full island again.
    const Vector<HumanPtr> all = residents;
    if (!withResidents) residents = Vector<HumanPtr>{all[0]};
    driver.Frames(1);
    platform::Bitmap screen = driver.Screen();
    // Texts are stored together with the picture, so positions looked up afterwards belong to the
    // latest shot.
    texts_ = driver.Texts();
    residents = all;
    return screen;
  }

  // The reference points into texts_, which the next Shot overwrites; the caller therefore takes
  // copies, after its last shot. A missing text throws, as there is no element to refer to.
  const platform::DrawnText& Drawn(const std::string& part) const {
    for (const platform::DrawnText& text : texts_) {
      if (text.text.find(part) != std::string::npos) return text;
    }
    throw std::runtime_error(part + " is not drawn");
  }

  std::vector<platform::DrawnText> texts_;
};

TEST_F(DrawnIslandRecordTest, TheResidentsStandClearOfTheBoxesAboveAndOfTheirCount) {
  // With only a few residents the figures might miss the boxes by chance, so a crowd is required.
  ASSERT_GE(apdat().humans_[HUMAN_RESIDENT].Size(), 20);
  FormManager::GetInstance().Push(CreateMyIslandInfo());
  driver.Frames(3);
  // Both pictures come from the same open form, one frame apart, so that the residents are the
  // difference between them.
  const platform::Bitmap without = Shot(false);
  const platform::Bitmap with = Shot(true);
  const platform::DrawnText lastLine = Drawn("Areas cleared");
  const platform::DrawnText count = Drawn(" residents");
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  const int middle = lastLine.rect.x + lastLine.rect.width / 2;

  // Under the count's left end lies the window itself, whose pattern is made of a few colours. Going up from the count
  // in the middle of the window, the first other colour is the lower edge of the boxes.
  std::set<uint32_t> window;
  for (int y = count.rect.y; y < count.rect.y + count.rect.height; ++y) {
    // Samples a strip 4 units wide beside the count, from the picture without residents, so that
    // no figure's colours are taken for the window's.
    for (int x = count.rect.x - static_cast<int>(4 * scale); x < count.rect.x; ++x) window.insert(without.At(x, y));
  }
  int edge = count.rect.y;
  while (edge > lastLine.rect.y && window.contains(without.At(middle, edge))) --edge;
  // The search upwards also stops at the top of the last line. An edge found that high would be
  // part of the text and not the bottom of a box.
  ASSERT_GT(edge, lastLine.rect.y + lastLine.rect.height) << "no box edge between the last line and the count";

  // The residents change no pixel on or above that edge, across the boxes' width.
  const int half = static_cast<int>(100 * scale);
  // The comparison runs from the top of the last line down to and including the edge, 100 units to
  // either side of the middle.
  for (int y = lastLine.rect.y; y <= edge; ++y) {
    for (int x = middle - half; x <= middle + half; ++x) {
      ASSERT_EQ(with.At(x, y), without.At(x, y)) << "a resident reaches " << (edge - y) << " px over the boxes' edge";
    }
  }
  // Right of their count, past the last letter's softened edge, the window shows.
  const int right = count.rect.x + count.rect.width + 1;
  for (int y = count.rect.y; y < count.rect.y + count.rect.height; ++y) {
    for (int x = right; x < right + static_cast<int>(2 * scale); ++x) {
      // The colours were gathered without residents, so any other colour in this strip comes from
      // a figure standing too close.
      ASSERT_TRUE(window.contains(with.At(x, y))) << "a resident touches the count";
    }
  }
}

}  // namespace
}  // namespace orvanta
