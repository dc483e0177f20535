#pragma once

// The tabs above the lists of items, which the item list and the shop share.

#include <span>

#include "game/prelude.h"

namespace orvanta {

/// Draws the tabs in a row from (6, 22), 53 pixels apart, the current one pressed. With `touchValue` other than 0 a
/// touch on a tab sets that value plus the tab's index; the outer tabs reach 40 pixels further out, and all 40 up.
void DrawItemTabs(Graphics& g, std::span<const char* const> labels, int current, int touchValue);

/// The arrows either side of the current tab, `bob` pixels further out.
void DrawItemTabArrows(Graphics& g, int current, int bob);

}  // namespace orvanta
