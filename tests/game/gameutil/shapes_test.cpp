/*
 * Paints shapes and text on a black screen and compares the pixels that come back. Art returns
 * them as letters, for shapes small enough to write out, and Bands reduces a gradation to the rows
 * at which its colour changes. Paint starts a new frame and resets the drawing state, so one
 * picture does not colour the next. The text tests read single pixels, since only the colours and
 * edges matter there.
 */
#include "game/gameutil/shapes.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/draw/graphics.h"
#include "game/gameutil/strings.h"
#include "support/draw_stage.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

constexpr int RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, YELLOW = 0xFFFF00;

/// Paints on black, and reads the screen back from its top left corner.
class Shapes : public ApplicationTest {
 protected:
  Shapes() : ApplicationTest({.pixels = true}) {}

  void Paint(const DrawStage::Scene& scene) {
    platform::gpu::BeginFrame();
    Graphics g;
    g.Init();
    g.ResetRender();
    g.SetColor(Graphics::BLACK);
    g.FillRect(0, 0, 20, 20);
    scene(g);
  }

  PixelArt Art(const DrawStage::Scene& scene, int width, int height) {
    Paint(scene);
    return DrawStage::Read(width, height);
  }

  /// The colour of each row of column 0, as an index of its own: rows of one colour share a number.
  std::vector<int> Bands(const DrawStage::Scene& scene, int height) {
    Paint(scene);
    const platform::Bitmap screen = platform::gpu::ReadScreen();
    // A colour's number is its place in this list, so numbers rise in order of first appearance
    // and a colour that returns gets its old one: red, blue, red gives 0, 1, 0.
    std::vector<uint32_t> seen;
    std::vector<int> bands;
    for (int y = 0; y < height; ++y) {
      const auto found = std::find(seen.begin(), seen.end(), screen.At(0, y));
      if (found == seen.end()) seen.push_back(screen.At(0, y));
      bands.push_back(static_cast<int>(std::find(seen.begin(), seen.end(), screen.At(0, y)) - seen.begin()));
    }
    return bands;
  }
};

TEST_F(Shapes, BoxesNestTheirFramesAndLinesCoverBothEnds) {
  const int frames[] = {RED, GREEN, BLUE};
  EXPECT_EQ(Art(
                [&](Graphics& g) {
                  // Each frame is one pixel thick and lies inside the one before. The last colour
                  // is a shadow one pixel right and down, so it shows only in column 6 and row 6,
                  // outside the box.
                  Lib::DrawBox(g, {0, 0, 6, 6}, frames, YELLOW);
                },
                7, 7),
            (PixelArt{"RRRRRR.", "RGGGGRY", "RGBBGRY", "RGBBGRY", "RGGGGRY", "RRRRRRY", ".YYYYYY"}));
  EXPECT_EQ(Art(
                [](Graphics& g) {
                  g.SetColor(Graphics::WHITE);
                  Lib::DrawLine(g, 0, 0, 4, 2);
                  Lib::DrawLine(g, 0, 4, 0, 5);
                  // Dashes and gaps are 3 pixels each within a length of 10, so the last pixel
                  // falls in a gap.
                  Lib::DrawBrokenLine(g, 0, 7, 10, 3);
                },
                10, 8),
            (PixelArt{"WW........", "..WW......", "....W.....", "..........", "W.........", "W.........", "..........",
                      "WWW...WWW."}));
}

TEST_F(Shapes, GradationsKeepTheLastBandsColourForTheRows) {
  const auto vertical = [](int height, bool reverse) {
    return [=](Graphics& g) { Lib::FillGradationRectV(g, {0, 0, 2, height}, RED, BLUE, 3, 100, reverse); };
  };
  // Three bands of 10 / 3 = 3 rows leave one row over, which keeps the last band's colour.
  EXPECT_EQ(Bands(vertical(10, false), 10), (std::vector{0, 0, 0, 1, 1, 1, 2, 2, 2, 2}));
  // With 9 rows none is left over, and the third band shows the same colour as the second.
  EXPECT_EQ(Bands(vertical(9, false), 9), (std::vector{0, 0, 0, 1, 1, 1, 1, 1, 1}));
  // In reverse the bands are laid from the bottom, so the row left over is at the top.
  EXPECT_EQ(Bands(vertical(10, true), 10), (std::vector{0, 0, 0, 0, 1, 1, 1, 2, 2, 2}));
  // Red at both edges: three rows forward, then four in reverse, each half ending on the colour of its last band.
  EXPECT_EQ(Bands(
                [](Graphics& g) {
                  Lib::FillCenterGradationRectV(g, {0, 0, 2, 7}, RED, BLUE, 1);
                },
                7),
            (std::vector{0, 1, 1, 2, 2, 3, 0}));
}

