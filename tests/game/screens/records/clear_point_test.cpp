/*
 * Checks the final score of a game: the sum itself, the grade it earns and the form that plays it
 * out. Table tests feed plain numbers to the two scoring functions, one rules test lets the sum
 * come from the game's state, and the TallyTest cases drive the real form over a loaded game.
 * Those cases set money, wipe-outs and the stored best before Open, since the score is read from
 * the form right after it. They then page through the talks that cover the tally, wait for a step
 * and confirm.
 */
#include "game/screens/sub/records/clear_point.h"

#include <gtest/gtest.h>

#include "framework/core/property.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/trophy.h"
#include "game/gameutil/texts.h"
#include "game/screens/sub/common/new_game_form.h"
#include "game/screens/sub/records/clear_point_form.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_windowitem.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

// The total is the sum of the three lines but never falls below zero, while the lines keep their
// own signs: 500 + 250 - 1,000 is -250, so the total is 0. A debt gives a money line of 0 and not
// a negative one. The last row needs 64-bit arithmetic, as 4,000,000,000 does not fit in a signed
// 32-bit integer.
TEST(ClearPoint, CountsTrophiesATenthOfTheMoneyAndAPenaltyForEveryWipeOut) {
  const struct {
    int64_t trophies, money;
    int wipeOuts;
    std::array<int64_t, 3> lines;
    int64_t total;
  } cases[] = {
      {0, 99, 0, {0, 9, 0}, 9},
      {0, 19, 0, {0, 1, 0}, 1},
      {0, -1'000, 0, {0, 0, 0}, 0},
      {0, 0, 3, {0, 0, -3'000}, 0},
      {1'200, 1'000'000, 2, {1'200, 100'000, -2'000}, 99'200},
      {500, 2'500, 1, {500, 250, -1'000}, 0},
      {0, 40'000'000'000, 0, {0, 4'000'000'000, 0}, 4'000'000'000},
  };
  for (const auto& c : cases) {
    const ClearPoint score = CountClearPoint(c.trophies, c.money, c.wipeOuts);
    // Comparing the lines as well as the total shows which part is off, and catches two wrong
    // lines that would cancel out in the sum.
    EXPECT_EQ(score.lines, c.lines) << c.trophies << " " << c.money << " " << c.wipeOuts;
    EXPECT_EQ(score.total, c.total) << c.trophies << " " << c.money << " " << c.wipeOuts;
  }
}

// Each pair of neighbours straddles a bound: 99,999 is still grade 1 and 100,000 is already grade
// 2. From 250,000 the grade stays at 5 however high the score.
TEST(ClearPoint, GradesFromOneToFiveWithInclusiveBounds) {
  const std::pair<int64_t, int> cases[] = {{0, 1},       {99'999, 1},  {100'000, 2}, {149'999, 2}, {150'000, 3},
                                           {199'999, 3}, {200'000, 4}, {249'999, 4}, {250'000, 5}, {9'000'000, 5}};
  for (const auto& [points, grade] : cases) EXPECT_EQ(GetClearPointRank(points), grade) << points;
}

class ClearPointRulesTest : public RulesTest {};

TEST_F(ClearPointRulesTest, OnlyTrophiesThatWereWonCount) {
  Vector<data::Trophy*> trophies;
  for (data::Trophy& trophy : apdat().trophyList_) {
    // Trophies worth no points are skipped, because winning one would leave the trophy line
    // unchanged and prove nothing.
    if (trophy.clearPoint_ > 0) trophies.Add(&trophy);
  }
  ASSERT_GE(trophies.Size(), 2);
  // Both trophies are given a clear time, then the second is set back to NOT_WON. The line must
  // equal the first one's points alone, which also relies on no other trophy being won in the
  // starting state.
  trophies[0]->SetClearTime(2, 3);
  trophies[1]->SetClearTime(3, 1);
  trophies[1]->clearTime_ = data::Trophy::NOT_WON;
  player().money_ = 1'234;
  player().destroyTeam_ = 0;
  const ClearPoint score = CountClearPoint();
  EXPECT_EQ(score.lines[ClearPoint::LINE_TROPHY], trophies[0]->clearPoint_);
  // A tenth of 1,234 is 123.4, and the fraction is dropped.
  EXPECT_EQ(score.lines[ClearPoint::LINE_MONEY], 123);
}

/// The middle game's party of three, on the island.
class TallyTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    // The tests index the party from 0 to 2, so a fixture with another party size must stop here.
    ASSERT_EQ(player().GetForce().Size(), 3);
  }

  std::shared_ptr<ClearPointForm> Open() {
    auto tally = std::make_shared<ClearPointForm>();
    FormManager::GetInstance().Push(tally);
    // The frames let the pushed form run, so that its opening talk already lies above it when Open
    // returns.
    driver.Frames(2);
    return tally;
  }

  /// Pages through the talks above the tally until it is on top again.
  void ThroughTalks(const std::shared_ptr<ClearPointForm>& tally) {
    driver.Until(
        [&] {
          // The check comes before the key, so no press reaches the tally once it is on top.
          if (FormManager::GetInstance().GetTopForm() == tally) return true;
          driver.Key("select");
          return false;
        },
        "the end of the talks");
  }

  // The comparison is >= because the tally moves on by itself and may pass a short step between
  // two checks. It therefore relies on the step constants rising in playing order.
  void UntilStep(const std::shared_ptr<ClearPointForm>& tally, int step) {
    driver.Until([&] { return tally->GetStep() >= step; }, "the tally's step " + std::to_string(step));
  }

  static bool IsTallyOpen() {
    // Searches the whole stack and not just its top, because a talk may cover the tally.
    const FormManager& forms = FormManager::GetInstance();
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
      if (std::dynamic_pointer_cast<ClearPointForm>(forms.GetForm(i))) return true;
    }
    return false;
  }
  static int Runs(int event) { return apdat().eventList_[event].exeNum_; }
  // Returns a reference, so tests can set the best as well as read it. It goes through the
  // application data on each call, and so also shows what LoadSystem has read.
  static int64_t& Best() { return apdat().sysSave_->lngs[SYSSAVEL_HIGHSCORE]; }
  static String& BestIsland() { return apdat().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME]; }
};

