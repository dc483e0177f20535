// What reaches the screen, read back from the real renderer, through each of the three back ends.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/render/image_atlas.h"
#include "support/draw_stage.h"

namespace vomel {
namespace {

using Backend = DrawStage::Backend;
using platform::Bitmap;

// Paints each scene through the back ends and compares what the screen then holds, either as a
// small picture of letters or as one colour within a tolerance. The scenes are callables, since
// the stage has to run them again for each back end. A test also fails if drawing raised an error
// that was caught on the way, which the picture alone might not show.
class BackEndsTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(CaughtErrorCount(), 0); }

  // The first row gives the width to read back, so expected needs at least one row, and rows of
  // equal length.
  void ExpectPicture(const DrawStage::Scene& scene, const PixelArt& expected) {
    for (const Backend backend : DrawStage::BACKENDS) {
      stage.Paint(scene, backend);
      EXPECT_EQ(DrawStage::Read(expected[0].size(), expected.size()), expected) << "back end " << int(backend);
    }
  }

  /// The colour at (1, 1), within the rounding of two passes.
  void ExpectColor(const DrawStage::Scene& scene, std::array<int, 3> rgb) {
    for (const Backend backend : DrawStage::BACKENDS) {
      stage.Paint(scene, backend);
      const uint32_t pixel = platform::gpu::ReadScreen().At(1, 1);
      // Shifts of 16, 8 and 0 bring red, green and blue down to the lowest byte in turn.
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(pixel >> (16 - 8 * i) & 0xFF, rgb[i], 2) << "back end " << int(backend) << ", channel " << i;
      }
    }
  }

  DrawStage stage;
  // No two of its flips look alike, so a wrong one shows. Being declared after the stage, it is
  // made later and released earlier.
  const std::shared_ptr<Image> flag = DrawStage::MakeImage({"RGB",  //
                                                            "YWW"});
};

TEST_F(BackEndsTest, DrawOneSceneAlikeFrameAfterFrame) {
  const auto tile = DrawStage::MakeImage({"BBBB", "BWWB", "BWWB", "BBBB"});
  const auto ring = DrawStage::MakeImage({" YY ", "Y  Y", "Y  Y", " YY "});
  const auto sceneAt = [&](int shift) {
    // shift is captured by value, because the scene runs after the call that made it has returned.
    return [&, shift](Graphics& g) {
      // The scale is in percent: x = 5 lies at screen pixel 10, which is why the clip's edge is
      // checked at 9 and 10 below.
      g.Scale(200);
      g.SetColor(Graphics::NAVY);
      g.FillRect(0, 0, 60, 60);
      // Neighbours in call order fall into different batches, so only the depth test can keep them in order.
      for (int i = 0; i < 12; ++i) {
        g.DrawImage(ring, i * 3 + shift, 2);
        g.DrawImage(tile, i * 3 + 2, 3);
        g.SetColor(20 * i, 100, 50);
        g.FillRect(i * 3 + 1, 5, 3, 3);
      }
      {
        // These scopes end with the block, so the last three draws are free of both clips. The
        // inner clip moves with shift, so the two frames differ in their clips too.
        const auto outer = g.ScopedClip(5, 15, 30, 20);
        g.FillArc(0, 10, 31, 33, 10, 300);
        g.DrawScaledImage(ring, 2, 12, 16, 16, 0, 0, 4, 4);
        const auto inner = g.ScopedClip(20 + shift, 0, 100, 25);
        g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
        g.DrawImage(flag, 19, 24);
        g.SetColor(Graphics::RED);
        g.DrawLine(0, 10, 50, 27, 3);
      }
      g.DrawRect(30, 30, 10, 10);
      g.DrawArc(25, 35, 21, 19, 0, 360, 2);
      g.DrawImage(ring, 38, 38);
    };
  };

  Bitmap expected[2];
  for (const Backend backend : DrawStage::BACKENDS) {
    for (int frame = 0; frame < 2; ++frame) {
      stage.Paint(sceneAt(frame), backend);
      const Bitmap screen = platform::gpu::ReadScreen();
      // The immediate back end sets the standard for the others. It must come first in BACKENDS,
      // or they would be compared with an empty bitmap.
      if (backend == Backend::Immediate) expected[frame] = screen;
      EXPECT_TRUE(screen == expected[frame]) << "back end " << int(backend) << ", frame " << frame;
    }
  }
  // If the frames were equal, a back end that showed the first one twice would pass unnoticed.
  EXPECT_FALSE(expected[0] == expected[1]);
  EXPECT_EQ(expected[0].At(2, 4), 0xFFFFFF00) << "the first ring";
  EXPECT_EQ(expected[0].At(0, 4), 0xFF000080) << "its cut-out corner";
  EXPECT_EQ(expected[0].At(9, 40), 0xFF000080) << "left of the clip";
  EXPECT_EQ(expected[0].At(10, 40), 0xFFFFFF00) << "inside the clip";
}

