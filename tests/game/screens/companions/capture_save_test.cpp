// A creature that is being offered is saved with the game until the player has kept it or let it go.
#include <gtest/gtest.h>

#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/screens/sub/sub_form.h"
#include "support/sub_screen_test.h"

namespace orvanta {
namespace {

class CaptureSaveTest : public SubScreenTest {
 protected:
  void SetUp() override {
    SubScreenTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    SkipExplanations();
    apdat().RemoveAllSubForms();
    driver.Frames(2);
  }
  /// A creature of the first companion's species, handed over as a battle hands its catches.
  EnemyPtr Catch() {
    const EnemyPtr creature = apdat().enemyList_[player().enemyBox_[0]->GetSpecies().id_].GetInitEnemy(3);
    player().captureEnemy_.Add(creature);
    driver.Until([] { return Top() != nullptr && Top()->type_ == TYPE_NEW_FRIEND; }, "the new companion");
    return creature;
  }
  /// Writes the autosave, as a quit does, and loads it again.
  static void SaveAndLoad() {
    apdat().SaveGame(true);
    apdat().LoadGame(apdat().currentSaveSlot_, true);
  }
  static int Captured() { return player().allCaptureNum_; }
};

TEST_F(CaptureSaveTest, AQuitWhileACreatureIsOfferedKeepsItForTheNextGame) {
  const int box = player().enemyBox_.Size();
  const int captured = Captured();
  const EnemyPtr creature = Catch();
  SaveAndLoad();
  ASSERT_EQ(player().captureEnemy_.Size(), 1) << "the creature on offer was lost";
  EXPECT_EQ(player().captureEnemy_[0]->name_, creature->name_);
  EXPECT_EQ(player().enemyBox_.Size(), box);
  EXPECT_EQ(Captured(), captured) << "counted when it is kept or let go, once";
}

TEST_F(CaptureSaveTest, ACreatureKeptOrLetGoIsSavedInOnePlaceAndCountedOnce) {
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "kept" : "let go");
    const int box = player().enemyBox_.Size();
    const int captured = Captured();
    Catch();
    if (!keep) Press("right");
    Press("select");
    EXPECT_TRUE(player().captureEnemy_.IsEmpty());
    EXPECT_EQ(player().enemyBox_.Size(), box + (keep ? 1 : 0));
    EXPECT_EQ(Captured(), captured + 1);
    SaveAndLoad();
    EXPECT_TRUE(player().captureEnemy_.IsEmpty());
    EXPECT_EQ(player().enemyBox_.Size(), box + (keep ? 1 : 0));
    apdat().RemoveAllSubForms();
    driver.Frames(2);
  }
}

}  // namespace
}  // namespace orvanta
