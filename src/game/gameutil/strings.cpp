/*
 * Builds texts by filling placeholders, grouping digits, masking words and dropping tags, and
 * draws them in several styles. GetEraseTagStr supplies the visible text that TagStringWidth
 * measures, and DrawTagString uses that width for its anchor before it walks the text and hands
 * each tag to ApplyTag. The drawing functions change the context's colour and do not put the
 * earlier one back.
 */
#include "game/gameutil/strings.h"

#include "framework/core/config.h"
#include "framework/core/numbers.h"
#include "framework/core/string_util.h"
#include "framework/draw/graphics.h"
#include "framework/draw/text_layout.h"
#include "game/gamedata/character.h"
#include "game/gameutil/shapes.h"
#include "game/island/human.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

// untranslated: never shown
constexpr const char* BLOCKED_WORDS[] = {"ばかやろう", "バカヤロウ", "ﾊﾞｶﾔﾛｳ", "馬鹿", "くそ",   "クソ",   "ｸｿ",
                                         "しね",       "シネ",       "ｼﾈ",     "死ね", "ころす", "コロス", "殺す"};

// `tag` comes with its brackets. In "<co=FF8000>" the hex digits stand at 4 to 9, so a shorter tag
// cannot hold a colour. An unknown tag, or digits that do not parse, leaves the colour alone. Tags
// do not nest, as the closing one goes straight to `plainColor`.
void ApplyTag(Graphics& g, const String& tag, int plainColor) {
  constexpr int DIGITS_BEGIN = 4;
  constexpr int DIGITS_END = 10;
  if (tag.StartsWith("</co>")) {
    g.SetColor(plainColor);
  } else if (tag.StartsWith("<co=") && tag.Length() >= DIGITS_END) {
    const auto rgb = JInteger::TryParseInt(tag.SubstringJ(DIGITS_BEGIN, DIGITS_END), 16);
    if (rgb) Lib::SetGraphicsColor(g, *rgb);
  }
}

}  // namespace

String CommaSeparate(int64_t value) {
  String text = String::ValueOf(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Working from the right keeps the remaining positions valid. For -1234567 the commas go in at 5
  // and then 2; for -123 the position is 1, right after the sign, and none is added.
  for (int at = text.Length() - 3; at > firstDigit; at -= 3) text = text.SubstringJ(0, at) + ',' + text.SubstringJ(at);
  return text;
}

String CommaSeparate(const String& number) {
  const std::optional<int64_t> value = JLong::TryParseLong(number);
  return value ? CommaSeparate(*value) : number;
}

String Format(int64_t v, int len, char16_t pad) { return StringUtil::FormatString(String::ValueOf(v), len, pad); }

String Replace(const String& text, const String& args) {
  // The arguments go in first, so a "<name>" inside one is filled as well. The leader and the
  // character are read even if the text names neither.
  return StringUtil::Replace(text, args)
      .ReplaceAll("<name>", player().human_->GetCharacter()->name_)
      .ReplaceAll("<island>", player().islandName_);
}

String Lib::ConvBlockWord(String str) {
  if (Config::LANGUAGE != Config::LANGUAGE_JAPANESE) return str;
  // The mask is as long as the word, so the text keeps its length.
  for (const String word : BLOCKED_WORDS) str = str.ReplaceAll(word, String(word.Length(), '*'));
  return str;
}

String Lib::GetEraseTagStr(const String& value, const String& args) {
  String plain;
  bool inTag = false;
  // Without arguments the placeholders are not filled, and "<0>" is dropped like a tag. An
  // unclosed "<" drops the rest.
  for (const char16_t unit : args.IsEmpty() ? value : StringUtil::Replace(value, args)) {
    if (unit == '<' || unit == '>') {
      inTag = unit == '<';
    } else if (!inTag) {
      plain += unit;
    }
  }
  return plain;
}

int Lib::TagStringWidth(const Graphics& g, const String& value, const String& args) {
  return g.StringWidth(GetEraseTagStr(value, args));
}

int Lib::DrawTagString(Graphics& g, const String& s, int x, int y, int color, int anchor) {
  if (anchor == Graphics::ANCHOR_CENTER) x -= TagStringWidth(g, s) / 2;
  if (anchor == Graphics::ANCHOR_RIGHT) x -= TagStringWidth(g, s);
  // Letters before the first tag take the context's current colour; `color` applies from "</co>"
  // on.
  for (int i = 0; i < s.Length(); ++i) {
    if (s[i] == '<') {
      const int close = s.IndexOf('>', i);
      // An unclosed tag swallows the rest of the text, as it does in the measured width.
      const int last = close < 0 ? s.Length() - 1 : close;
      ApplyTag(g, s.SubstringJ(i, last + 1), color);
      i = last;
    } else {
      const String letter = String::ValueOf(s[i]);
      g.DrawString(letter, x, y);
      x += g.StringWidth(letter);
    }
  }
  return color;
}

void Lib::DrawStringBold(Graphics& g, const String& text, float x, float y, int anchor, std::span<const int> color) {
  constexpr float HALO_STEP = 0.7F;
  // The widest halo comes first so that later colours cover it. Three colours draw the text 25, 9
  // and 1 times, the first up to 1.4 away.
  int reach = static_cast<int>(color.size());
  for (const int rgb : color) {
    --reach;
    SetGraphicsColor(g, rgb);
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) g.DrawString(text, x + HALO_STEP * dx, y + HALO_STEP * dy, anchor);
    }
  }
}

Point Lib::FillString(Graphics& g, const String& s, int fontColor, int backColor, int x, int y, int anchor) {
  const int width = g.StringWidth(s);
  const int height = g.GetFont().GetHeight();
  const Point corner = GetAnchorPos(x, y, width, height, anchor);
  g.SetColor(backColor);
  // The box starts one pixel above and left of the text and ends level with its measured right and
  // bottom edges.
  g.FillRect(corner.x - 1, corner.y - 1, width + 1, height + 1);
  g.SetColor(fontColor);
  g.DrawString(s, corner.x, corner.y);
  return corner;
}

void Lib::Text(Graphics& g, const String& text, int x, int y, int color) {
  Text(g, text, x, y, color, Graphics::ANCHOR_DEFAULT);
}

void Lib::Text(Graphics& g, const String& text, int x, int y, int color, int anchor) {
  g.SetColor(color);
  g.DrawString(text, static_cast<float>(x), static_cast<float>(y), anchor);
}

void Lib::DrawString2(Graphics& g, const String& text, int x, int y, int anchor, int lineSpace) {
  TextLayout::Draw(g, text, x, y, TextLayout::UNBOUNDED, TextLayout::UNBOUNDED, g.GetColor(), lineSpace, anchor);
}

Point Lib::GetAnchorPos(int x, int y, int objW, int objH, int anchor) {
  return Graphics::GetAnchorPosition(x, y, objW, objH, anchor);
}

void Lib::SetFontSize(Graphics& g, Font& f, int size) {
  if (size < 0) return;
  // The caller's font itself is resized, and stays so after the call.
  f.SetSize(size);
  g.SetFont(f);
}

}  // namespace orvanta
