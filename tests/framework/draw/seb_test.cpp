/*
 * Tests the animation reader without drawing anything. Files are built by SebFile or given as raw
 * bytes, parsed by the Seb constructor, and then queried for sprites and bounding boxes frame by
 * frame. Between them the tests cover interpolation, caching, reversal and copying, the advance of
 * the current frame, and input that is cut short or altered.
 */
#include "framework/draw/seb.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "framework/core/exceptions.h"
#include "support/resource_files.h"

namespace vomel {
namespace {

using support::SebFile;
using testing::ElementsAre;

// Collects one field of a line over the whole animation. Frames where the line shows nothing give
// 999, so no key in a test may use that value.
std::vector<int> OverFrames(const Seb& seb, int line, int Sprite::*field) {
  constexpr int ABSENT = 999;
  std::vector<int> values;
  for (int frame = 0; frame < seb.GetMaxFrame(); ++frame) {
    const Sprite sprite = seb.GetSprite(frame, line);
    values.push_back(sprite ? sprite.*field : ABSENT);
  }
  return values;
}

TEST(SebTest, ReadsTheBytesOfBothVersions) {
  // clang-format off
  const Seb old(Bytes{0, 1,  0, 4,  0, 1,  0, 0,
                      0, 0,  0xFF, 0xFE,  0, 0,  0, 0,  0, 10,  1, 4,  0xFF, 0xFB,  0, 6,  0x40, 0xFF, 0x80, 0});
  const Seb current(Bytes{0xFF,  0, 1,  0, 9,  0, 2,
                          0, 0,  0, 5,  0xFF, 0x80,  0, 2,  1,  0xFF, 1, 2, 3,  0, 200,  0, 4,  0, 8,  0, 9,  2,
                          0, 1,  0xFF, 0x9D,  0, 200,  0, 0,  0,  0, 7,  0, 1});
  // clang-format on
  EXPECT_EQ(old.GetMaxFrame(), 4);
  // The values follow the field order of Sprite and end with `present`. A height of 260 and an
  // offset of -5 come out only if fields are joined from their bytes in the right order and keep
  // their sign.
  EXPECT_EQ(old.GetSprite(0, 0), (Sprite{0, TEXID_FRECT, 0, 0, 10, 260, -5, 6, false, false, Sprite::BLEND_ADD,
                                         static_cast<int>(0x80FF8000), true}));
  EXPECT_EQ(current.GetMaxFrame(), 9);
  EXPECT_EQ(current.GetSprite(0, 0), (Sprite{0, 5, 200, 4, 8, 9, -128, 2, false, true, Sprite::BLEND_NONE, 0, true}))
      << "an opaque alpha blend is no blend";
  // Fields not named here must have their default values. An offset of 200 must not turn into -56,
  // as it would in a signed byte.
  EXPECT_EQ(current.GetSprite(1, 0),
            (Sprite{.frameNo = 1, .texId = -99, .w = 7, .h = 1, .transX = 200, .present = true}));
}

TEST(SebTest, InterpolatesOffsetsAndShapeSizesBetweenKeysOnly) {
  // In the first line x goes from 0 to 10 over three frames, and 3.33 and 6.67 are cut to 3 and 6,
  // towards zero for negative values too. An image keeps its width until the next key, while a
  // shape's width is interpolated. The last key of the second line lies beyond the 7 frames but
  // still steers frame 6, halfway from 2 to 4.
  const Bytes file =
      SebFile(1, 7,
              {{{.frameNo = 2, .texId = 0, .w = 10}, {.frameNo = 5, .texId = 1, .w = 30, .transX = 10, .transY = -10}},
               {{.frameNo = 0, .texId = TEXID_FRECT, .w = 10},
                {.frameNo = 4, .texId = TEXID_FRECT, .w = 30},
                {.frameNo = 5, .texId = TEXID_FRECT, .w = 2},
                {.frameNo = 7, .texId = TEXID_FRECT, .w = 4}},
               {}});
  // The cache size must not change any result, whether it is zero, smaller than the animation or
  // far larger.
  for (const int cacheSize : {0, 2, 1'000'000'000}) {
    Seb seb(file);
    seb.SetCacheSize(cacheSize);
    EXPECT_THAT(OverFrames(seb, 0, &Sprite::transX), ElementsAre(999, 999, 0, 3, 6, 10, 999));
    EXPECT_THAT(OverFrames(seb, 0, &Sprite::transY), ElementsAre(999, 999, 0, -3, -6, -10, 999));
    EXPECT_THAT(OverFrames(seb, 0, &Sprite::w), ElementsAre(999, 999, 10, 10, 10, 30, 999));
    EXPECT_THAT(OverFrames(seb, 1, &Sprite::w), ElementsAre(10, 15, 20, 25, 30, 2, 3));
    // A line without keys still has its place in the list, with an absent sprite. Only an index
    // past the last line throws.
    EXPECT_FALSE(seb.GetSprites(3)[2]);
    EXPECT_THROW(seb.GetSprite(0, 3), IndexOutOfRangeException);
  }
}

TEST(SebTest, ReversalMirrorsSpritesAndBoxesButNotACopy) {
  Seb seb(SebFile(1, 1,
                  {{{.texId = 0, .w = 11, .h = 4, .transX = 5, .transY = 1, .reversU = true}},
                   {{.texId = TEXID_HIDELINE, .u = 2, .w = 10, .transX = 5}}}));
  seb.SetCacheSize(1);
  // This read comes before the reversal so that a sprite cached here would show up as stale below.
  ASSERT_EQ(seb.GetSprite(0, 0).transX, 5);

  seb.Reverse(true, true);
  // The odd width counts as 2 * (11 / 2) = 10, so x is -5 - 10 = -15, and y is -1 - 4 = -5. Each
  // mirror flag is toggled, which clears `reversU`.
  EXPECT_EQ(seb.GetSprite(0, 0),
            (Sprite{.texId = 0, .w = 11, .h = 4, .transX = -15, .transY = -5, .reversV = true, .present = true}));
  const Sprite line = seb.GetSprite(0, 1);
  // A line has its offset and extents negated, with no width subtracted.
  EXPECT_THAT((std::array{line.transX, line.u, line.w}), ElementsAre(-5, -2, -10));
  EXPECT_EQ(seb.GetBoundingRect(0), (SpriteBounds{-15, -5, 11, 4}));

  const Seb copy(seb);
  seb.Dispose();
  // The copy starts out unreversed and keeps its own hold on the data after the source is
  // disposed.
  EXPECT_EQ(copy.GetSprite(0, 0).transX, 5);
}

TEST(SebTest, BoxesLeaveHiddenSpritesOutAndCountAnEmptyFrameAsTheOrigin) {
  const Seb seb(SebFile(1, 3,
                        {{{.frameNo = 0, .texId = 0, .w = 4, .h = 4, .transX = 10, .transY = 10},
                          {.frameNo = 1, .texId = 0, .w = 4, .h = 200, .transX = 20, .transY = 10}},
                         {{.frameNo = 0, .texId = TEXID_RECT, .w = 2, .h = 2, .transX = 30, .transY = 5}},
                         {{.frameNo = 0, .texId = TEXID_HIDERECT, .w = 99, .h = 99, .transX = -50},
                          {.frameNo = 2, .texId = TEXID_NONE, .w = 9}}}));
  // The union of x 10 to 14 with 30 to 32 and of y 10 to 14 with 5 to 7.
  EXPECT_EQ(seb.GetBoundingRect(0), (SpriteBounds{10, 5, 22, 9}));
  EXPECT_EQ(seb.GetBoundingRect(1), (SpriteBounds{20, 10, 4, 200}));
  EXPECT_EQ(seb.GetBoundingRect(2), SpriteBounds{});
  // Frame 2 has no visible sprite, and its empty box pulls the left and top edges from 10 and 5 to
  // 0.
  EXPECT_EQ(seb.GetBoundingRect(), (SpriteBounds{0, 0, 32, 210}));
}

TEST(SebTest, KeepsMoreThan256WideKeysAndBoxesApart) {
  constexpr int FRAMES = 600;
  std::vector<Sprite> keys;
  // From frame 1 on the offset no longer fits a signed byte, and from frame 256 on the key index
  // no longer fits a byte. An index cut to a byte would return the values of an earlier frame.
  for (int frame = 0; frame < FRAMES; ++frame) keys.push_back({.frameNo = frame, .texId = 0, .transX = -128 - frame});
  const Seb seb(SebFile(1, FRAMES, {keys}));
  for (int frame = 0; frame < FRAMES; ++frame) {
    ASSERT_EQ(seb.GetSprite(frame, 0).transX, -128 - frame);
    ASSERT_EQ(seb.GetBoundingRect(frame).x, -128 - frame);
  }
}

TEST(SebTest, FrameWrapsAndLeavesAnEmptyAnimationAlone) {
  Seb two(SebFile(1, 2, {}));
  // With no frames there is nothing to wrap by, so the current frame must stay 0.
  Seb none(SebFile(1, 0, {}));
  for (const int expected : {1, 0, 1}) {
    two.Frame();
    none.Frame();
    EXPECT_EQ(two.GetCurFrame(), expected);
    EXPECT_EQ(none.GetCurFrame(), 0);
  }
}

TEST(SebTest, DamagedFilesThrowOrResolveSafely) {
  EXPECT_THROW(Seb(SebFile(2, 1, {{}})), FormatException);
  EXPECT_THROW(Seb(SebFile(1, -1, {})), FormatException);

  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(1);
  for (const int version : {0, 1}) {
    const std::vector<Sprite> keys = {{.texId = 0}, {.frameNo = 3, .texId = TEXID_LINE}, {.frameNo = 9, .texId = 1}};
    const Bytes file = SebFile(version, 10, {keys, keys});
    // Each shorter beginning of the file, from no bytes to all but one, must be noticed as a
    // premature end.
    for (int size = 0; size < file.Size(); ++size) {
      EXPECT_THROW(Seb(Bytes(file.begin(), file.begin() + size)), EOFException);
    }
    for (int round = 0; round < 500; ++round) {
      Bytes damaged = file;
      for (int i = 0; i < 3; ++i) damaged[static_cast<int>(random() % file.size())] = static_cast<uint8_t>(random());
      std::optional<Seb> seb;
      // Altered bytes may be rejected, but only with the framework's own exception. Whatever is
      // accepted must answer for frames outside the animation as well, with absent sprites or ones
      // that bear the frame asked for.
      try {
        seb.emplace(damaged);
      } catch (const Exception&) {
        continue;
      }
      for (int frame = -1; frame < 12; ++frame) {
        for (const Sprite& sprite : seb->GetSprites(frame)) ASSERT_TRUE(!sprite || sprite.frameNo == frame);
      }
    }
  }
}

}  // namespace
}  // namespace vomel