TEST_F(TallyTest, ThePartyStandsAroundTheLeaderAndFadesInByTurns) {
  const auto tally = Open();
  const Vector<EnemyPtr> party = player().GetForce();
  const auto& p = tally->GetPerformers();
  ASSERT_EQ(p.Size(), 3);
  // The performers must keep the order of the party, which the expected positions below depend on.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i].id, party[i]->id_) << i;
  EXPECT_EQ(std::vector<int>({p[0].dx, p[1].dx, p[2].dx}), std::vector<int>({-16, 16, -32}));
  EXPECT_EQ(std::vector<int>({p[0].dy, p[1].dy, p[2].dy}), std::vector<int>({0, 0, 6}));
  EXPECT_EQ(Runs(data::EV_ENDING_TALK_1), 1) << "the opening talk covers the tally";

  ThroughTalks(tally);
  UntilStep(tally, ClearPointForm::CLEAR_POINT_STEP_INTODUCTION);
  // Each member starts to appear five updates after the one before it.
  std::vector<int> startedAt(3, -1);
  // The loop allows 16 updates, one more than the third member needs, and ends early if the step
  // changes. An entry of -1 in startedAt means that the member has not yet been seen.
  for (int update = 1; update <= 16 && tally->GetStep() == ClearPointForm::CLEAR_POINT_STEP_INTODUCTION; ++update) {
    driver.Frames(1);
    for (int i = 0; i < 3; ++i) {
      if (startedAt[i] < 0 && tally->GetPerformers()[i].opacity > 0) startedAt[i] = update;
    }
  }
  EXPECT_EQ(startedAt, std::vector<int>({5, 10, 15}));
}

