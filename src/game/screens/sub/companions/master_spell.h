#pragma once

// A master written as a secret spell, which players mail to each other.

#include "game/prelude.h"
#include "game/state/player_records.h"

namespace orvanta {

/// The code of a master's species, level, personality and wisdom.
String MasterSpell(const Master& master);
/// The mail that shares it: a line that names the master, then the code on its own last line.
String MasterSpellMail(const Master& master);
/// Adds the master that a typed spell names, in `slot`. `typed` is as the text panel gives it, with the mark of an
/// edited text at its end. False, with nothing added, for a spell that is mistyped or names what no creature can be.
bool ReadMasterSpell(const String& typed, int slot);

}  // namespace orvanta
