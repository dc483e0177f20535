#include "game/view/texture_sheet.h"

#include <gtest/gtest.h>

#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/render/image.h"
#include "platform/engine/clock.h"
#include "support/bytes.h"
#include "support/resource_files.h"

namespace orvanta {
namespace {

using platform::Clock;

Bytes Picture() {
  platform::Bitmap pixels(6, 2, 0xFF102030);
  pixels.Fill({1, 0, 2, 1}, 0x80FF0000);
  pixels.Fill({4, 1, 1, 1}, 0x00000000);
  return support::PngFile(pixels);
}

/// In real time the picture is decoded on a thread of its own; both ways the sheet draws what the file holds.
TEST(TextureSheet, LoadsThePictureOfItsFileInRealAndVirtualTime) {
  const Bytes png = Picture();
  const JarInflater jar(
      support::PackArchive({{"sheet.png", png}, {"damaged.png", Bytes(png.begin(), png.begin() + 40)}}));
  const std::shared_ptr<Image> expected = Image::Load(png);
  for (const bool real : {true, false}) {
    SCOPED_TRACE(real ? "real time" : "virtual time");
    real ? Clock::UseRealTime() : Clock::UseVirtualTime();
    TextureSheet sheet("sheet.png", 3);
    sheet.Load(jar);
    EXPECT_EQ(sheet.GetWidth(), 6);
    // The part at 2 to 4 of the sheet's pixels, cut with a pixel of the sheet on either side.
    const TouchEffect::Picture picture = sheet.Cut({0, 0, 1, 0, 1, 1}, 4, 4);
    EXPECT_FLOAT_EQ(picture.u, 1);
    EXPECT_FLOAT_EQ(picture.w, 2);
    EXPECT_EQ(picture.image->GetAlphaType(), expected->GetAlphaType());
    EXPECT_EQ(picture.image->GetWidth(), 4);
    EXPECT_EQ(picture.image->GetARGBPixels(0, 0, 4, 2), expected->GetARGBPixels(1, 0, 4, 2));

    TextureSheet missing("missing.png", 3);
    missing.Load(jar);
    EXPECT_EQ(missing.GetWidth(), 0);
    EXPECT_THROW(missing.Cut({0, 0, 0, 0, 1, 1}, 1, 1), Exception);

    // A damaged file fails where it is found: at loading for its header, at the first draw for the rest.
    TextureSheet damaged("damaged.png", 3);
    EXPECT_ANY_THROW({
      damaged.Load(jar);
      damaged.Cut({0, 0, 0, 0, 1, 1}, 1, 1);
    });
  }
  Clock::UseVirtualTime();
}

/// A sheet holds only the parts that are drawn, each cut once, and each drawn as the sheet would draw it: the same
/// pixels under the same place, and the sheet's alpha class, though a part's own pixels may be all opaque.
TEST(TextureSheet, HoldsOnlyThePartsDrawnEachCutOnce) {
  platform::Bitmap pixels(96, 48, 0xFF102030);
  pixels.Fill({0, 0, 96, 3}, 0x80FF0000);
  for (int x = 0; x < 96; ++x) pixels.At(x, 40) = 0xFF000000 | static_cast<uint32_t>(x);
  const Bytes png = support::PngFile(pixels);
  const std::shared_ptr<Image> expected = Image::Load(png);
  const JarInflater jar(support::PackArchive({{"sheet.png", png}}));
  TextureSheet sheet("sheet.png", 64);
  sheet.Load(jar);
  EXPECT_EQ(sheet.CountHeldParts(), 0);

  const SheetPart button = {0, 0, 11, 25, 7, 3};
  const TouchEffect::Picture first = sheet.Cut(button, 7, 3);
  // At a nominal width of 64 the part spans 16.5 to 27 across and 37.5 to 42 down, and a pixel more.
  EXPECT_EQ(first.image->GetWidth(), 13);
  EXPECT_EQ(first.image->GetHeight(), 7);
  EXPECT_FLOAT_EQ(first.u, 16.5F - 15);
  EXPECT_FLOAT_EQ(first.v, 37.5F - 36);
  EXPECT_FLOAT_EQ(first.w, 10.5F);
  EXPECT_EQ(first.image->GetARGBPixels(0, 0, 13, 7), expected->GetARGBPixels(15, 36, 13, 7));
  EXPECT_EQ(first.image->GetAlphaType(), expected->GetAlphaType());
  EXPECT_EQ(sheet.Cut(button, 14, 6).image, first.image);

  // A part at the sheet's edge has no pixel beyond it.
  const TouchEffect::Picture corner = sheet.Cut({0, 0, 0, 0, 4, 2}, 4, 2);
  EXPECT_EQ(corner.image->GetWidth(), 7);
  EXPECT_EQ(corner.image->GetHeight(), 4);
  EXPECT_FLOAT_EQ(corner.u, 0);
  EXPECT_EQ(sheet.CountHeldParts(), 2);
}

}  // namespace
}  // namespace orvanta
