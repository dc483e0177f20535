// Parts of the main screen that are not written yet.
#include "game/unwritten.h"

#include "game/screens/main/game_form.h"
#include "game/screens/main/island_music.h"
#include "game/screens/main/map_camera.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/main/map_layers.h"
#include "game/screens/main/popups.h"
#include "game/screens/sub/sub_forms.h"

namespace orvanta {


}  // namespace orvanta
