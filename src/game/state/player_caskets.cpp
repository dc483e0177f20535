// The caskets that an expedition reserves, and the closing of the sailing panel.
#include "game/state/player.h"
#include "game/world/search_course.h"

namespace orvanta {

void Player::AddReserveCasket(int casketType, Vector<int> info) {
  if (searchCourse_) searchCourse_->AddAchievePoint(2);
  reserveCasket_.Add({.type = casketType, .info = std::move(info)});
}

void Player::RemoveReserveCasket() { reserveCasket_.Clear(); }

void Player::ClearSailingBottomInfo() {
  sailingBottomState_ = SAILING_BOTTOM_STATE_CLOSE;
  sailingBottomHeight_ = 0;
  sailingBottomFrame_ = 0;
}

}  // namespace orvanta
