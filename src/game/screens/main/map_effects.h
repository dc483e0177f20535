#pragma once

// The short animations that play on the island's map.

#include "game/prelude.h"

namespace orvanta {

enum EffectType : int {
  EFF_TYPE_DESTRUCT,
  EFF_TYPE_SET_CHIP,
  EFF_TYPE_ADD_POINT,
  EFF_TYPE_ADD_MONOEY,
  EFF_TYPE_ADD_HARVEST_MONEY,
};

/// Whether an effect of that kind is playing.
bool SearchEffect(int type);
/// Puts the smoke of each demolition into the scene list, the newest first: a `GOBJTYPE_EFFECT` of
/// `RESEFFECT_SEB_BIG_SMOKE` at the effect's frame and place, with a depth 29 below its y.
void RegistZSortEffect(int ofx, int ofy);
/// Draws the other kinds, above the scene.
void DrawMainAreaEffect(Graphics& g, int ofx, int ofy);

/// One frame of an animation of the effect set; with `se`, its cue plays its sound.
void DrawEffect(Graphics& g, int x, int y, int seb, int frame, bool se = true);
int GetEffectMaxFrame(int seb);
/// Whether that frame carries the hit marker.
bool CheckEffectHit(int seb, int frame);

}  // namespace orvanta