TEST_F(BackEndsTest, RectanglesAndLinesCoverTheirPixels) {
  ExpectPicture(
      [](Graphics& g) {
        g.SetColor(Graphics::RED);
        g.FillRect(0, 0, 3, 2);
        // The sides lie at columns 4 and 7 and rows 0 and 2, so a size of 3 x 2 covers 4 x 3
        // pixels. DrawRect2 stays within its 3 x 3.
        g.DrawRect(4, 0, 3, 2);
        g.DrawRect2(9, 0, 3, 3);
        g.SetColor(Graphics::LIME);
        g.DrawLine(0, 4, 3, 4);
        g.DrawLine(3, 5, 0, 5);  // Leftward, it omits both ends.
        // At width 3 the line fills rows 4 to 6 and columns 5 to 7: it lies above its y and leaves
        // out the end column 8, which the thin line would include.
        g.DrawLine(5, 6, 8, 6, 3);
        // A line without length is one pixel at the default width and nothing at width 2.
        g.DrawLine(10, 4, 10, 4);
        g.DrawLine(10, 6, 10, 6, 2);
      },
      {"RRR.RRRR.RRR.",  //
       "RRR.R..R.R.R.",  //
       "....RRRR.RRR.",  //
       ".............",  //
       "GGGG.GGG..G..",  //
       ".GG..GGG.....",  //
       ".....GGG.....",  //
       "............."});
}

TEST_F(BackEndsTest, ArcsRunAnticlockwiseFromThreeOClock) {
  ExpectPicture(
      [](Graphics& g) {
        g.SetColor(Graphics::RED);
        g.FillArc(0, 0, 6, 6, 0, 90);
        g.SetColor(Graphics::BLUE);
        // A negative sweep runs clockwise, here from six o'clock to nine, which fills the lower
        // left quarter.
        g.FillArc(0, 0, 6, 6, -90, -90);
        // A sweep of zero draws nothing, and neither do the negative size and the NAN below. 500
        // degrees gives one closed ring.
        g.FillArc(0, 0, 6, 6, 100, 0);
        g.DrawArc(7, 0, 6, 6, 0, 500);
        g.DrawArc(0, 0, -400, -400, 90, 90);
        g.FillArc(0, 0, 6, 6, NAN, 90);
      },
      {"...RR...BBBB.",  //
       "...RRR.BB..B.",  // The ring's first segment is twice as long as the others.
       "...RRR.B....B",  //
       "BBB....B....B",  //
       "BBB....BB..BB",  //
       ".BB.....BBBB."});
}

