// The battle's skill and item menus, not written yet.
#include "game/unwritten.h"

#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"

namespace orvanta {

std::shared_ptr<BattleCommand> MakeSkillCommand(BattleForm&, Fighter&, int) { Unwritten("MakeSkillCommand"); }
std::shared_ptr<BattleCommand> MakeItemSelect(BattleForm&) { Unwritten("MakeItemSelect"); }

}  // namespace orvanta
