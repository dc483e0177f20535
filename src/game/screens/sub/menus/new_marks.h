#pragma once

#include "game/screens/sub/menu_form.h"

namespace orvanta {

/// Whether the screens behind a menu row hold something that the player has not looked at yet.
bool LeadsToSomethingNew(MenuId row);

}  // namespace orvanta
