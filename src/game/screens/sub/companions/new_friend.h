#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The answers of the new companion's screen.
enum NewFriendResult : int { NEW_FRIEND_JOIN = 0, NEW_FRIEND_LET_GO = 1 };

/// Shows a creature just caught, and asks whether it joins.
SubFormPtr CreateNewFriend(EnemyPtr creature);

}  // namespace orvanta
