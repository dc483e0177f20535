// The battle screen's drawing and command menus, not written yet.
#include "game/unwritten.h"

#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"

namespace orvanta {

void BattleForm::Draw(Graphics&) { Unwritten("BattleForm::Draw"); }
std::shared_ptr<BattleCommand> MakeMainCommand(BattleForm&) { Unwritten("MakeMainCommand"); }

}  // namespace orvanta
