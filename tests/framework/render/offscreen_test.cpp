/*
 * Checks render targets whose callbacks paint a picture into a texture that is then drawn to the
 * screen. Painting a frame runs the callbacks of the live targets first, a static layer that is
 * kept as batches and a dynamic one that runs each frame, and then shows the result. The tests
 * read the screen back as letters, or look at the drawing counters to see how much work the frame
 * took. Further cases cover failing callbacks, disposal during a pass, drawing into plain images
 * and a target made on a worker thread.
 */
#include "framework/render/offscreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/jthread.h"
#include "framework/render/image_atlas.h"
#include "platform/engine/texture.h"
#include "support/draw_stage.h"
#include "support/picture_samples.h"
#include "support/test_application.h"

namespace vomel {
namespace {

using testing::ElementsAre;
using Format = Image::Format;

/// Paints columns of the top row.
bool Bar(Graphics& g, int color, float x, float width) {
  g.SetColor(color);
  g.FillRect(x, 0, width, 1);
  // True tells the target that a new picture was drawn; a callback that returns false leaves the
  // previous one standing.
  return true;
}

// The layout callback reads layout_ anew, so a test changes the member and the next frame follows
// it. The target is declared last and thus destroyed first, while the stage and the layout its
// callback reads still exist.
class OffscreenTest : public testing::Test {
 protected:
  void Create(Offscreen::RenderMethod dynamic, Offscreen::RenderMethod statics = {}) {
    target_ = Offscreen::CreateOffscreen(
        std::move(dynamic), std::move(statics), [this] { return layout_; }, 0);
  }

  /// Runs a frame that shows the target on the screen.
  PixelArt Frame(int width, int height = 1) {
    // The image is fetched inside the paint callback because a changed layout may have replaced
    // the texture earlier in the same frame.
    stage_.Paint([&](Graphics& g) { g.DrawImage(target_->GetImage(), 0, 0); });
    return DrawStage::Read(width, height);
  }

