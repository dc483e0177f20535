// The closing of the sailing panel.
#include "game/state/player.h"

namespace orvanta {

void Player::ClearSailingBottomInfo() {
  sailingBottomState_ = SAILING_BOTTOM_STATE_CLOSE;
  sailingBottomHeight_ = 0;
  sailingBottomFrame_ = 0;
}

}  // namespace orvanta