TEST_F(TallyTest, ConfirmingKeepsANewBestEndsTheGameAndLeavesThePartyToTheNextOne) {
  // Two million in money gives a line of 200,000 and the one wipe-out costs 1,000, so the total
  // easily beats the stored 5.
  player().money_ = 2'000'000;
  player().destroyTeam_ = 1;
  Best() = 5;
  const auto tally = Open();
  const int64_t total = tally->GetScore().total;
  ASSERT_GT(total, 5);
  ThroughTalks(tally);

  // Neither the key nor a tap acts before the end.
  UntilStep(tally, ClearPointForm::CLEAR_POINT_STEP_BAR_OPEN);
  // Input is tried during two separate steps, and the best score and the ending flag must both be
  // untouched afterwards.
  driver.Key("select");
  driver.Click(240, 300);
  UntilStep(tally, ClearPointForm::CLEAT_POINT_STEP_TOTAL_POINT);
  driver.Key("select");
  driver.Key("soft2");
  EXPECT_EQ(Best(), 5);
  EXPECT_FALSE(player().CheckEventFlag(Player::FLAG_ENDING));
  UntilStep(tally, ClearPointForm::CLEAR_POINT_STEP_END);
  driver.ExpectText("Well Done!");
  driver.ExpectText("Final Score");
  driver.ExpectText("-1,000P");

  driver.Click(240, 300);
  driver.Frames(2);
  EXPECT_FALSE(IsTallyOpen());
  EXPECT_EQ(Best(), total);
  EXPECT_EQ(BestIsland(), player().islandName_);
  EXPECT_EQ(Runs(data::EV_ENDING_HIGH_SCORE), 1);
  EXPECT_EQ(Runs(data::EV_ENDING_LOW_SCORE), 0);
  EXPECT_EQ(Runs(data::EV_ENDING_TALK_2), 1);
  EXPECT_EQ(Runs(data::EV_TAKE_DATA_TALK), 1);
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_ENDING));
  // Reloading replaces the values in memory, so the next check fails if the new best was never
  // written.
  apdat().LoadSystem();
  EXPECT_EQ(Best(), total) << "the best score is on disk";

  // The next new game offers the party and the hard mode.
  const Vector<EnemyPtr> party = player().GetForce();
  auto newGame = std::make_shared<NewGameForm>();
  newGame->Open(true);
  FormManager::GetInstance().Push(newGame);
  driver.Frames(3);
  ASSERT_TRUE(newGame->TakesData());
  // The candidates must be the same party members in the same order, matched by id.
  for (int i = 0; i < NewGameForm::VISIBLE_CANDIDATES; ++i) {
    EXPECT_EQ(newGame->GetCandidates()[i]->id_, party[i]->id_) << i;
  }
}

