#pragma once

// Pictures of a companion's equipment that several companion screens share.

#include "game/prelude.h"

namespace orvanta {

/// The slot strip: a pip for every slot that each worn item takes, leaving out the item at `changeIndex`, then the
/// free slots.
void DrawEquipSlot(Graphics& g, const data::Enemy& e, int x, int y, int changeIndex = -1);
/// Over the strip, the free slots that `equip` would take, when it fits.
void DrawNewSlots(Graphics& g, const data::Enemy& e, const data::Equip& equip, int x, int y, int changeIndex = -1);
/// The panel that says what putting `equip` on gave, opening over its first frames.
void DrawEquipResult(Graphics& g, const data::Equip& equip, data::Enemy& e, int curFrame);
/// Five pips, of which the first `lv` are lit.
void DrawParamLv(Graphics& g, int x, int y, int lv);

}  // namespace orvanta
