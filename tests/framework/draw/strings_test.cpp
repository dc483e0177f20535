/*
 * Tests fonts and the drawing of text, from the size of a font to the place and colour of the text
 * on the screen. Most tests paint a scene on the stage, then read the list of drawn texts for
 * position and content, or single pixels for colour, clip and order. Font scale, font offset,
 * language and localisation switches are shared by the process, so a test that changes them puts
 * them back. Expected boxes start from the default font, 12 pixels high.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/draw/text_format.h"
#include "framework/lang/language.h"
#include "framework/lang/language_state.h"
#include "platform/engine/paths.h"
#include "support/draw_stage.h"

namespace platform {
// It must stand in the namespace of TextRect, where GoogleTest finds it by argument lookup.
void PrintTo(const TextRect& r, std::ostream* out) { *out << r.x << ',' << r.y << ' ' << r.width << 'x' << r.height; }
}  // namespace platform

namespace vomel {
namespace {

using platform::TextRect;
using Backend = DrawStage::Backend;

constexpr int CENTERED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
/// Two characters that are as wide as the font is high, and that no table translates.
constexpr const char* SQUARES = "■■";

TEST(FontTest, SizesArePresetsOrPixelsTimesTheFontScale) {
  Font font;
  // The flag tells whether 2 is a number of pixels or the index of a preset, here the one of 30
  // pixels.
  font.SetSize(2, false);
  EXPECT_EQ(font.GetHeight(), 2);
  font.SetSize(2, true);
  EXPECT_EQ(font.GetHeight(), 30);
  EXPECT_THROW(font.SetSize(-1), ArgumentException);
  EXPECT_THROW(font.SetStyle(3), ArgumentException);

  Font::SetScale(120);
  // 12 * 120 % = 14.4, cut to 14. A font made before the change keeps its height until
  // UpdateFontScale is called.
  EXPECT_EQ(Font().GetHeight(), 14);
  EXPECT_EQ(font.GetHeight(), 30);
  font.UpdateFontScale();
  EXPECT_EQ(font.GetHeight(), 36);
  Font::SetScale(100);

  // The font still has its 36 pixels although the scale is back at 100, so two squares measure 72.
  EXPECT_EQ(font.StringWidth(SQUARES), 72);
  font.Dispose();
  EXPECT_EQ(font.StringWidth(SQUARES), 0);
}

TEST(FontTest, OlderFontsFollowTheLanguageToItsOwnTypeface) {
  namespace fs = std::filesystem;
  const fs::path shipped = platform::paths::AssetFolder();
  const fs::path folder = fs::path(testing::TempDir()) / ("orvanta-fonts-" + std::to_string(getpid()));
  fs::create_directories(folder);
  // The same typeface under two names is enough, because the test compares which font was loaded
  // and not how it looks.
  for (const char* name : {"font.ttf", "font-ja.ttf"}) fs::copy_file(shipped / "font.ttf", folder / name);
  platform::paths::SetAssetFolder(folder);

  // Made before the language changes, so GetFont has to follow the language at the time of the
  // call.
  const Font font;
  Language::SetPriorityLanguage(Language::JAPANESE);
  EXPECT_EQ(font.GetFont(), platform::LoadFont("Fonts/default-ja"));
  Language::SetPriorityLanguage(Language::ENGLISH);
  EXPECT_EQ(font.GetFont(), platform::LoadFont("Fonts/default"));
  EXPECT_NE(platform::LoadFont("Fonts/default"), platform::LoadFont("Fonts/default-ja"));

  Language::SetPriorityLanguage(std::nullopt);
  // The shipped folder has to be in use again before the temporary one is deleted.
  platform::paths::SetAssetFolder(shipped);
  fs::remove_all(folder);
}

class StringsTest : public testing::Test {
 protected:
  // English is fixed here because the system's language could change typeface, translation and
  // formats.
  StringsTest() { Language::SetPriorityLanguage(Language::ENGLISH); }
  ~StringsTest() override { Language::SetPriorityLanguage(std::nullopt); }

  /// The rectangle of the one text on the screen.
  static TextRect OnlyText() {
    // A wrong count is reported without stopping the test, so an empty list must give an empty
    // rectangle instead of an access out of range.
    const auto texts = platform::DrawnTexts();
    EXPECT_EQ(texts.size(), 1U);
    return texts.empty() ? TextRect{} : texts[0].rect;
  }
  TextRect Place(const DrawStage::Scene& scene, Backend backend = Backend::Immediate) {
    stage.Paint(scene, backend);
    return OnlyText();
  }
  static uint32_t PixelAt(int x, int y) { return platform::gpu::ReadScreen().At(x, y); }

  DrawStage stage;
};

TEST_F(StringsTest, AnchorsPlaceTheBoxAndItsInkOnEveryBackEnd) {
  const std::pair<int, TextRect> cases[] = {{Graphics::ANCHOR_DEFAULT, {100, 60, 24, 12}},
                                            {CENTERED, {88, 54, 24, 12}},
                                            {Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM, {76, 48, 24, 12}}};
  for (const Backend backend : DrawStage::BACKENDS) {
    for (const auto& [anchor, box] : cases) {
      const auto scene = [anchor = anchor](Graphics& g) {
        g.SetColor(Graphics::RED);
        g.DrawString(SQUARES, 100, 60, anchor);
      };
      EXPECT_EQ(Place(scene, backend), box);
      // The middle of the second square, 12 + 6 pixels from the left, which shows that the ink
      // fills the box.
      EXPECT_EQ(PixelAt(box.x + 18, box.y + 6), 0xFFFF0000);
    }
  }
}

TEST_F(StringsTest, TextTakesTheSmallerScaleAndStaysCentredInItsLine) {
  // The centre lies at (20 + 5) * 2 = 50 both ways, and half of 48 x 24 is taken off.
  EXPECT_EQ(Place([](Graphics& g) {
              g.Scale(200);
              g.SetOrigin(5, 5);
              g.DrawString(SQUARES, 20, 20, CENTERED);
            }),
            (TextRect{26, 38, 48, 24}));
  // The smaller scale of 1 keeps the text 12 high. Its line is 36 high, so the text starts at 20 +
  // (36 - 12) / 2 = 32.
  EXPECT_EQ(Place([](Graphics& g) {
              const auto tall = g.ScopedMatrix(Matrix::ScaleTemporary(1, 3));
              g.DrawString(SQUARES, 20, 20);
            }),
            (TextRect{20, 32, 24, 12}));

  stage.Paint([](Graphics& g) {
    // With a scale of 0 the text has no size and must not be drawn at all.
    const auto flat = g.ScopedMatrix(Matrix::ScaleTemporary(1, 0));
    g.DrawString(SQUARES, 20, 20);
  });
  EXPECT_TRUE(platform::DrawnTexts().empty());
}

TEST_F(StringsTest, RenderModesTintTheText) {
  const auto drawOverBlue = [&](int op) {
    stage.Paint([op](Graphics& g) {
      g.SetColor(Graphics::BLUE);
      g.FillRect(0, 0, 30, 30);
      g.SetColor(Graphics::YELLOW);
      g.SetRenderMode(op, 128);
      g.DrawString(SQUARES, 0, 0);
    });
    return PixelAt(6, 6);
  };
  // With a value of 128, REPL darkens the yellow to 0x80 and hides the blue, ADD lets 255 - 128 =
  // 0x7F of the blue through, and SUB leaves the yellow at full strength.
  EXPECT_EQ(drawOverBlue(Graphics::OP_REPL), 0xFF808000);
  EXPECT_EQ(drawOverBlue(Graphics::OP_ADD), 0xFF80807F);
  EXPECT_EQ(drawOverBlue(Graphics::OP_SUB), 0xFFFFFF00);
}

TEST_F(StringsTest, QueuedTextsLieAboveTheBatchAndKeepTheirClip) {
  const auto scene = [](Graphics& g) {
    {
      // The clip ends before the queue is drawn, so each queued text has to carry its own.
      const auto clip = g.ScopedClip(0, 0, 12, 12);
      g.SetColor(Graphics::RED);
      g.DrawString(SQUARES, 0, 0);
    }
    g.SetColor(Graphics::BLUE);
    g.FillRect(0, 0, 30, 30);
  };
  stage.Paint(scene);
  // Immediate drawing keeps the order of the calls, and the later rectangle covers the text.
  // GLRender draws its texts after the batch, so there the text wins, but only inside its 12
  // pixels of clip.
  EXPECT_EQ(PixelAt(6, 6), 0xFF0000FF);
  stage.Paint(scene, Backend::GLRender);
  EXPECT_EQ(PixelAt(6, 6), 0xFFFF0000);
  EXPECT_EQ(PixelAt(18, 6), 0xFF0000FF);
}

TEST_F(StringsTest, OffscreenTextIsReplayedAtTheSizeOfTheImageOnTheScreen) {
  const auto showDoubled = [](Graphics& g, Image& picture) {
    g.DrawScaledImage(picture, 50, 50, 200, 200, 0, 0, 100, 100);
    // Replaying sets the recorded font and colour, which must not stay behind in the caller's
    // graphics.
    EXPECT_EQ(g.GetFont(), Font());
    EXPECT_EQ(g.GetColor(), Graphics::BLACK);
  };
  stage.PaintOffscreen(
      [](Graphics& g) {
        g.SetOrigin(7, 7);  // Recorded texts ignore it.
        g.SetColor(Graphics::RED);
        g.DrawString(SQUARES, 10, 20);
        // This text starts beyond the 100 pixels that are shown, so it must not be replayed.
        g.DrawString("outside", 110, 20);
      },
      showDoubled);
  // The image is doubled and placed at 50, 50: x is 50 + 2 * 10 = 70 and y is 50 + 2 * 20 = 90.
  EXPECT_EQ(OnlyText(), (TextRect{70, 90, 48, 24}));

  stage.PaintOffscreen(
      [](Graphics& g) {
        const auto half = g.ScopedMatrix(Matrix::ScaleTemporary(0.5F, 0.5F));
        g.DrawString(SQUARES, 10, 20);
      },
      showDoubled);
  // Half size in the image and double size on the screen cancel out, giving 24 x 12 at the same
  // position.
  EXPECT_EQ(OnlyText(), (TextRect{70, 90, 24, 12})) << "a local matrix must not lose the position";
}

TEST_F(StringsTest, OutlinedStringsCountAsOneText) {
  for (const Backend backend : DrawStage::BACKENDS) {
    const auto scene = [](Graphics& g) {
      const auto font = g.ScopedFont(40);
      g.SetColor(Graphics::WHITE);
      g.DrawStringBold("■", 20, 20, Graphics::RED);
      EXPECT_EQ(g.GetColor(), Graphics::WHITE);
    };
    // The box is that of the text alone, without its outline.
    EXPECT_EQ(Place(scene, backend), (TextRect{20, 20, 40, 40}));
    // The last of 41 rows is y = 40, the middle of the glyph. From the left it must show
    // background, red outline, white, red outline and background, with mixed pixels allowed at the
    // edges.
    const std::string row = DrawStage::Read(70, 41).back();
    EXPECT_THAT(row, testing::MatchesRegex(R"(\.+\??[R?]+W+[R?]+\.+)"));
  }

  stage.Paint([](Graphics& g) { g.DrawStringBold2({}, "<co=ff0000>■</co>■", 20, 20, Graphics::WHITE); });
  // Markup may split the string into several entries, so they are joined before comparing. The
  // tags must be gone.
  std::string drawn;
  for (const auto& entry : platform::DrawnTexts()) drawn += entry.text;
  EXPECT_EQ(drawn, SQUARES);
}

TEST_F(StringsTest, TextsAreTranslatedOnceAndMarkupNeedsTheSwitch) {
  Language::SetTextTable({{"島", "Isle"}});
  const auto drawn = [&](const String& text, bool autoLayout) {
    stage.Paint([&](Graphics& g) {
      const Graphics::AutoTextLayoutScope layout(autoLayout);
      g.DrawStringBold(text, 10, 10, Graphics::WHITE);
    });
    return platform::DrawnTexts().at(0).text;
  };
  EXPECT_EQ(drawn("島", false), "Isle");
  // Measuring has to translate as well, or anchored text would be placed by the wrong width.
  EXPECT_EQ(Font().StringWidth("島"), Font().StringWidth("Isle"));
  // A leading \b turns translation off and is not drawn itself.
  EXPECT_EQ(drawn("\b島", false), "島") << "what the player typed stays";
  EXPECT_EQ(drawn("<co=ff0000>a", false), "<co=ff0000>a");
  EXPECT_EQ(drawn("<co=ff0000>a", true), "a");

  stage.Paint([](Graphics& g) { g.DrawString(-5, 0, 0); });
  EXPECT_EQ(platform::DrawnTexts().at(0).text, "-5");
}

TEST_F(StringsTest, FormatsAndTheShrinkApplyOnlyOutsideJapanese) {
  Config::LOCALIZE_FONT_SCALE = true;
  const auto place = [&](const char* format, int anchor) {
    return Place([&](Graphics& g) {
      g.DrawString(TextFormat::Create(format), SQUARES, 100, 60, anchor);
      EXPECT_EQ(g.GetFont(), Font());
    });
  };
  // The shrink makes the text 10 high, and it stays centred in the line of 12: 60 + (12 - 10) / 2
  // = 61.
  EXPECT_EQ(place("", Graphics::ANCHOR_DEFAULT), (TextRect{100, 61, 20, 10}));
  EXPECT_EQ(place("", CENTERED), (TextRect{90, 55, 20, 10}));
  // The size of 20 from the format is not shrunk. The text ends at 100 - 10 = 90 and starts 40
  // before it, with its top at 60 + 1.
  EXPECT_EQ(place("20,-10,+1,4", Graphics::ANCHOR_DEFAULT), (TextRect{50, 61, 40, 20}));
  EXPECT_EQ(Font().StringWidth(SQUARES), 20);
  EXPECT_EQ(Font().StringWidth(TextFormat::Create("20"), SQUARES), 40);

  Language::SetPriorityLanguage(Language::JAPANESE);
  // In Japanese neither the format nor the shrink applies, so the plain box returns.
  EXPECT_EQ(place("20,-10,+1,4", Graphics::ANCHOR_DEFAULT), (TextRect{100, 60, 24, 12}));
  Config::LOCALIZE_FONT_SCALE = false;
}

TEST_F(StringsTest, ScaledFontsStayCentredOnTheUnscaledLine) {
  Font::SetScale(50);
  Font::SetOffset(4);
  // The line of 12 centres a text of 6 by adding 3, and the offset of 4 is halved along with the
  // font: 10 + 3 + 2 = 15.
  EXPECT_EQ(Place([](Graphics& g) { g.DrawString(SQUARES, 10, 10); }), (TextRect{10, 15, 12, 6}));
  Font::SetScale(100);
  Font::SetOffset(0);
}

TEST_F(StringsTest, DrawTextAnchorsInsideItsBox) {
  const auto anchored = [&](int anchor) {
    return Place([=](Graphics& g) { g.DrawText(SQUARES, 10, 60, 100, anchor); });
  };
  // The right edge of the box is 10 + 100 = 110, less the width of 24. CENTERED uses the middle at
  // 60 across, but vertically it centres on y itself.
  EXPECT_EQ(anchored(Graphics::ANCHOR_RIGHT), (TextRect{86, 60, 24, 12}));
  EXPECT_EQ(anchored(CENTERED), (TextRect{48, 54, 24, 12}));
}

TEST_F(StringsTest, PoppingAFontKeepsATinyPixelSize) {
  Graphics g;
  Font tiny;
  tiny.SetSize(2, false);
  g.SetFont(tiny);
  g.PushFont(Font::SIZE_MEDIUM);
  EXPECT_EQ(g.GetFont().GetHeight(), 24);
  g.PopFont();
  // The font must come back as 2 pixels. Taken as a preset index, the same 2 would give 30.
  EXPECT_EQ(g.GetFont().GetHeight(), 2);
}

}  // namespace
}  // namespace vomel
