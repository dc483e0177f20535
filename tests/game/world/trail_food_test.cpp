#include <gtest/gtest.h>

#include <memory>

#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gamedata/search_event.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// The food of the home island's walks, for a party that takes along what the area tip asks, three times the cost:
/// what the party eats beyond that, the tall grass and mounds on the way must give back.
class TrailFoodTest : public GameTest {
 protected:
  static constexpr int WALKS = 24;

  void SetUp() override {
    GameTest::SetUp();
    // A party of three fresh companions, as the newcomer has when the quarry opens.
    Player& p = player();
    for (int i = 1; p.GetForce().Size() < 3; ++i) {
      const EnemyPtr companion = apdat().enemyList_[0].GetInitEnemy(1);
      companion->SetForceID(i);
      p.AddEnemyBox(companion);
    }
    ASSERT_EQ(p.GetForce().Size(), 3);
  }

  /// Walks of `WALKS` on `course` that ran out of food, each set out on with three times the area's cost and paying
  /// it. The guardian has been beaten, as on every walk after the first; nothing rushes at the party.
  int RunOuts(data::Area& area, data::Course& course) {
    course.surpriseEnemy_ = 0;
    for (const data::Course::FixedEvent& row : course.fixEvent_) {
      data::SearchEvent& event = apdat().searchEventList_[row.event];
      if (event.oneLimit_ == YES) event.exeNum_ = 1;
    }
    int runOuts = 0;
    for (int walk = 0; walk < WALKS; ++walk) {
      Randomize(500 + walk);
      const int cost = area.GetDepartureCost();
      player().researchPoint_[Player::POINT_FOOD] = 3 * cost - cost;
      player().searchCourse_ = std::make_shared<SearchCourse>(course);
      SearchCourse& run = *player().searchCourse_;
      run.StartSearch();
      // The walk is over at the course's end or its last event; it stops short where the party turns back for want
      // of a meal.
      const float end = static_cast<float>(course.GetLength()) - 2 * data::Course::GetMoveSpeed();
      const auto walked = [&run, end] { return run.playerPosX_ >= end || run.event_.IsEmpty(); };
      for (int frame = 0; frame < 60000 && run.IsActive() && !walked(); ++frame) player().ProSearch();
      EXPECT_FALSE(run.IsActive() && !walked()) << course.name_.ToUtf8() << ": the walk stalled";
      if (!walked()) ++runOuts;
      player().searchCourse_ = nullptr;
    }
    return runOuts;
  }
};

TEST_F(TrailFoodTest, APartyStockedAsTheTipSaysWalksEveryCourseOfTheHomeIslandWithoutRunningOutOfFood) {
  int courses = 0;
  for (data::Area& area : apdat().areaList_) {
    if (!area.GetIsLand().IsHome()) continue;
    for (data::Course& course : apdat().courseList_) {
      if (course.areaIndex_ != area.id_) continue;
      EXPECT_EQ(RunOuts(area, course), 0) << area.name_.ToUtf8() << ", " << course.name_.ToUtf8();
      ++courses;
    }
  }
  EXPECT_GE(courses, 9);
}

}  // namespace
}  // namespace orvanta
