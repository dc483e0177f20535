// The people's commands and guests that are not written yet.
#include "game/unwritten.h"

#include "game/island/human.h"
#include "game/island/human_script.h"

namespace orvanta {

Point Human::MoveStartWorld(int, int, int, int) { Unwritten("Human::MoveStartWorld"); }

}  // namespace orvanta
