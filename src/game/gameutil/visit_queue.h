#pragma once

// The queues in which people wait in front of a building. `humanType` is a `HumanKind`.

#include "game/prelude.h"

namespace orvanta {

/// How many are at that cell or on their way to it.
int GetGoVisitNum(int humanType, int xi, int yi);
/// The hindmost place that one of them has, or -1.
int GetVisitLastLineQueueIndex(int humanType, int xi, int yi);
/// The map pixel of a place in the queue at a cell that faces `dir`.
Point GetVisitOrderPosition(int ax, int ay, int index, int dir);

}  // namespace orvanta
