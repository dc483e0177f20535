// An expedition on an island visited, whose guardian's battle is fled and which is broken off and taken up again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/app/form_manager.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/group.h"
#include "game/gamedata/island.h"
#include "game/gamedata/search_event.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/events.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// A new game whose party has sailed to the first island visited, with one of its areas open.
class BreakOffTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    apdat().eventList_.Find(data::EV_FIRST_SELECT_AREA)->exeNum_ = 1;
    for (const data::Island& island : apdat().islandList_) {
      if (!island.IsHome() && away_ == nullptr) away_ = &island;
    }
    ASSERT_NE(away_, nullptr);
    SailThere();
    for (MapChip* parent : player().GetCurrentMap()->noLimitAreaParent_) {
      if (chip_ == nullptr && parent->GetArea() && !parent->GetArea()->GetOpenCourse().IsEmpty()) chip_ = parent;
    }
    ASSERT_NE(chip_, nullptr);
    chip_->GetArea()->hide_ = NO;
    player().GetCurrentMap()->UpdataMapInfo(false);
    course_ = chip_->GetArea()->GetOpenCourse()[0];
    course_->surpriseEnemy_ = 0;
    course_->randomEvent_.Clear();
    player().researchPoint_[Player::POINT_FOOD] = 99;

    // The guardian of some island, and the event of its course that brings it on.
    for (const data::SearchEvent& event : apdat().searchEventList_) {
      for (const Vector<int>& row : OrEmpty(event.findScript_)) {
        if (guardianEvent_ < 0 && row[0] == data::SearchEvent::EVENT_TYPE_EX_BATTLE &&
            apdat().groupList_[row[1]].IsEventBattle()) {
          guardianEvent_ = event.id_;
          guardian_ = row[1];
        }
      }
    }
    ASSERT_GE(guardianEvent_, 0);
  }

  static bool OnGameScreen() {
    return FormManager::GetInstance().GetTopForm().get() == static_cast<vomel::FormBase*>(apdat().frmGame_.get());
  }

  /// Runs until `done`, reading away every talk, message and event with select, and leaving any other screen
  /// by its Back.
  void Answer(const std::function<bool()>& done, const std::string& what) {
    driver.Until(
        [&] {
          if (done()) return true;
          const auto sub = std::dynamic_pointer_cast<SubForm>(FormManager::GetInstance().GetTopForm());
          if (!sub || sub->type_ == TYPE_VIEW_CHANGE) return false;
          const bool message = sub->type_ == TYPE_TALK || sub->type_ == TYPE_DIALOG;
          driver.Key(message || !driver.HasText("Back") ? "select" : "soft2");
          return false;
        },
        what, 6000);
  }

  void SailThere() {
    player().GoSearchMap(away_->id_);
    Land();
  }

  void Land() {
    Answer([] { return player().IsCharSearchMap() && player().state_ == Player::STATE_NORMAL && OnGameScreen(); },
           "the arrival");
  }

  /// Saves with the soft key, goes back to the title as the system menu does, and continues that save from there: a
  /// loaded game plays on a main screen of its own.
  void SaveAndContinue() {
    driver.Frames(10);
    driver.ClickText("Save");
    driver.UntilText("Game saved");
    driver.ClickText("OK");
    driver.Frames(5);
    const int savedAt = apdat().GetSaveTime();
    const std::shared_ptr<GameForm> played = apdat().frmGame_;
    FormManager::GetInstance().ChangeCurrentForm(std::static_pointer_cast<vomel::FormBase>(apdat().frmTitle_));
    driver.UntilForm("TitleForm");
    driver.UntilText("Start");
    driver.ClickText("Start");
    driver.UntilText("Testholm");
    driver.ClickText("Testholm");
    driver.UntilText("Continue");
    driver.ClickText("Continue");
    driver.UntilForm("GameForm");
    ASSERT_NE(apdat().frmGame_, played);
    ASSERT_TRUE(OnGameScreen());
    EXPECT_EQ(apdat().GetSaveTime(), savedAt);
  }

  void SetOut() {
    player().GoSearchArea(*course_);
    Answer(
        [] {
          const SearchCourse* run = player().searchCourse_.get();
          return run != nullptr && run->IsActive() && run->processStep_ == SearchCourse::STEP_RUN && OnGameScreen();
        },
        "the expedition");
  }

  std::shared_ptr<BattleForm> Battle() const { return driver.IsTopForm("BattleForm") ? apdat().frmBattle_ : nullptr; }

  /// Flees the battle on the screen, and comes home with the view.
  void FleeHome() {
    driver.Until(
        [&] {
          const auto battle = Battle();
          if (battle == nullptr) {
            driver.Key("select");  // the guardian's words, and the tale of the flight
          } else if (!battle->command_.IsEmpty() && battle->command_[0]->type_ == BattleCommand::TYPE_MAIN_COMMAND) {
            driver.Key("soft2");  // Flee
            driver.Frames(3);
            driver.Key("select");  // Yes
          } else if (!battle->command_.IsEmpty() && battle->command_[0]->type_ != BattleCommand::TYPE_MAIN_COMMAND) {
            driver.Key("soft2");  // Back, from a fighter's commands to the party's
          } else {
            driver.Frames(1);
          }
          return apdat().frmBattle_->state_ == BattleForm::STATE_BATTLE_END;
        },
        "the flight");
    EXPECT_EQ(apdat().frmBattle_->endState_, BattleForm::END_STATE_ESCAPE);
    Answer([] { return player().IsCharHomeMap() && OnGameScreen(); }, "the way home");
  }

  const data::Island* away_ = nullptr;
  MapChip* chip_ = nullptr;
  data::Course* course_ = nullptr;
  int guardianEvent_ = -1;
  int guardian_ = -1;
};