  DrawStage stage_;
  Offscreen::Layout layout_{10, 10};
  std::shared_ptr<Offscreen> target_;
};

TEST_F(OffscreenTest, ThePictureStaysUntilTheLayoutNeedsAnotherTexture) {
  int frame = 0;
  // Frame 1 paints its bar and only then returns false, so it also shows that what was already
  // drawn is thrown away.
  Create([&](Graphics& g, Offscreen&) { return Bar(g, Graphics::RED, static_cast<float>(frame), 1) && frame != 1; });
  EXPECT_TRUE(target_->IsEmpty());
  EXPECT_THAT(Frame(4), ElementsAre("R..."));
  EXPECT_FALSE(target_->IsEmpty());
  frame = 1;
  EXPECT_THAT(Frame(4), ElementsAre("R..."));

  frame = 2;
  const auto small = target_->GetImage();
  layout_ = {32, 0, Format::RGB24};
  // The old bar remains beside the new one: the texture was not replaced, and the callback does
  // not clear it.
  EXPECT_THAT(Frame(4), ElementsAre("R.R."));
  EXPECT_EQ(target_->GetImage(), small);
  // A format without alpha changes the image's class although the texture stays the same.
  EXPECT_EQ(small->GetAlphaType(), Image::ALPHATYPE_OPAQUE);

  layout_ = {240, 280};
  // The larger layout needs another texture, with sides rounded up to powers of two: 240 becomes
  // 256 and 280 becomes 512. It starts empty, so only the new bar shows.
  EXPECT_THAT(Frame(4), ElementsAre("..R."));
  EXPECT_TRUE(small->IsDisposed());
  EXPECT_EQ(target_->GetWidth(), 256);
  EXPECT_EQ(target_->GetHeight(), 512);

  // A change of format alone also replaces the texture, and again nothing of the old picture is
  // left.
  for (const Format format : {Format::RGB565, Format::ARGB4444}) {
    layout_.format = format;
    EXPECT_THAT(Frame(4), ElementsAre("..R."));
    EXPECT_EQ(static_cast<Format>(target_->GetImage()->GetImage()->format()), format);
  }
}

// Only the part that is shown is drawn, in the static layer, the dynamic one and what a callback flushes early, and
// only it is cleared, in the frame whose layout names it; the rest keeps its picture, and costs nothing.
TEST_F(OffscreenTest, TheDrawnAreaLimitsEveryLayerAndKeepsTheRest) {
  // Refers to the field inside layout_, so setting it here reaches the target on the next frame.
  std::optional<platform::PixelRect>& area = layout_.drawnArea;
  int colour = Graphics::RED;
  Create(
      [&](Graphics& g, Offscreen& target) {
        Bar(g, colour, 0, 2);
        // Sends the first bar out in the middle of the callback, so the area must limit this early
        // batch as well as the final one.
        target.Flush();
        return Bar(g, colour, 6, 2);
      },
      [](Graphics& g, Offscreen&) { return Bar(g, Graphics::BLUE, 3, 2); });
  EXPECT_THAT(Frame(8), ElementsAre("RR.BB.RR"));
  // The first frame also clears the new texture whole.
  EXPECT_THAT(Frame(8), ElementsAre("RR.BB.RR"));
  const int64_t whole = platform::gpu::GetStats().texture_pixels_drawn;
  const int64_t wholeCleared = platform::gpu::GetStats().pixels_cleared;

  colour = Graphics::GetColorOfRGB(0, 255, 0);
  area = platform::PixelRect{1, 0, 5, 4};
  // The area covers columns 1 to 5. Of the green bars only column 1 falls inside, while columns 0,
  // 6 and 7 keep their red, which accounts for the 3 pixels saved.
  EXPECT_THAT(Frame(8), ElementsAre("RG.BB.RR"));
  EXPECT_EQ(platform::gpu::GetStats().texture_pixels_drawn, whole - 3);
  EXPECT_EQ(platform::gpu::GetStats().pixels_cleared,
            wholeCleared - (static_cast<int64_t>(target_->GetWidth()) * target_->GetHeight() - 5 * 4));

  area.reset();
  EXPECT_THAT(Frame(8), ElementsAre("GG.BB.GG"));
}

// A mixed image is drawn in two halves, its opaque pixels and then its translucent ones. A sprite whose pixels are all
// of one kind, or none, needs only that half, or nothing, and each half needs only the part of the sprite that holds
// its pixels; it looks the same, in an atlas too.
TEST_F(OffscreenTest, ASpriteOfAMixedImageDrawsOnlyTheHalvesThatItsPixelsNeed) {
  // Columns 0 and 3 are opaque, column 1 is half translucent and column 2 is clear, so a sprite
  // cut from this row can need both halves, one or none.
  platform::Bitmap pixels(4, 1);
  pixels.At(0, 0) = pixels.At(3, 0) = 0xFFFF0000;
  pixels.At(1, 0) = 0x80FF0000;
  const auto sheet = DrawStage::MakeImage(pixels);
  const auto member = DrawStage::MakeImage(pixels);
  ImageAtlas atlas(0, 64, 64);
  // Moves the second copy into an atlas, where its pixels lie at other coordinates. The lookup of
  // the halves must still be made in those of the image.
  atlas.ImageToAtlas(*member);
  std::shared_ptr<Image> drawn;
  int x = 0;
  int width = 4;
  Create([&](Graphics& g, Offscreen& target) {
    target.Clear(0);
    g.DrawImage(drawn, static_cast<float>(x), 0, x, 0, width, 1);
    return true;
  });
  // Each half covers the part of the sprite that holds its pixels, and a little more, as images are drawn widened: of
  // the whole row, the opaque half all four columns and the translucent one its single column.
  const struct {
    int x, width;
    int64_t pixels;
  } cases[] = {{0, 1, 1}, {1, 1, 1}, {2, 1, 0}, {0, 2, 1 + 1}, {1, 3, 1 + 1}, {0, 4, 5 + 1}};
  for (const auto& image : {sheet, member}) {
    drawn = image;
    ASSERT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
    x = 0;
    width = 4;
    EXPECT_THAT(Frame(4), ElementsAre("R?.R"));
    const platform::Bitmap whole = platform::gpu::ReadScreen();
    for (const auto& c : cases) {
      x = c.x;
      width = c.width;
      Frame(4);
      // The clear column costs 0 although the target is also drawn to the screen, so the counter
      // covers only what is drawn into textures.
      EXPECT_EQ(platform::gpu::GetStats().texture_pixels_drawn, c.pixels) << c.x << " " << c.width;
      // The column must look as it did when the whole row was drawn, so a skipped half may not
      // change the picture.
      EXPECT_EQ(platform::gpu::ReadScreen().At(c.x, 0), whole.At(c.x, 0)) << c.x << " " << c.width;
    }
  }
}

TEST_F(OffscreenTest, DepthRestoresTheCallOrderAcrossBatchesAtEitherPrecision) {
  const std::array squares{DrawStage::MakeImage({"RR"}), DrawStage::MakeImage({"GG"})};
  for (const int bits : {24, 16}) {
    // The precision is set before the target is made, and the callback confirms which one its
    // meshes work with.
    Offscreen::DepthBits = bits;
    Create([&](Graphics& g, Offscreen&) {
      // Squares two columns wide overlap their neighbours and alternate between two images.
      // Batching by image would paint all of one over the other, so depth has to carry the order;
      // the last six draws decide the row RGRGRGG.
      for (int i = 0; i < 12000; ++i) g.DrawImage(squares[i % 2], static_cast<float>(i % 6), 0);
      EXPECT_EQ(g.GetMeshManager().HasFineDepth(), bits == 24);
      return true;
    });
    EXPECT_THAT(Frame(8), ElementsAre("RGRGRGG."));
    // So few calls show that the 12,000 draws were really batched, not sent one by one to keep
    // their order.
    EXPECT_EQ(platform::gpu::GetStats().draw_calls, 3);
  }
}

TEST_F(OffscreenTest, TheStaticLayerIsBatchedOnceAndAgainWhenItBreaks) {
  int batched = 0;
  auto tile = DrawStage::MakeImage({"G"});
  Create(
      [](Graphics&, Offscreen& target) {
        target.Clear(0);
        return true;
      },
      [&](Graphics& g, Offscreen&) {
        ++batched;
        g.DrawImage(tile, 0, 0);
        return true;
      });
  EXPECT_THAT(Frame(3, 2), ElementsAre("G..", "..."));
  // Moves the finished batch to (1, 1) and doubles its width without running the callback. The new
  // layout replaces the texture as well, and the batch must survive both.
  target_->SetStaticsTransform(1, 1, 0, 2, 1);
  layout_ = {64, 64};
  EXPECT_THAT(Frame(3, 2), ElementsAre("...", ".GG"));
  EXPECT_EQ(batched, 1);

  // The batch depends on this image. Disposing it breaks the batch, so the static callback runs a
  // second time and picks up the new tile.
  tile->Dispose();
  tile = DrawStage::MakeImage({"B"});
  EXPECT_THAT(Frame(3, 2), ElementsAre("...", ".BB"));
  EXPECT_EQ(batched, 2);

  // Adds to the static layer without replacing it, under the same transform: x = 0.5 * 2 + 1 = 2,
  // with a width of 1.
  target_->RenderAlterStatics([](Graphics& g, Offscreen&) { return Bar(g, Graphics::RED, 0.5F, 0.5F); });
  EXPECT_THAT(Frame(3, 2), ElementsAre("...", ".BR"));
}

TEST_F(OffscreenTest, MultiStaticLayersHaveTheirOwnContentAndTransform) {
  Create([](Graphics&, Offscreen& target) {
    target.Clear(0);
    return true;
  });
  const auto paint = [&](int id, const char* picture) {
    target_->RenderMultiStatics(id, [&](Graphics& g, Offscreen&, int) {
      g.DrawImage(DrawStage::MakeImage({picture}), 0, 0);
      return true;
    });
  };
  target_->SetStaticsTransform(1, 0, 0, 1, 1);
  // The transform is given before layer 3 has any content and must still hold once it is painted.
  target_->SetMultiStaticsTransform(3, 3, 0, 0, 1, 1);
  paint(1, "RR");
  paint(3, "G");
  // Layer 1 has no transform of its own and follows that of the statics to column 1. Layer 3
  // stands at column 3, so its own transform is not added to the other.
  EXPECT_THAT(Frame(5), ElementsAre(".RRG."));
  // Painting a layer again replaces its content, which is why column 2 is empty afterwards.
  paint(1, "B");
  EXPECT_THAT(Frame(5), ElementsAre(".B.G."));
  target_->SetMultiStaticsTransform(1, 3, 0, 5, 1, 1);  // Nearer than layer 3.
  EXPECT_THAT(Frame(5), ElementsAre("...B."));
}

TEST_F(OffscreenTest, LayersMergeByQueueAndAHigherDepthLayerCoversAll) {
  // Nearly opaque: translucent, so only the order of the batches decides.
  const auto veil = [](Graphics& g, int r, int green, float x, float width) {
    g.SetRenderMode(Graphics::OP_ADD, 254, 1);
    Bar(g, Graphics::GetColorOfRGB(r, green, 0), x, width);
    g.SetRenderMode();
  };
  Create(
      [&](Graphics& g, Offscreen&) {
        // The white bar is drawn first but in a higher depth layer, so it covers the blue, the
        // veils and the later yellow in column 3. The layer is set back at once, as it applies to
        // whatever is drawn next.
        g.GetMeshManager().CurrentDepthLayer = 1;
        Bar(g, Graphics::WHITE, 3, 1);
        g.GetMeshManager().CurrentDepthLayer = 0;
        veil(g, 255, 0, 1, 3);
        return Bar(g, Graphics::YELLOW, 3, 2);
      },
      [&](Graphics& g, Offscreen&) {
        Bar(g, Graphics::BLUE, 0, 4);
        veil(g, 0, 255, 2, 2);
        return true;
      });
  EXPECT_THAT(Frame(5), ElementsAre("B??WY"));
  const platform::Bitmap screen = platform::gpu::ReadScreen();
  // Red at 254/255 over blue leaves 1 of the blue. In column 2 the green veil of the static layer
  // lies over the red one of the dynamic layer, which leaves 1 of the red.
  EXPECT_EQ(screen.At(1, 0), 0xFFFE0001);
  EXPECT_EQ(screen.At(2, 0), 0xFF01FE00);
}

TEST_F(OffscreenTest, TextsAreRecordedMovedAndKeptWithTheStandingPicture) {
  String text = "first";
  bool draws = true;
  Create([&](Graphics& g, Offscreen&) {
    g.DrawString(text, 10, 20);
    return draws;
  });
  Frame(1);
  // The reference stays usable because the layout, and with it the image, does not change below.
  const Vector<Image::TextRenderTask>& tasks = target_->GetImage()->textRenderTasks_;
  // The recorded height is read back instead of assuming the 20 passed to DrawString; only the
  // shift by 3 is checked.
  const float y = tasks[0].Y;
  target_->SetDynamicsTransform(5, 3, 0, 1, 1);
  Frame(1);

  text = "second";
  // The callback still draws the second text, but returning false discards it, and the text and
  // position of the standing picture remain.
  draws = false;
  Frame(1);
  ASSERT_EQ(tasks.Size(), 1);
  EXPECT_EQ(tasks[0].Text, "first");
  EXPECT_EQ(tasks[0].X, 15);
  EXPECT_EQ(tasks[0].Y, y + 3);

  // Without a dynamic callback no standing picture is left to keep the text for, so the list is
  // emptied.
  target_->DynamicRender = nullptr;
  Frame(1);
  EXPECT_TRUE(tasks.IsEmpty());
}

TEST_F(OffscreenTest, TheImagesOfAStandingPictureDoNotExpire) {
  const auto image = DrawStage::MakeImage({"G"});
  image->SetExpiration(true, 2);
  Create([&](Graphics& g, Offscreen& target) {
    // The image is drawn once only. In later frames the standing picture alone must keep it alive,
    // for ten checks against a limit of 2.
    if (!target.IsEmpty()) return false;
    g.DrawImage(image, 0, 0);
    return true;
  });
  for (int i = 0; i < 10; ++i) {
    ++Config::checkCount_;
    Frame(1);
    Image::UnuseExpirationImages();
  }
  EXPECT_FALSE(image->IsDisposed());
}

TEST_F(OffscreenTest, AFailingCallbackIsReportedAndTriedAgain) {
  int failures = 2;
  const auto failing = [&](Graphics& g, Offscreen&) {
    // Throws in the first two frames and draws in the third. A failed static layer must not count
    // as batched, or it would never be tried again.
    if (failures-- > 0) throw IOException("no sprite");
    return Bar(g, Graphics::LIME, 0, 1);
  };
  Create({}, failing);
  const int errors = CaughtErrorCount();
  Frame(1);
  EXPECT_THAT(Frame(1), ElementsAre("."));
  EXPECT_EQ(CaughtErrorCount(), errors + 2);
  // The rendering flag must be cleared on the way out of a failed callback too.
  EXPECT_FALSE(Offscreen::IsRendering());
  EXPECT_THAT(Frame(1), ElementsAre("G"));
}

TEST_F(OffscreenTest, ATargetMayBeDisposedAndDroppedByItsOwnCallback) {
  int calls = 0;
  Create([&](Graphics& g, Offscreen& target) {
    // A target cannot be resized while its own callback is running.
    EXPECT_FALSE(target.Resize(99, 99, Format::Default, Image::Filter::Default, true));
    target.Dispose();
    // Drops the test's hold on the target from inside its callback. The closure still uses its
    // captures afterwards, so the callback has to outlive the call.
    target_.reset();
    ++calls;
    return Bar(g, Graphics::RED, 0, 1);
  });
  const auto picture = target_->GetImage();
  // The second frame must not run the callback again.
  for (int i = 0; i < 2; ++i) stage_.Paint([](Graphics&) {});
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(picture->IsDisposed());

  // A target without any callback is allowed, so it is the missing layout function that makes the
  // last creation throw.
  Create({});
  Offscreen::DisposeAll();
  // After DisposeAll the object can still be asked, but has no image and refuses to resize.
  EXPECT_EQ(target_->GetImage(), nullptr);
  EXPECT_FALSE(target_->Resize(99, 99, Format::Default, Image::Filter::Default, true));
  EXPECT_THROW(Offscreen::CreateOffscreen({}, {}, {}, 0), ArgumentException);
}

TEST_F(OffscreenTest, ALaterTargetSeesThisFramesPictureOfAnEarlierOne) {
  // The lower order, -1 against 0, puts this target first. Its bar at column 1 is drawn one column
  // further by the other target and must already show in the very first frame.
  const auto earlier = Offscreen::CreateOffscreen([](Graphics& g, Offscreen&) { return Bar(g, Graphics::RED, 1, 1); },
                                                  {}, [this] { return layout_; }, -1);
  Create([&](Graphics& g, Offscreen&) {
    g.DrawImage(earlier->GetImage(), 1, 0);
    return true;
  });
  EXPECT_THAT(Frame(4), ElementsAre("..R."));
}

TEST_F(OffscreenTest, RenderFillsAnImageAlsoWithPixelsOffButNotDuringAPass) {
  const auto image = Image::CreateImage(100, 60, Format::ARGB32);
  const auto corners = [](Graphics& g, Offscreen&) {
    Bar(g, Graphics::RED, 0, 1);
    g.FillRect(99, 59, 1, 1);
    return true;
  };
  Create([&](Graphics&, Offscreen&) {
    // Render called during another target's pass leaves the image untouched, as the empty picture
    // below confirms.
    Offscreen::Render(*image, corners);
    return true;
  });
  Frame(1);
  platform::Bitmap expected(100, 60);
  EXPECT_TRUE(image->GetNativePixels(0, 0, 100, 60) == expected);

  platform::gpu::SetPixelsEnabled(false);
  // Render must produce real pixels even while they are switched off for the rest, and must leave
  // the switch as it found it.
  Offscreen::Render(*image, corners);
  EXPECT_FALSE(platform::gpu::ArePixelsEnabled());
  platform::gpu::SetPixelsEnabled(true);
  expected.At(0, 0) = expected.At(99, 59) = 0xFFFF0000;
  EXPECT_TRUE(image->GetNativePixels(0, 0, 100, 60) == expected);
  // The image of a target cannot be rendered into from outside.
  EXPECT_THROW(Offscreen::Render(*target_->GetImage(), corners), InvalidOperationException);
}

/// Initialises on a worker, where it loads an image into an atlas and makes a target that shows it.
struct WorkerForm : FormBase {
  using FormBase::FormBase;

