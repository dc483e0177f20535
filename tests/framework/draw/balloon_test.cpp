/*
 * Paints balloons with the real renderer and measures them by colour. The fixture packs a picture
 * and two piece lists into an archive in memory and loads it; corners, edges and tail differ in
 * colour, so the box around one colour tells where that part landed. Frames are checked through
 * pixels, texts through the strings and rectangles that the platform recorded, which are read
 * after the paint they describe.
 */
#include "framework/draw/balloon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/exceptions.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/image.h"
#include "media_test.h"
#include "support/bytes.h"
#include "support/resource_files.h"

namespace vomel {
namespace {

class BalloonTest : public MediaTest {
 protected:
  // Positions in the seb.inf list below, so their order has to match a.seb, flat.seb.
  enum { FRAME, FLAT_FRAME };

  /// Corners of 4 × 8 in red, edges and centre in green, and a tail of 4 × 6 in blue.
  BalloonTest() {
    platform::Bitmap sheet(12, 8, RED);
    sheet.Fill({4, 0, 4, 8}, GREEN);
    sheet.Fill({8, 0, 4, 8}, BLUE);
    std::vector<Sprite> pieces;
    // The first nine pieces form a grid of three by three with the corners at 0, 2, 6 and 8; the
    // tenth, cut from u = 8, is the tail.
    for (const int u : {0, 4, 0, 4, 4, 4, 0, 4, 0, 8}) {
      pieces.push_back({.frameNo = static_cast<int>(pieces.size()), .texId = 0, .u = u, .w = 4, .h = u == 8 ? 6 : 8});
    }
    std::vector<Sprite> flat = pieces;
    for (Sprite& piece : flat) piece.w = 0;
    set.Load(support::PackArchive({{"img.inf", support::BytesOf("a.png")},
                                   {"a.png", support::PngFile(sheet)},
                                   {"seb.inf", support::BytesOf("a.seb\nflat.seb")},
                                   {"a.seb", support::SebFile(1, 10, {pieces})},
                                   {"flat.seb", support::SebFile(1, 10, {flat})}}));
  }

  Balloon Make(const String& text, int frame = FRAME) { return {text, Balloon::COLOR_BLACK, set.seb[frame]}; }

  platform::Bitmap Show(const Balloon& balloon) {
    return Paint([&](Graphics& g) { balloon.Draw(g, 100, 100); });
  }

