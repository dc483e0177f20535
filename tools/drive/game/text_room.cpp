/*
 * Measures the last drawn texts against the window and the game's view, both read afresh at each
 * call.
 */
#include "drive/game/text_room.h"

#include <algorithm>

#include "drive/driver.h"
#include "drive/text_fit.h"
#include "game/view/game_view.h"
#include "platform/engine/window.h"

namespace orvanta {

std::vector<std::string> MisplacedTexts(const Driver& driver) {
  const GameView& view = GameView::GetInstance();
  // Slack is rounded to whole window pixels and never falls below 1: a ratio of 200 gives 2, one
  // of 40 gives 0, raised to 1.
  const vomel::TextRoom room{.window = {0, 0, platform::window::Width(), platform::window::Height()},
                             .view = {view.GetX(), view.GetY(), view.GetWidth(), view.GetHeight()},
                             .slack = std::max(1, static_cast<int>(view.GetScaleRatio() / 100 + 0.5F))};
  return vomel::MisplacedTexts(driver.Texts(), driver.Boxes(), room);
}

}  // namespace orvanta