TEST_F(BackEndsTest, RenderAndBlendModesGiveTheComputedColours) {
  // (100, 150, 200) is drawn over (200, 100, 40).
  struct Case {
    // src and dst are weights out of 255.
    int op, src, dst;
    std::array<int, 3> rgb;
    int blend = Graphics::BLEND_NONE;
    int blendColor = 0;
  };
  // OP_REPL ignores the weight for what lies below: 100 * 128 / 255 = 50. OP_ADD sums both parts
  // and stops at 255. OP_SUB takes the source away and stops at 0. With (51, 204) the lower colour
  // keeps its full weight, 200 - 20 = 180, but with (26, 128) it is halved first, 100 - 10 = 90.
  // BLEND_COLOR mixes the source towards the blend colour by that colour's alpha, and BLEND_LIGHT
  // multiplies the two, 150 * 128 / 255 = 75.
  const Case cases[] = {
      {Graphics::OP_REPL, 128, 255, {50, 75, 100}},
      {Graphics::OP_ADD, 255, 0, {100, 150, 200}},
      {Graphics::OP_ADD, 64, 191, {175, 113, 80}},
      {Graphics::OP_ADD, 255, 255, {255, 250, 240}},
      {Graphics::OP_ADD, 0, 255, {200, 100, 40}},
      {Graphics::OP_ADD, 100, 100, {118, 98, 94}},
      {Graphics::OP_SUB, 128, 255, {150, 25, 0}},
      {Graphics::OP_SUB, 51, 204, {180, 70, 0}},
      {Graphics::OP_SUB, 26, 128, {90, 35, 0}},
      {Graphics::OP_REPL, 255, 0, {178, 75, 100}, Graphics::BLEND_COLOR, Graphics::GetColorOfRGB(255, 0, 0, 128)},
      {Graphics::OP_ADD, 100, 100, {178, 39, 16}, Graphics::BLEND_COLOR, Graphics::RED},
      {Graphics::OP_REPL, 255, 0, {100, 75, 0}, Graphics::BLEND_LIGHT, Graphics::GetColorOfRGB(255, 128, 0)},
  };
  const auto patch = DrawStage::MakeImage(Bitmap(4, 4, 0xFF6496C8));
  for (const Case& c : cases) {
    // The patch has the same colour as the shape, so both ways of drawing must agree.
    for (const bool asImage : {false, true}) {
      SCOPED_TRACE(testing::Message() << "op " << c.op << " (" << c.src << ", " << c.dst << "), blend " << c.blend
                                      << (asImage ? ", image" : ", shape"));
      ExpectColor(
          [&](Graphics& g) {
            g.SetColor(200, 100, 40);
            g.FillRect(0, 0, 4, 4);
            g.SetColor(100, 150, 200);
            g.SetRenderMode(c.op, c.src, c.dst);
            g.SetBlendMode(c.blend, c.blendColor);
            asImage ? g.DrawImage(patch, 0, 0) : g.FillRect(0, 0, 4, 4);
          },
          c.rgb);
    }
  }
}

TEST_F(BackEndsTest, MixedImagesBlendTheirTranslucentTexelsOnce) {
  Bitmap pixels(4, 4, 0xFFFFFFFF);
  pixels.At(1, 1) = 0x80FF0000;
  const auto mixed = DrawStage::MakeImage(pixels);
  const auto scene = [&](Graphics& g) {
    g.SetColor(Graphics::BLUE);
    g.FillRect(0, 0, 4, 4);
    g.DrawImage(mixed, 0, 0);
  };
  // Half red over blue gives 128 and 127. Blending the texel twice would give about 192 and 63.
  ExpectColor(scene, {128, 0, 127});
  ExpectPicture(scene, {"WWWW"});
}

TEST_F(BackEndsTest, GreyCopiesComeFromTheAtlasAndReturnAfterExpiry) {
  // The white neighbour betrays a grey copy cut from the wrong place in the atlas. The patch is
  // (30, 60, 150), and its plain average is 80.
  const auto other = DrawStage::MakeImage({"WWW", "WWW", "WWW"});
  const auto patch = DrawStage::MakeImage(Bitmap(3, 3, 0xFF1E3C96));
  ImageAtlasManager::GetInstance().ImageToAtlas(0, 1, 64, {other, patch, flag});
  // Without a region the patch would be drawn outside the atlas, and the test would prove nothing
  // about it.
  ASSERT_NE(patch->GetAtlasRegion(), nullptr);
  const auto scene = [&](Graphics& g) {
    const auto grey = g.ScopedBlendMode(Graphics::BLEND_GRAYSCALE, 0);
    g.DrawImage(patch, 0, 0);
    g.DrawImage(patch, 0, 0, 60, 60, 10, 10);  // Outside the texture: nothing.
  };
  ExpectColor(scene, {80, 80, 80});

  const int64_t withCopies = Image::GetSourceImagePixels();
  // Moves the count on far enough for the unused copies to expire. The drop in pixels shows that
  // they went, so the last draw has to make them again.
  Config::checkCount_ += 21;
  Image::UnuseExpirationImages();
  EXPECT_LT(Image::GetSourceImagePixels(), withCopies);
  ExpectColor(scene, {80, 80, 80});
}