// The select that opens the area's page, pressed just as the party's next step starts a guardian's battle, is for the
// island: it opens nothing over the battle, whose flight then brings the party home.
TEST_F(BreakOffTest, AKeyForTheIslandOpensNothingOverTheBattleThatTakesTheScreen) {
  course_->searchLength_ = 300;
  course_->eventNum_ = {2, 2};
  SetOut();
  apdat().frmGame_->SetCursor(chip_->GetDrawX() + 30, chip_->GetDrawHeightY() + 15);
  driver.Frames(1);
  ASSERT_EQ(apdat().frmGame_->GetCursorChip(), chip_);

  SearchCourse& run = *player().searchCourse_;
  run.ClearScript();
  run.AddCommandBattle(guardian_, -1);
  driver.Key("select");
  EXPECT_TRUE(driver.IsTopForm("BattleForm"));
  for (const std::string& form : driver.Forms()) EXPECT_FALSE(form.starts_with("SubForm:22,")) << form;

  FleeHome();
  EXPECT_EQ(player().searchCourse_.get(), &run);
  EXPECT_FALSE(run.IsActive());
  EXPECT_FALSE(run.event_.IsEmpty());
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

// A guardian fled halfway along a course is still there when the party, home again and back after a save, takes the
// course up where it left off.
TEST_F(BreakOffTest, AGuardianFledIsMetAgainWhenTheRunGoesOn) {
  course_->searchLength_ = 600;
  course_->eventNum_ = {3, 3};
  course_->fixEvent_ = {{20, 0}, {50, guardianEvent_}, {80, 0}};
  SetOut();
  SearchCourse* run = player().searchCourse_.get();
  ASSERT_EQ(run->event_.Size(), 3);
  ASSERT_EQ(run->event_[1].index, guardianEvent_);

  Answer([this] { return driver.IsTopForm("BattleForm"); }, "the guardian");
  EXPECT_EQ(apdat().frmBattle_->group_, &apdat().groupList_[guardian_]);
  FleeHome();
  ASSERT_EQ(player().searchCourse_.get(), run);
  ASSERT_EQ(run->event_.Size(), 2);
  EXPECT_EQ(run->event_[0].index, guardianEvent_);
  const int ratio = run->GetSearchRatio();
  // The second of three events stands at two thirds of the way.
  EXPECT_GE(ratio, 60);
  EXPECT_LT(ratio, 67);

  SailThere();
  SetOut();
  EXPECT_EQ(player().searchCourse_.get(), run);
  EXPECT_LT(run->GetSearchRatio(), ratio);
  Answer([this] { return driver.IsTopForm("BattleForm"); }, "the guardian again");
  EXPECT_EQ(apdat().frmBattle_->group_, &apdat().groupList_[guardian_]);
  EXPECT_EQ(run->event_.Size(), 2);
  EXPECT_EQ(apdat().searchEventList_[guardianEvent_].exeNum_, 0);
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

// The same flight, with the game saved at home and again at sea on the way back, and each save continued from the
// title: the voyage lands, and the course taken up still holds the guardian.
TEST_F(BreakOffTest, AGuardianFledIsMetAgainAfterSavesAtHomeAndAtSeaAreContinued) {
  course_->searchLength_ = 600;
  course_->eventNum_ = {3, 3};
  course_->fixEvent_ = {{20, 0}, {50, guardianEvent_}, {80, 0}};
  SetOut();
  Answer([this] { return driver.IsTopForm("BattleForm"); }, "the guardian");
  FleeHome();
  const int ratio = player().searchCourse_->GetSearchRatio();

  SaveAndContinue();
  ASSERT_NE(player().searchCourse_, nullptr);
  EXPECT_EQ(player().searchCourse_->GetSearchRatio(), ratio);
  EXPECT_TRUE(player().IsCharHomeMap());
  player().GoSearchMap(away_->id_);
  driver.Until([] { return player().IsSailing(); }, "the sea", 2000);
  driver.Frames(60);
  SaveAndContinue();
  EXPECT_TRUE(player().IsSailing());
  Land();

  SetOut();
  const SearchCourse& run = *player().searchCourse_;
  EXPECT_LT(run.GetSearchRatio(), ratio);
  ASSERT_EQ(run.event_.Size(), 2);
  EXPECT_EQ(run.event_[0].index, guardianEvent_);
  Answer([this] { return driver.IsTopForm("BattleForm"); }, "the guardian again");
  EXPECT_EQ(apdat().frmBattle_->group_, &apdat().groupList_[guardian_]);
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

}  // namespace
}  // namespace orvanta
