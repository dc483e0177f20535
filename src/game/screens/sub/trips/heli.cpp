/*
 * Draws the layers of one animation frame in turn, lifting only layer 1 by h, and wraps the frame
 * number so that it may run past the animation's length.
 */
#include "game/screens/sub/trips/heli.h"

#include <algorithm>

#include "framework/draw/resource_manager.h"
#include "game/gameutil/sprites.h"
#include "game/state/app_data.h"
#include "generated/res_game.h"

namespace orvanta {

void DrawHeli(Graphics& g, int x, int y, int h, int frame) {
  constexpr int BODY_PART = 1;
  const ResourceManager& res = *apdat().resGame_;
  const Seb& seb = *res.seb[RESGAME_SEB_MINI_HELI_RIGHT];
  const int f = frame % std::max(seb.GetMaxFrame(), 1);
  for (int part = 0; part < seb.GetLayersNum(); ++part) {
    DrawSprite(g, x, part == BODY_PART ? y - h : y, res.img, seb.GetSprite(f, part));
  }
}

}  // namespace orvanta
