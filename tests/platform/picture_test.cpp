/*
 * Checks how GIF, PNG and JPEG bytes become a Bitmap, how a Bitmap is written back as PNG, and how
 * a texture guards and reduces its pixels. Samples go through DecodePicture and are compared by
 * bounds, by single pixels or whole, while broken or oversized input has to end in a PictureError.
 * The texture tests need no sample: they build a Texture2D and read it back through pixels().
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "platform/engine/bitmap.h"
#include "platform/engine/texture.h"
#include "support/picture_samples.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using support::PictureSample;

TEST(PictureTest, IndexedPicturesDecodeTopRowFirstWithTheirTransparency) {
  for (const char* name : {"corners.gif", "corners.png"}) {
    SCOPED_TRACE(name);
    const Bitmap picture = DecodePicture(PictureSample(name));
    ASSERT_EQ(picture.bounds(), (PixelRect{0, 0, 2, 2}));
    EXPECT_EQ(picture.At(0, 0), 0xFFFF0000);
    EXPECT_EQ(picture.At(1, 0), 0xFF00FF00);
    EXPECT_EQ(picture.At(0, 1), 0xFF0000FF);
    // Only alpha is compared, so the colour stored under the transparent pixel may be anything.
    EXPECT_EQ(picture.At(1, 1) >> 24, 0U);
  }
}

TEST(PictureTest, AnInterlacedGifThatFillsItsDictionaryMatchesItsPng) {
  EXPECT_TRUE(DecodePicture(PictureSample("noise.gif")) == DecodePicture(PictureSample("noise.png")));
}

TEST(PictureTest, BaselineAndProgressiveJpegsDecode) {
  for (const char* name : {"orange.jpg", "orange_progressive.jpg"}) {
    SCOPED_TRACE(name);
    const Bitmap picture = DecodePicture(PictureSample(name));
    ASSERT_EQ(picture.bounds(), (PixelRect{0, 0, 24, 16}));
    const Color color = Color::FromArgb(picture.At(20, 10));
    // JPEG is lossy, hence the tolerance of 2 steps in 255; it has no alpha, so that must be
    // exactly 1.
    EXPECT_NEAR(color.r * 255, 200, 2);
    EXPECT_NEAR(color.g * 255, 100, 2);
    EXPECT_NEAR(color.b * 255, 50, 2);
    EXPECT_EQ(color.a, 1);
  }
}

TEST(PictureTest, AWrittenPngHoldsEveryChannelAndAFailedWriteThrows) {
  Bitmap picture(3, 2, 0xFF102030);
  // Four different channel values: a swapped channel, or a colour multiplied by its alpha, would
  // show in the comparison.
  picture.At(2, 0) = 0x80FF0040;
  const support::TempFolder folder;
  WritePng(picture, folder / "shot.png");
  EXPECT_EQ(DecodePicture(files::Read(folder / "shot.png").value()), picture);
  EXPECT_THROW(WritePng(picture, folder / "missing/shot.png"), PictureError);
}

TEST(PictureTest, HugeSizesAreRefusedBeforeDecoding) {
  std::vector<uint8_t> gif = PictureSample("corners.gif");
  // A GIF frame descriptor is a comma, then two bytes each for left and top, so width and height
  // are the four bytes from offset 5.
  std::fill_n(std::ranges::find(gif, ',') + 5, 4, 0xFF);  // The frame's size, under a header that still says 2 x 2.
  EXPECT_THROW(DecodePicture(gif), PictureError);
  std::fill_n(gif.begin() + 6, 4, 0xFF);
  try {
    DecodePicture(gif);
    FAIL();
  } catch (const PictureError& e) {
    EXPECT_STREQ(e.what(), "no picture can be 65535 x 65535");
  }
  // 2^20 times 2^20 is 2^40, which wraps to 0 in 32 bits, so the size has to be checked in a wider
  // type.
  EXPECT_THROW(Bitmap(1 << 20, 1 << 20), std::length_error);
  EXPECT_THROW(RenderTexture(0, 32), std::length_error);
}

TEST(PictureTest, DamagedFilesGiveAnErrorOrAPicture) {
  // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
  std::mt19937 random(4);
  int refused = 0;
  const auto decode = [&](std::span<const uint8_t> file) {
    try {
      // An exception of another type is not caught here and fails the test.
      EXPECT_FALSE(DecodePicture(file).pixels().empty());
    } catch (const PictureError&) {
      ++refused;
    }
  };
  for (const char* name : {"corners.gif", "noise.gif", "corners.png", "orange.jpg", "orange_progressive.jpg"}) {
    const std::vector<uint8_t> file = PictureSample(name);
    // Cuts lie one byte apart up to 100, then spread with the length: 100 is followed by 102.
    for (size_t length = 0; length < file.size(); length += 1 + length / 100) decode(std::span(file).first(length));
    for (int round = 0; round < 200; ++round) {
      std::vector<uint8_t> damaged = file;
      for (int i = 0; i < 2; ++i) damaged[random() % damaged.size()] = random() % 256;
      decode(damaged);
    }
  }
  EXPECT_GT(refused, 500);
}

TEST(TextureTest, PixelAccessIsChecked) {
  Texture2D texture(4, 4);
  // In the last area x + width overflows an int, so a check on that sum could wrap and pass.
  for (const PixelRect& area :
       {PixelRect{-1, 0, 2, 2}, {3, 0, 2, 1}, {0, 4, 1, 1}, {1, 1, -1, 1}, {2, 2, INT_MAX, 1}}) {
    EXPECT_THROW(texture.Fill(area, 0xFFFFFFFF), std::out_of_range);
    EXPECT_THROW(texture.pixels().Crop(area), std::out_of_range);
  }
  EXPECT_THROW(texture.SetPixels(3, 3, Bitmap(2, 1)), std::out_of_range);
  EXPECT_EQ(texture.pixels(), Bitmap(4, 4));
}

TEST(TextureTest, PixelsAreReducedToTheFormat) {
  // RGB565 keeps green 0x34 as 13 of 63, and 13 * 255 / 63 = 52.6 comes back as 0x35. ARGB4444
  // repeats the digit it keeps: 0x7A becomes 0x77.
  const std::pair<TextureFormat, uint32_t> cases[] = {{TextureFormat::ARGB32, 0x7A123456},
                                                      {TextureFormat::RGB24, 0xFF123456},
                                                      {TextureFormat::ARGB4444, 0x77113355},
                                                      {TextureFormat::RGB565, 0xFF103552}};
  for (const auto& [format, expected] : cases) {
    EXPECT_EQ(Texture2D(Bitmap(1, 1, 0x7A123456), format).pixels().At(0, 0), expected);
  }
}

}  // namespace
}  // namespace platform
