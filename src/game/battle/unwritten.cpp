// The battle screen, not written yet.
#include "game/unwritten.h"

#include "game/battle/battle_form.h"

namespace orvanta {

BattleForm::BattleForm() : MyFormBase(FORMID_BATTLE) {}
bool BattleForm::_updata() { Unwritten("BattleForm::_updata"); }
void BattleForm::Save(OutputStream&) const { Unwritten("BattleForm::Save"); }
void BattleForm::Load(InputStream&) { Unwritten("BattleForm::Load"); }
void BattleForm::PrepareToJoin() { Unwritten("BattleForm::PrepareToJoin"); }
void StartSailingBattle(const Encounter&, bool) { Unwritten("StartSailingBattle"); }
void StartSearchBattle(data::Course&, int, int, bool) { Unwritten("StartSearchBattle"); }

}  // namespace orvanta
