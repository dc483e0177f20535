/*
 * Checks how ResourceManager puts animations on the screen, by looking at the resulting pixels.
 * Each test has the fixture pack a small archive in memory and load it, then paints a scene and
 * compares coloured boxes or single pixels with worked positions. The tests run once for file
 * version 0 and once for version 1, and both must give the same picture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/exceptions.h"
#include "framework/draw/resource_manager.h"
#include "media_test.h"
#include "support/bytes.h"
#include "support/resource_files.h"

namespace vomel {
namespace {

using support::SebFile;

constexpr int GRAY = static_cast<int>(0xFF646464);

// Alpha is not compared. The tolerance of 2 takes up rounding, since an alpha of 128 is not
// exactly half of 255.
MATCHER_P3(IsAbout, red, green, blue, "") {
  const auto near = [&](int shift, int value) { return std::abs(static_cast<int>(arg >> shift & 0xFF) - value) <= 2; };
  return near(16, red) && near(8, green) && near(0, blue);
}

/// The parameter is the file version.
class SebDrawTest : public MediaTest, public testing::WithParamInterface<int> {
 protected:
  // These are indexes into `set.seb`, so they must keep the order of the lines in seb.inf below.
  enum { PLAIN, REVERSED };

  /// Loads an animation twice, the second time reversed, over a 4 × 2 picture: red on the left, green on the right.
  void Load(int frames, const std::vector<std::vector<Sprite>>& lines) {
    platform::Bitmap picture(4, 2, RED);
    picture.Fill({2, 0, 2, 2}, GREEN);
    set.Load(support::PackArchive({{"img.inf", support::BytesOf("a.png")},
                                   {"a.png", support::PngFile(picture)},
                                   {"seb.inf", support::BytesOf("a.seb\na.seb,u,c2")},
                                   {"a.seb", SebFile(GetParam(), frames, lines)}}));
  }

  platform::Bitmap Show(int animation, int frame) {
    return Paint([&](Graphics& g) { set.DrawSeb(g, 100, 50, animation, frame); });
  }

  ResourceManager set;
};

INSTANTIATE_TEST_SUITE_P(Version, SebDrawTest, testing::Values(0, 1));

TEST_P(SebDrawTest, PlaysInterpolatedAndMirrored) {
  // Between the keys each frame adds (30 - 10) / 4 = 5 to x and -8 / 4 = -2 to y. The mirroring
  // belongs to the second key and shows only from frame 4.
  Load(5, {{{.texId = 0, .w = 4, .h = 2, .transX = 10},
            {.frameNo = 4, .texId = 0, .w = 4, .h = 2, .transX = 30, .transY = -8, .reversU = true}}});
  for (int frame = 0; frame < 4; ++frame, set.seb[PLAIN]->Frame()) {
    const int x = 10 + 5 * frame;
    const int y = 50 - 2 * frame;
    const auto screen = Paint([&](Graphics& g) { set.DrawSeb(g, 100, 50, PLAIN); });
    EXPECT_EQ(BoxOfColor(screen, RED), (Rectangle{100 + x, y, 102 + x, y + 2}));
    EXPECT_EQ(BoxOfColor(screen, GREEN), (Rectangle{102 + x, y, 104 + x, y + 2}));
    // The reversed copy is mirrored about x = 100, so red becomes the right half: at frame 2 it
    // spans 78 to 80.
    EXPECT_EQ(BoxOfColor(Show(REVERSED, frame), RED), (Rectangle{98 - x, y, 100 - x, y + 2}));
  }
  // A frame past the end wraps, 9 becoming 4 of 5 frames, while a negative frame draws nothing.
  EXPECT_EQ(BoxOfColor(Show(PLAIN, 5 + 4), RED), (Rectangle{132, 42, 134, 44}));
  EXPECT_EQ(BoxOfColor(Show(REVERSED, 4), RED), (Rectangle{66, 42, 68, 44})) << "two mirrorings cancel";
  EXPECT_EQ(InkOf(Show(PLAIN, -1)), Rectangle{});
}

TEST_P(SebDrawTest, BlendsOverWhatIsBelow) {
  const auto patch = [](int blend, int x) {
    return std::vector<Sprite>{
        {.texId = TEXID_FRECT, .w = 4, .h = 4, .transX = x, .blend = blend, .color = static_cast<int>(0x80C80000)}};
  };
  // The lines are drawn in order, so the grey strip must come first for the patches to blend with
  // it. At about half alpha, red 200 adds 100: ALPHA gives 50 + 100, ADD 100 + 100, SUB 100 - 100.
  Load(1, {{{.texId = TEXID_FRECT, .w = 40, .h = 4, .color = GRAY}},
           patch(Sprite::BLEND_NONE, 0),
           patch(Sprite::BLEND_ALPHA, 10),
           patch(Sprite::BLEND_ADD, 20),
           patch(Sprite::BLEND_SUB, 30)});
  const auto screen = Show(PLAIN, 0);
  EXPECT_THAT(screen.At(101, 51), IsAbout(200, 0, 0));
  EXPECT_THAT(screen.At(111, 51), IsAbout(150, 50, 50));
  EXPECT_THAT(screen.At(121, 51), IsAbout(200, 100, 100));
  EXPECT_THAT(screen.At(131, 51), IsAbout(0, 100, 100));

  const auto dimmed = Paint([&](Graphics& g) {
    g.SetRenderMode(Graphics::OP_REPL, 128);
    set.DrawSeb(g, 100, 50, PLAIN, 0, 2);
    EXPECT_EQ(g.GetRenderModeOperator(), Graphics::OP_REPL);
  });
  // Both alphas apply over black: 200 / 2 / 2 = 50.
  EXPECT_THAT(dimmed.At(111, 51), IsAbout(50, 0, 0));
  EXPECT_EQ(InkOf(dimmed), (Rectangle{110, 50, 114, 54})) << "only the line asked for is drawn";
}

TEST_P(SebDrawTest, AnchorsAndScalesAsAWhole) {
  Load(1, {{{.texId = 0, .w = 4, .h = 2, .transX = 10, .transY = 20}}});
  const auto anchored = Paint(
      [&](Graphics& g) { set.DrawSebAnchor(g, 100, 50, PLAIN, 0, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM); });
  // The anchor works on the box of the frame, so the sprite's own offset of 10, 20 drops out.
  EXPECT_EQ(InkOf(anchored), (Rectangle{98, 48, 102, 50}));

  const auto doubled = Paint([&](Graphics& g) {
    const auto scale = g.ScopedMatrix(Matrix::ScaleTemporary(2, 2));
    set.DrawSeb(g, 100, 50, PLAIN);
  });
  // The matrix scales offsets and sizes but not the position: 100 + 2 * 10 = 120.
  EXPECT_EQ(InkOf(doubled), (Rectangle{120, 90, 128, 94}));
}

TEST_P(SebDrawTest, AnAnimationWithoutFramesDrawsNothing) {
  // No frame exists to wrap 3 into, although the line has a key.
  Load(0, {{{.texId = 0, .w = 4, .h = 2}}});
  const auto screen = Paint([&](Graphics& g) {
    set.DrawSeb(g, 0, 0, PLAIN);
    set.DrawSeb(g, 0, 0, REVERSED, 3);
    set.DrawSebAnchor(g, 0, 0, PLAIN, 3, Graphics::ANCHOR_DEFAULT);
  });
  EXPECT_EQ(InkOf(screen), Rectangle{});
}

}  // namespace
}  // namespace vomel
