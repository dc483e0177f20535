/*
 * Checks how a world chart is read from text, and how its cells are then found, placed and picked.
 * The text names islands and models only by id, so tests that depend on their properties first put
 * records into the shared app data. One of them changes a record afterwards and has the chart work
 * out its view again. The geometry test needs no chart, and the closing one walks the chart
 * already held by the app data.
 */
#include "game/world/world_map.h"

#include <gtest/gtest.h>

#include "framework/core/exceptions.h"
#include "game/gamedata/island.h"
#include "game/gamedata/world_chip_model.h"
#include "game/state/app_data.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// A chart of 3 rows and 4 columns: island 0 (home) on the left with two parent cells, hidden island 1 on the right.
class WorldMapTest : public ApplicationTest {
 protected:
  // The chart's text cannot say which island is home or hidden; that comes from these records, so
  // they are in place before a test unpacks it.
  WorldMapTest() {
    for (int id = 0; id < 2; ++id) {
      auto island = std::make_shared<data::Island>();
      island->id_ = id;
      island->homeIsland_ = ToFlag(id == 0);
      island->hide_ = ToFlag(id == 1);
      apdat().islandList_.Set(id, island);
    }
  }

  // A flag of 0 marks a parent: 0,0 and 1,1 for island 0, and 3,0 for island 1. The header asks
  // for 3 * 4 = 12 cells, so the line after the twelfth is not read as one.
  static String Chart() {
    // Model, height, island, parent flag; the second line is padded as a hand-edited chart may be.
    return "0,3,4\n"
           "0,0,0,0\n 5 , 2 , -1 , 1 \r\n0,0,-1,1\n0,0,1,0\n"
           "0,0,0,1\n0,1,0,0\n0,0,-1,1\n0,0,1,1\n"
           "0,0,-1,1\n0,0,-1,1\n0,0,-1,1\n0,0,1,1\n"
           "ignored\n";
  }
};

TEST_F(WorldMapTest, ReadsItsCellsRowByRowAndFindsTheHomeIslandsLastParent) {
  WorldMap chart;
  chart.UnPack(Chart());
  ASSERT_EQ(chart.GetHeightNum(), 3);
  ASSERT_EQ(chart.GetWidthNum(), 4);
  const WorldChip& padded = *chart.GetAryMapChip(1, 0);
  EXPECT_EQ(padded.modelId_, 5);
  EXPECT_EQ(padded.height_, 2);
  EXPECT_EQ(padded.islandID_, -1);
  EXPECT_FALSE(padded.IsAreaParent());
  EXPECT_EQ(chart.GetAryMapChip(1, 1)->height_, 1);  // Line 6.

  EXPECT_EQ(chart.parentChips_.Size(), 3);
  // Island 0 has two parents. The home chip is the later one, 1,1, whereas GetParentChip gives the
  // earlier, 0,0, so the two are not interchangeable.
  EXPECT_EQ(chart.homeIslandChip_, chart.GetAryMapChip(1, 1));
  EXPECT_EQ(chart.GetParentChip(chart.GetAryMapChip(0, 1)), chart.GetAryMapChip(0, 0));
  EXPECT_EQ(chart.GetParentChip(chart.GetAryMapChip(3, 2)), chart.GetAryMapChip(3, 0));

  for (const auto& [x, y] : {std::pair(-1, 0), std::pair(4, 0), std::pair(0, 3)}) {
    EXPECT_EQ(chart.GetAryMapChip(x, y), nullptr) << x << "," << y;
  }
  // Too few cells is an error, unlike too many: the header promises twelve and one follows.
  EXPECT_THROW(chart.UnPack("0,3,4\n0,0,0,0\n"), FormatException);
  EXPECT_EQ(WorldMap().GetWidthNum(), 0);
}

TEST_F(WorldMapTest, AHiddenIslandWidensTheViewOnlyOnceRevealed) {
  WorldMap chart;
  chart.UnPack(Chart());
  const int hiddenWidth = chart.viewW_;
  EXPECT_FALSE(chart.GetAryMapChip(3, 0)->IsSelect(false));
  apdat().islandList_[1].hide_ = NO;
  // Changing the record does not by itself widen the view; viewW_ is worked out again here.
  chart.UpdataMapInfo();
  EXPECT_GT(chart.viewW_, hiddenWidth);
  EXPECT_TRUE(chart.GetAryMapChip(3, 0)->IsSelect(false));
}

