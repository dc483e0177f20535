#pragma once

// Numbers drawn with digit pictures. A digit sheet is an animation of the common set whose frame is the character's
// code less 48, and whose first sprite gives the size of a cell. Anchors are those of `Graphics`; 0 is top left.

#include <span>

#include "game/prelude.h"

namespace orvanta {

void DrawNumImage(Graphics& g, int seb, int64_t value, int x, int y, int padding = 0, int anchor = 0);
/// With the characters of `header` before the number, and those of `footer` behind it.
void DrawNumImage(Graphics& g, int seb, const String& header, int64_t value, const String& footer, int x, int y,
                  int padding = 0, int anchor = 0);
/// Any characters of the sheet; a space leaves its cell blank. Gives the width.
int DrawNumImage(Graphics& g, int seb, const String& value, int x, int y, int padding = 0, int anchor = 0);
/// With commas that take no room. Gives the left edge.
int DrawCommaNum(Graphics& g, int seb, int64_t value, int x, int y, int anchor);
/// A wave of digits, each lifted by `table` `interval` frames after its neighbour. In reverse the wave runs from the
/// last digit, and digits that it has not reached are not drawn yet.
void DrawNumAnime(Graphics& g, const String& value, int seb, int x, int y, int padding, int anchor,
                  std::span<const int> table, int frame, bool reverse, int interval);
/// A star, with its count when that is above 1.
void DrawNumStar(Graphics& g, int val, int x, int y);
/// The blinking "NEW" badge of a row, a tab or an entry not yet seen, with its top left at (x, y).
void DrawNewMark(Graphics& g, int x, int y);
/// A picture of the common set that stands on a box as a mark, such as a badge, with its origin at (x, y).
void DrawComMark(Graphics& g, int x, int y, int seb, int frame = 0);
void DrawNumResearchIcon(Graphics& g, const data::Research& res, int x, int y, int num);

namespace Lib {

constexpr int NO_SIGN = -1;
/// The digits of `value` behind the frame `signFrame`, each lowered by `table` `interval` frames after its neighbour.
void DrawNumAnime(Graphics& g, int64_t value, int x, int y, int anchor, int seb, int signFrame = NO_SIGN,
                  std::span<const int> table = {}, int frame = 0, int interval = 0);
inline void DrawSignNum(Graphics& g, int64_t value, int x, int y, int anchor, int seb, int signFrame) {
  DrawNumAnime(g, value, x, y, anchor, seb, signFrame);
}

}  // namespace Lib
}  // namespace orvanta
