/*
 * Draws rectangles, lines, gradations and patterns on a `Graphics`, mostly out of filled
 * rectangles. The gradient fills share `FillBands`, which picks the colours while a callback
 * places each band. Colour and render mode are state of the `Graphics`: the fills leave their last
 * colour set, and a mode from `SetAlpha` or `SetHalfDarkAlpha` lasts until `ClearAlpha` or another
 * mode. `DrawLine` and `DrawBrokenLine` set no colour, so the caller does that first.
 */
#include "game/gameutil/shapes.h"

#include <algorithm>
#include <cmath>

#include "framework/draw/graphics.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/windows.h"
#include "game/view/game_view.h"

namespace orvanta::Lib {
namespace {

/// Cuts `extent` pixels into bands and hands `fill` each one's start and size. The last, at most one band long, keeps
/// the colour of the one before.
template <typename Fill>
void FillBands(Graphics& g, int extent, int step, int gradationLength, int startColor, int endColor, Fill fill) {
  // A step below 1 would keep the loop from advancing.
  const int band = std::max(step, 1);
  // Needed when the extent fits in one band: the loop does not run, and the single fill takes the
  // start colour.
  SetGraphicsColor(g, startColor);
  int at = 0;
  // An extent of 10 in steps of 3 gives bands at 0, 3 and 6, and the fill after the loop covers
  // the one pixel left at 9.
  for (; at < extent - band; at += band) {
    g.SetColor(GetGradationColor(startColor, endColor, gradationLength > 0 ? GetRatio(at, gradationLength) : 100));
    fill(at, band);
  }
  fill(at, extent - at);
}

}  // namespace

void SetGraphicsColor(Graphics& g, int color) { g.SetColor(color | Graphics::BLACK); }

int GetColorOfRGB(int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b, 0); }

int GetGradationColor(int startColor, int endColor, int ratio) {
  const auto channel = [&](int shift) {
    const int start = startColor >> shift & 0xFF;
    // The difference is signed, so a channel can fall as well as rise: from 200 to 100 at 25
    // percent gives 175. `ratio` is not clamped here.
    return start + ((endColor >> shift & 0xFF) - start) * ratio / 100;
  };
  return Graphics::GetColorOfRGB(channel(16), channel(8), channel(0));
}

void SetAlpha(Graphics& g, int alpha) {
  if (alpha > 0) g.SetRenderMode(Graphics::OP_ADD, std::min(alpha, 255));
}

void SetHalfDarkAlpha(Graphics& g) { g.SetRenderMode(Graphics::OP_REPL, 128, 0); }
void ClearAlpha(Graphics& g) { g.SetRenderMode(); }

void FillAlpha(Graphics& g, int color, const Box& area, int alpha, bool force) {
  // Leaves before touching the render mode, so a skipped fill keeps the caller's mode, while a
  // drawn one ends in the default mode.
  if (!force && !CheckQuality()) return;
  g.SetRenderMode(Graphics::OP_ADD, alpha);
  SetGraphicsColor(g, color);
  g.FillRect(area.x, area.y, area.width, area.height);
  ClearAlpha(g);
}

void SetCenterOrigin(Graphics& g, int width, int height) {
  GameView& view = GameView::GetInstance();
  g.SetOrigin((view.GetGameWidth() - width) / 2, (view.GetGameHeight() - height) / 2);
}

void DrawBox(Graphics& g, const Box& box, std::span<const int> color, int shadow) {
  const auto [x, y, w, h] = box;
  if (shadow != NO_SHADOW) {
    SetGraphicsColor(g, shadow);
    // Drawn first, one pixel right and down, so that the box goes over it.
    g.DrawRect2(x + 1, y + 1, w, h);
  }
  const int count = static_cast<int>(color.size());
  for (int i = 0; i < count; ++i) {
    SetGraphicsColor(g, color[i]);
    // Three colours on a 20 by 10 box give frames at insets 0 and 1, then a fill of 16 by 6 at
    // inset 2.
    i < count - 1 ? g.DrawRect2(x + i, y + i, w - 2 * i, h - 2 * i) : g.FillRect(x + i, y + i, w - 2 * i, h - 2 * i);
  }
}