  bool Init() override {
    EXPECT_FALSE(IApplication::GetCurrentApp()->CheckUiThread());
    image = Image::Load(Bytes(support::PictureSample("corners.gif")));
    EXPECT_EQ(image->SetImageAtlasId(0), Image::Result::Success);
    const auto scene = [this](Graphics& g, Offscreen&) {
      // Counted on the thread that runs the passes while Init reads it on the worker, hence the
      // atomics.
      ++passes;
      g.DrawImage(image, 0, 0);
      return true;
    };
    target = Offscreen::CreateOffscreen(
        scene, {}, [] { return Offscreen::Layout{}; }, 0);
    // Gives the other thread time for frames in which a target made too early would already be
    // rendered; the count taken next must be 0.
    JThread::Sleep(500);
    passesDuringInit = passes.load();
    return true;
  }
  void Draw(Graphics& g) override { g.DrawImage(target->GetImage(), 0, 0); }

  std::shared_ptr<Image> image;
  std::shared_ptr<Offscreen> target;
  std::atomic<int> passes = 0;
  // Starts at -1, so an Init that never got this far is not mistaken for one during which no pass
  // ran.
  std::atomic<int> passesDuringInit = -1;
};

TEST(OffscreenThreadTest, AWorkerPreparesATargetThatWaitsForTheFormChange) {
  TestDriver driver([] { return std::make_unique<TestApplication>(std::make_shared<FormBase>(0)); });
  // Lets the first form run before the change, so the new one is prepared while frames are being
  // drawn.
  driver.Frames(3);
  const auto form = std::make_shared<WorkerForm>(1);
  driver.GetApp<TestApplication>().forms.ChangeCurrentForm(form, true);
  driver.Until([&] { return form->passes > 1; }, "the composite pass");
  EXPECT_EQ(form->passesDuringInit, 0);
  // The 2x2 sample fills 4x4 screen pixels, each of its own doubled in both directions.
  EXPECT_THAT(DrawStage::Read(4, 4), ElementsAre("RRGG", "RRGG", "BB..", "BB.."));
  // The atlas manager is a single instance that outlives the test, so the atlas filled by the
  // worker is removed here.
  ImageAtlasManager::GetInstance().Dispose();
}

}  // namespace
}  // namespace vomel