TEST_F(BackEndsTest, FlipsAndTurnsPivotOnTheSourceRegion) {
  const auto corner = DrawStage::MakeImage({"RG", "BW"});
  ExpectPicture(
      [&](Graphics& g) {
        for (int mode = Graphics::FLIP_NONE; mode <= Graphics::FLIP_ROTATE; ++mode) {
          g.SetFlipMode(mode);
          g.DrawImage(flag, mode * 4, 0);
        }
        g.SetFlipMode(Graphics::FLIP_ROTATE_LEFT);
        g.DrawImage(corner, 0, 3);
        g.SetFlipMode(Graphics::FLIP_ROTATE_RIGHT);
        g.DrawImage(corner, 4, 3);
        // Doubled, it reaches left of its position.
        g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
        // The axis is the middle of the 3 wide source region placed at 11, that is 12.5, not the
        // middle of the 6 wide result. Columns 11 to 16 are therefore mirrored to 8 to 13.
        g.DrawScaledImage(flag, 11, 3, 6, 2, 0, 0, 3, 2);
      },
      {"RGB.BGR.YWW.WWY",  //
       "YWW.WWY.RGB.BGR",  //
       "...............",  //
       "GW..GW..BBGGRR.",  //
       "RB..RB..WWWWYY."});
}

TEST_F(BackEndsTest, LocalMatricesActAboutEachDrawOrAboutItsGroup) {
  ExpectPicture(
      [&](Graphics& g) {
        g.SetColor(Graphics::RED);
        {
          const auto stretch = g.ScopedMatrix(Matrix::ScaleTemporary(2, 1));
          // The matrix set last acts first: the 3 x 1 bar turns about its own position to stand 3
          // high, and the stretch then makes it 2 wide, at columns 1 and 2. The other way round it
          // would be 1 wide and 6 high.
          const auto turn = g.ScopedMatrix(Matrix::RotateTemporary(90));
          g.FillRect(3, 1, 3, 1);
        }
        const auto twice = g.ScopedMatrix(Matrix::ScaleTemporary(2, 2));
        float x = 5;
        float y = 0;
        // Within the group the doubling is about (5, 0) instead of each draw's own position. The
        // image, one step right and one down from there, thus lands at column 7, row 2.
        const auto group = g.ScopedLocalCoordination(x, y);
        g.FillRect(x, y, 1, 1);
        x += 1;
        const auto inner = g.ScopedLocalCoordination(x, y);
        g.DrawImage(flag, x, y + 1, 1, 0, 1, 1);
      },
      {".....RR...",  //
       ".RR..RR...",  //
       ".RR....GG.",  //
       ".RR....GG.",  //
       ".........."});
}

TEST_F(BackEndsTest, ImageClipCropsWhatIsSeenAlsoWhenMirrored) {
  ExpectPicture(
      [&](Graphics& g) {
        // NAN leaves that axis unclipped. The clip starts at column 1 and is 5 wide, so the second
        // flag, from column 6, is gone.
        g.SetImageClip(1, NAN, 5, NAN);
        g.DrawImage(flag, 0, 0);
        g.DrawImage(flag, 6, 0);
        // Now only row 3 and columns 1 to 5 show. The crop applies after mirroring: the flag reads
        // BGR and loses its B at column 0.
        g.SetImageClip(1, 3, 5, 1);
        g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
        g.DrawImage(flag, 0, 3);
        g.SetFlipMode(Graphics::FLIP_VERTICAL);
        g.DrawImage(flag, 4, 3);
        g.DrawImage(nullptr, 0, 0);
      },
      {".GB......",  //
       ".WW......",  //
       ".........",  //
       ".GR.YW...",  //
       "........."});
}

