/*
 * Compares two frames within one picture and checks the rectangles reported as different, written
 * as text so that a failure is easy to read.
 */
#include "framework/draw/frame_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vomel {
namespace {

using platform::Bitmap;
using platform::PixelRect;

// Writes a rectangle as "x,y WIDTHxHEIGHT", with a space between rectangles; no rectangles give an
// empty text.
std::string Describe(const std::vector<PixelRect>& rects) {
  std::string text;
  for (const PixelRect& rect : rects) {
    text += (text.empty() ? "" : " ") + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
            std::to_string(rect.width) + "x" + std::to_string(rect.height);
  }
  return text;
}

// Two frames of 16 × 24 side by side in one picture, the second the first but for the pixels that each case changes.
TEST(FrameChangesTest, HoldEveryPixelThatDiffersAndNoneOfABandThatIsTheSame) {
  struct Case {
    std::string what;
    std::vector<std::pair<int, int>> changed;
    std::string differences;
  };
  const std::vector<Case> cases{
      {"the same", {}, ""},
      {"one pixel", {{3, 2}}, "3,2 1x1"},
      {"two in one band of rows", {{1, 1}, {12, 6}}, "1,1 12x6"},
      {"two far apart", {{2, 1}, {9, 20}}, "2,1 1x1 9,20 1x1"},
      {"two in bands one above the other, which a box of both holds with little to spare", {{0, 7}, {0, 8}}, "0,7 1x2"},
      {"the first and last pixels", {{0, 0}, {15, 23}}, "0,0 1x1 15,23 1x1"},
  };
  for (const Case& each : cases) {
    Bitmap picture(40, 24, 0xFF336699);
    // A mark that differs from row to row makes a comparison of the wrong rows show up.
    for (int y = 0; y < 24; ++y) picture.At(y % 16, y) = 0xFF000000 | static_cast<uint32_t>(y);
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 16; ++x) picture.At(20 + x, y) = picture.At(x, y);
    }
    // Flips the colour bits and keeps alpha, so the pixel is sure to differ.
    for (const auto& [x, y] : each.changed) picture.At(20 + x, y) ^= 0x00FFFFFF;
    // The second frame starts at x = 20, but the results count from the frame's own corner.
    EXPECT_EQ(Describe(FrameChanges::Differences(picture, {0, 0, 16, 24}, picture, {20, 0, 16, 24})), each.differences)
        << each.what;
  }
}

}  // namespace
}  // namespace vomel