TEST_F(TallyTest, AScoreEqualToTheBestIsNoNewRecord) {
  // With no trophy won and no wipe-out the total is 123,450 / 10 = 12,345, exactly the stored
  // best. The island's name is set to another one so that a wrongly kept record would show.
  player().money_ = 123'450;
  player().destroyTeam_ = 0;
  for (data::Trophy& trophy : apdat().trophyList_) trophy.clearTime_ = data::Trophy::NOT_WON;
  Best() = 12'345;
  BestIsland() = "Elsewhere";
  const auto tally = Open();
  ASSERT_EQ(tally->GetScore().total, 12'345);
  ThroughTalks(tally);
  UntilStep(tally, ClearPointForm::CLEAR_POINT_STEP_END);
  driver.Key("select");
  driver.Frames(2);
  EXPECT_EQ(Best(), 12'345);
  EXPECT_EQ(BestIsland(), String("Elsewhere"));
  EXPECT_EQ(Runs(data::EV_ENDING_HIGH_SCORE), 0);
  EXPECT_EQ(Runs(data::EV_ENDING_LOW_SCORE), 1);
}

TEST_F(TallyTest, TheEndOfTheCalendarOpensTheTallyOnce) {
  driver.Frames(10);
  driver.Until(
      [&] {
        // One form left means that the talks are gone and the main screen runs alone.
        if (FormManager::GetInstance().GetFormsNum() == 1) return true;
        driver.Key("select");
        return false;
      },
      "the island's own talks");
  Vector<int>& ints = apdat().save_->ints;
  // The year is already beyond the last one and the clock stands 30 short of 7 * 3600. No key is
  // pressed while waiting, so the running game has to open the tally itself.
  ints[SAVEI_YEAR] = Player::GAME_END_YEAR + 1;
  ints[SAVEI_MONTH] = 4;
  ints[SAVEI_SEC] = 7 * 3600 - 30;
  driver.Until([] { return Runs(data::EV_ENDING_TALK_1) > 0; }, "the tally");
  // The opening talk is on top by now, so the tally is the form just below it. Any other form
  // there makes the cast null and stops the test.
  auto tally = std::dynamic_pointer_cast<ClearPointForm>(
      FormManager::GetInstance().GetForm(FormManager::GetInstance().GetFormsNum() - 2));
  ASSERT_TRUE(tally);
  ThroughTalks(tally);
  UntilStep(tally, ClearPointForm::CLEAR_POINT_STEP_END);
  driver.Key("select");
  driver.Frames(2);
  // The closing talks play, and then the game goes on in its last month without a second tally.
  const int64_t seconds = ints[SAVEI_SEC];
  // The keys page through the closing talks and go on well past them, with a check after every
  // press. The clock must have advanced too, or the absence of a second tally would only mean a
  // halted game.
  for (int i = 0; i < 300; ++i) {
    driver.Key("select");
    ASSERT_FALSE(IsTallyOpen()) << "after " << i << " presses";
  }
  EXPECT_GT(ints[SAVEI_SEC], seconds);
  EXPECT_EQ(Runs(data::EV_ENDING_TALK_1), 1);
}

TEST_F(TallyTest, EachLineOfTheScoreStandsInTheMiddleOfItsBar) {
  const auto tally = Open();
  ThroughTalks(tally);
  UntilStep(tally, ClearPointForm::CLEAR_POINT_STEP_END);
  driver.Frames(2);
  const auto drawn = [&](const String& text) {
    for (const platform::DrawnText& each : driver.Texts()) {
      if (each.text == text.ToUtf8()) return &each;
    }
    ADD_FAILURE() << text.ToUtf8() << " is not drawn";
    // The cast gives this return the same type as the one above, which the deduced return type of
    // the lambda requires.
    return static_cast<const platform::DrawnText*>(nullptr);
  };
  // The title of the score stands at a known height of the window, and the bars at others.
  constexpr int SCORE_TITLE_Y = 30;
  constexpr int BARS_Y = 106;
  constexpr int ROW_STEP = 22;
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  const platform::DrawnText* title = drawn(LT("最終ｽｺｱ"));
  ASSERT_NE(title, nullptr);
  const SpriteBounds bar =
      apdat().resWindowItem_->seb[RESWINDOW_SEARCH_END_BAR]->GetBoundingRect(RESWINDOW_FRAME_SEARCH_END_BAR_WHOLE);
  const char* labels[] = {"ﾄﾛﾌｨ合計", "最終資金", "全滅回数"};
  for (int k = 0; k < 3; ++k) {
    const platform::DrawnText* label = drawn(LT(labels[k]));
    ASSERT_NE(label, nullptr);
    // Positions are measured from the drawn title, so the window's place on the screen does not
    // matter. For the second row, 106 + 22 - 30 puts the bar's origin 98 window units below the
    // title, before the bar's own bounds are added and the scale is applied.
    const float barMiddle =
        static_cast<float>(title->rect.y) + (BARS_Y + ROW_STEP * k - SCORE_TITLE_Y + bar.y + bar.h / 2.f) * scale;
    const float textMiddle = static_cast<float>(label->rect.y) + static_cast<float>(label->rect.height) / 2;
    // The tolerance is one window unit at the current scale, which leaves room for rounding to
    // whole pixels.
    EXPECT_NEAR(textMiddle, barMiddle, scale) << label->text;
  }
}

}  // namespace
}  // namespace orvanta
