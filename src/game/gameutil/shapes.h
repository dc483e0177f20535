#pragma once

// Blending, boxes, lines and patterned fills. The colours' alpha bytes are ignored.

#include <span>

#include "game/prelude.h"

namespace orvanta::Lib {

void SetGraphicsColor(Graphics& g, int color);
/// Clamps the components, and leaves the alpha byte 0.
int GetColorOfRGB(int r, int g, int b);
/// The opaque colour `ratio` percent of the way from one to the other.
int GetGradationColor(int startColor, int endColor, int ratio);

/// Blends what follows at `alpha` of 255. 0 and less leave the render mode as it is.
void SetAlpha(Graphics& g, int alpha);
/// What follows is drawn at half brightness.
void SetHalfDarkAlpha(Graphics& g);
void ClearAlpha(Graphics& g);
/// A translucent fill, which the quality setting may leave out unless it is forced.
void FillAlpha(Graphics& g, int color, const Box& area, int alpha = 128, bool force = false);

/// Moves the origin to the corner of an area of this size in the middle of the game view.
void SetCenterOrigin(Graphics& g, int width = 240, int height = 240);

constexpr int NO_SHADOW = -1;
/// One-pixel frames from the outside in; the last colour fills what remains.
void DrawBox(Graphics& g, const Box& box, std::span<const int> color, int shadow = NO_SHADOW);
/// A line of whole game pixels that covers both its ends.
void DrawLine(Graphics& g, float x1, float y1, float x2, float y2);
/// A horizontal line of dashes and gaps of `step` pixels.
void DrawBrokenLine(Graphics& g, int x, int y, int w, int step);

/// Bands of `step` rows that reach the end colour after `maxRatio` percent of the height, from the top or in reverse.
void FillGradationRectV(Graphics& g, const Box& area, int startColor, int endColor, int step, int maxRatio = 100,
                        bool reverse = false);
/// The start colour at the top and bottom, the end colour in the middle.
void FillCenterGradationRectV(Graphics& g, const Box& area, int startColor, int endColor, int step, int maxRatio = 100);
/// Bands of `step` columns from the left.
void FillGradationRectU(Graphics& g, const Box& area, int startColor, int endColor, int step);
/// A checkerboard of `size`-pixel squares, scrolled by `offset`.
void FillCheck(Graphics& g, const Box& area, int color1, int color2, Point offset = {}, int size = 5);
/// A five-pixel grid over a vertical gradation.
void FillCross(Graphics& g, const Box& area, int lineColor, int startColor, int endColor);

}  // namespace orvanta::Lib
