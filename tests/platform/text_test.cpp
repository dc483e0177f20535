/*
 * Checks text from measuring and glyph outlines up to labels on the screen. Measuring and font
 * tests run without an engine; the label tests share a fixture that owns a headless one, draw
 * within a frame, and compare pixels read back from the screen or the record of drawn texts. The
 * glyph cache tests extend that fixture with a cache of their own, so that they can fill it on
 * purpose and watch where its glyphs lie.
 */
#include "platform/engine/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/font_asset.h"
#include "platform/engine/glyph_cache.h"
#include "platform/engine/gpu.h"
#include "platform/engine/resources.h"

namespace platform {
namespace {

constexpr uint32_t WHITE_ARGB = 0xFFFFFFFF;

/// The smallest rectangle around all that is not black.
TextRect InkOnScreen() {
  const Bitmap screen = gpu::ReadScreen();
  // The edges start inside out, so the first inked pixel sets all four. A single pixel at (5, 7)
  // gives {5, 7, 1, 1}; on a black screen right stays 0 and the result is the empty rectangle.
  int left = screen.width(), top = screen.height(), right = 0, bottom = 0;
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      if (screen.At(x, y) == 0xFF000000) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  return right > 0 ? TextRect{left, top, right - left, bottom - top} : TextRect{};
}

TEST(MeasureTextTest, WidthsAddUpAndASpaceIsAFullStop) {
  const TextStyle style{.size = 24};
  EXPECT_EQ(MeasureText("a b", style), MeasureText("a.b", style));
  // The sum holds only without kerning, which would draw A and V together. The kanji is one full
  // size wide, 24.
  EXPECT_FLOAT_EQ(MeasureText("AV島", style), MeasureText("A", style) + MeasureText("V", style) + 24);
  EXPECT_LT(MeasureText("ｱ", style), MeasureText("ア", style));
  EXPECT_GT(MeasureText("a", {.size = 24, .style = FontStyle::Bold}), MeasureText("a", style));
  EXPECT_EQ(MeasureText("\n\b", style), 0);
  // The first two bytes of a three-byte character measure like U+FFFD, the replacement character.
  EXPECT_EQ(MeasureText("\xE5\xB3", style), MeasureText("\xEF\xBF\xBD", style)) << "a cut-off character";
}

TEST(FontAssetTest, ReadsItsFileWhereAskedAndRefusesWhatIsNoFont) {
  const std::optional<std::string> path = resources::Find("font.ttf");
  ASSERT_TRUE(path);
  FontAsset font(*path);
  // Outlines from the start and from deep within the file, which holds thousands.
  for (const char32_t character : {U'A', U'\u6C38', U'\uFF76'}) {
    const GlyphPicture glyph = font.Rasterise(character, 24, FontStyle::Plain, 0);
    // Counting fully opaque pixels catches a glyph that came out empty or as a faint smear.
    EXPECT_GT(std::ranges::count_if(glyph.pixels.pixels(), [](uint32_t pixel) { return pixel >> 24 == 0xFF; }), 20);
    EXPECT_GT(font.Advance(character, FontStyle::Plain), 0.4F);
  }

  EXPECT_THROW(FontAsset("no such font.ttf"), std::runtime_error);
  const std::string other = testing::TempDir() + "not a font.ttf";
  std::FILE* file = std::fopen(other.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("plain text, not an outline in sight", file);
  std::fclose(file);
  // The braces matter: as a statement, FontAsset(other) would declare a new variable called other
  // instead of opening the file.
  EXPECT_THROW(FontAsset{other}, std::runtime_error);
  std::remove(other.c_str());
}

TEST(MeasureTextThreadTest, WorkersMeasureSideBySide) {
  const auto measureKanji = [] {
    float width = 0;
    // The last byte runs through the 64 continuation values, giving U+5C40 to U+5C7F, so both
    // threads ask for the same characters.
    for (int last = 0x80; last < 0xC0; ++last) width += MeasureText(std::string("\xE5\xB1") + char(last), {});
    return width;
  };
  // launch::async forces a separate thread; the default policy could put the work off until get(),
  // after the other measurement. Both threads add in the same order, so the float sums can be
  // compared exactly.
  auto worker = std::async(std::launch::async, measureKanji);
  const float width = measureKanji();
  EXPECT_EQ(worker.get(), width);
}

class LabelTest : public testing::Test {
 protected:
  LabelTest() { NextFrame(); }
  /// Whether pixels are drawn outlives the engine.
  ~LabelTest() override { gpu::SetPixelsEnabled(true); }

  // The frame of the renderer and that of the text record begin together; labels recorded earlier
  // are dropped here.
  static void NextFrame() {
    gpu::BeginFrame();
    BeginTextFrame();
  }

  Engine engine{{.width = 320, .height = 340, .headless = true}};
};

TEST_F(LabelTest, InkFillsTheLineAtEverySizeAndObeysTheClip) {
  for (const int size : {12, 24, 300}) {
    NextFrame();
    DrawLabel("國", {.size = size, .color = WHITE_ARGB}, 10, 20);
    const TextRect ink = InkOnScreen();
    // The tolerance grows with the size: at 24 the ink's centre is expected at x = 22, give or
    // take 2.2, and its height at 21.6.
    EXPECT_NEAR(ink.x + ink.width / 2.0, 10 + size / 2.0, 1 + size / 20.0) << size;
    EXPECT_NEAR(ink.y + ink.height / 2.0, 20 + size / 2.0, 1 + size / 20.0) << size;
    EXPECT_NEAR(ink.height, size * 0.9, 1 + size / 20.0) << size;
  }

  NextFrame();
  // The clip lies well inside the first 40-pixel square, so the ink must fill it exactly.
  DrawLabel("■■", {.size = 40, .color = 0xFF20FF40}, 0, 0, TextRect{10, 12, 15, 9});
  EXPECT_EQ(InkOnScreen(), (TextRect{10, 12, 15, 9}));
  EXPECT_EQ(gpu::ReadScreen().At(15, 15), 0xFF20FF40);
}

TEST_F(LabelTest, TextDrawnBeforeAndAfterTheGlyphCacheOverflowsIsIntact) {
  const TextStyle small{.size = 20, .color = WHITE_ARGB};
  DrawLabel("Island", small, 0, 0);
  const Bitmap expected = gpu::ReadPixels({0, 0, 100, 24});

  NextFrame();
  DrawLabel("Island", small, 0, 0);
  // Each size is a separate glyph, so 56 large ones enter the cache within one frame. They start
  // at y = 70, clear of both strips compared below.
  for (int size = 200; size < 256; ++size) DrawLabel("國", {.size = size, .color = WHITE_ARGB}, 0, 70);
  // By now the small letters may have lost their place in the cache. The word drawn before must
  // keep its pixels, and this one must find its letters again.
  DrawLabel("Island", small, 0, 30);
  EXPECT_TRUE(gpu::ReadPixels({0, 0, 100, 24}) == expected);
  EXPECT_TRUE(gpu::ReadPixels({0, 30, 100, 24}) == expected);
}

/// A glyph cache of its own, drawn from as labels draw from theirs.
class GlyphCacheTest : public LabelTest {
 protected:
  GlyphCache::Key KeyOf(char32_t character, int size) { return {&font, character, size, FontStyle::Plain, 0}; }

  /// Where the glyph's pixels lie in the texture, in texels from its top left.
  PixelRect PlaceOf(const GlyphCache::Key& key) {
    // Find adds a glyph that is absent and may thereby grow or restart the cache, so the height is
    // read after it. The v axis runs upwards: at height 256, uv.y 0.75 and uv.height 0.25 give row
    // 0.
    const auto [box, uv] = cache.Find(key);
    const auto height = static_cast<float>(cache.texture().height());
    return {static_cast<int>(uv.x * GlyphCache::SIDE), static_cast<int>(height - (uv.y + uv.height) * height),
            box.width, box.height};
  }

  /// Draws "Isl" with its line's top left at (x, y).
  void DrawWord(float x, float y) {
    for (const char32_t character : std::u32string_view(U"Isl")) {
      const auto [box, uv] = cache.Find(KeyOf(character, 20));
      gpu::DrawRect({.texture = &cache.texture()},
                    {x + static_cast<float>(box.x), y + static_cast<float>(box.y), static_cast<float>(box.width),
                     static_cast<float>(box.height)},
                    Color::FromArgb(WHITE_ARGB), uv);
      // A fixed step instead of the real advance keeps the word within the 50 pixels that the
      // tests read back.
      x += 14;
    }
  }

  /// Adds large glyphs, each new, until the texture is at least `height` high; false when none are left to add.
  bool FillTo(int height) {
    while (cache.texture().height() < height) {
      // The size only ever rises, also from one call to the next, so each lookup is a new key.
      if (++large_ > GlyphCache::MAX_SIZE) return false;
      cache.Find(KeyOf(U'國', large_));
    }
    return true;
  }

  // Declared before the cache, whose keys point to it, so that it is destroyed after the cache.
  FontAsset font{*resources::Find("font.ttf")};
  GlyphCache cache;
  int large_ = 100;
};

TEST_F(GlyphCacheTest, HoldsTheRowsItsTextNeedsAndGrowsWithoutMovingAGlyph) {
  DrawWord(0, 0);
  const Bitmap word = gpu::ReadPixels({0, 0, 50, 24});
  // Without ink the later comparisons would match one blank area with another.
  ASSERT_GT(std::ranges::count_if(word.pixels(), [](uint32_t pixel) { return pixel != 0xFF000000; }), 50);
  EXPECT_EQ(cache.texture().width(), GlyphCache::SIDE);
  EXPECT_LE(cache.texture().height(), GlyphCache::SIDE / 8) << "a word takes a row";
  const PixelRect place = PlaceOf(KeyOf(U's', 20));

  // Drawn before and after growing, in one frame and in the next.
  NextFrame();
  DrawWord(0, 0);
  std::vector<int> heights{cache.texture().height()};
  while (heights.back() < GlyphCache::SIDE) {
    // Asking for one texel more than the present height stops at the first growth, so each
    // doubling is seen by itself.
    ASSERT_TRUE(FillTo(heights.back() + 1));
    heights.push_back(cache.texture().height());
    EXPECT_EQ(heights.back(), heights.end()[-2] * 2) << "glyph by glyph, the texture doubles";
    // The place is in texels from the top; the glyph's uv does change, since the same rows are a
    // smaller share of a taller texture.
    EXPECT_EQ(PlaceOf(KeyOf(U's', 20)), place) << heights.back();
  }
  DrawWord(0, 30);
  EXPECT_TRUE(gpu::ReadPixels({0, 0, 50, 24}) == word);
  EXPECT_TRUE(gpu::ReadPixels({0, 30, 50, 24}) == word);
  NextFrame();
  DrawWord(0, 0);
  EXPECT_TRUE(gpu::ReadPixels({0, 0, 50, 24}) == word);
}

TEST_F(GlyphCacheTest, StartsAfreshWhenFullAtItsLargestSize) {
  DrawWord(0, 0);
  const Bitmap word = gpu::ReadPixels({0, 0, 50, 24});
  ASSERT_TRUE(FillTo(GlyphCache::SIDE));
  const PixelRect first = PlaceOf(KeyOf(U'I', 20));
  EXPECT_EQ(first, (PixelRect{0, 0, first.width, first.height}));

  // Large glyphs fill on until one finds no room: the cache begins again with it, and the word's letters go.
  while (PlaceOf(KeyOf(U'I', 20)) == first) {
    // This bounds the loop. Its condition also looks up 'I', and so puts the letter back as soon
    // as a restart has dropped it, right behind the large glyph.
    ASSERT_LT(large_, GlyphCache::MAX_SIZE) << "the cache never filled";
    cache.Find(KeyOf(U'國', ++large_));
  }
  const PixelRect again = PlaceOf(KeyOf(U'I', 20));
  EXPECT_EQ(again.y, 0);
  EXPECT_GT(again.x, 0) << "beside the glyph that began it";
  EXPECT_EQ(cache.texture().height(), GlyphCache::SIDE);

  // The other letters went with the restart too, so this draws the word from glyphs that had to be
  // made again.
  NextFrame();
  DrawWord(0, 0);
  EXPECT_TRUE(gpu::ReadPixels({0, 0, 50, 24}) == word);
}

TEST_F(LabelTest, RecordHoldsWhatAPlayerCanReadAlsoWithoutPixels) {
  gpu::SetPixelsEnabled(false);
  const TextStyle style{.size = 20};
  DrawLabel("stale", style, 0, 0);
  NextFrame();

  DrawLabel("島島", style, 12, 12);  // The shadow of the fourth.
  DrawLabel("島島", style, 10, 40);
  // Two characters of size 20 cover x 10 to 50 and y 70 to 90; the clip ends at 30 and 80, which
  // leaves {10, 70, 20, 10}.
  DrawLabel("山山", style, 10, 70, TextRect{0, 0, 30, 80});
  DrawLabel("島島", style, 10, 10);
  // From here on nothing can be read: below the clip, right of the 320-pixel screen, with zero
  // alpha, only spaces, or while UnrecordedLabels is in scope.
  DrawLabel("clipped", style, 10, 100, TextRect{0, 0, 30, 80});
  DrawLabel("outside", style, 400, 0);
  DrawLabel("invisible", {.color = 0x00FFFFFF}, 0, 0);
  DrawLabel("  ", style, 0, 0);
  {
    const UnrecordedLabels decoration;
    DrawLabel("outline", style, 0, 0);
  }

  const std::vector<DrawnText> texts = DrawnTexts();
  ASSERT_EQ(texts.size(), 3U);
  EXPECT_EQ(texts[0].rect, (TextRect{10, 40, 40, 20}));
  EXPECT_EQ(texts[1].text, "山山");
  EXPECT_EQ(texts[1].rect, (TextRect{10, 70, 20, 10}));
  EXPECT_EQ(texts[2].rect, (TextRect{10, 10, 40, 20}));
}

}  // namespace
}  // namespace platform
