// Past the edges of the island and of the chart, the view shows the sea going on, not the flat colour behind it.
#include "game/screens/main/scene/open_sea.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/screens/main/scene/sky.h"
#include "game/state/app_data.h"
#include "game/world/world_map.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

template <Stage stage>
class OpenSea : public FixtureScreenTest<stage> {
 protected:
  OpenSea() : FixtureScreenTest<stage>({.pixels = true}) {}
  void SetUp() override {
    FixtureScreenTest<stage>::SetUp();
    apdat().eventList_.Clear();
    this->driver.Frames(2);
  }

  /// The pixels of the flat colour behind the map in the middle half of the screen, where only the map is drawn.
  int FlatPixels() const {
    const platform::Bitmap screen = this->driver.Screen();
    const uint32_t flat = 0xFF000000u | static_cast<uint32_t>(GetBackColor());
    int count = 0;
    for (int y = screen.height() / 4; y < screen.height() * 3 / 4; ++y) {
      for (const uint32_t pixel : screen.Row(y)) count += pixel == flat ? 1 : 0;
    }
    return count;
  }
};

using OpenSeaTest = OpenSea<Stage::Early>;
// The chart opens from the map's button, which a game shows once it has gone on a while.
using OpenChartTest = OpenSea<Stage::Middle>;

TEST_F(OpenSeaTest, TheIslandsSeaRunsOnPastItsCorner) {
  driver.Key("up", 90);
  driver.Key("left", 90);
  driver.Frames(5);
  EXPECT_EQ(FlatPixels(), 0);
}

// Exactly the open cells whose water reaches into the view are drawn: none is missed, and none that the view would clip
// away wholly costs a draw. The chart's lattice, with every third column of cells taken by land.
TEST(OpenSeaCells, AreThoseWhoseWaterReachesTheView) {
  const Box water = {0, 0, 20, 10};
  const auto open = [](int column, int /*row*/) { return column % 3 != 0; };
  for (const Box view : {Box{-160, -22, 240, 255}, Box{35, 7, 640, 360}, Box{-300, 400, 1, 1}}) {
    std::set<std::pair<int, int>> visited;
    ForEachOpenSeaCell(view, WorldMap::GetCellLocation, WorldMap::GetIsometric, water, open,
                       [&](int column, int row) { EXPECT_TRUE(visited.emplace(column, row).second); });
    std::set<std::pair<int, int>> reaching;
    for (int row = -200; row <= 200; ++row) {
      for (int column = -200; column <= 200; ++column) {
        const Point at = WorldMap::GetIsometric(column, row);
        const bool overlaps = at.x < view.x + view.width && at.x + water.width > view.x &&
                              at.y < view.y + view.height && at.y + water.height > view.y;
        if (overlaps && open(column, row)) reaching.emplace(column, row);
      }
    }
    EXPECT_FALSE(reaching.empty());
    EXPECT_EQ(visited, reaching) << "view at " << view.x << "," << view.y << " of " << view.width << "x" << view.height;
  }
}

TEST_F(OpenChartTest, TheChartsSeaRunsOnPastItsEdgesAndItsUnknownIslands) {
  driver.UntilText("Map");
  driver.ClickText("Map");
  driver.Frames(20);
  driver.ClickText("Next");
  driver.Frames(60);
  EXPECT_EQ(FlatPixels(), 0);
  driver.Key("up", 60);
  driver.Frames(5);
  EXPECT_EQ(FlatPixels(), 0);
}

}  // namespace
}  // namespace orvanta
