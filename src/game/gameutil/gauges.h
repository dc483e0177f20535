#pragma once

// Bars, scroll bars and speech balloons.

#include "framework/draw/balloon.h"
#include "game/prelude.h"

namespace orvanta {

/// A gauge whose line 0 is its frame and line 1 its bar, filled to `ratio` percent. Without a set, from the common one.
void DrawMater(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio);
void DrawMater(Graphics& g, int sebID, int x, int y, int ratio);
/// The same, stretched to `width`.
void DrawScaleMater(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio, int width);
void DrawScaleMater(Graphics& g, int sebID, int x, int y, int ratio, int width);

/// The frames that a gauge of any width is put together from.
struct GaugeFrames {
  int bgLeft = 0;
  int bgRight = 1;
  int bgMiddle = 2;
  int fill = 3;
};
/// A `max` of 0 or less shows as full.
void DrawGauge(Graphics& g, int x, int y, int w, int value, int max, const Seb& seb, const GaugeFrames& frames = {});
/// `scaleNum` thin columns that fill one after another.
void DrawMeter(Graphics& g, int x, int y, int value, int max, int scaleNum, bool reverse, int anchor, int height = 12);

/// Scroll bars over the positions 0 to `maximum`, of which `largeChange` are visible from `value` on.
void DrawVerticalScroll(Graphics& g, int x, int y, int h, int value, int maximum, int largeChange, bool touch = false);
void DrawHorizontallScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum, int largeChange);

/// The balloon of a `BalloonId` with its tail at (x, y), and extra room to the left and right of its text.
void DrawBalloon(Graphics& g, int type, int x, int y, int leftAdd = 0, int rightAdd = 0,
                 Balloon::BalloonRender render = nullptr);
/// The same put together from pictures, its text included.
void DrawBalloonOld(Graphics& g, int type, int x, int y);
/// Where the frame of the balloon that `DrawBalloon` draws at (x, y) stands, without room added beside the text.
RectangleF BalloonFrame(Graphics& g, int type, int x, int y);

namespace Lib {

using orvanta::DrawMater;
/// Gauges that fill from the right, and from the bottom.
void DrawMaterReverse(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio);
void DrawMaterV(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio);

}  // namespace Lib
}  // namespace orvanta