  // Destroyed before the stage in the base class, so the pictures go while the stage still exists.
  ResourceManager set;
};

TEST_F(BalloonTest, StandsCenteredAboveItsPointAndScalesAboutIt) {
  Balloon balloon = Make("<co=ffffff>一二三</co>");
  const auto screen = Show(balloon);
  // The text is 24 wide, six green tiles, and a corner of 4 on either side makes 32.
  EXPECT_EQ(BoxOfColor(screen, RED), (Rectangle{83, 82, 115, 98}));
  EXPECT_EQ(BoxOfColor(screen, GREEN), (Rectangle{87, 82, 111, 98}));
  EXPECT_EQ(BoxOfColor(screen, BLUE), (Rectangle{95, 95, 99, 100})) << "the text covers the top row of the tail";
  EXPECT_THAT(DrawnStrings(), testing::ElementsAre("一二三"));
  EXPECT_EQ(platform::DrawnTexts().at(0).rect.y, 86);

  balloon.SetScale(2);
  // Offsets from the point (100, 100) double: the left edge at -17 moves to -34, thus 66, and the
  // bottom at -2 to -4, thus 96.
  EXPECT_EQ(BoxOfColor(Show(balloon), RED), (Rectangle{66, 64, 130, 96}));
  EXPECT_EQ(platform::DrawnTexts().at(0).rect.height, 18);
}

TEST_F(BalloonTest, NotesItsFrameAndThePointOfItsSpeaker) {
  Balloon balloon = Make("<co=ffffff>一二三</co>");
  for (const float scale : {1.0F, 2.0F}) {
    SCOPED_TRACE(scale);
    balloon.SetScale(scale);
    const Rectangle red = BoxOfColor(Show(balloon), RED);
    const std::vector<platform::DrawnBox> boxes = platform::DrawnBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    // The noted box holds a position and a size, while BoxOfColor gives edges, hence the
    // subtractions.
    EXPECT_EQ(boxes[0].rect, (platform::TextRect{red.left, red.top, red.right - red.left, red.bottom - red.top}));
    ASSERT_TRUE(boxes[0].speaker);
    EXPECT_EQ(*boxes[0].speaker, (platform::TextRect{100, 100, 0, 0}));
  }
}

TEST_F(BalloonTest, HandsItsSpacesToTheCallbackAndCutsTheLastTile) {
  Balloon balloon = Make("一二三");
  std::vector<RectangleF> spaces;
  // The rectangles are edges relative to the balloon's point: -33.5 to -31.5 is the space of 2,
  // -4.5 to 31.5 the one of 36. If the callback is not called, `spaces` stays empty and the last
  // check fails.
  balloon.SetSpace(2, 36, 3, 0, [&](Graphics&, float y, const RectangleF& left, const RectangleF& right) {
    EXPECT_EQ(y, -14);
    spaces = {left, right};
  });
  const auto screen = Show(balloon);
  // 70 pixels are 17 tiles of 4 and one cut to 2.
  EXPECT_EQ(BoxOfColor(screen, GREEN), (Rectangle{64, 79, 134, 98}));
  EXPECT_THAT(spaces, testing::ElementsAre(RectangleF{-33.5, -17, -31.5, -5}, RectangleF{-4.5, -17, 31.5, -5}));
}

TEST_F(BalloonTest, WithoutUsablePiecesOnlyTheTextIsDrawn) {
  for (const Balloon& balloon : {Make("一二三", FLAT_FRAME), Balloon("一二三", Balloon::COLOR_BLACK, nullptr)}) {
    EXPECT_EQ(BoxOfColor(Show(balloon), GREEN), Rectangle{});
    EXPECT_THAT(DrawnStrings(), testing::ElementsAre("一二三"));
  }
  // A null frame passed explicitly gives plain text, but leaving the argument out throws here.
  EXPECT_THROW(Balloon("一", Balloon::COLOR_BLUE), InvalidOperationException);
}

TEST_F(BalloonTest, UnderAnImageClipTheFrameAndTheTextAreCroppedAlike) {
  // A clip about the whole balloon changes nothing; one through it crops the frame where it passes, not elsewhere.
  const auto under = [&](BoxF clip) {
    return Paint([&](Graphics& g) {
      // Held in a named variable, so that the clip lasts until Draw returns.
      const auto scope = g.ScopedImageClip(clip.x, clip.y, clip.width, clip.height);
      Make("一二三").Draw(g, 100, 100);
    });
  };
  EXPECT_EQ(BoxOfColor(under({0, 0, 200, 200}), RED), (Rectangle{83, 82, 115, 98}));
  EXPECT_THAT(DrawnStrings(), testing::ElementsAre("一二三"));
  // The clip spans x 0 to 100 and y 90 to 200, which leaves out the right corners at x 111 to 115.
  const auto cut = under({0, 90, 100, 110});
  EXPECT_EQ(BoxOfColor(cut, RED), (Rectangle{83, 90, 87, 98})) << "only the left corners, below the cut";
  EXPECT_EQ(BoxOfColor(cut, GREEN), (Rectangle{87, 90, 100, 98}));
}

TEST_F(BalloonTest, DrawnIntoAnImageItAppearsWithThatImage) {
  const auto image = Image::CreateImage(100, 100);
  image->Clear(Graphics::BLACK);
  const auto into = image->GetGraphics();
  // Resetting drops an image clip, so it has to come before SetImageClip.
  into->ResetRender();
  into->SetImageClip(0, 0, 50, 100);
  Make("一二三").Draw(*into, 50, 60);

  const auto screen = Paint([&](Graphics& g) { g.DrawImage(image, 0, 0); });
  // Unclipped, the green would run from 37 to 61; the image's clip ends it at 50.
  EXPECT_EQ(BoxOfColor(screen, GREEN), (Rectangle{37, 42, 50, 58}));
}

}  // namespace
}  // namespace vomel
