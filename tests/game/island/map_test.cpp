/*
 * Checks the map's rules on small sketches: how cells convert to pixels, how tiles take their
 * shape from their neighbours, and what may be built, saved, found or renovated. Each test
 * sketches a map, changes cells, buildings or the area directly, and then calls the map method
 * that works out the consequences. That second step matters, because lists such as buildPos_ and
 * the tile frames are stored and do not follow a direct change by themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/core/exceptions.h"
#include "framework/core/streams.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/rebuild.h"
#include "game/gameutil/maths.h"
#include "sketched_map.h"

namespace orvanta {
namespace {

using MapTest = SketchedMapTest;

// Collects the frames of the cells with one model, in the order of mapchips_, which runs row by
// row. In a full three by three sketch the fifth entry is therefore the middle cell.
std::vector<int> Frames(const Map& map, char model) {
  std::vector<int> frames;
  for (const MapChip& chip : map.mapchips_) {
    if (chip.GetModelID() == model) frames.push_back(chip.GetFrame());
  }
  return frames;
}

TEST(Isometric, ConvertsBetweenCellsPixelsAndTheTopView) {
  for (const Point cell : {Point{0, 0}, Point{1, 0}, Point{0, 9}, Point{127, 127}}) {
    const Point centre = GetCellCenter(cell.x, cell.y);
    EXPECT_EQ(GetCellLocation(centre.x, centre.y), cell);
    EXPECT_EQ(GetPreferenceDirection(centre.x + 8, centre.y + 4), DIR_RIGHT);
    EXPECT_EQ(GetPreferenceDirection(centre.x + 8, centre.y - 4), DIR_UP);
  }
  EXPECT_EQ(GetCellCenter(2, 1), (Point{60, 60}));
  // The two points are the corners by which an axis path can go from (0, 0) to (60, 0): 30 across
  // and 15 down, then 30 across and 15 up, or the other way round.
  EXPECT_EQ(GetCrossPoint(0, 0, 60, 0), (std::array{Point{30, 15}, Point{30, -15}}));
  EXPECT_EQ(RotateCellPoint(10, 5, 1), (Point{48, 5}));
  // Two quarter turns mirror both coordinates within a grid whose last cell is (59, 28): 59 - 10 =
  // 49 and 28 - 5 = 23.
  EXPECT_EQ(RotateCellPoint(10, 5, 2), (Point{49, 23}));
  EXPECT_EQ(RotateCellPoint(59, 28, 2), (Point{0, 0}));
}

TEST_F(MapTest, SandFollowsTheCoastAndRoadsJoinUp) {
  // Only the middle cell gets frame 0. The other eight lie on the map's rim, and each gets a frame
  // of its own.
  EXPECT_EQ(Frames(Sketch({"sss", "sss", "sss"}), 's'), (std::vector{23, 5, 19, 7, 0, 3, 17, 1, 21}));
  EXPECT_EQ(Frames(Sketch({"..~", ".s.", "..."}), 's'), std::vector{11});
  EXPECT_EQ(Frames(Sketch({"..~", ".s.", "~.."}), 's'), std::vector{0});
  EXPECT_EQ(Frames(Sketch({"rrr", "rrr", "rrr"}), 'r'), (std::vector{14, 9, 13, 8, 3, 11, 12, 10, 15}));
  // Read by rows: the run of three gives 4, 1, 6, the column on the right gives 5, 2, 7, and the
  // lone road gives 0, which is listed before the column's last cell.
  EXPECT_EQ(Frames(Sketch({"rrr.r", "....r", "r...r"}), 'r'), (std::vector{4, 1, 6, 5, 2, 0, 7}));

  Map& map = Sketch({"vv"});
  map.At(1, 0).building_->height_ = 1;
  // The height was changed after the sketch had been tiled, so the river has to be adjusted again.
  // With a step between them, both cells come out as frame 0.
  map.AdjustRiver();
  EXPECT_EQ(Frames(map, 'v'), (std::vector{0, 0}));
}

TEST_F(MapTest, BuildingAndDemolishingRespectTheGround) {
  Map& map = Sketch({"~sv.A", "~s..a"});
  const ChipModel* house = &apdat().chipModel_['H'];
  // Exploring the area is not enough to build on its cells; forceBreak_ further down is what opens
  // them.
  area().searchEnd_ = YES;
  EXPECT_FALSE(map.At(0, 0).CheckBuild(house));
  EXPECT_FALSE(map.At(2, 0).CheckBuild(house));
  EXPECT_TRUE(map.At(2, 0).CheckBuild(&apdat().chipModel_['B']));
  EXPECT_FALSE(map.At(4, 0).CheckBuild(house)) << "explored, but not removed";
  area().forceBreak_ = YES;
  EXPECT_TRUE(map.At(4, 0).CheckBuild(house));

  MapChip& shore = map.At(1, 0);
  shore.Build('H');
  // The lists are refreshed by hand after the build. A house that is still a site appears in
  // buildPos_ but not yet in housePos_.
  map.UpdataMapInfo(false);
  EXPECT_EQ(shore.GetHeight(), 1);
  EXPECT_EQ(map.buildPos_, ChipList{&shore});
  EXPECT_TRUE(map.housePos_.IsEmpty());
  // The beach comes back although 'x' is passed, and the river does the same under the bridge
  // below: the ground that was built over is restored.
  shore.Destruct(map, 'x', false);
  EXPECT_TRUE(shore.IsBeach());

  map.At(2, 0).Build('B');
  EXPECT_EQ(map.At(2, 0).GetHeight(), 2);
  map.At(2, 0).Destruct(map, 'x', false);
  EXPECT_EQ(map.At(2, 0).GetModelID(), 'v');
}

TEST_F(MapTest, NeighboursAddParametersByDistanceAndInOrder) {
  const auto gain = [&](const char* row, int x) {
    return Sketch({row}).At(x, 0).building_->GetParam(ChipModel::PARAM_CIVILIZATION);
  };
  // The effect halves with each cell of distance and drops fractions: 10, then 5, then 2, and
  // nothing at the fourth cell.
  EXPECT_EQ((std::vector{gain("+....", 1), gain("+....", 2), gain("+....", 3), gain("+....", 4)}),
            (std::vector{10, 5, 2, 0}));
  // Effects are added in map order and the sum is held at 0 on the way. Here -10 leaves 0 and +10
  // makes 10; in the next line +10 comes first and -10 takes it back to 0.
  EXPECT_EQ(gain("-H+", 1), 10);
  EXPECT_EQ(gain("+H-", 1), 0);

  Map& map = Sketch({"H."});
  map.At(1, 0).Build('+');
  EXPECT_EQ(map.ColParam(true)[0].change[0], 0) << "a site gives nothing yet";
  map.At(1, 0).building_->build_ = NO;
  EXPECT_EQ(map.ColParam(true)[0].change[0], 10);
}

TEST_F(MapTest, ParametersHaveRanks) {
  const Building& house = *Sketch({"H"}).At(0, 0).building_;
  // The rank is a step at or below the value's size and keeps its sign: 35 gives 20 and -35 gives
  // -20. A value of 9 is below the first step, and 150 stops at 50.
  for (const auto [value, rank, ratio] :
       {std::array{35, 20, 70}, std::array{-35, -20, 0}, std::array{9, 0, 100}, std::array{150, 50, 100}}) {
    house.GetModel().param_[ChipModel::PARAM_AT_HOME] = static_cast<int16_t>(value);
    EXPECT_EQ(house.GetParamRank(ChipModel::PARAM_AT_HOME), rank) << value;
    EXPECT_EQ(house.GetParamRatio(ChipModel::PARAM_AT_HOME), ratio) << value;
  }
}

TEST_F(MapTest, ABuildingSurvivesASaveUnlessItIsImpossible) {
  MapChip& chip = Sketch({"H"}).At(0, 0);
  // Builds the house anew, alters it, and sends the cell through a save and a load into itself.
  // Building first gives each change a fresh start, even after a load that threw.
  const auto reload = [&](const std::function<void(Building&)>& change) {
    chip.Build('H');
    change(*chip.building_);
    ByteArrayOutputStream out;
    chip.Save(out);
    ByteArrayInputStream in(std::move(out).ToByteArray());
    chip.Load(in);
  };
  reload([](Building& building) {
    building.buildHistory_ = {'r', '.'};
    building.param_ = {1, 2, 3, -4};
    building.buildTime_ = 77;
  });
  EXPECT_EQ(chip.building_->GetDestructModel().id_, 'r');
  EXPECT_EQ(chip.building_->GetParam(ChipModel::PARAM_SEE), -4);
  EXPECT_EQ(chip.building_->buildTime_, 77);
  // The link back to the cell is an address and cannot come from the saved bytes, so the load has
  // to set it again.
  EXPECT_EQ(chip.building_->mapChip_, &chip);

  EXPECT_THROW(reload([](Building& building) { building.modelID_ = 999; }), IllegalFileException);
  EXPECT_THROW(reload([](Building& building) { building.height_ = 6; }), IllegalFileException);
  EXPECT_THROW(reload([](Building& building) { building.buildHistory_ = {-1}; }), IllegalFileException);
}

TEST_F(MapTest, QueriesSkipWhatIsTakenOrHidden) {
  Map& map = Sketch({"~~~~~", "HH.Aa", "W..aa"});
  EXPECT_EQ(map.GetNearHumanHouse(-30, 15), &map.At(0, 1));
  // Any owner id makes the nearer house taken, so the search passes on to the next one.
  map.At(0, 1).building_->humanHouseID_ = 7;
  EXPECT_EQ(map.GetNearHumanHouse(-30, 15), &map.At(1, 1));
  EXPECT_EQ(map.GetNearPort(ChipModel::VEHICLE_PORT_WHARF, 0, 0), &map.At(0, 2));
  EXPECT_EQ(map.GetCircleSea().Size(), 7);
  EXPECT_EQ(map.GetNearAreaChip(area(), 30, 15), &map.At(3, 2)) << "the nearer cell faces the sea";

  area().hide_ = YES;
  // Hiding takes effect on the cells only with this refresh. Afterwards the parent cell is found
  // only by the call that asks for hidden ones too.
  map.UpdataMapInfo(false);
  EXPECT_EQ(map.GetAryMapChip(3, 1), nullptr);
  EXPECT_EQ(map.GetAreaParent(&area(), false), nullptr);
  EXPECT_EQ(map.GetAreaParent(&area(), true), &map.At(3, 1));
}

TEST_F(MapTest, ARenovationWaitsAndIsUndoneWhenItsNeighbourGoes) {
  AddModel('C', ChipModel::TYPE_HOME);
  // The rule turns 'H' into 'C' as long as a '+' stands nearby.
  auto rule = std::make_shared<data::Rebuild>();
  rule->srcChip_ = 'H';
  rule->dstChip_ = 'C';
  rule->requireChips_ = {'+'};
  apdat().rebuildList_.Set(0, rule);
  // The event is set up as already told once, with a limit of one.
  auto told = std::make_shared<data::FixEvent>();
  told->oneLimit_ = YES;
  told->exeNum_ = 1;
  apdat().eventList_.Set(data::EV_FIRST_DOWN_GRADE, told);

  Map& map = Sketch({"H+"});
  MapChip& home = map.At(0, 0);
  // The check starts at the cell that changed and reaches its neighbours. It finds the rule and
  // sets the house waiting at 127; the check on the house itself, below, is what makes it ready.
  map.RebuildCheck(&map.At(1, 0));
  EXPECT_TRUE(rule->IsFound());
  EXPECT_EQ(home.building_->rebuildWait_, 127);
  EXPECT_FALSE(home.building_->IsRebuildOk());
  map.RebuildCheck(&home);
  EXPECT_TRUE(home.building_->IsRebuildOk());

  home.Build('C');
  home.building_->build_ = NO;
  // The history names the model to go back to. The renovation holds while the '+' stands, and once
  // that is gone the check restores 'H' as a finished house, not as a site.
  home.building_->buildHistory_ = {'H'};
  map.RebuildCheck(&home);
  EXPECT_EQ(home.GetModelID(), 'C');

  map.At(1, 0).Destruct(map, 'x', false);
  map.RebuildCheck(&map.At(1, 0));
  EXPECT_EQ(home.GetModelID(), 'H');
  EXPECT_FALSE(home.building_->IsBuild());
  EXPECT_FALSE(home.building_->IsRebuild());
  EXPECT_FALSE(home.building_->MeetsRebuildRule());
}

}  // namespace
}  // namespace orvanta
