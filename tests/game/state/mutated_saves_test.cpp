#include <algorithm>
#include <random>
#include <vector>

#include "drive/driver.h"
#include "framework/core/property.h"
#include "game/app/form_manager.h"
#include "game/screens/boot/title_form.h"
#include "support/game_test.h"
#include "support/save_mutations.h"

// Saves changed in ways that a checksum would not catch, because they were changed before it was computed: a bit
// flipped, a number made extreme, bytes cut off or repeated. Each must either load or be refused with an error, as the
// title refuses it; none may crash the game or leave it unable to go on.

namespace orvanta {
namespace {

using support::Mutated;
using support::Random;

/// Loads `bytes` as the title does; false when it was refused.
bool Load(const Bytes& bytes) {
  try {
    apdat().DeserializeGame(bytes);
    return true;
  } catch (const std::exception&) {
    apdat().save_.reset();
    return false;
  }
}

using MutatedSaveTest = StageTest<Stage::Late>;

TEST_F(MutatedSaveTest, AChangedSaveLoadsOrIsRefusedAndTheRealOneStillLoads) {
  const Bytes saved = apdat().SerializeGame();
  Random random(20261228);
  int loaded = 0;
  int refused = 0;
  for (int round = 0; round < 400; ++round) {
    if (Load(Mutated(saved, random))) {
      ++loaded;
      // What loaded can be saved again, and that save loads.
      EXPECT_TRUE(Load(apdat().SerializeGame())) << "round " << round;
    } else {
      ++refused;
    }
    ASSERT_TRUE(Load(saved)) << "round " << round;
  }
  // Both outcomes happen, or the changes reach no reader.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

using MutatedSaveInPlayTest = TitleTest;

// Each changed save that loads is entered on the main screen and played with random input for a while: what the
// loader lets through must never fault the game in play. Its name keeps it out of the sanitizer runs, where it is slow.
TEST_F(MutatedSaveInPlayTest, AChangedSaveThatLoadsCanBePlayedLong) {
  SetUpFixture(Stage::Late);
  const Bytes saved = apdat().SerializeGame();
  Random random(1);
  for (int played = 0; played < 90;) {
    const Bytes mutated = Mutated(saved, random);
    if (!Load(mutated)) continue;
    ++played;
    EnterGame(driver, [&] { apdat().DeserializeGame(mutated); });
    driver.Monkey(300);
    ASSERT_EQ(driver.UnforgivenErrors(), 0) << "game " << played;
    for (int i = 0; driver.IsDialogOpen() && i < 10; ++i) driver.Key("escape");
    FormManager::GetInstance().ChangeCurrentForm(apdat().frmTitle_);
    driver.UntilForm("TitleForm");
  }
}

}  // namespace
}  // namespace orvanta
