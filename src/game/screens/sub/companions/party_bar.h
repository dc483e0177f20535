#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The party in a strip: each member's sprite, level, health and balloon. `search` is its form for expeditions.
void DrawBattleMembar(Graphics& g, int x, int y, int anchor, bool search);

}  // namespace orvanta
