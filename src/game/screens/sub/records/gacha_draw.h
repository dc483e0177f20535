#pragma once

// The lottery's rules: what a box holds, and what a companion prize becomes.

#include "game/prelude.h"

namespace orvanta {

/// What one box of the lottery holds.
struct GachaPrize {
  enum Kind : int { KIND_NONE = -1, KIND_ENEMY, KIND_EQUIP, KIND_ITEM };

  Kind kind = KIND_NONE;
  int row = -1;  ///< In the creature, equipment or consumable table.
};

/// The medals that the bargain and the deluxe course cost.
inline constexpr int GACHA_COST[2] = {5, 12};

/// Fills one box. The deluxe course draws from every creature up to the last one met and from all equipment; the
/// bargain course only from creatures met, equipment obtained before, and consumables sold in the shop. Creatures that
/// are easy to catch come more rarely. A failure inside keeps the kind drawn, with row 0.
GachaPrize ChoiceGachaItem(bool highPrice);

/// The level that a companion drawn at `drawnLv` joins with: a quarter of it in the bargain course, a half in the
/// deluxe one, at least 1.
int GachaPrizeLv(int drawnLv, bool highPrice);

/// Draws the racial level of a companion prize, from weights that favour higher ones in the deluxe course.
int GachaRacialLv(bool highPrice);

}  // namespace orvanta
