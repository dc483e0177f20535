#include "drive/game/fixture.h"

#include <gtest/gtest.h>

#include <set>

#include "drive/game/game_commands.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/research.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/trophy.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gameutil/random.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/state/player.h"
#include "game/world/vehicle.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using FixtureTest = RulesTest;

int Value(const std::string& name) { return std::stoi(GetGameValue(name)); }

TEST_F(FixtureTest, EachStageIsFurtherOnThanTheOneBefore) {
  SetUpFixture(Stage::Early);
  const int startingBuildings = Value("buildings");
  EXPECT_EQ(Value("year"), 1);
  EXPECT_EQ(Value("companions"), 1);

  SetUpFixture(Stage::Middle);
  EXPECT_EQ(Value("year"), 2);
  EXPECT_GT(Value("buildings"), startingBuildings);
  EXPECT_EQ(Value("party"), Player::FORCE_MAX);
  EXPECT_EQ(Value("masters"), 1);

  SetUpFixture(Stage::Late);
  EXPECT_EQ(Value("year"), Player::GAME_END_YEAR);
  EXPECT_EQ(Value("companions"), Player::ENEMY_BOX_MAX);
  EXPECT_EQ(Value("residents"), Value("houses"));  // The leader's house included.
  EXPECT_EQ(Value("masters"), 5);
  EXPECT_TRUE(player().CheckEventFlag(Player::FLAG_GACHA_OK));
  EXPECT_FALSE(player().CheckEventFlag(Player::FLAG_ENDING));
  // Nothing is left to build on.
  const Map& home = *player().GetHomeMap();
  for (int y = 0; y < home.GetHeightNum(); ++y) {
    for (int x = 0; x < home.GetWidthNum(); ++x) {
      EXPECT_FALSE(home.At(x, y).CheckBuild(&home.housePos_[0]->GetModel())) << x << "," << y;
    }
  }
}

TEST_F(FixtureTest, TheSameSeedGivesTheSameGame) {
  Randomize(9);
  SetUpFixture(Stage::Late);
  const Bytes first = apdat().SerializeGame();
  Randomize(9);
  SetUpFixture(Stage::Late);
  EXPECT_EQ(apdat().SerializeGame(), first);
}

// As a player would have it: every creature has a den, every master a dojo, and no dojo stands empty.
TEST_F(FixtureTest, CreaturesAndMastersHaveHomes) {
  for (const Stage stage : {Stage::Middle, Stage::Late}) {
    SetUpFixture(stage);
    for (const HumanPtr& creature : apdat().humans_[HUMAN_ENEMY]) EXPECT_TRUE(creature->homeX_ != -1);
    int dojos = 0;
    for (const MapChip& chip : player().GetHomeMap()->mapchips_) {
      if (!chip.building_ || !chip.GetModel().CheckOriginalType(data::ChipModel::TYPE_DOJO)) continue;
      ++dojos;
      EXPECT_NE(player().GetMaster(chip.GetAX(), chip.GetAY()), nullptr) << chip.GetAX() << "," << chip.GetAY();
    }
    EXPECT_EQ(dojos, Value("masters"));
    EXPECT_TRUE(apdat().eventList_[data::EV_FIRST_TALK].CheckEvent());
  }
}

using LateGameTest = StageTest<Stage::Late>;

TEST_F(LateGameTest, SavesAndLoadsAsItWas) {
  const Bytes saved = apdat().SerializeGame();
  apdat().DeserializeGame(saved);
  EXPECT_EQ(Value("companions"), Player::ENEMY_BOX_MAX);
  EXPECT_EQ(apdat().SerializeGame(), saved);
}

// Five years of play show: the study has done most of its projects and is busy with another, their tools are in
// hand, the bag holds the shops' wares, every fighter is dressed, and the catches and trophies are counted.
TEST_F(LateGameTest, HasYearsOfPlayBehindIt) {
  int revealed = 0;
  int finished = 0;
  int running = 0;
  for (const data::Research& research : apdat().researchList_) {
    revealed += research.IsFind() ? 1 : 0;
    finished += research.CheckStart() == data::Research::CHECK_STATE_ALL_END ? 1 : 0;
    running += research.IsExeNow() ? 1 : 0;
  }
  EXPECT_EQ(revealed, apdat().researchList_.Size());
  EXPECT_GT(finished * 2, apdat().researchList_.Size());
  EXPECT_EQ(running, 1);
  int tools = 0;
  for (const data::Survival& tool : apdat().survivalList_) tools += tool.IsFound() ? 1 : 0;
  EXPECT_GT(tools * 2, apdat().survivalList_.Size());
  int items = 0;
  for (const data::Consumables& item : apdat().consList_) items += item.GetNum();
  EXPECT_GT(items, 0);
  for (const EnemyPtr& member : player().GetForce())
    EXPECT_FALSE(member->GetEquip().IsEmpty()) << member->name_.ToUtf8();
  EXPECT_GE(player().allCaptureNum_, Value("companions"));
  int won = 0;
  for (const data::Trophy& trophy : apdat().trophyList_) won += trophy.IsClear() ? 1 : 0;
  EXPECT_GT(won, 0);
}

// Every island is found, landed on and offers its investments, and has shown a guest; an area of each has been walked,
// so that the chart shows how far each is cleared; the routes that the flags say are open each have their vehicle, and
// the air routes are still to be bought, so that investing shows them opening.
TEST_F(LateGameTest, HasChartedTheIslandsAndOpenedTheirRoads) {
  for (const data::Island& island : apdat().islandList_) {
    EXPECT_FALSE(island.IsHide() || island.IsHideSea()) << island.name_.ToUtf8();
    if (!island.area_.IsEmpty()) {
      EXPECT_GT(island.GetClearAreaRatio(), 0) << island.name_.ToUtf8();
    }
    if (island.IsHome()) continue;
    EXPECT_TRUE(island.HasArrived()) << island.name_.ToUtf8();
    EXPECT_TRUE(island.CheckInvest()) << island.name_.ToUtf8();
    EXPECT_FALSE(island.GetFindGuest().IsEmpty()) << island.name_.ToUtf8();
  }
  std::set<int> routes;
  for (const auto& vehicle : player().tourVehicle_) routes.insert(vehicle->GetModel().moveType_);
  EXPECT_EQ(routes, (std::set<int>{data::VehicleModel::MOVE_TYPE_SEA, data::VehicleModel::MOVE_TYPE_ROAD,
                                   data::VehicleModel::MOVE_TYPE_RAILROAD}));
  // The first guests and the first idle hands were explained long ago.
  EXPECT_TRUE(apdat().eventList_[data::EV_FIRST_VISIT_GUEST].CheckEvent());
  EXPECT_TRUE(apdat().eventList_[data::EV_NO_HARVEST].CheckEvent());
}

}  // namespace
}  // namespace orvanta
