#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/game/game_start.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// What the guide says when the party is wiped out, as a new player with only the starter reads it.
class WipeOutTalkTest : public TitleTest {};

TEST_F(WipeOutTalkTest, AsksOnlyWhatAPartyOfOneCanDo) {
  EnterNewGame(driver);
  apdat().RemoveAllSubForms();
  ASSERT_EQ(player().GetForce().Size(), 1);
  data::Enemy& starter = *player().enemyBox_[0];
  starter.battleHP_ = 1;
  Randomize(7);
  data::Course* grove = nullptr;
  for (data::Course& course : apdat().courseList_) {
    if (course.name_ == String("Palm Grove")) grove = &course;
  }
  ASSERT_NE(grove, nullptr);
  auto battle = std::make_shared<BattleForm>();
  battle->SetArea(std::shared_ptr<data::Course>(std::shared_ptr<data::Course>(), grove),
                  apdat().groupList_[grove->battleGroup_[0].group], 1);
  apdat().frmBattle_ = battle;
  FormManager::GetInstance().ChangeCurrentForm(battle);
  driver.Frames(1);
  battle->autoBattle_ = true;
  // Each page is read once it has been written out whole, then turned with select.
  std::string said;
  for (int i = 0; i < 400 && !(battle->state_ >= BattleForm::STATE_FADE_OUT && driver.IsTopForm("GameForm")); ++i) {
    driver.Frames(40);
    // A wrapped line keeps the space at which it broke.
    for (const platform::DrawnText& line : driver.Texts()) {
      said += line.text.substr(0, line.text.find_last_not_of(' ') + 1) + " ";
    }
    driver.Key("select");
  }
  ASSERT_EQ(battle->endState_, BattleForm::END_STATE_LOSE);
  EXPECT_NE(said.find("We lost this one"), std::string::npos) << said;
  EXPECT_NE(said.find("every win makes the party stronger"), std::string::npos) << said;
  EXPECT_EQ(said.find("stronger team"), std::string::npos) << "a starter alone has no team to change";
}

}  // namespace
}  // namespace orvanta
