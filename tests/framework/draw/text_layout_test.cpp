/*
 * Lays out marked-up text and checks the runs that the layout holds, the pixels it paints and the
 * strings it draws. LayOut builds a layout, Runs and Lines write its runs as one string, and Show
 * paints it at (20, 20). A new layout paints nothing until Frame reveals its first characters, so
 * a test that wants the whole text calls Flush before Show.
 */
#include "framework/draw/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "framework/core/exceptions.h"
#include "framework/draw/pictograph.h"
#include "framework/draw/resource_manager.h"
#include "media_test.h"
#include "support/bytes.h"
#include "support/resource_files.h"

namespace vomel {
namespace {

using platform::Clock;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float ANY = TextLayout::UNBOUNDED;

TextLayout LayOut(const String& text, float w = ANY, float h = ANY, int anchor = Graphics::ANCHOR_DEFAULT) {
  TextLayout layout;
  layout.SetSize(w, h);
  layout.SetAnchor(anchor);
  layout.SetColor(Graphics::WHITE);
  layout.SetText(text);
  return layout;
}

/// The runs as "text@x,y", joined by spaces.
String Runs(const TextLayout& layout) {
  String runs;
  for (const TextBlock& block : layout.GetTextBlocks()) {
    runs += String(runs.IsEmpty() ? "" : " ") + block.text + "@" + block.x + "," + block.y;
  }
  return runs;
}

/// The text with "|" where a new line begins.
String Lines(const TextLayout& layout) {
  // Adds a bar for each line height between one run and the next, so a text whose first run lies
  // below the top starts with a bar. This relies on runs that come in order from top to bottom.
  String lines;
  float y = 0;
  for (const TextBlock& block : layout.GetTextBlocks()) {
    for (; y < block.y; y += static_cast<float>(block.font.GetHeight())) lines += "|";
    lines += block.text;
  }
  return lines;
}

class TextLayoutTest : public MediaTest {
 protected:
  using MediaTest::MediaTest;

