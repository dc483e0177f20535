#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The party in a strip: each member's sprite, level, health and balloon. `search` is its form for expeditions.
/// The box position of the creature in each of `size` party slots, or -1 for an empty slot. A creature whose slot
/// lies beyond the party leaves the party.
Vector<int> PartySlots(int size);

void DrawBattleMembar(Graphics& g, int x, int y, int anchor, bool search);

/// Where a party bar along the bottom of the screen starts: clear of the left soft key, whose picture reaches a
/// little past the side column that the keys stand in.
int PartyBarLeft();

}  // namespace orvanta
