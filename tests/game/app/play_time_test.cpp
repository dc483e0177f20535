// The play time that the island record shows, counted in real minutes wherever the player is in the game.
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/course.h"
#include "game/gamedata/group.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class PlayTimeTest : public FixtureScreenTest<Stage::Middle> {
 protected:
  /// Runs this many seconds of the game's clock, at its frame rate.
  void Play(int seconds) { driver.Frames(seconds * FormManager::TARGET_FPS); }
};

TEST_F(PlayTimeTest, AMinuteInAMenuOverTheIslandCountsAsAMinuteOfPlay) {
  driver.Post([] { apdat().frmGame_->Push(CreateSystemMenu({120, 120})); });
  driver.Frames(2);
  const int before = player().playTime_;
  Play(130);
  ASSERT_FALSE(apdat().frmGame_->IsTop());
  EXPECT_EQ(player().playTime_ - before, 2);
}

TEST_F(PlayTimeTest, AMinuteOfBattleCountsAsAMinuteOfPlay) {
  // The battle screen takes the island's place in the stack, where a menu lies over it.
  driver.Post([] {
    for (data::Course& course : apdat().courseList_) {
      if (course.GetArea() == nullptr) continue;
      StartSearchBattle(course, (*apdat().groupList_.begin()).id_, 1, false);
      return;
    }
  });
  driver.UntilForm("BattleForm");
  const int before = player().playTime_;
  Play(130);
  // Still in the battle, whose tips may stand over it.
  const auto& forms = FormManager::GetInstance().GetForms();
  ASSERT_NE(dynamic_cast<BattleForm*>(forms[0].get()), nullptr);
  ASSERT_FALSE(forms.Contains(apdat().frmGame_));
  EXPECT_EQ(player().playTime_ - before, 2);
}

}  // namespace
}  // namespace orvanta
