#pragma once

// Putting texts together, and drawing them with tags, outlines and backgrounds.

#include <span>

#include "game/prelude.h"

namespace vomel {
class Font;
}

namespace orvanta {

/// With a "," between the thousands, in every language.
String CommaSeparate(int64_t value);
/// The same for a whole number written out, such as a price from the store; any other text as it stands.
String CommaSeparate(const String& number);
/// Padded in front to `len`.
String Format(int64_t v, int len, char16_t pad = u' ');
inline String MakeQuery(const String& query, const std::optional<String>& param) {
  return param ? query + *param : String();
}
/// Fills "<0>", "<1>"… from the tab-separated `args`, "<name>" with the leader's name and "<island>" with the island's.
String Replace(const String& text, const String& args = {});

namespace Lib {

inline String GetYesNoStr(Flag flag) { return flag == YES ? "YES" : "NO"; }
/// In the Japanese edition, masks offensive words with "*".
String ConvBlockWord(String str);

/// Fills the placeholders from `args`, then drops everything from a "<" to the next ">".
String GetEraseTagStr(const String& value, const String& args = {});
int TagStringWidth(const Graphics& g, const String& value, const String& args = {});
/// One line in which "<co=RRGGBB>" changes the colour and "</co>" goes to `color`. Only a plain centre or right anchor
/// moves it. Gives `color` back.
int DrawTagString(Graphics& g, const String& s, int x, int y, int color, int anchor);
/// The text in the last colour, over one halo for each colour before it.
void DrawStringBold(Graphics& g, const String& text, float x, float y, int anchor, std::span<const int> color);
/// The text on a filled box. Gives its top-left corner.
Point FillString(Graphics& g, const String& s, int fontColor, int backColor, int x, int y, int anchor);
/// One line in `color`, which stays the current colour. The anchor defaults to the top left.
void Text(Graphics& g, const String& text, int x, int y, int color);
void Text(Graphics& g, const String& text, int x, int y, int color, int anchor);
/// A text of several lines in the current colour.
void DrawString2(Graphics& g, const String& text, int x, int y, int anchor, int lineSpace);
/// The top-left corner of a box whose anchor lies at (x, y).
Point GetAnchorPos(int x, int y, int objW, int objH, int anchor);
/// Resizes the font and selects it. A negative size does nothing.
void SetFontSize(Graphics& g, Font& f, int size);

}  // namespace Lib
}  // namespace orvanta
