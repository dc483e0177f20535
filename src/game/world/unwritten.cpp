// The world map, vehicles and expeditions, not written yet.
#include "game/unwritten.h"

#include "game/state/player.h"
#include "game/world/search_course.h"
#include "game/world/vehicle.h"
#include "game/world/world_map.h"

namespace orvanta {

bool Vehicle::Init(int, int) { Unwritten("Vehicle::Init"); }
void Vehicle::Save(OutputStream&) const { Unwritten("Vehicle::Save"); }
void Vehicle::Load(InputStream&) { Unwritten("Vehicle::Load"); }
void Vehicle::Control() { Unwritten("Vehicle::Control"); }
void Vehicle::Updata(int) { Unwritten("Vehicle::Updata"); }
void Vehicle::RecordPosition() { Unwritten("Vehicle::RecordPosition"); }
data::VehicleModel& Vehicle::GetModel() const { Unwritten("Vehicle::GetModel"); }
MapChip* Vehicle::GetUnderChip() const { Unwritten("Vehicle::GetUnderChip"); }

}  // namespace orvanta
