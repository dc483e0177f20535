// The world map, vehicles and expeditions, not written yet.
#include "game/unwritten.h"

#include "game/state/player.h"
#include "game/world/search_course.h"
#include "game/world/vehicle.h"
#include "game/world/world_map.h"

namespace orvanta {}  // namespace orvanta
