/*
 * Draws glows by adding smaller filled ellipses over larger ones, so that the light grows towards
 * the middle. DrawLight fades three discs by one strength. DrawLampLight derives its boxes from
 * the flame and passes them to DrawGlow, which sets the strength of a layer and can add crossed
 * lines.
 */
#include "game/gameutil/lights.h"

#include <array>

#include "framework/draw/graphics.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/windows.h"

namespace orvanta {
namespace {

/// The lines of each arm of a sparkle.
struct Ray {
  int offset;   ///< Down from the centre.
  int percent;  ///< Of the full length.
};
constexpr std::array<Ray, 5> lightInfo = {{{-2, 60}, {-1, 80}, {0, 100}, {1, 80}, {2, 60}}};

void FillEllipse(Graphics& g, const Box& box) { g.FillArc(box.x, box.y, box.width, box.height, 0, 360); }

void DrawGlow(Graphics& g, const Box& box, int strength, bool cross) {
  g.SetRenderMode(Graphics::OP_ADD, strength, 255);
  if (cross) {
    const Point centre = {box.x + box.width / 2, box.y + box.height / 2};
    for (const int slope : {1, -1}) {
      for (const Ray& ray : lightInfo) {
        // Half the width sets the reach both across and down, so the lines run at 45 degrees
        // whatever the box's height. A width of 30 gives 15, and at 80 percent 12.
        const int reach = box.width / 2 * ray.percent / 100;
        const int y = centre.y + ray.offset;
        g.DrawLine(centre.x - slope * reach, y - reach, centre.x + slope * reach, y + reach);
      }
    }
  }
  FillEllipse(g, box);
}

}  // namespace

void DrawLight(Graphics& g, int x, int y, int frame, int sizeOff) {
  if (!CheckQuality()) return;
  const auto mode = g.ScopedRenderMode(Graphics::OP_ADD, Clamp(frame, 0, 255), 255);
  const auto disc = [&](int color, int diameter) {
    const int radius = diameter / 2 + sizeOff;
    g.SetColor(color);
    FillEllipse(g, {x - radius, y - radius, 2 * radius, 2 * radius});
  };
  // The discs overlap, so at full strength the middle gains (244, 92, 64), the sum of the three
  // colours.
  disc(Rgb(20, 12, 8), 60);
  disc(Rgb(100, 32, 24), 28);
  disc(Rgb(124, 48, 32), 16);
}

void DrawLampLight(Graphics& g, const Box& flame, bool cross) {
  const auto mode = g.ScopedRenderMode();
  const auto [x, y, w, h] = flame;
  g.SetColor(Rgb(64, 32, 16));
  DrawGlow(g, {x - w, y - h, 3 * w, 3 * h}, 100, cross);
  DrawGlow(g, {x - w / 4, y - h / 4, w + w / 2, h + h / 2}, 150, cross);
  DrawGlow(g, flame, 255, cross);
  g.SetColor(Rgb(128, 64, 32));
  DrawGlow(g, {x + w / 2, y + h / 2, w / 4, h / 4}, 255, false);
}

}  // namespace orvanta
