#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gamedata/search_event.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// The food of the first islands' walks, for a party that takes along what the area tip asks, three times the cost:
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

  struct Walks {
    int runOuts = 0;
    /// The least food that one walk found on the way.
    int leastFound = 0;
  };

  /// Walks of `WALKS` on `course`, each set out on with three times the area's cost and paying it. The guardian has
  /// been beaten, as on every walk after the first; nothing rushes at the party.
  Walks Walk(data::Area& area, data::Course& course) {
    course.surpriseEnemy_ = 0;
    for (const data::Course::FixedEvent& row : course.fixEvent_) {
      data::SearchEvent& event = apdat().searchEventList_[row.event];
      if (event.oneLimit_ == YES) event.exeNum_ = 1;
    }
    Walks walks{0, INT_MAX};
    for (int walk = 0; walk < WALKS; ++walk) {
      Randomize(500 + walk);
      const int cost = area.GetDepartureCost();
      int& food = player().researchPoint_[Player::POINT_FOOD];
      food = 3 * cost - cost;
      player().searchCourse_ = std::make_shared<SearchCourse>(course);
      SearchCourse& run = *player().searchCourse_;
      run.StartSearch();
      // The walk is over at the course's end or its last event; it stops short where the party turns back for want
      // of a meal.
      const float end = static_cast<float>(course.GetLength()) - 2 * data::Course::GetMoveSpeed();
      const auto walked = [&run, end] { return run.playerPosX_ >= end || run.event_.IsEmpty(); };
      int found = 0;
      for (int frame = 0; frame < 60000 && run.IsActive() && !walked(); ++frame) {
        const int before = food;
        player().ProSearch();
        found += std::max(food - before, 0);
      }
      EXPECT_FALSE(run.IsActive() && !walked()) << course.name_.ToUtf8() << ": the walk stalled";
      if (!walked()) ++walks.runOuts;
      walks.leastFound = std::min(walks.leastFound, found);
      player().searchCourse_ = nullptr;
    }
    return walks;
  }

  /// Walks every course of the islands that `which` picks, and counts them; each walk must come home.
  template <typename Which>
  int WalkEveryCourse(const Which& which) {
    int courses = 0;
    for (data::Area& area : apdat().areaList_) {
      if (!which(area.GetIsLand())) continue;
      for (data::Course& course : apdat().courseList_) {
        if (course.areaIndex_ != area.id_) continue;
        EXPECT_EQ(Walk(area, course).runOuts, 0) << area.name_.ToUtf8() << ", " << course.name_.ToUtf8();
        ++courses;
      }
    }
    return courses;
  }

  /// Finds the tools that the first project of the study makes and the second adds: those for trees, rocks and
  /// mounds, but no cooking pot, which may well be broken by the time the party walks these courses.
  void FindTheFirstTools() {
    for (data::Survival& tool : apdat().survivalList_) {
      const int place = tool.searchPlace_;
      if (place == data::Survival::TYPE_BREAK_WOOD || place == data::Survival::TYPE_BREAK_ROCK ||
          place == data::Survival::TYPE_DIG) {
        tool.Find();
      }
    }
  }
};

TEST_F(TrailFoodTest, APartyStockedAsTheTipSaysWalksEveryCourseOfTheHomeIslandWithoutRunningOutOfFood) {
  EXPECT_GE(WalkEveryCourse([](const data::Island& island) { return island.IsHome(); }), 9);
}

// Gull Rock, where the first raft goes, is the newcomer's second island: its walks are longer, and a walk there takes
// longer than the home fields need to fill the stores again, so there too the way gives back what the tip promises,
// whether the party has its first tools or not.
TEST_F(TrailFoodTest, APartyStockedAsTheTipSaysWalksEveryCourseOfGullRockWithOrWithoutTools) {
  const auto gullRock = [](const data::Island& island) { return island.GetName().ToUtf8() == "Gull Rock"; };
  EXPECT_GE(WalkEveryCourse(gullRock), 9);
  FindTheFirstTools();
  EXPECT_GE(WalkEveryCourse(gullRock), 9);
}

// Away from home the party walks while the island's bushes and fields fill the stores; what the way itself gives
// back must still be there, as the area tip promises: tall grass, mounds and caskets.
TEST_F(TrailFoodTest, TheLongFirstCoursesAwayFromHomeGiveFoodBackOnEveryWalk) {
  FindTheFirstTools();
  for (const std::string name : {"Cliff Top", "Fern Gully"}) {
    data::Course* course = nullptr;
    for (data::Course& c : apdat().courseList_) {
      if (c.name_.ToUtf8() == name) course = &c;
    }
    ASSERT_NE(course, nullptr) << name;
    EXPECT_GE(Walk(*course->GetArea(), *course).leastFound, 2) << name;
  }
}

// A course whose events cut tall grass has grass that gives something.
TEST_F(TrailFoodTest, EveryCourseThatCutsGrassHasGrassToFind) {
  const auto cutsGrass = [](int id) {
    const data::SearchEvent& event = apdat().searchEventList_[id];
    if (!event.findScript_) return false;
    for (const Vector<int>& line : *event.findScript_) {
      if (!line.IsEmpty() && line[0] == data::SearchEvent::EVENT_TYPE_GRASS) return true;
    }
    return false;
  };
  for (const data::Course& course : apdat().courseList_) {
    bool grass = false;
    for (const data::Course::FixedEvent& row : course.fixEvent_) grass |= cutsGrass(row.event);
    for (const data::Course::RandomEvent& row : course.randomEvent_) grass |= cutsGrass(row.event);
    EXPECT_TRUE(!grass || !course.getGrass_.IsEmpty()) << course.name_.ToUtf8();
  }
}

}  // namespace
}  // namespace orvanta
