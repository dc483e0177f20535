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
    const TouchEffect::Picture picture = sheet.Cut({0, 0, 1, 0, 1, 1}, 4, 4);
    EXPECT_FLOAT_EQ(picture.u, 2);
    EXPECT_EQ(picture.image->GetAlphaType(), expected->GetAlphaType());
    EXPECT_EQ(picture.image->GetARGBPixels(0, 0, 6, 2), expected->GetARGBPixels(0, 0, 6, 2));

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

}  // namespace
}  // namespace orvanta
