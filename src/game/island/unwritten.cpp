// The people's commands and guests that are not written yet.
#include "game/unwritten.h"

#include "game/island/human.h"
#include "game/island/human_script.h"

namespace orvanta {


}  // namespace orvanta
