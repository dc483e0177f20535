/*
 * Drives the play bonus offer and the medal report through their forms, and compares the bonus
 * kept in the system save with the player's gold points. Tests that make an offer write the stored
 * count first, push the form, and answer it by key. Taking the offer zeroes the stored count at
 * once, while the player is credited when the report closes. Declining leaves both as they were.
 */
#include <gtest/gtest.h>

#include "framework/core/property.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

// Looks the slot up anew on each call, so a read after LoadSystem sees the reloaded value. The
// reference also lets tests set the bonus.
int& StoredBonus() { return apdat().sysSave_->ints[SYSSAVEI_PLAY_BONUS_GOLD]; }

class PlayBonusTest : public GameTest {
 protected:
  // Pixels are drawn only when ORVANTA_SHOTS is set, the same condition under which Shot writes a
  // picture.
  PlayBonusTest() : GameTest(DriverOptions{.pixels = std::getenv("ORVANTA_SHOTS") != nullptr}) {}

  void Shot(const char* name) const {
    if (const char* dir = std::getenv("ORVANTA_SHOTS")) driver.Shot(std::string(dir) + "/" + name + ".png");
  }

  // The count must be stored before the form is created, as the offer shows what is stored.
  void Offer(int medals) {
    StoredBonus() = medals;
    FormManager::GetInstance().Push(CreatePlayBonus());
    driver.UntilText("Take");
    driver.Frames(40);
  }
};

TEST_F(PlayBonusTest, TheBonusIsClearedAndSavedBeforeTheReportCreditsItOnce) {
  const int medals = player().GetGoldPoint();
  Offer(10);
  driver.ExpectText("(the most)");
  Shot("play_bonus");
  driver.Key("select");
  driver.UntilText("Report");
  EXPECT_EQ(StoredBonus(), 0);
  // Reloading replaces the values in memory; without it the next check would only repeat the one
  // above.
  apdat().LoadSystem();
  EXPECT_EQ(StoredBonus(), 0) << "the cleared bonus is on disk";
  EXPECT_EQ(player().GetGoldPoint(), medals) << "the report credits the medals only when it closes";
  driver.Frames(40);
  Shot("gold_get");
  driver.Click(240, 300);  // A tap anywhere closes the report.
  driver.Frames(5);
  EXPECT_EQ(player().GetGoldPoint(), medals + 10);
  EXPECT_FALSE(driver.HasText("Report"));
}

TEST_F(PlayBonusTest, AnOfferLeftOpenPastTheNextMedalGivesWhatItShowsAndStillCountsAsPlay) {
  apdat().sysSave_->ints[SYSSAVEI_PLAY_BONUS_TIME] = MyConfig::PLAY_BONUS_WAIT - 1;
  const int medals = player().GetGoldPoint();
  const int played = player().playTime_;
  Offer(6);
  driver.Frames(FormManager::TARGET_FPS *
                150);  // Two and a half minutes on the offer: a medal would be due after the first.
  EXPECT_EQ(StoredBonus(), 6);
  // 150 seconds hold two whole minutes, hence at least 2 more.
  EXPECT_GE(player().playTime_, played + 2);
  driver.Key("select");
  driver.UntilText("Report");
  driver.Frames(40);
  driver.Key("select");
  driver.Frames(5);
  EXPECT_EQ(player().GetGoldPoint(), medals + 6);
}

TEST_F(PlayBonusTest, TheMinutesOnAnOpenOfferStillCountTowardsTheNextMedal) {
  // The island's own offer, once a run, passes with nothing to offer.
  StoredBonus() = 0;
  driver.Frames(10);
  apdat().sysSave_->ints[SYSSAVEI_PLAY_BONUS_TIME] = 0;
  Offer(6);
  driver.Frames(FormManager::TARGET_FPS * 150);  // Two whole minutes on the offer, and half of the next.
  EXPECT_EQ(StoredBonus(), 6);
  driver.Key("right");
  driver.Key("select");
  driver.Frames(5);
  ASSERT_FALSE(driver.HasText("Take"));
  // Five more minutes make the seven of a medal, two of them played while the offer stood.
  driver.Frames(FormManager::TARGET_FPS * 300);
  // In all 7.5 minutes have run since the counter was zeroed. Without those on the offer only five
  // would count, and the bonus would still be 6.
  EXPECT_EQ(StoredBonus(), 7);
}

TEST_F(PlayBonusTest, NextTimeLeavesTheBonusForALaterRun) {
  const int medals = player().GetGoldPoint();
  Offer(3);
  EXPECT_FALSE(driver.HasText("(the most)"));
  driver.Key("right");
  driver.Key("select");
  driver.Frames(5);
  EXPECT_FALSE(driver.HasText("Take"));
  EXPECT_EQ(StoredBonus(), 3);
  EXPECT_EQ(player().GetGoldPoint(), medals);
}

TEST_F(PlayBonusTest, AReportOfMedalsAlreadyCreditedChangesNothing) {
  const int medals = player().GetGoldPoint();
  // The last argument, false, marks the 7 medals as already credited, so closing the report must
  // not add them again.
  FormManager::GetInstance().Push(CreateGoldGetDialog(7, GOLD_GET_MODE_INSTALL_BONUS, false));
  driver.UntilText("Medals GET");
  driver.Frames(40);
  driver.Key("soft2");
  driver.Frames(5);
  EXPECT_FALSE(driver.HasText("Report"));
  EXPECT_EQ(player().GetGoldPoint(), medals);
}

}  // namespace
}  // namespace orvanta
