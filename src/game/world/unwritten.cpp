// The world map, vehicles and expeditions, not written yet.
#include "game/unwritten.h"

#include "game/state/player.h"
#include "game/world/search_course.h"
#include "game/world/vehicle.h"
#include "game/world/world_map.h"

namespace orvanta {

void SearchCourse::Save(OutputStream&) const { Unwritten("SearchCourse::Save"); }
void SearchCourse::DrawPoint(Graphics&, int, int, int, int, int) { Unwritten("SearchCourse::DrawPoint"); }
std::shared_ptr<SearchCourse> SearchCourse::Load(InputStream&) { Unwritten("SearchCourse::Load"); }
void SearchCourse::AddCommandEmotion(int) { Unwritten("SearchCourse::AddCommandEmotion"); }
void SearchCourse::AddCommandWait(int) { Unwritten("SearchCourse::AddCommandWait"); }
void SearchCourse::AddCommandSearchBattle() { Unwritten("SearchCourse::AddCommandSearchBattle"); }
void SearchCourse::AddCommandNormalBattle() { Unwritten("SearchCourse::AddCommandNormalBattle"); }
void SearchCourse::AddCommandBattle(int, int) { Unwritten("SearchCourse::AddCommandBattle"); }
void SearchCourse::AddCommandGetPoint() { Unwritten("SearchCourse::AddCommandGetPoint"); }
void SearchCourse::AddCommandShovel() { Unwritten("SearchCourse::AddCommandShovel"); }
void SearchCourse::AddCommandDestructObj(int) { Unwritten("SearchCourse::AddCommandDestructObj"); }
void SearchCourse::AddCommandOpenExCasket() { Unwritten("SearchCourse::AddCommandOpenExCasket"); }
void SearchCourse::AddCommandAddReserveCasket(const Vector<int>&) {
  Unwritten("SearchCourse::AddCommandAddReserveCasket");
}
void SearchCourse::AddCommandCharFree() { Unwritten("SearchCourse::AddCommandCharFree"); }
void SearchCourse::AddCommandTalk(int) { Unwritten("SearchCourse::AddCommandTalk"); }
void SearchCourse::AddCommandTalkChar(int, int) { Unwritten("SearchCourse::AddCommandTalkChar"); }
void SearchCourse::AddCommandEnemy(int, int) { Unwritten("SearchCourse::AddCommandEnemy"); }
void SearchCourse::AddCommandResucueEvent(int, int) { Unwritten("SearchCourse::AddCommandResucueEvent"); }
void SearchCourse::AddCommandCallEvent(int) { Unwritten("SearchCourse::AddCommandCallEvent"); }
void SearchCourse::AddCommandCheckGrow() { Unwritten("SearchCourse::AddCommandCheckGrow"); }
void SearchCourse::AddCommandFlyingObj(int) { Unwritten("SearchCourse::AddCommandFlyingObj"); }
void SearchCourse::AddCommandSleep() { Unwritten("SearchCourse::AddCommandSleep"); }
void SearchCourse::AddCommandUseItem(int, int) { Unwritten("SearchCourse::AddCommandUseItem"); }
void SearchCourse::AddCommandIgnore() { Unwritten("SearchCourse::AddCommandIgnore"); }
void SearchCourse::AddCommandDetour() { Unwritten("SearchCourse::AddCommandDetour"); }
void SearchCourse::AddCommandSearchEnd() { Unwritten("SearchCourse::AddCommandSearchEnd"); }
void SearchCourse::AddAchievePoint(int) { Unwritten("SearchCourse::AddAchievePoint"); }
data::Course& SearchCourse::GetCourse() const { Unwritten("SearchCourse::GetCourse"); }
bool Vehicle::Init(int, int) { Unwritten("Vehicle::Init"); }
void Vehicle::Save(OutputStream&) const { Unwritten("Vehicle::Save"); }
void Vehicle::Load(InputStream&) { Unwritten("Vehicle::Load"); }
void Vehicle::Control() { Unwritten("Vehicle::Control"); }
void Vehicle::Updata(int) { Unwritten("Vehicle::Updata"); }
void Vehicle::RecordPosition() { Unwritten("Vehicle::RecordPosition"); }
void Player::DrawHeli(Graphics&, int, int, bool) const { Unwritten("Player::DrawHeli"); }
void Player::DrawSearch(Graphics&, int, int, int, int) { Unwritten("Player::DrawSearch"); }
int Player::GetMeetingSpeed() const { Unwritten("Player::GetMeetingSpeed"); }
data::Course* Player::GetSearchCourse() const { Unwritten("Player::GetSearchCourse"); }
bool Player::ProHeli() { Unwritten("Player::ProHeli"); }
void Player::ProSearch() { Unwritten("Player::ProSearch"); }
data::VehicleModel& Vehicle::GetModel() const { Unwritten("Vehicle::GetModel"); }
MapChip* Vehicle::GetUnderChip() const { Unwritten("Vehicle::GetUnderChip"); }
void WorldMap::Draw(Graphics&, int, int, const WorldChip*, bool, bool) { Unwritten("WorldMap::Draw"); }
void WorldMap::DrawAll(Graphics&, int, int) { Unwritten("WorldMap::DrawAll"); }
Point WorldMap::GetPortPoint(const Map&) const { Unwritten("WorldMap::GetPortPoint"); }
void Player::StartSearch() { Unwritten("Player::StartSearch"); }

}  // namespace orvanta
