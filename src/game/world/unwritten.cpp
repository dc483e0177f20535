// The world map, vehicles and expeditions, not written yet.
#include "game/unwritten.h"

#include "game/state/player.h"
#include "game/world/search_course.h"
#include "game/world/vehicle.h"
#include "game/world/world_map.h"

namespace orvanta {

void SearchCourse::Save(OutputStream&) const { Unwritten("SearchCourse::Save"); }
std::shared_ptr<SearchCourse> SearchCourse::Load(InputStream&) { Unwritten("SearchCourse::Load"); }
void Vehicle::Save(OutputStream&) const { Unwritten("Vehicle::Save"); }
void Vehicle::Load(InputStream&) { Unwritten("Vehicle::Load"); }
data::WorldChipModel* WorldChip::GetModel() const { Unwritten("WorldChip::GetModel"); }
void WorldMap::UnPack(const String&) { Unwritten("WorldMap::UnPack"); }
void WorldMap::UpdataMapInfo() { Unwritten("WorldMap::UpdataMapInfo"); }
Point WorldMap::GetCellLocation(int, int) { Unwritten("WorldMap::GetCellLocation"); }
WorldChip* WorldMap::GetAryMapChip(int, int) { Unwritten("WorldMap::GetAryMapChip"); }
void Player::DrawHeli(Graphics&, int, int, bool) const { Unwritten("Player::DrawHeli"); }

}  // namespace orvanta
