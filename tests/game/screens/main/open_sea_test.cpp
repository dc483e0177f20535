// Past the edges of the island and of the chart, the view shows the sea going on, not the flat colour behind it.
#include "game/screens/main/scene/open_sea.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "framework/draw/graphics.h"
#include "game/island/map.h"
#include "game/screens/main/scene/sky.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"
#include "platform/engine/gpu.h"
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

// Along the map's two near edges the sea's cut face is drawn, below the last row's lower left sides and the last
// column's lower right sides, where no cell of the map lies.
TEST_F(OpenSeaTest, TheMapsNearEdgesShowTheSeasCutFace) {
  Map& map = *player().GetCurrentMap();
  const MapChip* corner = map.GetAryMapChip(0, map.GetHeightNum() - 1);
  const MapChip* other = map.GetAryMapChip(map.GetWidthNum() - 1, 0);
  ASSERT_TRUE(corner && other && !corner->IsHidden() && !other->IsHidden());
  map.SetDrawArea(-100000, -100000, 200000, 200000);
  const auto shade = [&](const MapChip& chip, int dx, int dy) {
    platform::gpu::BeginFrame();
    Graphics g;
    g.Init();
    g.ResetRender();
    g.SetColor(Graphics::BLACK);
    g.FillRect(0, 0, 200, 200);
    map.DrawOffScreen(g, 60 - chip.GetDrawX(), 60 - chip.GetDrawY());
    return platform::gpu::ReadScreen().At(60 + dx, 60 + dy);
  };
  // The lower left side of a cell runs from (0, 15) to (30, 30) of its box, the lower right one from (30, 30) to (60,
  // 15).
  EXPECT_NE(shade(*corner, 10, 25), 0xFF000000) << "under the last row";
  EXPECT_NE(shade(*other, 50, 25), 0xFF000000) << "under the last column";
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
