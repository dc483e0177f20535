#pragma once

// What the renovation picture book lists.

#include "game/prelude.h"

namespace orvanta {

/// The renovations in table order, leaving out those still hidden that need a resident of some trade: they would give
/// away who is still to come.
Vector<data::Rebuild*> ListedRebuilds();

}  // namespace orvanta
