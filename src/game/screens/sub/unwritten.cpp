// Sub-screens that are not written yet, so that the main screen and its menus link.
#include "game/unwritten.h"

#include "game/screens/sub/sub_forms.h"

namespace orvanta {

SubFormPtr CreateRebuildPictureBook() { Unwritten("CreateRebuildPictureBook"); }

}  // namespace orvanta
