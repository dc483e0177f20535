// Research and renovations.

#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/rebuild.h"
#include "game/gamedata/research.h"
#include "game/gamedata/survival.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "own_rows.h"
#include "support/bytes.h"

namespace orvanta::data {
namespace {

using Project = OwnRowsTest;

TEST_F(Project, AStepHandsOutItsFindsAndMovesOn) {
  const Survival& tool = PutRow(app.survivalList_, "0 Axe 0 0 0 -1 1 0 x 1 0 5 0 0");
  const Consumables& item = PutRow(app.consList_, "0 Salve 0 0 0 0 0 -1 0 0 0 0 0 0 x");
  const Equip& piece = PutRow(app.equipList_, "0 Claw 0 0 0 1 -1 7 0 0 0 0 0 0 0 0 0 -1 -1 -1 0 -1 0 x 0");
  const ChipModel& hut =
      PutRow(app.chipModel_, "0 Hut 0 0 1 0 0 0 0 1 0 0 1 1 0 0 0 0 0 0 1 0 0 0 0 -1 0 0 x 0 0 0 -1");
  Research& project =
      PutRow(app.researchList_, "0 R 0 0 1 1 50 2 100 4 2 0 0 3 1 0 0 3 2 0 4 3 3 0 9 -1 x 1000 0 -1 x");
  // A project cannot start before it is found, whatever its row allows.
  EXPECT_EQ(project.CheckStart(), Research::CHECK_STATE_NOTFIND);
  project.MarkFound();
  project.investPoint_ = 30;
  // Three hours of 30 points make 90 of the 100 that the first step needs, so no hour finishes it.
  // The save shows the 30 as 1e and the 90 as 5a.
  for (int hour = 0; hour < 3; ++hour) EXPECT_FALSE(project.OneHourProcess());
  EXPECT_EQ(project.GetProgressRatio(), 90);
  EXPECT_EQ(SavedBytes(project), support::Hex("00 00000000 0000001e 0000005a 00000000 00"));

  // Ending the first step hands out all four of its finds: the tool, the hut, four of the item and
  // one piece of equipment.
  project.ResearchEnd();
  EXPECT_TRUE(tool.IsFound());
  EXPECT_EQ(hut.num_, 2);
  EXPECT_EQ(item.GetNum(), 4);
  EXPECT_EQ(piece.GetNum(), 1);
  EXPECT_FALSE(project.IsExeNow());
  // The cost is the points of the current step plus 50 for each step ended so far: 1000 + 50 =
  // 1050.
  EXPECT_EQ(project.GetCost(), 1050);
  // 3 points are well under one percent of this step, but the ratio shown is 1 and not 0.
  EXPECT_EQ(project.GetOneHourRatio(3), 1);
  project.ResearchEnd();
  EXPECT_EQ(project.CheckStart(), Research::CHECK_STATE_ALL_END);
}

TEST_F(Project, OneThatRepeatsGetsDearer) {
  Research& project = PutRow(app.researchList_, "0 R 0 0 1 0 50 1 200 0 -1 x");
  project.ResearchEnd();
  project.ResearchEnd();
  // Its single step comes round again after each end, and the two ends add 50 each: 200 + 2 * 50 =
  // 300.
  EXPECT_EQ(project.GetCost(), 300);
}

using Renovation = OwnRowsTest;

TEST_F(Renovation, NeedsItsValuesNeighboursAndPerson) {
  // Model 0 is a house with a comfort of 5. It stands in a corner, with model 1 diagonally next to it and 2 further
  // off.
  for (const char* id : {"0", "1", "2"}) {
    PutRow(app.chipModel_, String(id) + " M 0 0 23 0 0 0 0 1 0 0 0 0 0 0 0 0 0 4 0 5 0 0 1 1 0 0 0 -1 0 0 x 0 0 0 -1");
  }
  Map map;
  // The fifth cell is the diagonal neighbour at (1, 1), and the third lies two cells from the
  // corner, out of reach.
  map.UnPack("2,3\r\n0,0,-1,1\r\n0,0,-1,1\r\n2,0,-1,1\r\n0,0,-1,1\r\n1,0,-1,1\r\n0,0,-1,1", true);
  PutRow(app.charList_, "0 P 0 1 3 0 1 0 1 0");
  Human resident, newcomer, creature;
  // The newcomer is left without a house, which alone makes the condition fail that the resident
  // meets.
  resident.firstGetHouse_ = creature.firstGetHouse_ = YES;
  creature.type_ = HUMAN_ENEMY;
  creature.enemyModel_ = std::make_shared<Enemy>();
  creature.enemyModel_->id_ = 12;

  const std::tuple<const char*, Human*, bool> CASES[] = {
      {"0 0 0", nullptr, true},        {"2 0 5 0 0", nullptr, true},     {"2 0 6 0 0", nullptr, false},
      {"0 2 1 1 0", nullptr, true},    {"0 2 1 2 0", nullptr, false},    {"0 0 2 0 3", &resident, true},
      {"0 0 2 0 4", &resident, false}, {"0 0 2 0 3", &newcomer, false},  {"0 0 2 5 0", nullptr, false},
      {"0 0 2 1 12", &creature, true}, {"0 0 2 1 12", &resident, false}, {"0 0 2 6 0", &creature, true},
      {"0 0 2 3 0", &resident, false},
  };
  // The conditions are three lists: values, neighbouring models and the person. The neighbours 1 2
  // fail because model 2 is too far away, and a comfort of 5 meets a demand for 5 but not for 6.
  for (const auto& [conditions, human, fits] : CASES) {
    const auto recipe = MakeRow<Rebuild>(String("0 0 1 ") + conditions);
    EXPECT_EQ(recipe->CheckRebuild(human, map, &map.At(0, 0), 0), fits) << conditions;
    // With 1 as the last argument each case is refused, even those whose conditions hold.
    EXPECT_FALSE(recipe->CheckRebuild(human, map, &map.At(0, 0), 1));
  }

  // A neighbour in an area that is still hidden counts as well.
  const auto area = MakeRow<Area>("0 A 1 1 0 1 0 x -1 x -1 -1 1 4 3 3 2 0");
  area->hide_ = YES;
  app.areaList_.Set(0, area);
  for (int y = 0; y < map.GetHeightNum(); ++y) {
    for (int x = 0; x < map.GetWidthNum(); ++x) {
      if (map.At(x, y).GetModelID() == 1) map.At(x, y).areaID_ = 0;
    }
  }
  EXPECT_TRUE(MakeRow<Rebuild>("0 0 1 0 1 1 0")->CheckRebuild(nullptr, map, &map.At(0, 0), 0));
}

}  // namespace
}  // namespace orvanta::data
