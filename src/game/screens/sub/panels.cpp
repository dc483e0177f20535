/*
 * Draws the rectangles, gradients, boxes and windows of the sub-screens from plain one-colour
 * fills and outlines. Gradients are cut into horizontal bands whose colours MixChannels works out
 * one channel at a time, and frames are nested outlines sized for DrawRect, which covers one pixel
 * more than the width and height it is given. The covers and the moving window measure themselves
 * against the game area from GameView.
 */
#include "game/screens/sub/panels.h"

#include <algorithm>
#include <array>

#include "framework/draw/graphics.h"
#include "framework/draw/text_layout.h"
#include "framework/render/graph.h"
#include "game/gameutil/shapes.h"
#include "game/gameutil/windows.h"
#include "game/state/constants.h"
#include "game/view/game_view.h"

namespace orvanta {
namespace {

using Channels = std::array<int, 3>;

// Each shift is done before its mask, so the alpha byte and any sign bits it drags down are cut
// off.
constexpr Channels ChannelsOf(int color) { return {color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF}; }

/// The colour whose red, green and blue are `mix` of those of the two colours.
template <typename Mix>
int MixChannels(int from, int to, Mix mix) {
  const Channels a = ChannelsOf(from);
  const Channels b = ChannelsOf(to);
  return Graphics::GetColorOfRGB(mix(a[0], b[0]), mix(a[1], b[1]), mix(a[2], b[2]));
}

int EaseColor(int from, int to, int length, int frame) {
  return MixChannels(from, to, [&](int a, int b) { return Graph::Easing(a, b, length, frame, 50); });
}

/// The colour of an explanation box `row` rows below its top, when a sixth of it is `sixth` rows.
int ExBoxColor(int row, int sixth) {
  constexpr int CREAM = Rgb(255, 242, 193);
  if (row <= sixth) return EaseColor(Rgb(255, 214, 143), CREAM, sixth, row);
  if (row < 4 * sixth) return CREAM;
  // This ease is spread over five sixths but only about two are left, so the bottom stops part of
  // the way to the last colour: with `sixth` at 10, row 58 is at 18 of 50.
  return EaseColor(CREAM, Rgb(253, 201, 133), 5 * sixth, row - 4 * sixth);
}

// The three layers fill the box exactly: at a width of 10 the outline covers 10 pixels, the inner
// frame 8 and the fill 6.
void DrawPane(Graphics& g, const Box& box, int outline, int inner, int fill) {
  DrawRect(g, box.x, box.y, box.width - 1, box.height - 1, outline);
  DrawRect(g, box.x + 1, box.y + 1, box.width - 3, box.height - 3, inner);
  FillRect(g, box.x + 2, box.y + 2, box.width - 4, box.height - 4, fill);
}

Box GameArea() { return {0, 0, GameView::GetInstance().GetGameWidth(), GameView::GetInstance().GetGameHeight()}; }

}  // namespace

void FillRect(Graphics& g, int x, int y, int width, int height, int color) {
  g.SetColor(color);
  g.FillRect(x, y, width, height);
}

void FillRect(Graphics& g, int x, int y, int w, int h, int startColor, int endColor, int step) {
  if (w < 1) return;
  // A step below 1 would keep the loop from ever advancing.
  const int band = std::max(1, step);
  for (int top = 0; top < h; top += band) {
    // Height 10 with a step of 4 gives bands at 0, 40 and 80 percent, the last cut to 2 rows, so
    // the end colour itself is not reached.
    const int percent = top * 100 / h;
    const int color = MixChannels(startColor, endColor, [&](int a, int b) { return a + percent * (b - a) / 100; });
    FillRect(g, x, y + top, w, std::min(band, h - top), color);
  }
}

void DrawRect(Graphics& g, int x, int y, int width, int height, int color) {
  g.SetColor(color);
  g.DrawRect(x, y, width, height);
}

void FillRect2(Graphics& g, int x, int y, int width, int height, int color1, int color2) {
  DrawRect(g, x, y, width - 1, height - 1, color1);
  FillRect(g, x + 1, y + 1, width - 2, height - 2, color2);
}

void DrawGradation(Graphics& g, const Box& area, int startColor, int endColor, int sy) {
  constexpr int BAND = 4;
  if (area.width < 1) return;
  const int bands = area.height / BAND + 1;
  for (int top = 0; top < area.height;) {
    // Bands are counted from `sy` rows above the area, so the first one may be partial: with `sy`
    // 6 and height 10, bands 1, 2 and 3 get 2, 4 and 4 rows.
    const int band = (sy + top) / BAND;
    const int rows = std::min(BAND - (sy + top) % BAND, area.height - top);
    const auto mix = [&](int a, int b) { return (a * bands + (b - a) * band) / bands; };
    FillRect(g, area.x, area.y + top, area.width, rows, MixChannels(startColor, endColor, mix));
    top += rows;
  }
}

void DrawExBox(Graphics& g, int x, int y, int w, int h) {
  DrawRect(g, x, y, w - 1, h - 1, Rgb(181, 126, 34));
  DrawRect(g, x + 1, y + 1, w - 3, h - 3, Rgb(231, 186, 95));
  const int inside = h - 4;
  for (int row = 0; row < inside; row += 2) {
    // Mends a full last band at an odd height, which would paint over the bottom of the inner frame.
    FillRect(g, x + 2, y + 2 + row, w - 4, std::min(2, inside - row), ExBoxColor(row, inside / 6));
  }
}

Point DrawMoveWindow(Graphics& g, const String& title, int ofY, int width, int height, int frame, int maxFrame,
                     bool alpha) {
  const auto origin = g.ScopedOrigin(0, 0, false);
  // The clamp keeps the window at full size when the frame runs past the last one.
  const auto opened = [&](int full) { return Graph::Easing(0, full, maxFrame, std::min(frame, maxFrame), 80); };
  const Box screen = GameArea();
  const int centre = screen.width / 2;
  const int top = ofY + screen.height / 2 - height / 2;

  // Only the width grows, to both sides of the centre; the height is full from the start, and the
  // corner returned moves left until the window is open.
  const int bodyWidth = opened(width);
  const int left = centre - bodyWidth / 2;
  if (bodyWidth > 0) {
    const auto glass = alpha && CheckQuality() ? g.ScopedRenderMode(Graphics::OP_ADD, 128, 127) : Graphics::Scope();
    DrawPane(g, {left, top, bodyWidth, height}, Rgb(57, 68, 170), Rgb(145, 211, 255), Rgb(141, 151, 237));
  }

  if (const int tabWidth = opened(g.GetFont().StringWidth(title) + 42); tabWidth > 0) {
    DrawPane(g, {centre - tabWidth / 2, top - 8, tabWidth, 23}, Rgb(39, 46, 119), Rgb(99, 161, 255), Rgb(85, 92, 188));
    g.SetColor(Graphics::WHITE);
    if (frame >= maxFrame) g.DrawString(title, centre, top - 2, Graphics::ANCHOR_CENTER);
  }
  return {left, top};
}

void FadeEffect(Graphics& g, bool darken, int frame) {
  constexpr int FRAMES = 10;
  const int opacity = darken ? Graph::Easing(0, 255, FRAMES, frame, 0) : Graph::Easing(255, 0, FRAMES, frame, 0);
  if (opacity == 0) return;
  const auto blend = g.ScopedRenderMode(Graphics::OP_ADD, opacity);
  const Box screen = GameArea();
  FillRect(g, 0, 0, screen.width, screen.height, Graphics::BLACK);
}

void FillFullAlpha(Graphics& g) {
  const auto origin = g.ScopedOrigin(0, 0, false);
  Lib::FillAlpha(g, Graphics::BLACK, GameArea());
}

std::shared_ptr<TextLayout> CreateTextLayout(int width, int height, int speed, int color, int lineSpace,
                                             const std::optional<String>& text) {
  auto layout = std::make_shared<TextLayout>();
  layout->SetSize(width, height);
  layout->SetSpeed(speed);
  layout->SetColor(color);
  layout->SetLineSpace(lineSpace);
  // Without a text the layout is only configured, and the caller can set one later.
  if (text) layout->SetText(*text);
  return layout;
}

}  // namespace orvanta
