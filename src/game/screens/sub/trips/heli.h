#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The investment helicopter at a frame of its rotor, its body `h` pixels above its shadow, which stays at `y`.
void DrawHeli(Graphics& g, int x, int y, int h, int frame);

}  // namespace orvanta
