#include <gtest/gtest.h>

#include <functional>

#include "framework/core/streams.h"
#include "game/gamedata/course.h"
#include "game/gamedata/island.h"
#include "game/gamedata/survival.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// A late game whose party goes out along a course with a casket, a creature and a rock on it, or over the sea, and
/// fights in the bottom strip, so that a whole trip runs on the main screen and every one of its updates is in the
/// saved game.
class SavedTripTest : public FixtureScreenTest<Stage::Late> {
 protected:
  void SetUp() override {
    FixtureScreenTest::SetUp();
    for (data::Survival& tool : apdat().survivalList_) {
      if (tool.searchPlace_ == data::Survival::TYPE_BREAK_ROCK) tool.Find();
    }
    player().autoBattleMode_ = YES;
    player().researchPoint_[Player::POINT_FOOD] = player().GetResearchPointMax(Player::POINT_FOOD);
  }

  /// Plays one update, or closes the page that is open over the game as a player would.
  void Step() {
    if (driver.IsTopForm("GamemForm")) {
      driver.Frames(1);
    } else if (driver.IsTopForm("SubForm:53")) {
      driver.Key("escape");  // The key that closed a page reached the map and opened a building's page.
    } else {
      driver.Key("select");
    }
  }

  /// Plays until `done` holds on the main screen, or for `limit` steps; `onStep` sees each step first.
  bool PlayUntil(const std::function<bool()>& done, int limit, const std::function<void(int)>& onStep = {}) {
    for (int step = 0; step < limit; ++step) {
      if (onStep) onStep(step);
      if (done() && driver.IsTopForm("GamemForm")) return true;
      Step();
    }
    return false;
  }

  /// From the game saved in `start`, plays `steps` steps and on to the next update that the main screen runs, where
  /// the autosave or the menu could save it; saves and loads the game there and returns what it was.
  std::string SaveAndLoadAfter(const Bytes& start, int steps) {
    apdat().RemoveAllSubForms();
    apdat().DeserializeGame(start);
    PlayUntil([] { return false; }, steps);
    while (!driver.IsTopForm("GamemForm")) Step();
    const std::string where = "saved at step " + std::to_string(steps) + (player().frmBattle_ ? " in a battle" : "") +
                              (player().IsSailing() ? " at sea" : "");
    apdat().DeserializeGame(apdat().SerializeGame());
    return where;
  }

  static int Spacing(int steps) { return std::max(steps / 23, 1); }
};

TEST_F(SavedTripTest, AGameSavedAtAnyUpdateOfAnExpeditionLoadsAndGoesOnToTheResultAndHome) {
  data::Course& course = apdat().courseList_[0];
  course.searchLength_ = 600;
  course.surpriseEnemy_ = 0;
  course.eventNum_ = {3, 3};
  course.fixEvent_ = {{10, 1}, {20, 2}, {30, 0}};  // A casket, a creature, then a rock.
  course.randomEvent_.Clear();
  const int clears = course.clearNum_;
  const auto home = [&] {
    const Player& me = player();
    return course.clearNum_ > clears && me.state_ == Player::STATE_NORMAL && me.searchCourse_ == nullptr &&
           me.searchAreaIndex_ == -1 && me.human_->state_ != Human::STATE_GO_AREA;
  };
  // The caskets that the result settles.
  int caskets = -1;
  const auto count = [&](int) {
    if (caskets < 0 && driver.IsTopForm("SubForm:40")) caskets = player().reserveCasket_.Size();
  };

  player().GoSearchArea(course);
  const Bytes start = apdat().SerializeGame();
  int steps = 0;
  bool battled = false;
  ASSERT_TRUE(PlayUntil(home, 40000, [&](int step) {
    count(step);
    steps = step;
    battled = battled || player().frmBattle_ != nullptr;
  }));
  ASSERT_TRUE(battled);
  ASSERT_GE(caskets, 1);

  // What the run had reserved when it was saved is still there to be settled; the dice after the load may add more.
  for (int at = Spacing(steps) / 2; at < steps; at += Spacing(steps)) {
    const std::string where = SaveAndLoadAfter(start, at);
    const bool settled = course.clearNum_ > clears;
    const int reserved = player().reserveCasket_.Size();
    caskets = -1;
    EXPECT_TRUE(PlayUntil(home, 40000, count)) << where;
    if (!settled) {
      EXPECT_GE(caskets, std::max(reserved, 1)) << where;
    }
  }
}

TEST_F(SavedTripTest, AGameSavedAtAnyUpdateOfAVoyageLoadsAndGoesOnToLandOnTheIsland) {
  const data::Island* island = nullptr;
  for (data::Island& each : apdat().islandList_) {
    if (each.IsHome() || each.area_.IsEmpty()) continue;
    each.hide_ = NO;
    each.hideSea_ = NO;
    island = &each;
    break;
  }
  ASSERT_NE(island, nullptr);
  const auto landed = [&] {
    const Player& me = player();
    return !me.IsSailing() && me.IsCharSearchMap() && me.human_->map_ && me.human_->map_->id_ == island->id_ &&
           me.human_->mapMoveMode_ == Human::MAP_MOVE_MODE_NONE && me.human_->state_ != Human::STATE_GO_ISLAND;
  };

  player().GoSearchMap(island->id_);
  const Bytes start = apdat().SerializeGame();
  int steps = 0;
  bool sailed = false;
  ASSERT_TRUE(PlayUntil(landed, 40000, [&](int step) {
    steps = step;
    sailed = sailed || player().IsSailing();
  }));
  ASSERT_TRUE(sailed);

  for (int at = Spacing(steps) / 2; at < steps; at += Spacing(steps)) {
    const std::string where = SaveAndLoadAfter(start, at);
    EXPECT_TRUE(PlayUntil(landed, 40000)) << where;
  }
}

}  // namespace
}  // namespace orvanta
