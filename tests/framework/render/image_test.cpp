/*
 * Checks how images read picture headers, palettes and alpha, how they give up their pixels and
 * get them back, and how optimize tables are parsed. The lifetime cases share one flow: an image
 * gets its pixels through Use or by being drawn, the static check counter in Config advances, and
 * UnuseExpirationImages lets go of what has aged. Images built from a source can be decoded again,
 * while those made by Load or CreateImage are disposed for good once they expire. The check
 * counter, the budget and the pixel totals are static, so a test either compares against a value
 * taken beforehand or puts the setting back.
 */
#include "framework/render/image.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/record_store.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/image_atlas.h"
#include "framework/render/optimize_table.h"
#include "platform/engine/texture.h"
#include "support/allocation_counter.h"
#include "support/bytes.h"
#include "support/draw_stage.h"
#include "support/picture_samples.h"
#include "support/temp_folder.h"

namespace vomel {
namespace {

using platform::Bitmap;
using support::Hex;
using testing::ElementsAre;
using testing::IsEmpty;
using Format = Image::Format;
using Filter = Image::Filter;

Bytes Sample(const char* name) { return Bytes(support::PictureSample(name)); }
Bytes Png(const Bitmap& pixels) { return Bytes(platform::EncodePng(pixels)); }

// Keeps the encoded bytes as the image's source. There are no pixels until Use or a draw decodes
// them, and after Unuse they can be decoded again, which an image from Image::Load cannot do.
std::shared_ptr<Image> Reloadable(Bytes file) {
  return std::make_shared<Image>(std::move(file), Format::Default, Filter::Default);
}

// Ages images by checks instead of by time. The counter has to advance before each sweep, because
// an image's age is measured against it.
void PassChecks(int count) {
  for (int i = 0; i < count; ++i) {
    ++Config::checkCount_;
    Image::UnuseExpirationImages();
  }
}

TEST(ImageFileTest, HeadersTellFormatSizeAndAlphaClass) {
  // The GIF row is a bare ten-byte header: the signature, then little-endian sizes, so 4001 is
  // 0x0140 = 320 and C800 is 200. The header alone must therefore be enough for format, size and
  // alpha class.
  const struct {
    Bytes file;
    const char* format;
    int width, height, alphaType;
  } cases[] = {{Hex("474946383961 4001 C800"), "gif", 320, 200, Image::ALPHATYPE_ALPHATEST},
               {Sample("corners.png"), "png", 2, 2, Image::ALPHATYPE_ALPHATEST},
               {Png(Bitmap(300, 5)), "png", 300, 5, Image::ALPHATYPE_UNKNOWN},
               {Sample("orange.jpg"), "jpg", 24, 16, Image::ALPHATYPE_OPAQUE}};
  for (const auto& c : cases) {
    EXPECT_EQ(Image::GetFileFormat(c.file), c.format);
    EXPECT_EQ(Image::GetAreaSize(c.file).width, c.width);
    EXPECT_EQ(Image::GetAreaSize(c.file).height, c.height);
    EXPECT_EQ(Image::GetAlphaType(c.file), c.alphaType);
  }
  // Two bytes of a GIF signature and seven of the eight PNG ones give no format instead of a wrong
  // guess or a read past the end.
  EXPECT_EQ(Image::GetFileFormat(Hex("4749")), std::nullopt);
  EXPECT_EQ(Image::GetFileFormat(Hex("89504E470D0A1A")), std::nullopt);
  EXPECT_THROW(Image::GetAreaSize(Sample("orange_progressive.jpg")), platform::PictureError);
}

// A replacement palette may be shorter or longer than the file's colour table. Entries beyond the
// shorter of the two keep their bytes, so with two new colours the blue third pixel stays
// 0xFF0000FF.
TEST(ImageFileTest, PalettesOverwriteOnlyWhatBothTablesHold) {
  Bytes gif = Sample("corners.gif");
  const Bytes original = gif;
  const auto recolored = Image::Load(Image::OverwritePaletteData(gif, Hex("112233 445566")));
  EXPECT_THAT(recolored->GetARGBPixels(0, 0, 2, 1), ElementsAre(0xFF112233, 0xFF445566));
  EXPECT_THAT(recolored->GetARGBPixels(0, 1, 1, 1), ElementsAre(0xFF0000FF));

  // Starts again from the untouched bytes, so that the first recolouring cannot show up in the
  // comparison below.
  gif = original;
  Bytes expected = original;
  // The global colour table of a GIF starts at byte 13, after the 6-byte signature and the 7-byte
  // screen descriptor, with 3 bytes a colour. Only entries 2 and 3 change, bytes 19 to 24; the
  // write ends with the table although 200 is passed and the palette holds 256 colours.
  std::fill_n(expected.begin() + 13 + 2 * 3, 2 * 3, 0xEE);
  EXPECT_EQ(Image::OverwritePaletteData(gif, Bytes(768, 0xEE), 2, 7, 200), expected);

  Bytes png = Sample("corners.png");
  EXPECT_EQ(Image::OverwritePaletteData(png, Bytes(768, 0xEE)), Sample("corners.png"));
}

TEST(ImageFileTest, ALocalColourTableIsFoundBehindAnExtension) {
  // The screen descriptor has no global table, so the search must step over the 8-byte extension.
  // Offsets add up as 13 + 8 + 10 for the image descriptor = 31. The last byte, 0x83, flags a
  // local table, and its low three bits give 2^(3+1) = 16 colours.
  Bytes gif = Hex("474946383961 0200 0200 000000  21F9 04 00000000 00  2C 0000 0000 0200 0200 83");
  EXPECT_EQ(Image::GetPaletteInfo(gif), std::nullopt);  // The table itself is cut off.
  // Adds the missing 16 * 3 bytes, after which the table lies wholly inside the file.
  gif.Resize(gif.Size() + 48);
  EXPECT_EQ(Image::GetPaletteInfo(gif).value().offset, 31);
  EXPECT_EQ(Image::GetPaletteInfo(gif).value().colors, 16);
}

// The rows sit on the thresholds: alpha 2 still counts as clear, while 3 and 254 are already
// translucent. An image with both opaque and translucent pixels is OPATRANS.
TEST(ImageTest, TheAlphaClassFollowsThePixels) {
  const struct {
    uint32_t first, second;
    int expected;
  } cases[] = {{255, 255, Image::ALPHATYPE_OPAQUE},
               {255, 2, Image::ALPHATYPE_ALPHATEST},
               {0, 3, Image::ALPHATYPE_TRANSPARENT},
               {255, 254, Image::ALPHATYPE_OPATRANS}};
  for (const auto& c : cases) {
    Bitmap pixels(2, 1, c.first << 24);
    pixels.At(1, 0) = c.second << 24;
    const auto image = Reloadable(Png(pixels));
    image->GetAlphaType();  // Asking before there are pixels must not fix the answer.
    image->Use();
    EXPECT_EQ(image->GetAlphaType(), c.expected);
  }
}

TEST(ImageTest, TheHalvesOfAMixedImageAreFoundInAnyPartOfIt) {
  // The halves divide at another alpha than the class does: 253 belongs to the opaque half here
  // and 252 to the translucent one, and even alpha 1 is translucent. The boxes below end just
  // before, on or just after columns 64 and 129, and also reach outside the image or have no
  // width.
  Bitmap pixels(130, 3);
  pixels.At(64, 0) = 255u << 24;
  pixels.At(64, 1) = 253u << 24;
  pixels.At(129, 2) = 252u << 24;
  pixels.At(0, 0) = 1u << 24;
  const auto image = Reloadable(Png(pixels));
  image->Use();
  ASSERT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
  // Each half is found with the part of the area that holds its pixels.
  const struct {
    Box area, opaque, translucent;
  } cases[] = {{{0, 0, 130, 3}, {64, 0, 1, 2}, {0, 0, 130, 3}},
               {{1, 0, 63, 3}, {}, {}},
               {{1, 0, 64, 3}, {64, 0, 1, 2}, {}},
               {{64, 1, 1, 1}, {64, 1, 1, 1}, {}},
               {{65, 0, 64, 3}, {}, {}},
               {{120, 2, 99, 99}, {}, {129, 2, 1, 1}},
               {{-5, -5, 6, 6}, {}, {0, 0, 1, 1}},
               {{64, 0, 0, 3}, {}, {}}};
  const auto text = [](const Box& box) { return fmt::format("{},{} {}x{}", box.x, box.y, box.width, box.height); };
  for (const auto& c : cases) {
    const Image::Halves halves = image->GetHalvesIn(c.area);
    // An expected box without width stands for a half that must be reported as absent.
    EXPECT_EQ(halves.opaque, c.opaque.width > 0) << text(c.area);
    EXPECT_EQ(halves.translucent, c.translucent.width > 0) << text(c.area);
    EXPECT_EQ(text(halves.opaqueArea), text(c.opaque)) << text(c.area);
    EXPECT_EQ(text(halves.translucentArea), text(c.translucent)) << text(c.area);
  }
  // Told its class, or given new pixels, an image knows nothing of them, and keeps both halves all over.
  for (const auto& forget :
       std::initializer_list<std::function<void()>>{[&] { image->SetNativePixels(1, 0, Bitmap(1, 1)); },
                                                    [&] { image->SetAlphaType(Image::ALPHATYPE_OPATRANS); }}) {
    // Setting UNKNOWN makes the next GetAlphaType look at the pixels again, so each turn starts
    // with known halves. Column 1 has no opaque pixel, which the assertion confirms before the
    // knowledge is dropped.
    image->SetAlphaType(Image::ALPHATYPE_UNKNOWN);
    ASSERT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
    ASSERT_FALSE(image->GetHalvesIn({1, 0, 1, 1}).opaque);
    forget();
    // Columns 1 and 2 of the top row are clear, so known halves would both be absent. Without that
    // knowledge the whole requested area must come back for both, since leaving out a half could
    // lose pixels.
    const Image::Halves halves = image->GetHalvesIn({1, 0, 2, 1});
    EXPECT_TRUE(halves.opaque);
    EXPECT_TRUE(halves.translucent);
    EXPECT_EQ(text(halves.opaqueArea), "1,0 2x1");
    EXPECT_EQ(text(halves.translucentArea), "1,0 2x1");
  }
}

TEST(ImageTest, AMixedImageRemembersOnlyAFewOfThePartsAskedFor) {
  Bitmap pixels(256, 2);
  pixels.At(100, 0) = 255u << 24;
  pixels.At(0, 1) = 128u << 24;
  const auto image = Reloadable(Png(pixels));
  image->Use();
  ASSERT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
  // A clip that moves over a sprite, as the view does over those at its edges, cuts a part of other edges each frame.
  std::vector<Box> parts;
  // Yields 256 * 257 / 2 = 32,896 different parts, all of full height.
  for (int left = 0; left < 256; ++left) {
    for (int right = left + 1; right <= 256; ++right) parts.push_back({left, 0, right - left, 2});
  }
  const auto text = [](const Image::Halves& halves) {
    const auto box = [](const Box& b) { return fmt::format("{},{} {}x{}", b.x, b.y, b.width, b.height); };
    return box(halves.opaqueArea) + " " + box(halves.translucentArea);
  };
  const std::string first = text(image->GetHalvesIn(parts.front()));
  // Lets the image fill whatever it remembers before the heap is measured, so that only further
  // growth counts against the limit.
  for (size_t i = 1; i < 1000; ++i) image->GetHalvesIn(parts[i]);

  const int64_t before = support::HeapInUse();
  for (size_t i = 1000; i < parts.size(); ++i) image->GetHalvesIn(parts[i]);
  // Each of those 32,000 parts remembered would take some 2 MB.
  EXPECT_LT(support::HeapInUse() - before, 64 << 10);
  // The first part must get the same answer again, whether it is still remembered or has to be
  // worked out anew.
  EXPECT_EQ(text(image->GetHalvesIn(parts.front())), first);
}

// Pixel (1, 1) is the clear corner of the sample, so SetAlpha must write alpha there as well; 255
// turns even that pixel opaque. At 0 the class is ALPHATEST, not TRANSPARENT, because no pixel is
// partly see-through.
TEST(ImageTest, WholeImageAlphaReachesEveryPixel) {
  const auto image = Image::Load(Sample("corners.gif"));
  for (const auto& [alpha, alphaType] : {std::pair{128, Image::ALPHATYPE_TRANSPARENT},
                                         {0, Image::ALPHATYPE_ALPHATEST},
                                         {255, Image::ALPHATYPE_OPAQUE}}) {
    image->SetAlpha(alpha);
    EXPECT_EQ(image->GetAlphaType(), alphaType);
    EXPECT_EQ(image->GetPixel(1, 1).ToArgb() >> 24, static_cast<uint32_t>(alpha));
  }
}

TEST(ImageTest, PixelBlocksRunTopRowFirstFromTheirOffset) {
  const auto image = Image::CreateImage(3, 3);
  // Offset 1 skips the 99, so 1 to 4 fill the block row by row. Reading with offset 2 leaves two
  // zeros in front, and the pixels come back with alpha 255 although they were written with 0.
  image->SetARGBPixels(1, 0, 2, 2, {99, 1, 2, 3, 4}, 1);
  EXPECT_THAT(image->GetARGBPixels(1, 0, 2, 2, {}, 2),
              ElementsAre(0, 0, 0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004));
  image->SetPixels(0, 2, 1, 1, {platform::WHITE});
  // Pixel (0, 1) was never written and reads black, so a new image starts out black. It comes
  // before the white one below it, which shows the row order.
  EXPECT_THAT(image->GetPixels(0, 1, 1, 2), ElementsAre(platform::BLACK, platform::WHITE));

  // Each kind of misuse has its own exception: a block that leaves the image (columns 2 and 3 of a
  // width of 3), three values for four pixels, and clearing an image that wraps a render texture.
  EXPECT_THROW(image->GetARGBPixels(2, 2, 2, 1), std::out_of_range);
  EXPECT_THROW(image->SetARGBPixels(0, 0, 2, 2, {1, 2, 3}), IndexOutOfRangeException);
  EXPECT_THROW(Image(std::make_shared<platform::RenderTexture>(4, 4)).Clear(0), InvalidOperationException);
  image->Dispose();
  // Reading a disposed image does not throw: a single pixel is white and a block is empty.
  EXPECT_EQ(image->GetPixel(0, 0), platform::WHITE);
  EXPECT_TRUE(image->GetARGBPixels(0, 0, 1, 1).IsEmpty());
}

TEST(ImageTest, NativeWritesReachTheScreenOnlyWhenApplied) {
  DrawStage stage;
  const auto image = DrawStage::MakeImage({"RG"});
  // Draws the image anew and reads the screen, so each call shows what the texture holds at that
  // moment.
  const auto shown = [&] {
    stage.Paint([&](Graphics& g) { g.DrawImage(image, 0, 0); });
    return DrawStage::Read(2, 1);
  };
  EXPECT_EQ(shown(), PixelArt{"RG"});
  // Changes only the pixels in memory. GetPixel sees the write at once, but drawing keeps using
  // the old picture until Apply uploads it.
  image->SetNativePixels(1, 0, Bitmap(1, 1, 0xFFFFFFFF));
  EXPECT_EQ(image->GetPixel(1, 0), platform::WHITE);
  EXPECT_EQ(shown(), PixelArt{"RG"});
  image->Apply();
  EXPECT_EQ(shown(), PixelArt{"RW"});
}

TEST(ImageTest, ResizingSamplesTheLeftAndLowerEdgeOfEachSpan) {
  const auto image = Image::CreateImage(2, 2);
  image->SetARGBPixels(0, 0, 2, 2, {0, 40, 80, 120});
  const int64_t before = Image::GetSourceImagePixels();
  // The width stays 2, yet columns are blended: the top row becomes 0 and 20, midway between 0 and
  // 40, and the bottom row 80 and 100. Both middle rows lie midway between the source rows, at 40
  // and 60.
  image->Resize(2, 4, 0, 0, 2, 2);
  Vector<int> blues = image->GetARGBPixels(0, 0, 2, 4);
  for (int& blue : blues) blue &= 0xFF;
  EXPECT_THAT(blues, ElementsAre(0, 20, 40, 60, 40, 60, 80, 100));
  // The static total follows the new size, from 2 * 2 to 2 * 4 pixels.
  EXPECT_EQ(Image::GetSourceImagePixels(), before + 4);

  // An image that belongs to an atlas refuses to be resized.
  image->SetImageAtlasId(0);
  EXPECT_THROW(image->Resize(1, 1, 0, 0, 1, 1), InvalidOperationException);
  image->Dispose();
}

TEST(ImageLoadingTest, AnExpiredImageComesBackWhenDrawn) {
  DrawStage stage;
  const auto image = std::make_shared<Image>(Sample("corners.gif"), Format::RGB565, Filter::Bilinear);
  image->SetExpiration(true, 20);
  for (const DrawStage::Backend backend : DrawStage::BACKENDS) {
    // Holds on the second backend too only because the last check of the previous turn let the
    // pixels go.
    EXPECT_EQ(image->GetImage(), nullptr);
    stage.Paint([&](Graphics& g) { g.DrawScaledImage(image, 0, 0, 4, 2, 0, 0, 2, 2); }, backend);
    EXPECT_THAT(DrawStage::Read(4, 2), ElementsAre("RRGG", "BB.."));  // Sharp and cut out, whatever was requested.
    // With a limit of 20, the pixels are still there after 20 checks and go on the 21st.
    PassChecks(20);
    EXPECT_NE(image->GetImage(), nullptr);
    PassChecks(1);
  }
  // Expiry takes only the decoded pixels of an image with a source. Its size stays known, and it
  // is not disposed.
  EXPECT_EQ(image->GetWidth(), 2);
  EXPECT_FALSE(image->IsDisposed());
}

// Decoded again from its source, an image of mixed alpha has the same pixels, so it keeps what was found of its halves.
TEST(ImageLoadingTest, AMixedImageLetGoAndDecodedAgainKeepsItsHalves) {
  Bitmap pixels(8, 2);
  pixels.At(5, 1) = 255u << 24;
  pixels.At(1, 0) = 128u << 24;
  const auto image = Reloadable(Png(pixels));
  image->Use();
  ASSERT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
  // Drops the pixels after the alpha class has been found. SetNativePixels would make the image
  // forget its halves, but Unuse must not.
  image->Unuse();
  ASSERT_EQ(image->GetImage(), nullptr);
  image->Use();
  ASSERT_NE(image->GetImage(), nullptr);
  const Image::Halves halves = image->GetHalvesIn({0, 0, 8, 2});
  // A forgotten image would report the whole 8x2 area for both halves; the exact single-pixel
  // boxes show that the knowledge lasted.
  EXPECT_EQ(halves.opaqueArea, (Box{5, 1, 1, 1}));
  EXPECT_EQ(halves.translucentArea, (Box{1, 0, 1, 1}));
  EXPECT_FALSE(image->GetHalvesIn({0, 0, 4, 2}).opaque);
}

TEST(ImageLoadingTest, ImagesWithoutASourceAreDisposedOnlyOnceAllowedToExpire) {
  const int areaBefore = Config::createImageArea_;
  const auto created = Image::CreateImage(4, 4);
  const auto decoded = Image::Load(Sample("corners.gif"));
  const auto reprieved = Image::Load(Sample("corners.gif"));
  // Switching expiry on and off again must take the image out of the sweep, so it outlives all 71
  // checks.
  reprieved->SetExpiration(true, 5);
  reprieved->SetExpiration(false, 5);
  PassChecks(50);
  EXPECT_FALSE(created->IsDisposed() || decoded->IsDisposed());

  created->SetExpiration(true, 20);
  decoded->SetExpiration(true, 20);
  // The created image is gone within these 20 checks, the decoded one only on the 21st.
  PassChecks(20);
  EXPECT_TRUE(created->IsDisposed());
  EXPECT_FALSE(decoded->IsDisposed());  // Its age counts from when it joined the list.
  PassChecks(1);
  EXPECT_TRUE(decoded->IsDisposed());
  EXPECT_FALSE(reprieved->IsDisposed());
  // Of the three images only the reprieved 2x2 one still counts, hence 4 pixels; disposing the
  // others gave their area back.
  EXPECT_EQ(Config::createImageArea_, areaBefore + 4);
}

TEST(ImageLoadingTest, TheBudgetEvictsOldThenSmallImages) {
  const auto load = [](int side) {
    auto image = Reloadable(Png(Bitmap(side, side)));
    image->Use();
    return image;
  };
  Image::SetBudget({.maxCount = 3});
  const auto old = load(100);
  // Makes the first image older than the next three, which share one check count and so can be
  // told apart only by size.
  ++Config::checkCount_;
  const auto large = load(50);
  const auto small = load(10);
  const auto fourth = load(40);
  // The fourth image exceeds the count of 3, and age decides first: the old image goes although it
  // is the largest.
  EXPECT_EQ(old->GetImage(), nullptr);
  EXPECT_NE(small->GetImage(), nullptr);
  const auto fifth = load(2);
  // Among images of equal age the smallest goes, here 10x10. The new 2x2 one is smaller still but
  // is spared as the newest.
  EXPECT_EQ(small->GetImage(), nullptr);
  // An exact total of 4,104 pixels, which an image left loaded by another test would upset.
  EXPECT_EQ(Image::GetSourceImagePixels(), 50 * 50 + 40 * 40 + 2 * 2);

  // The newest image always stays, and one that cannot be unloaded does not stall the eviction.
  large->SetImageAtlasId(0);
  Image::SetBudget({.maxPixels = 1});
  old->Use();
  // The total leaves out the 2,500 pixels of the image that joined the atlas, although that one
  // stays loaded.
  EXPECT_EQ(Image::GetSourceImagePixels(), 100 * 100);
  // Puts back the default budget, which is static and would otherwise evict the images of later
  // tests.
  Image::SetBudget({});
  large->Dispose();
}

TEST(ImageLoadingTest, FileAndRecordImagesBringTheirPaletteAndTable) {
  const support::TempAssetFolder assets;
  const support::TempDataFolder data;
  const Bytes gif = Sample("corners.gif");
  const Bytes palette = Hex("112233");
  // Blocks of 7x7 in a grid of 1x1, whose single block has no pieces.
  const Bytes table = Hex("0707 0101 00");
  assets.Write("Data/ui/bg.gif", gif);
  assets.Write("Data/ui/night.pal", palette);
  assets.Write("Data/ui/bg.opt", table);
  // An archive keeps what is asked for as ".gif" under ".png".
  RecordStore::WriteRecord(0, 3, support::PackArchive({{"bg.png", gif}, {"night.pal", palette}, {"bg.opt", table}}));

  for (const auto& image : {std::make_shared<Image>("ui/bg.gif", "ui/night.pal", Format::Default, Filter::Default),
                            std::make_shared<Image>(0, 3, "bg.gif", "night.pal", Format::Default, Filter::Default)}) {
    EXPECT_EQ(image->GetWidth(), 240);
    image->Use();
    EXPECT_EQ(image->GetWidth(), 2);
    // The one-colour palette replaces the first table entry only, so red becomes 0xFF112233 and
    // green stays.
    EXPECT_THAT(image->GetARGBPixels(0, 0, 2, 1), ElementsAre(0xFF112233, 0xFF00FF00));
    image->Unuse();
    // The table does not go away with the pixels: it is available after Unuse.
    ASSERT_NE(image->GetOptimize(), nullptr);
    EXPECT_EQ(image->GetOptimize()->GetBlockWidth(), 7);
    // Dispose is final even with a source to reload from. A later Use neither loads nor throws.
    image->Dispose();
    image->Use();
    EXPECT_EQ(image->GetImage(), nullptr);
  }
  // Lets go of cached archives while the temporary data folder still exists.
  ResourceManager::CloseJarCache();
}

TEST(ImageLoadingTest, MissingAndDamagedSourcesDrawNothing) {
  DrawStage stage;
  const auto missing = std::make_shared<Image>("nowhere.png", "", Format::Default, Filter::Default);
  Bytes cut = Sample("corners.png");
  // A PNG's signature and header chunk take 33 bytes, so the size is still readable at 40 but the
  // pixel data is cut off.
  cut.Resize(40);
  const auto damaged = Reloadable(cut);
  EXPECT_THROW(Image::Load(cut), platform::PictureError);
  EXPECT_THROW(damaged->Use(), platform::PictureError);

  const int errors = CaughtErrorCount();
  // Drawing catches what Use would throw and counts it, so one bad picture does not end the frame.
  stage.Paint([&](Graphics& g) {
    g.DrawImage(missing, 0, 0);
    g.DrawImage(damaged, 0, 0);
  });
  EXPECT_THAT(DrawStage::Read(2, 1), ElementsAre(".."));
  EXPECT_GT(CaughtErrorCount(), errors);
}

// Seven big-endian 16-bit numbers make a piece. FFFF in the first equals SELF, and the offsets are
// signed, so FFFE is -2, while 012C is 300.
constexpr const char* SMALL_PIECE = "FFFF 0001 0002 0003 0004 0005 0006";
constexpr const char* WIDE_PIECE = "0001 FFFE 0000 012C 0000 0010 0010";
constexpr OptimizeTable::Piece SMALL{OptimizeTable::SELF, 1, 2, 3, 4, 5, 6};
constexpr OptimizeTable::Piece WIDE{1, -2, 0, 300, 0, 16, 16};

std::vector<OptimizeTable::Piece> Pieces(std::span<const OptimizeTable::Piece> span) {
  return {span.begin(), span.end()};
}

// Block size 200x16, where C8 must be read as unsigned, and a grid of 2x2. Then each block
// follows, row by row, as a piece count and its pieces: 0, 2, 1 and 0.
Bytes GridFile() {
  return Hex(std::string("C8 10 02 02  00  02") + SMALL_PIECE + WIDE_PIECE + "01" + WIDE_PIECE + "00");
}

TEST(OptimizeTableTest, AGridGivesEachBlockItsPieces) {
  auto supplier = Image::CreateImage(1, 1);
  const OptimizeTable table(GridFile(), {nullptr, supplier});
  EXPECT_EQ(table.GetBlockWidth(), 200);
  EXPECT_THAT(Pieces(table.GetBlock(0, 0)), IsEmpty());
  EXPECT_THAT(Pieces(table.GetBlock(1, 0)), ElementsAre(SMALL, WIDE));
  EXPECT_THAT(Pieces(table.GetBlock(0, 1)), ElementsAre(WIDE));
  // A flat index of row * 2 + column would turn (2, 0) into block (0, 1) and (-1, 1) into block
  // (1, 0). Each coordinate must be checked by itself to get nothing here.
  EXPECT_THAT(Pieces(table.GetBlock(2, 0)), IsEmpty());
  EXPECT_THAT(Pieces(table.GetBlock(-1, 1)), IsEmpty());

  EXPECT_EQ(table.GetImage(1), supplier);
  EXPECT_EQ(table.GetImage(2), nullptr);
  // The table does not own its supplier images: once the last outside owner lets go, the entry
  // reads as null.
  supplier.reset();
  EXPECT_EQ(table.GetImage(1), nullptr);
}

TEST(OptimizeTableTest, SpritesAreFoundByTheirExactRectangle) {
  // A leading FF marks a sprite table, here with 2 sprites. Each has a piece count, one unsigned
  // byte each for x, y, width and height, and its pieces; FF801008 is 255, 128, 16, 8.
  const OptimizeTable table(Hex(std::string("FF 02  01 00001010") + SMALL_PIECE + "01 FF801008" + WIDE_PIECE), {});
  EXPECT_TRUE(table.IsSpriteTable());
  EXPECT_THAT(Pieces(table.FindSprite(0, 0, 16, 16)), ElementsAre(SMALL));
  EXPECT_THAT(Pieces(table.FindSprite(255, 128, 16, 8)), ElementsAre(WIDE));
  // The lookup compares without rounding, so 16.5 does not find the sprite of width 16.
  EXPECT_THAT(Pieces(table.FindSprite(0, 0, 16.5F, 16)), IsEmpty());
}

TEST(OptimizeTableTest, DamagedTablesAreRefusedAndLeaveTheImageAlone) {
  Image image;
  const Bytes whole = GridFile();
  // Cuts the file at each possible length, from empty to one byte short, so that every field is
  // once the one that is missing.
  for (int length = 0; length < whole.Size(); ++length) {
    EXPECT_THROW(image.LoadOptimize(Bytes(whole.begin(), whole.begin() + length)), EOFException);
  }
  // In order: a zero block width, a zero block height, and 0x80 as column count, piece count and
  // sprite count. Counts with the high bit set are refused, not read as 128.
  for (const char* file : {"00 10 0101 00", "10 00 0101 00", "10 10 8001", "10 10 0101 80", "FF 80"}) {
    EXPECT_THROW(image.LoadOptimize(Hex(file)), FormatException) << file;
  }
  EXPECT_EQ(image.GetOptimize(), nullptr);

  // Only the last dot of the image name starts the extension, so the one in the folder stays. The
  // palette after the comma is dropped first, and its dot cannot stand in for a missing extension.
  EXPECT_EQ(Image::GetOptionFile("img.v2/bg01.gif,night.pal"), "img.v2/bg01.opt");
  EXPECT_THROW(Image::GetOptionFile("bg01,night.pal"), ArgumentException);
}

}  // namespace
}  // namespace vomel
