#pragma once

// The rectangles, boxes and covers that sub-screens share. Colours are ARGB.

#include "game/prelude.h"

namespace orvanta {

void FillRect(Graphics& g, int x, int y, int width, int height, int color);
/// A vertical gradient in bands of `step` rows.
void FillRect(Graphics& g, int x, int y, int w, int h, int startColor, int endColor, int step);
/// An outline that covers `width` + 1 by `height` + 1 pixels.
void DrawRect(Graphics& g, int x, int y, int width, int height, int color);
/// Exactly `width` by `height` pixels: an outline of `color1`, filled with `color2`.
void FillRect2(Graphics& g, int x, int y, int width, int height, int color1, int color2);
/// A vertical gradient in bands of four rows, of which the first `sy` rows are skipped.
void DrawGradation(Graphics& g, const Box& area, int startColor, int endColor, int sy = 0);

/// The cream box behind an explanation.
void DrawExBox(Graphics& g, int x, int y, int w, int h);
/// The blue window that opens from its centre over `maxFrame` frames, `ofY` below the middle of the game area. Gives
/// its corner in the coordinates of the game area.
Point DrawMoveWindow(Graphics& g, const String& title, int ofY, int width, int height, int frame, int maxFrame,
                     bool alpha);
/// The same, fully open.
inline Point DrawMoveWindow(Graphics& g, const String& title, int ofY, int width, int height, bool alpha) {
  return DrawMoveWindow(g, title, ofY, width, height, 1, 1, alpha);
}

/// Covers the game area in black: more and more over ten frames if `darken`, else less and less.
void FadeEffect(Graphics& g, bool darken, int frame);
/// Dims the whole game area, if the quality setting allows.
void FillFullAlpha(Graphics& g);

/// A text that types itself out. `speed` is in thousandths of a character for each 50 ms.
std::shared_ptr<TextLayout> CreateTextLayout(int width, int height, int speed, int color, int lineSpace,
                                             const std::optional<String>& text = std::nullopt);

}  // namespace orvanta
