/*
 * Checks how a format string changes a font, a position and an anchor, and how the automatic
 * layout setting is kept: one switch that threads share, under a stack that belongs to each
 * thread.
 */
#include "framework/draw/text_format.h"

#include <gtest/gtest.h>

#include <thread>

#include "framework/core/exceptions.h"
#include "framework/draw/graphics.h"

namespace vomel {
namespace {

TEST(TextFormatTest, AdjustsFontPositionAndAnchor) {
  const struct {
    const char* format;
    int font;
    float x, y;
    int anchor;
  } cases[] = {
      {"", -1, 100, 40, 17},           {"10,,+1", 10, 100, 41, 17},      {",-20", -1, 80, 40, 17},
      {" , 7 ,*1.5,2", -1, 7, 60, 18}, {",/4,+0.15", -1, 25, 40.1F, 17}, {",,,64,junk", -1, 100, 40, 65},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.format);
    const TextFormat format = TextFormat::Create(expected.format);
    EXPECT_EQ(format.GetFont(), expected.font);
    EXPECT_FLOAT_EQ(format.GetX(100), expected.x);
    EXPECT_FLOAT_EQ(format.GetY(40), expected.y);
    EXPECT_EQ(format.GetAnchor(17), expected.anchor);
  }
  for (const char* malformed : {"big", ",+", ",,,left"}) EXPECT_THROW(TextFormat::Create(malformed), FormatException);
}

TEST(AutoTextLayoutThreadTest, EachThreadStacksItsOwnSettingsOverTheSwitch) {
  Graphics::SetAutoTextLayout(true);
  Graphics::PushAutoTextLayout(true);
  Graphics::PushAutoTextLayout(false);
  EXPECT_FALSE(Graphics::PeekAutoTextLayout());
  std::thread([] { EXPECT_TRUE(Graphics::PeekAutoTextLayout()); }).join();

  Graphics::SetAutoTextLayout(false);
  // The pushed values come back latest first; the third pop finds the stack empty and answers with
  // the switch.
  EXPECT_FALSE(Graphics::PopAutoTextLayout());
  EXPECT_TRUE(Graphics::PopAutoTextLayout());
  EXPECT_FALSE(Graphics::PopAutoTextLayout());
}

}  // namespace
}  // namespace vomel