void DrawLine(Graphics& g, float x1, float y1, float x2, float y2) {
  const float width = std::abs(x2 - x1);
  const float height = std::abs(y2 - y1);
  // A line less than a pixel wide or high is one rectangle; the added 1 covers the end pixel.
  if (width < 1 || height < 1) return g.FillRect(std::min(x1, x2), std::min(y1, y2), width + 1, height + 1);

  const float dx = std::trunc(x2 - x1);
  const float dy = std::trunc(y2 - y1);
  // One step for each pixel of the longer side, so the line has no gaps. From (0, 0) to (4, 2)
  // there are 4 steps, and y runs 0, 0, 1, 1, 2.
  const int steps = static_cast<int>(std::max(width, height));
  std::optional<Point> last;
  for (int i = 0; i <= steps; ++i) {
    const Point pixel = {static_cast<int>(x1 + dx * i / steps), static_cast<int>(y1 + dy * i / steps)};
    // Truncation towards 0 can give the same pixel twice running where a line crosses 0, and
    // drawing it again would blend it twice in a translucent mode.
    if (pixel != last) g.FillRect(pixel.x, pixel.y, 1, 1);
    last = pixel;
  }
}

void DrawBrokenLine(Graphics& g, int x, int y, int w, int step) {
  // The test of `step` stands in the loop condition because a step of 0 would never end the loop.
  for (int at = 0; step >= 1 && at < w; at += 2 * step) g.FillRect(x + at, y, step, 1);
}

void FillGradationRectV(Graphics& g, const Box& area, int startColor, int endColor, int step, int maxRatio,
                        bool reverse) {
  if (area.width < 1 || area.height < 1) return;
  const int length = area.height * Clamp(maxRatio, 0, 100) / 100;
  FillBands(g, area.height, step, length, startColor, endColor, [&](int at, int rows) {
    // `at` counts from the edge with the start colour. In reverse, the first 3 rows of a height of
    // 10 begin at row 7.
    g.FillRect(area.x, area.y + (reverse ? area.height - at - rows : at), area.width, rows);
  });
}

void FillCenterGradationRectV(Graphics& g, const Box& area, int startColor, int endColor, int step, int maxRatio) {
  const auto [x, y, w, h] = area;
  FillGradationRectV(g, {x, y, w, h / 2}, startColor, endColor, step, maxRatio);
  // The lower half takes the odd row: a height of 11 splits into 5 and 6.
  FillGradationRectV(g, {x, y + h / 2, w, h - h / 2}, startColor, endColor, step, maxRatio, true);
}

void FillGradationRectU(Graphics& g, const Box& area, int startColor, int endColor, int step) {
  if (area.width < 1 || area.height < 1) return;
  FillBands(g, area.width, step, area.width, startColor, endColor,
            [&](int at, int columns) { g.FillRect(area.x + at, area.y, columns, area.height); });
}

void FillCheck(Graphics& g, const Box& area, int color1, int color2, Point offset, int size) {
  const auto [x, y, w, h] = area;
  SetGraphicsColor(g, color1);
  g.FillRect(x, y, w, h);
  if (size < 1) return;

  // The squares start outside the area and may run past its far edges, so the clip has to last
  // until the function returns.
  const auto clip = g.ScopedClip(x, y, w, h);
  const int period = 2 * size;
  SetGraphicsColor(g, color2);
  bool shifted = false;
  // Mends the bare edges that some offsets leave: the squares start a whole period before the corner.
  for (int top = offset.y % period - period; top < h; top += size, shifted = !shifted) {
    for (int left = offset.x % period - period + (shifted ? size : 0); left < w; left += period) {
      g.FillRect(x + left, y + top, size, size);
    }
  }
}

void FillCross(Graphics& g, const Box& area, int lineColor, int startColor, int endColor) {
  constexpr int PITCH = 5;
  const auto [x, y, w, h] = area;
  FillGradationRectV(g, area, startColor, endColor, 1);
  // Set after the gradation, which changes the colour and would cover lines drawn earlier. Rows
  // fall at 4, 9, 14 and columns at 2, 7, 12.
  SetGraphicsColor(g, lineColor);
  for (int row = 4; row < h; row += PITCH) g.FillRect(x, y + row, w, 1);
  for (int column = 2; column < w; column += PITCH) g.FillRect(x + column, y, 1, h);
}

}  // namespace orvanta::Lib
