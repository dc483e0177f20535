// The strip at the bottom of the main screen that slides open while the leader is on a voyage.

#include <cstdlib>

#include "framework/render/graph.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

constexpr int SLIDE_FRAMES = 80;
constexpr int SNAP = 3;

}  // namespace

void Player::ChangeSailingBottomState(int state) {
  sailingBottomState_ = state;
  sailingBottomFrame_ = 0;
}

bool Player::IsSailing() const { return sailingBottomState_ == SAILING_BOTTOM_STATE_OPEN; }

void Player::SailingBottomUpData() {
  const int frame = sailingBottomFrame_++;
  if (frame >= SLIDE_FRAMES - 1) {
    sailingBottomFrame_ = SLIDE_FRAMES;
    return;
  }
  if (sailingBottomState_ == SAILING_BOTTOM_STATE_CLOSE) {
    sailingBottomHeight_ = Graph::Easing(sailingBottomHeight_, 0, SLIDE_FRAMES, frame + 1, 50);
    return;
  }
  sailingBottomHeight_ = Graph::Easing(sailingBottomHeight_, BOTTOM_HEIGHT, SLIDE_FRAMES, frame + 1, 50);
  if (std::abs(BOTTOM_HEIGHT - sailingBottomHeight_) < SNAP) sailingBottomHeight_ = BOTTOM_HEIGHT;
}

}  // namespace orvanta