TEST_F(Shapes, ChecksShiftEveryOtherRowAndScroll) {
  const auto check = [](Point offset) {
    return [=](Graphics& g) { Lib::FillCheck(g, {0, 0, 8, 4}, RED, BLUE, offset, 2); };
  };
  EXPECT_EQ(Art(check({}), 9, 5), (PixelArt{"BBRRBBRR.", "BBRRBBRR.", "RRBBRRBB.", "RRBBRRBB.", "........."}));
  // A positive offset moves the pattern right, and the cells that cross the box's edge are cut.
  EXPECT_EQ(Art(check({1, 0}), 8, 3), (PixelArt{"RBBRRBBR", "RBBRRBBR", "BRRBBRRB"}));
  EXPECT_EQ(Art(check({0, -1}), 8, 2), (PixelArt{"BBRRBBRR", "RRBBRRBB"}));
  // The pattern repeats after two cells of 2 pixels, so a shift of 4 each way changes nothing.
  EXPECT_EQ(Art(check({4, 4}), 8, 4), Art(check({}), 8, 4));
}

TEST_F(Shapes, TagsRecolourWhatFollowsAndOnlyAPlainCentreMovesTheText) {
  // Three squares of 12 pixels: in the context's colour, in the tag's, and in the colour that the call passes.
  const auto colours = [&](int x, int anchor) {
    Paint([&](Graphics& g) {
      g.SetColor(Graphics::GREEN);
      Lib::DrawTagString(g, "■<co=ff0000>■</co>■", x, 0, static_cast<int>(0xFF0000FF), anchor);
    });
    const platform::Bitmap screen = platform::gpu::ReadScreen();
    // Each sample is the middle of one 12-pixel square.
    return std::vector<uint32_t>{screen.At(6, 6), screen.At(18, 6), screen.At(30, 6)};
  };
  const std::vector<uint32_t> expected = {static_cast<uint32_t>(Graphics::GREEN), 0xFFFF0000, 0xFF0000FF};
  EXPECT_EQ(colours(0, Graphics::ANCHOR_LEFT), expected);
  // The text is 3 * 12 = 36 wide, so centring it on 18 starts it at 0, like the left-aligned one.
  EXPECT_EQ(colours(18, Graphics::ANCHOR_CENTER), expected);
  // With ANCHOR_TOP added the text is not centred: it still starts at 0, where centring would have
  // put it at -18.
  EXPECT_EQ(colours(0, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP), expected);
}

TEST_F(Shapes, AFilledTextsBoxStartsAPixelBeforeTheTextAndEndsWithIt) {
  constexpr uint32_t BACK = 0xFF0000FF;
  Point corner;
  int width = 0;
  int height = 0;
  Paint([&](Graphics& g) {
    // Measured while painting, because the size comes from the font of this drawing context.
    width = g.StringWidth("■");
    height = g.GetFont().GetHeight();
    corner = Lib::FillString(g, "■", static_cast<int>(0xFFFF0000), static_cast<int>(BACK), 30, 30,
                             Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  });
  EXPECT_EQ(corner, (Point{30 - width / 2, 30 - height / 2}));
  const platform::Bitmap screen = platform::gpu::ReadScreen();
  // The samples lie in the row above the text and the column before it, where no glyph covers the
  // background. The box is thus width + 1 by height + 1, with its last row and column level with
  // the text's.
  EXPECT_EQ(screen.At(corner.x - 1, corner.y - 1), BACK);
  EXPECT_EQ(screen.At(corner.x - 1, corner.y + height - 1), BACK);
  EXPECT_NE(screen.At(corner.x - 1, corner.y + height), BACK);
  EXPECT_EQ(screen.At(corner.x + width - 1, corner.y - 1), BACK);
  EXPECT_NE(screen.At(corner.x + width, corner.y - 1), BACK);
}

}  // namespace
}  // namespace orvanta
