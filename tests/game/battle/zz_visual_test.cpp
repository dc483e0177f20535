/*
 * Plays two battles of a mid-game party on the battle screen and leaves screenshots and printed
 * figures to be looked at, since the test bodies themselves compare nothing. Each test first calls
 * Start, which opens the battle, keeps it in the fixture and waits for the main menu. From there
 * the tests poll the front command and the battle's state every few frames, and take a shot when
 * the wanted moment comes up.
 */
#include <gtest/gtest.h>

#include "drive/game/fixture.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gamedata/skill.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class Visual : public TitleTest {
 protected:
  Visual() : TitleTest(DriverOptions{.pixels = true}) {}
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    apdat().RemoveAllSubForms();
    driver.Frames(2);
  }
  void Start(int group) {
    for (data::Course& course : apdat().courseList_) {
      if (!course.GetArea()) continue;
      StartSearchBattle(course, group, 1, false);
      break;
    }
    driver.Frames(1);
    battle = apdat().frmBattle_;
    UntilMenu(BattleCommand::TYPE_MAIN_COMMAND);
  }
  // Select is pressed only while another form covers the battle, so the wait closes talk windows
  // without choosing anything in a battle menu.
  void UntilMenu(int type) {
    driver.Until(
        [&] {
          if (!battle->command_.IsEmpty() && battle->command_[0]->type_ == type) return true;
          if (!apdat().IsTopForm(battle.get())) driver.Key("select");
          return false;
        },
        "a battle menu", 6000);
    driver.Frames(3);
  }
  std::shared_ptr<BattleForm> battle;
};

TEST_F(Visual, LevelUp) {
  for (const EnemyPtr& m : player().GetForce()) {
    // One point under the figure for the next level, so a level 5 member gets GetLvExp(6) - 1 and
    // the smallest gain reaches it.
    m->exp_ = data::Enemy::GetLvExp(m->Lv_ + 1) - 1;
    m->battleHP_ = m->GetParam(data::Enemy::PARAM_HP_MAX);
  }
  Start((*apdat().groupList_.begin()).id_);
  const int hpBefore = battle->force_[0][1]->GetNowParam(Fighter::PARAM_HP);
  driver.Key("soft1");
  UntilMenu(BattleCommand::TYPE_WIN);
  // Counts the shots and also fixes their order: each step is taken once, and only after the one
  // before it.
  int shots = 0;
  for (int i = 0; i < 400 && battle->state_ != BattleForm::STATE_BATTLE_END; ++i) {
    driver.Frames(3);
    const int step = battle->command_.IsEmpty() ? -1 : battle->command_[0]->processStep_;
    if (step == WinCommand::WIN_ADD_EXP && shots == 0) {
      driver.Frames(8);
      driver.Shot("/tmp/bshots/v_count.png");
      ++shots;
    }
    if (step == WinCommand::WIN_LVUP_CHECK && shots == 1) {
      driver.Frames(25);
      driver.Shot("/tmp/bshots/v_lvup.png");
      ++shots;
    }
    if (step == WinCommand::WIN_LOOK_LV && shots == 2) {
      driver.Shot("/tmp/bshots/v_over.png");
      ++shots;
    }
    driver.Key("select");
  }
  std::printf("hp before %d after %d battleHP %d\n", hpBefore, battle->force_[0].IsEmpty() ? -1 : 0,
              player().GetForce()[1]->battleHP_);
  for (const EnemyPtr& m : player().GetForce()) std::printf("lv %d exp %d hp %d\n", m->Lv_, m->exp_, m->battleHP_);
}

TEST_F(Visual, Ailments) {
  Start((*apdat().groupList_.begin()).id_);
  // The index picks both the fighter and the ailment, so fighter 2 gets entry 2 and up to four
  // members each show a different one.
  for (int i = 0; i < battle->force_[0].Size() && i < 4; ++i) battle->force_[0][i]->bodyStateErrTime_[i] = 3;
  if (battle->force_[1].Size() > 0) battle->force_[1][0]->bodyStateErrTime_[Fighter::BODY_STATE_CONFU] = 3;
  driver.Frames(20);
  driver.Shot("/tmp/bshots/v_ail.png");
  driver.Key("select");
  UntilMenu(BattleCommand::TYPE_INPUT);
  for (int k = 0; k < 8; ++k) {
    driver.Frames(2);
    driver.Key("select");
  }
  // Ends when the main menu is back, or after 300 rounds. A message that stays up over several
  // rounds is printed each time.
  for (int i = 0; i < 300; ++i) {
    driver.Frames(5);
    for (const auto& t : driver.Texts()) {
      if (t.text.find("poison") != std::string::npos || t.text.find("sleep") != std::string::npos ||
          t.text.find("numb") != std::string::npos || t.text.find("confus") != std::string::npos ||
          t.text.find("Poison") != std::string::npos) {
        std::printf("telop: %s\n", t.text.c_str());
      }
    }
    if (i == 30) driver.Shot("/tmp/bshots/v_ail2.png");
    if (battle->state_ == BattleForm::STATE_STATE_ERR_RETURN && i % 3 == 0) {
      driver.Shot("/tmp/bshots/v_ailret.png");
    }
    // With the battle on top and no blinking message, no key is sent, so the returning menu is not
    // answered.
    if (!apdat().IsTopForm(battle.get()) || battle->telopBlinkFlag_) driver.Key("select");
    if (!battle->command_.IsEmpty() && battle->command_[0]->type_ == BattleCommand::TYPE_MAIN_COMMAND) break;
  }
}

}  // namespace
}  // namespace orvanta
