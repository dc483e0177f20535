/*
 * Paints panel shapes on a small stage and compares single pixels, or a small block of them, with
 * exact colours. Paint blackens a 100 by 100 area before each scene, so a pixel that a shape
 * leaves alone reads black. The tests rely on this to find where a shape ends.
 */
#include "game/screens/sub/panels.h"

#include <gtest/gtest.h>

#include "game/state/constants.h"
#include "support/draw_stage.h"

namespace orvanta {
namespace {

int PixelAt(int x, int y) { return static_cast<int>(platform::gpu::ReadScreen().At(x, y)); }

class Panels : public testing::Test {
 protected:
  void Paint(const DrawStage::Scene& scene) {
    stage_.Paint([&](Graphics& g) {
      FillRect(g, 0, 0, 100, 100, Graphics::BLACK);
      scene(g);
    });
  }

  DrawStage stage_;
};

TEST_F(Panels, AFramedRectangleCoversExactlyItsSize) {
  Paint([](Graphics& g) { FillRect2(g, 1, 0, 4, 3, Graphics::RED, Graphics::BLUE); });
  EXPECT_EQ(DrawStage::Read(6, 4), (PixelArt{".RRRR.", ".RBBR.", ".RRRR.", "......"}));
}

TEST_F(Panels, GradientsCutTheirLastBand) {
  Paint([](Graphics& g) {
    FillRect(g, 0, 0, 2, 50, Rgb(200, 0, 0), Rgb(100, 100, 0), 4);
    FillRect(g, 2, 0, 2, 50, Rgb(200, 0, 0), Rgb(100, 100, 0), 0);
    DrawGradation(g, {4, 0, 2, 83}, Rgb(1, 125, 255), Rgb(106, 230, 255));
  });
  EXPECT_EQ(PixelAt(0, 3), Rgb(200, 0, 0));
  // Bands of 4 rows make the last one start at row 48 and keep only 2 rows: red is 200 - 100 * 48
  // / 50 = 104.
  EXPECT_EQ(PixelAt(0, 49), Rgb(104, 96, 0));
  EXPECT_EQ(PixelAt(0, 50), Graphics::BLACK);
  EXPECT_EQ(PixelAt(2, 1), Rgb(198, 2, 0)) << "a step of 0 is a step of 1";
  EXPECT_EQ(PixelAt(4, 4), Rgb(6, 130, 255));
  EXPECT_EQ(PixelAt(4, 82), Rgb(101, 225, 255));
  EXPECT_EQ(PixelAt(4, 83), Graphics::BLACK);
}

TEST_F(Panels, TheExplanationBoxKeepsItsFrameAtAnyHeight) {
  constexpr int INNER_FRAME = Rgb(231, 186, 95);
  for (const int height : {4, 8, 9, 41}) {
    Paint([&](Graphics& g) { DrawExBox(g, 0, 0, 20, height); });
    EXPECT_EQ(PixelAt(10, height - 2), INNER_FRAME) << height;
  }
  // The screen still holds the last box painted, 41 high.
  EXPECT_EQ(PixelAt(10, 2), Rgb(255, 214, 143));
  EXPECT_EQ(PixelAt(10, 20), Rgb(255, 242, 193));
}

}  // namespace
}  // namespace orvanta
