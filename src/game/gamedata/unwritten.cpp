// Table rows whose readers are not written yet.
#include "game/unwritten.h"

#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/install.h"
#include "game/gamedata/island.h"
#include "game/gamedata/lineup.h"
#include "game/gamedata/news.h"
#include "game/gamedata/search_event.h"
#include "game/gamedata/trophy.h"

namespace orvanta::data {

// LoadTables calls this for each line of the area table. As in the other functions here that
// promise a value, no return statement follows, so Unwritten must not come back to its caller.
std::shared_ptr<Area> Area::UnPack(const String&) { Unwritten("Area::UnPack"); }
void Area::NewGame() { Unwritten("Area::NewGame"); }
void Area::Save(OutputStream&) const { Unwritten("Area::Save"); }
void Area::Load(InputStream&) { Unwritten("Area::Load"); }
std::shared_ptr<Course> Course::UnPack(const String&) { Unwritten("Course::UnPack"); }
std::shared_ptr<FixEvent> FixEvent::UnPack(const String&) { Unwritten("FixEvent::UnPack"); }
// SaveTables calls this for each event row, and LoadTableStates calls Load below in the same way.
void FixEvent::Save(OutputStream&) const { Unwritten("FixEvent::Save"); }
void FixEvent::Load(InputStream&) { Unwritten("FixEvent::Load"); }
bool FixEvent::StartEvent(int, int, const String&) { Unwritten("FixEvent::StartEvent"); }
bool FixEvent::ExeTutorial(int, int, const String&) { Unwritten("FixEvent::ExeTutorial"); }
// Install rows come from "install.txt", which is read last, so the other tables' readers run
// before this one.
std::shared_ptr<Install> Install::UnPack(const String&) { Unwritten("Install::UnPack"); }
std::shared_ptr<Island> Island::UnPack(const String&) { Unwritten("Island::UnPack"); }
// Trophy::GetExplainText asks for this name when a trophy's condition concerns an island.
String Island::GetName() const { Unwritten("Island::GetName"); }
std::shared_ptr<Lineup> Lineup::UnPack(const String&) { Unwritten("Lineup::UnPack"); }
std::shared_ptr<News> News::UnPack(const String&) { Unwritten("News::UnPack"); }
std::shared_ptr<SearchEvent> SearchEvent::UnPack(const String&) { Unwritten("SearchEvent::UnPack"); }
std::shared_ptr<Trophy> Trophy::UnPack(const String&) { Unwritten("Trophy::UnPack"); }

}  // namespace orvanta::data
