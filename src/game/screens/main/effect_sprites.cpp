// What the effect set's animations tell about themselves.
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/screens/main/map_effects.h"
#include "game/state/app_data.h"

namespace orvanta {
namespace {

/// The line of an effect whose marker lands a blow.
constexpr int HIT_LINE = 1;
constexpr int MARKER = -99;

}  // namespace

int GetEffectMaxFrame(int seb) { return apdat().resEffect_->seb[seb]->GetMaxFrame(); }

bool CheckEffectHit(int seb, int frame) {
  const Seb& effect = *apdat().resEffect_->seb[seb];
  if (frame < 0 || frame >= effect.GetMaxFrame() || effect.GetLayersNum() <= HIT_LINE) return false;
  const Sprite piece = effect.GetSprite(frame, HIT_LINE);
  return piece && piece.texId == MARKER;
}

}  // namespace orvanta