  platform::Bitmap Show(TextLayout& layout, int scroll = 0) {
    return Paint([&](Graphics& g) { layout.Draw(g, 20, 20, scroll); });
  }
};

class EnglishTextLayoutTest : public TextLayoutTest {
 protected:
  EnglishTextLayoutTest() : TextLayoutTest(Config::LANGUAGE_ENGLISH) {}
};

// In the default font a full-width character is 12 pixels square.

TEST_F(TextLayoutTest, PlacesRunsByBoxAnchorAndTags) {
  constexpr int CENTER = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
  constexpr int END = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM;
  // Two characters take 24 of the 30 pixels; a third would end at 36.
  EXPECT_EQ(Runs(LayOut("一二三四五", 30)), "一二@0,0 三四@0,12 五@0,24");
  // The second run is a space and a character: the space that no longer fits opens the next line.
  EXPECT_EQ(Runs(LayOut("一二 三", 24)), "一二@0,0  三@0,12");
  // The tag breaks the line once and the "\r\n" pair once more, which puts the second character at
  // 2 * 12.
  EXPECT_EQ(Runs(LayOut("一<br>\r\n二")), "一@0,0 二@0,24");
  EXPECT_EQ(Runs(LayOut("一<si=17>二</si>三\n四")), "一@0,2 二@12,0 三@29,2 四@0,17");
  // Lines are centred one by one, at (100 - 24) / 2 = 38 and (100 - 12) / 2 = 44, below a top of
  // (50 - 24) / 2 = 13.
  EXPECT_EQ(Runs(LayOut("一二\n三", 100, 50, CENTER)), "一二@38,13 三@44,25");
  // Without a box the text ends at the origin, so its positions are negative.
  EXPECT_EQ(Runs(LayOut("一二\n三", ANY, ANY, END)), "一二@-24,-24 三@-12,-12");
  EXPECT_EQ(Runs(LayOut("一\n二", 12, 20, END)), "一@0,0 二@0,12") << "too tall a text stays at the top";
  // The tag moves its whole line, even the character before it: 100 - 2 * 12 = 76.
  EXPECT_EQ(Runs(LayOut("一\n二<po=r>三", 100)), "一@0,0 二@76,0 三@88,0");
}

TEST_F(TextLayoutTest, WhatIsNotATagIsText) {
  const String far(40, u'x');
  EXPECT_EQ(Lines(LayOut("a<b")), "a<b");
  EXPECT_EQ(Lines(LayOut("a<xy=1>b<co>")), "a<xy=1>b<co>");
  // A bracket whose end lies 40 characters on opens no tag: it is dropped, and what follows it
  // stays as text.
  EXPECT_EQ(Lines(LayOut("a<" + far + ">")), "a" + far + ">");
  EXPECT_EQ(Lines(LayOut("a😀b", 1)), "|a|😀|b") << "a surrogate pair is one character";
  EXPECT_EQ(TextLayout::RemoveColorTag("<co=ff0000>a</co><co=1,2,3><si=9><co=><co=a b>"), "a<si=9><co=><co=a b>");
}

TEST_F(TextLayoutTest, ColorTagsTakeHexOrDecimalsAndCloseToTheBaseColor) {
  // An empty or unreadable value gives black, and a missing part counts as 0, so ",9" is a green
  // of 9. The single closing tag leads back to white although five colors were opened.
  const TextLayout layout = LayOut("<co=ff8001>a<co=255,128,1>b<co=>c<co=zz>d<co=,9>e</co>f");
  std::vector<uint32_t> colors;
  for (const TextBlock& block : layout.GetTextBlocks()) colors.push_back(block.color);
  EXPECT_THAT(colors, ElementsAre(0xFFFF8001, 0xFFFF8001, BLACK, BLACK, 0xFF000900, WHITE));
}

TEST_F(TextLayoutTest, OutOfRangeSizesAndStylesChangeNothing) {
  // The bold tag comes first, so that a later one that reset the style, instead of being ignored,
  // would show.
  const TextLayout layout = LayOut("<st=1><st=3><st=-1><si=-4><si=2000000000>一");
  const Font font = layout.GetTextBlocks()[0].font;
  EXPECT_EQ(font.GetHeight(), 12);
  EXPECT_EQ(font.GetStyle(), Font::STYLE_BOLD);
}

TEST_F(TextLayoutTest, ColoredTextTypesOutAndWrapsByCharacter) {
  TextLayout layout = LayOut("<co=ff0000>■■</co><co=0000ff>■■</co>", 36);
  EXPECT_EQ(InkOf(Show(layout)), Rectangle{}) << "nothing shows before the first step";

  layout.Frame();
  const Rectangle first = InkOf(Show(layout));
  ASSERT_TRUE(first.left >= 20 && first.right <= 32 && first.top >= 20 && first.bottom <= 33 && first.Width() > 6);
  // The box around the squares between two columns, down to a row. It moves the ink of the first
  // square by whole cells of 12 pixels, so the test need not know the glyph's margins.
  const auto cells = [&](int firstColumn, int lastColumn, int lastRow) {
    return Rectangle{first.left + 12 * firstColumn, first.top, first.right + 12 * lastColumn,
                     first.bottom + 12 * lastRow};
  };

  // One character appears per 50 ms: the first frame showed one, these 100 ms add two, and the 50
  // ms further down bring the fourth. That one wraps, because three squares fill the 36 pixels.
  Clock::Sleep(100);
  layout.Frame();
  EXPECT_EQ(InkOf(Show(layout), RED), cells(0, 1, 0));
  EXPECT_EQ(InkOf(Show(layout), BLUE), cells(2, 2, 0));
  EXPECT_FALSE(layout.IsEnd());

  Clock::Sleep(50);
  layout.Frame();
  // This box spans the third square, at the end of the upper line, and the fourth, at the start of
  // the lower one.
  EXPECT_EQ(InkOf(Show(layout), BLUE), cells(0, 2, 1));
  EXPECT_EQ(InkOf(Show(layout), GREEN), Rectangle{});
  EXPECT_TRUE(layout.IsEnd());
}

TEST_F(TextLayoutTest, BlinkingHidesARunButKeepsItsPlace) {
  TextLayout layout = LayOut("<bl=2>一</bl>二");
  layout.Flush();
  std::vector<size_t> runsShown;
  // Each step draws before it moves the layout on, so the first count belongs to the untouched
  // layout. The run is then seen for two steps, hidden for two and seen again.
  for (int step = 0; step < 5; ++step, layout.Frame()) {
    Show(layout);
    runsShown.push_back(DrawnStrings().size());
  }
  EXPECT_THAT(runsShown, ElementsAre(2, 2, 1, 1, 2));
}

TEST_F(TextLayoutTest, AWhiteOutlineIsDrawn) {
  TextLayout plain = LayOut("<co=ff0000>■");
  TextLayout outlined = LayOut("<bo=ffffff><co=ff0000>■");
  plain.Flush();
  outlined.Flush();
  const Rectangle glyph = InkOf(Show(plain));
  // The red square has no blue in it, so the blue ink is that of the white outline, one pixel
  // wider on each side.
  EXPECT_EQ(InkOf(Show(outlined), BLUE), (Rectangle{glyph.left - 1, glyph.top - 1, glyph.right + 1, glyph.bottom + 1}));
}

TEST_F(TextLayoutTest, OverflowIsClippedToTheBoxAndScrolls) {
  TextLayout layout = LayOut("■\n■\n<co=ff0000>■\n</co>■", 40, 18);
  layout.Flush();
  EXPECT_EQ(layout.GetHeight(), 48);
  EXPECT_EQ(InkOf(Show(layout)).bottom, 20 + 18);
  // The third line would begin at 20 - 30 + 24 = 14 and is cut at the top of the box.
  EXPECT_EQ(InkOf(Show(layout, 30)).top, 20);
  // Scrolled by two lines, the red third line is the first in the box, and (26, 26) is the middle
  // of its square.
  EXPECT_EQ(Show(layout, 24).At(26, 26), RED);
}

TEST_F(TextLayoutTest, PictographsTakeRoomAndAnimateWithTheDraws) {
  platform::Bitmap sheet(12, 6, RED);
  sheet.Fill({6, 0, 6, 6}, GREEN);
  ResourceManager set;
  set.Load(
      support::PackArchive({{"img.inf", support::BytesOf("a.png")},
                            {"a.png", support::PngFile(sheet)},
                            {"seb.inf", support::BytesOf("a.seb")},
                            {"a.seb", support::SebFile(1, 2, {{{.texId = 0, .w = 6, .h = 6}, {1, 0, 6, 0, 6, 6}}})}}));
  TextLayout::SetPictograph("gem", {.seb = set.seb[0], .margin = 1, .transform = {}});

  EXPECT_EQ(LayOut("<pic=gem,9,,3><pic=unknown><pic=>").GetTextWidthF(), 10);
  EXPECT_THROW(LayOut("<pic=gem,first>"), FormatException);
  EXPECT_FALSE(Font::LT_DISABLE_TEXTLAYOUT) << "a failed layout leaves no setting behind";

  TextLayout layout = LayOut("<si=24><pic=gem,∞,2>一");
  EXPECT_EQ(layout.GetTextBlocks().LastElement().x, 14);
  layout.Frame();
  // No Frame is called between the draws, so it is the draws that move the animation on, two for
  // each picture. The one Frame before the loop revealed the pictograph as the first character,
  // which is why no string is drawn yet.
  for (const uint32_t color : {RED, RED, GREEN, GREEN, RED}) {
    EXPECT_EQ(BoxOfColor(Show(layout), color), (Rectangle{20, 20, 32, 32}));
    EXPECT_THAT(DrawnStrings(), IsEmpty());
  }
}

TEST_F(TextLayoutTest, TheCacheKeepsTheLastTwentyRequestsUntilItIsCleared) {
  // This box is too low for any size, so the layout's own box grows.
  const auto draw = [&](int number) {
    Paint([&](Graphics& g) { TextLayout::Draw(g, String("一\n二\n") + number, 0, 0, 50, 1, Graphics::RED, 2, 0); });
  };
  // The lookup has to repeat the size, color and anchor of the draw above; the position is not
  // part of it.
  const auto find = [](int number) {
    return TextLayout::SearchCache(String("一\n二\n") + number, 50, 1, Graphics::RED, 2, Graphics::ANCHOR_DEFAULT,
                                   Font::SIZE_SMALL, 100);
  };
  draw(0);
  const auto first = find(0);
  ASSERT_NE(first, nullptr);
  // Number 0 is drawn again here and must reuse its entry. The cache is then full with 0 to 19,
  // and number 20 pushes out 0, even though it was just looked up.
  for (int number = 0; number < TextLayout::DEFAULT_CACHE_SIZE; ++number) draw(number);
  EXPECT_EQ(find(0), first);
  draw(TextLayout::DEFAULT_CACHE_SIZE);
  EXPECT_EQ(find(0), nullptr);
  EXPECT_NE(find(1), nullptr);
  TextLayout::ClearCache();
  EXPECT_EQ(find(1), nullptr);
}

TEST_F(TextLayoutTest, AutomaticLayoutMakesPlainStringsMarkup) {
  Graphics::SetAutoTextLayout(true);
  EXPECT_EQ(Font().StringWidth("<co=ff0000>一二</co>三"), 36);
  // The last bracket has no end, so it is drawn as text.
  Paint([](Graphics& g) { g.DrawString("<co=ff0000>一二</co><三", 0, 0); });
  EXPECT_THAT(DrawnStrings(), ElementsAre("一二", "<三"));
}

TEST_F(EnglishTextLayoutTest, WrapsByWord) {
  const float width = Font().StringWidthF("mmm mm") + 1;
  // The width holds "mmm mm" and one pixel more. A space that still fits stays at the end of its
  // line, as after the first word, and one that does not is dropped.
  EXPECT_EQ(Lines(LayOut("mmm mmm mm mm", width)), "mmm |mmm mm|mm");
  EXPECT_EQ(Lines(LayOut("mmm <co=ff0000>mm</co> m", width)), "mmm mm|m") << "tags take no room in a word";
  EXPECT_EQ(Lines(LayOut("m mmmmmmm", width)), "m |mmmmm|mm");
  EXPECT_EQ(Lines(LayOut("mmmmmmmm mmm", width)), "mmmmm|mmm mm|m") << "an overlong first word turns wrapping off";

  TextLayout layout = LayOut("mmm <co=ff0000>mmm", width);
  layout.Flush();
  const Rectangle word = InkOf(Show(layout), GREEN);
  // White has red in it too, so the red ink covers both words while the green ink covers the white
  // one alone. The red word therefore stands right below the white one.
  EXPECT_EQ(InkOf(Show(layout), RED), (Rectangle{word.left, word.top, word.right, word.bottom + 12}));
}

TEST_F(EnglishTextLayoutTest, ShrinksToFitUnderEveryFontScale) {
  const String text = "quite a few more words than this little box could hold at the full size";
  for (const int scale : {100, 80, 110, 120, 300}) {
    SCOPED_TRACE(scale);
    Font::SetScale(scale);
    TextLayout layout = LayOut(text, 90, 24);
    layout.Flush();
    EXPECT_LT(layout.GetRenderingFontSize(), 10);
    // The text may pass the 24 pixels of the box by one. The ending checked below shows that no
    // words were cut off to get there.
    EXPECT_LE(layout.GetHeight(), 25);
    Show(layout);
    EXPECT_THAT(DrawnStrings().back(), testing::EndsWith("size"));
    EXPECT_GE(LayOut("1\n2\n3\n4\n5\n6", 90, 2).GetHeight(), 6) << "shrinking stops at the smallest size";
  }
}

TEST_F(EnglishTextLayoutTest, ASingleLineShrinksToItsWidthAndTheNextTextStartsAtFullSize) {
  const Rectangle ink = InkOf(Paint([](Graphics& g) {
    TextLayout::Draw(g, "much too long for it", 20, 20, 60, 12, Graphics::WHITE, 0, Graphics::ANCHOR_DEFAULT);
  }));
  EXPECT_THAT(DrawnStrings(), ElementsAre("much too long for it"));
  // The box ends at 20 + 60 = 80; the lower bound catches a text that shrank much further than it
  // had to.
  EXPECT_THAT(ink.right, testing::AllOf(testing::Gt(65), testing::Le(80)));

  // Three lines of 12 would need 36 pixels and the box has 20, so the size drops to 7. The short
  // text must not inherit that size.
  TextLayout layout = LayOut("1\n2\n3", 50, 20);
  EXPECT_EQ(layout.GetRenderingFontSize(), 7);
  layout.SetText("1");
  EXPECT_EQ(layout.GetRenderingFontSize(), 12);
}

TEST_F(EnglishTextLayoutTest, AFormatMovesTheTextAndTheLanguageShrinksItOnce) {
  Config::LOCALIZE_FONT_SCALE = true;
  EXPECT_EQ(LayOut("m").GetRenderingFontSize(), 10);
  Paint([](Graphics& g) { TextLayout::Draw(TextFormat::Create(",+30,-5"), g, "m", 20, 20, Graphics::WHITE, 0); });
  const platform::TextRect drawn = platform::DrawnTexts().at(0).rect;
  // The format gives (20 + 30, 20 - 5), and the smaller text sits one pixel lower, at 16. A height
  // of 10 shows that the draw did not shrink it a second time.
  EXPECT_THAT((std::array{drawn.x, drawn.y, drawn.height}), ElementsAre(50, 16, 10));
}

TEST_F(EnglishTextLayoutTest, TypesFasterAndNeverHidesWhatWasFlushed) {
  TextLayout layout = LayOut("0123456789");
  layout.SetSpeed(3000);
  // At this speed the first frame reveals four characters, where the default speed reveals one.
  layout.Frame();
  Show(layout);
  EXPECT_THAT(DrawnStrings(), ElementsAre("0123"));
  layout.Flush();
  layout.Frame();
  EXPECT_TRUE(layout.IsEnd());
  EXPECT_TRUE(LayOut("").IsEnd());
}

TEST_F(EnglishTextLayoutTest, ScrambledMarkupLaysOutAndDraws) {
  const Vector<String> pieces = {
      "<", ">", "</", "<co=", "<si=", "<st=", "<bl=", "<po=", "<pic=", "<bo=",       "</si>",   "<br>",    " ",
      ",", "-", "9",  "0",    "cm",   "一",   "\r",   "\b",   "\\",    "2147483647", u"\xD83D", u"\xDE00", u"\u3099"};
  // The fixed seed gives the same texts on each run, so a failure can be repeated. Among the
  // pieces are lone halves of a surrogate pair, which may also meet and form a whole one.
  std::mt19937 random(1);
  for (int round = 0; round < 150; ++round) {
    String text;
    for (int i = 0; i < 30; ++i) text += pieces[static_cast<int>(random() % pieces.size())];
    TextLayout layout = LayOut(text, 60, 30);
    layout.Frame();
    layout.Flush();
    EXPECT_NO_THROW(Show(layout)) << text;
  }
}

}  // namespace
}  // namespace vomel