TEST(WorldMapGeometry, EveryCellsCentreLiesInThatCell) {
  for (int yi = 0; yi < 20; ++yi) {
    for (int xi = 0; xi < 20; ++xi) {
      const WorldChip chip(xi, yi);
      EXPECT_EQ(WorldMap::GetCellLocation(chip.drawX_ + 10, chip.drawY_ + 5), (Point{xi, yi})) << xi << "," << yi;
      EXPECT_EQ(WorldMap::GetCellCenter(xi, yi), (Point{chip.drawX_ + 10, chip.drawY_ + 5}));
    }
  }
  // These figures fit x = (xi - yi) * 10 and y = (xi + yi) * 5; the centre lies 10,5 further on,
  // at 20,20.
  EXPECT_EQ(WorldChip(2, 1).drawX_, 10);
  EXPECT_EQ(WorldChip(2, 1).drawY_, 15);
  EXPECT_EQ(WorldMap::GetCellCenter(2, 1), (Point{20, 20}));
  // The last two arguments step within the cell: from the centre 10,5 one step moves by 2,1 or by
  // -2,1.
  EXPECT_EQ(WorldMap::GetCellCenter(0, 0, 1, 0), (Point{12, 6}));
  EXPECT_EQ(WorldMap::GetCellCenter(0, 0, 0, 1), (Point{8, 6}));
}

TEST_F(WorldMapTest, FindsEachIslandsPortRoadsAndCellsRowByRow) {
  for (int id = 0; id < 3; ++id) {
    auto model = std::make_shared<data::WorldChipModel>();
    model->id_ = id;
    model->port_ = ToFlag(id == 1);
    model->road_ = ToFlag(id == 2);
    apdat().worldChipModelList_.Set(id, model);
  }
  WorldMap chart;
  chart.UnPack("0,2,3\n0,0,0,1\n1,0,0,1\n1,0,0,1\n2,0,-1,1\n2,0,1,1\n0,0,1,0\n");
  // Cells 1,0 and 2,0 both have the port model; the first in row order is the island's port.
  EXPECT_EQ(chart.GetPortChip(0), chart.GetAryMapChip(1, 0));
  EXPECT_EQ(chart.GetPortPoint(0), WorldMap::GetCellCenter(1, 0));
  EXPECT_EQ(chart.GetPortChip(1), nullptr);
  EXPECT_EQ(chart.GetPortPoint(1), std::nullopt);
  // Road cells count whatever their island: 0,1 belongs to -1 and 1,1 to island 1.
  EXPECT_EQ(chart.GetRoadChip(true), (Vector<WorldChip*>{chart.GetAryMapChip(0, 1), chart.GetAryMapChip(1, 1)}));
  EXPECT_TRUE(chart.GetRoadChip(false).IsEmpty());
  EXPECT_EQ(chart.GetIslandGroup(1), (Vector<WorldChip*>{chart.GetAryMapChip(1, 1), chart.GetAryMapChip(2, 1)}));
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

using ShippedChartTest = RulesTest;

TEST_F(ShippedChartTest, EachIslandOwnsTheSeaAroundItSoThatItsSeaCreaturesMeetVoyages) {
  WorldMap& chart = *apdat().worldMap_;
  for (data::Island& island : apdat().islandList_) {
    const WorldChip* sea = nullptr;
    for (const WorldChip* chip : chart.GetIslandGroup(island.id_)) {
      // Keeps the first sea cell of the group; a cell may have no model, so that is checked before
      // it is asked.
      if (sea == nullptr && chip->GetModel() != nullptr && chip->GetModel()->IsSea()) sea = chip;
    }
    ASSERT_NE(sea, nullptr) << "no sea is " << island.name_.ToUtf8() << "'s";
    // The island's own water picks it on the chart, but not where only land may be picked.
    island.hide_ = island.hideSea_ = NO;
    EXPECT_TRUE(sea->IsSelect(false)) << island.name_.ToUtf8();
    EXPECT_FALSE(sea->IsSelect(true)) << island.name_.ToUtf8();
  }
}

}  // namespace
}  // namespace orvanta
