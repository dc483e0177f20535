// The people of an island, not written yet.
#include "game/unwritten.h"

#include "game/island/human.h"

namespace orvanta {

Human::Human(int, int) { Unwritten("Human::Human"); }
void Human::Save(OutputStream&) const { Unwritten("Human::Save"); }
void Human::Load(InputStream&) { Unwritten("Human::Load"); }
void Human::DeserializeFinal() { Unwritten("Human::DeserializeFinal"); }
void Human::SetPosition(float, float, int) { Unwritten("Human::SetPosition"); }
void Human::ChangeState(int) { Unwritten("Human::ChangeState"); }
void Human::ClearFukidashi() { Unwritten("Human::ClearFukidashi"); }
MapChip* Human::GetUnderChip() const { Unwritten("Human::GetUnderChip"); }
bool Human::CheckOnWater() const { Unwritten("Human::CheckOnWater"); }
bool Human::CheckOnSea() const { Unwritten("Human::CheckOnSea"); }
data::Character* Human::GetCharacter() const { Unwritten("Human::GetCharacter"); }
void Human::ClearWork() { Unwritten("Human::ClearWork"); }
int Human::GetMoveHPMax() const { Unwritten("Human::GetMoveHPMax"); }
void Human::AddCommandState(int, bool) { Unwritten("Human::AddCommandState"); }

}  // namespace orvanta
