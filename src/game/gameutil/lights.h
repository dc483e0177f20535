#pragma once

// Glows, added to whatever is already drawn.

#include "game/prelude.h"

namespace orvanta {

/// The round glow of a carried light, as strong as `frame` out of 255, and `sizeOff` pixels wider on every side.
/// Nothing while the quality setting is off.
void DrawLight(Graphics& g, int x, int y, int frame, int sizeOff);
/// The glow of a lamp whose flame fills `flame`. `cross` adds a sparkle.
void DrawLampLight(Graphics& g, const Box& flame, bool cross);

}  // namespace orvanta
