// The play time that the island record shows, counted in real minutes wherever the player is in the game.
#include "game/app/form_manager.h"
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

}  // namespace
}  // namespace orvanta
