// The people's commands and guests that are not written yet.
#include "game/unwritten.h"

#include "game/island/human.h"
#include "game/island/human_script.h"

namespace orvanta {

void Human::ControlGuest() { Unwritten("Human::ControlGuest"); }
MapChip* Human::GetVisitChip(const Vector<MapChip*>&, bool) const { Unwritten("Human::GetVisitChip"); }
void Human::SetVistQueue(int, int) { Unwritten("Human::SetVistQueue"); }
bool Human::ArriveVisitQueue() { Unwritten("Human::ArriveVisitQueue"); }
void Human::ReturnVisitQueue() { Unwritten("Human::ReturnVisitQueue"); }
void Human::ClearVisitQueue() { Unwritten("Human::ClearVisitQueue"); }
Point Human::MoveStartWorld(int, int, int, int) { Unwritten("Human::MoveStartWorld"); }
Vector<Point> Human::MoveStartWorld(Point, Point, int, int) { Unwritten("Human::MoveStartWorld"); }
void Human::Smooth(Vector<Point>&, int, int) { Unwritten("Human::Smooth"); }

std::optional<CommandResult> human_script::RunTravel(Human&, Command&) { return std::nullopt; }
std::optional<CommandResult> human_script::RunVisit(Human&, Command&) { return std::nullopt; }

}  // namespace orvanta