TEST_F(BackEndsTest, SourceRegionsAreClampedAndFollowTheStandardResolution) {
  const auto doubled = DrawStage::MakeImage({"RRGG", "RRGG"});
  doubled->SetStandardResolution(2, 1);
  ExpectPicture(
      [&](Graphics& g) {
        // Only two of the four columns asked for exist. They are stretched over the full width of
        // 4, while the region below, which starts past the edge, draws nothing.
        g.DrawImage(flag, 0, 0, 1, 0, 4, 1);
        g.DrawImage(flag, 5, 0, 3, 0, 1, 1);
        // The 4 x 2 texels count as 2 x 1, for the size drawn as well as for the source region
        // given below.
        g.DrawImage(doubled, 0, 1);
        g.DrawImage(doubled, 3, 1, 1, 0, 1, 1);
      },
      {"GGBB..",  //
       "RG.G..",  //
       "......"});
}

TEST_F(BackEndsTest, DrawingTablesAssembleAnImageFromPieces) {
  // Appends each value as two bytes, high byte first, so -1 becomes FF FF.
  const auto withPiece = [](Bytes bytes, std::initializer_list<int> piece) {
    for (const int value : piece) bytes.AddAll(Bytes{static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
    return bytes;
  };
  // Two blocks of 3 x 2: the flag's "GB" at (1, 1), then the image's own texel at (0, 0).
  const auto grid = DrawStage::MakeImage({"Y"});
  // A piece names its image, the place in the block, the place in the source, and the size; image
  // -1 is the assembled image itself. The single byte added next is the number of pieces in the
  // second block.
  Bytes table = withPiece({3, 2, 2, 1, 1}, {0, 1, 1, 1, 0, 2, 1});
  table.Add(1);
  grid->LoadOptimize(withPiece(table, {-1, 0, 0, 0, 0, 1, 1}), {flag});
  // The sprite (9, 9, 3, 1) is the flag's "RG".
  const auto sheet = DrawStage::MakeImage({"Y"});
  sheet->LoadOptimize(withPiece({0xFF, 1, 1, 9, 9, 3, 1}, {0, 0, 0, 0, 0, 2, 1}), {flag});

  ExpectPicture(
      [&](Graphics& g) {
        g.DrawImage(grid, 0, 0);
        g.DrawImage(grid, 6, 0, 2, 0, 4, 2);  // What lies past the first block is left out.
        g.DrawImage(sheet, 0, 3, 9, 9, 3, 1);
        // The region must match the sprite's own: 2 wide instead of 3 finds nothing, so column 8
        // stays empty.
        g.DrawImage(sheet, 8, 3, 9, 9, 2, 1);
        g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
        // The whole sprite is mirrored with its blank third column, so the picture starts at
        // column 5.
        g.DrawImage(sheet, 4, 3, 9, 9, 3, 1);
      },
      {"...Y......",  //
       ".GB...B...",  //
       "..........",  //
       "RG...GR..."});
}

TEST_F(BackEndsTest, TheClipHoldsWhateverTheColourWhenItIsFirstUsed) {
  ExpectPicture(
      [&](Graphics& g) {
        // The colour is fully transparent when the clip is first set, which must not weaken it:
        // only column 1 of the flag shows. The red row spans all three columns because the clip is
        // off by then.
        g.SetColor(0, 0, 0, 0);
        const auto clip = g.ScopedClip(1, 0, 1, 5);
        g.DrawImage(flag, 0, 0);
        const auto unclipped = g.ScopedClipEnable(false);
        g.SetColor(Graphics::RED);
        g.FillRect(0, 2, 3, 1);
      },
      {".G.", ".W.", "RRR"});
}

TEST_F(BackEndsTest, AClipSetWhileDisabledHoldsOnceEnabled) {
  // On the screen outside GL render mode, images obey the clip whether or not it is enabled.
  const auto red = DrawStage::MakeImage(Bitmap(3, 2, 0xFFFF0000));
  for (const Backend backend : {Backend::GLRender, Backend::Offscreen}) {
    stage.Paint(
        [&](Graphics& g) {
          g.SetClipEnable(false);
          g.SetClip(1, 0, 1, 2);
          g.DrawImage(flag, 0, 0);
          // The clip set above takes effect only now, so red covers column 1 alone, while the flag
          // before it was drawn whole.
          g.SetClipEnable(true);
          g.DrawImage(red, 0, 0);
        },
        backend);
    EXPECT_EQ(DrawStage::Read(3, 2), (PixelArt{"RRB", "YRW"})) << "back end " << int(backend);
  }
}

TEST_F(BackEndsTest, SettingTheSameClipAgainNeitherFlushesNorRewritesTheStencil) {
  // The second draw of the same image joins the first one's batch, unless the clip breaks it.
  const auto drawCalls = [&](Backend backend, bool again) {
    stage.Paint(
        [&](Graphics& g) {
          g.SetClip(1, 0, 2, 2);
          g.DrawImage(flag, 0, 0);
          if (!again) return;
          g.SetClip(1, 0, 2, 2);
          g.DrawImage(flag, 0, 0);
        },
        backend);
    // Sends what is still batched, so that the count covers it.
    platform::gpu::Flush();
    EXPECT_EQ(DrawStage::Read(4, 2), (PixelArt{".GB.", ".WW."}));
    return platform::gpu::GetStats().draw_calls;
  };
  for (const Backend backend : {Backend::GLRender, Backend::Offscreen}) {
    EXPECT_EQ(drawCalls(backend, true), drawCalls(backend, false)) << "back end " << int(backend);
  }
}

TEST_F(BackEndsTest, RenderQueuesOrderTranslucentBatchesAlsoForOneImage) {
  const auto red = DrawStage::MakeImage(Bitmap(4, 4, 0xC0FF0000));
  const auto blue = DrawStage::MakeImage(Bitmap(4, 4, 0xC00000FF));
  // Lies between the queues of the two red draws, 0 and 10, so blue must come after the first and
  // before the second, although it is called last. The two red draws use one image and still may
  // not share a batch. What is on top shows at 192, and what is below at about 47.
  blue->renderQueue_ = 5;
  for (const Backend backend : {Backend::GLRender, Backend::Offscreen}) {
    stage.Paint(
        [&](Graphics& g) {
          g.DrawImage(red, 0, 0);
          const auto later = g.ScopedRenderQueue(10);
          g.DrawImage(red, 4, 0);
          g.SetRenderQueue(0);
          g.DrawScaledImage(blue, 0, 0, 8, 4, 0, 0, 4, 4);
        },
        backend);
    const Bitmap screen = platform::gpu::ReadScreen();
    EXPECT_NEAR(screen.At(1, 1) & 0xFF, 192, 1) << "blue above red";
    EXPECT_NEAR(screen.At(5, 1) >> 16 & 0xFF, 192, 1) << "red above blue";
  }
}

TEST_F(BackEndsTest, OnlyTheOutermostOrAForcedEndLeavesGLRenderMode) {
  stage.Paint([&](Graphics& g) {
    g.BeginGLRender(true);
    g.DrawImage(flag, 0, 0);
    // The draw is still waiting in its batch, so the screen is empty.
    EXPECT_EQ(DrawStage::Read(3, 1), PixelArt{"..."});
    // Beginning again inside the mode puts the waiting draw on the screen.
    g.BeginGLRender(false);
    EXPECT_EQ(DrawStage::Read(3, 1), PixelArt{"RGB"});
    // Closes the inner level only, so GL render mode goes on.
    g.EndGLRender(false);
    EXPECT_FALSE(g.IsRenderGUIMode());
    g.BeginGLRender(true);
    g.DrawImage(flag, 1, 0);
    // Two levels are open here, and the forced end leaves both at once.
    g.EndGLRender(true);
    EXPECT_TRUE(g.IsRenderGUIMode());
    EXPECT_EQ(DrawStage::Read(4, 1), PixelArt{"RRGB"});
    g.GLClear(false, true, false, -1);
    EXPECT_EQ(DrawStage::Read(4, 1), PixelArt{"...."});
  });
}

TEST_F(BackEndsTest, SpritesOfOneSheetShareADrawCall) {
  const auto sheet = DrawStage::MakeImage({"R ", " G"});
  stage.Paint([&](Graphics& g) {
    // Neither the four flips nor the change between the sheet's two columns may break the batch.
    for (int i = 0; i < 1000; ++i) {
      g.SetFlipMode(i % 4);
      g.DrawImage(sheet, i % 100, i / 100, i % 2, 0, 1, 2);
    }
  });
  platform::gpu::Flush();
  EXPECT_EQ(platform::gpu::GetStats().draw_calls, 1);
}

}  // namespace
}  // namespace vomel
