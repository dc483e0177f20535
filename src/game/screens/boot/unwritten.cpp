// The start-up screens, not written yet.
#include "game/unwritten.h"

#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/sp_form.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/sub/sub_forms.h"

namespace orvanta {

// The title's ranking rows open it; it belongs with the record screens.
SubFormPtr CreateNetRanking(bool) { Unwritten("CreateNetRanking"); }

}  // namespace orvanta
