// Past the edges of the island and of the chart, the view shows the sea going on, not the flat colour behind it.
#include <gtest/gtest.h>

#include "game/screens/main/scene/sky.h"
#include "game/state/app_data.h"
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
