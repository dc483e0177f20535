// The world map, vehicles and expeditions, not written yet.
#include "game/unwritten.h"

#include "game/state/player.h"
#include "game/world/search_course.h"
#include "game/world/vehicle.h"
#include "game/world/world_map.h"

namespace orvanta {

void SearchCourse::Save(OutputStream&) const { Unwritten("SearchCourse::Save"); }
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
void Player::DrawHeli(Graphics&, int, int, bool) const { Unwritten("Player::DrawHeli"); }

}  // namespace orvanta
