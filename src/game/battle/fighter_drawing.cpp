// A fighter on the stage: the creature in its motion, its aura, its ailments, its balloon and its gauge.
#include "framework/core/caught_errors.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/render/graph.h"
#include "game/app/my_config.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/motion.h"
#include "game/state/app_data.h"
#include "generated/res_battle.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"

namespace orvanta {

namespace {

// Tests the pack, then the index, then the slot, and each test makes the next one legal. Call it
// before indexing seb: a null pack, an unknown number and an empty slot all come back false, so
// the drawing is skipped.
bool HasSeb(const std::shared_ptr<ResourceManager>& res, int seb) {
  return res && res->seb.HasIndex(seb) && res->seb[seb];
}

// An animation that is not there is silently skipped. Draw passes the form's loopFrame_ as the
// frame, so the ailment marks run on the battle's counter and not on the creature's own frame_.
void DrawEffectSeb(Graphics& g, int seb, int x, int y, int frame) {
  const std::shared_ptr<ResourceManager>& fx = apdat().resEffect_;
  if (HasSeb(fx, seb)) fx->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame);
}

/// Where the aura stands under a creature in animation `seb` at `frame`: the bottom centre of the first picture of
/// that frame, or the creature's own point when the frame has none. Nothing when that picture is empty.
std::optional<Point> AuraAnchor(int seb, int frame) {
  const std::shared_ptr<ResourceManager>& pack = apdat().resEnemy_;
  if (!HasSeb(pack, seb)) return Point{0, 0};
  for (const Sprite& part : pack->seb[seb]->GetSprites(frame)) {
    // Sprite lines with a negative texture id hold no picture to stand on, for example the cue
    // lines with id -99 that IsCueFrame looks for.
    if (part.texId < 0) continue;
    if (part.w == 0 || part.h == 0) return std::nullopt;
    return Point{part.transX + part.w / 2, part.transY + part.h};
  }
  return Point{0, 0};
}

}  // namespace

// x is the middle of the gauge and y its top edge. The frame is drawn around a bar of 24 pixels
// that starts at x - 12, so a change of width must touch both rectangles, the background and the
// scaling below.
void Fighter::DrawHPMater(Graphics& g, int x, int y, int now, int max, int type) {
  g.SetColor(140, 180, 138);
  g.DrawRect(static_cast<float>(x - 14), static_cast<float>(y), 27, 6);
  g.SetColor(11, 86, 10);
  g.DrawRect(static_cast<float>(x - 13), static_cast<float>(y + 1), 25, 4);
  g.SetColor(52, 0, 52);
  g.FillRect(static_cast<float>(x - 12), static_cast<float>(y + 2), 24, 3);
  // A whole percentage, rounded down, and 0 when max is 0 or less, which avoids the division. Draw
  // hands in HP times 100, so the product here is HP times 10000 and fits an int up to an HP of
  // 214748.
  const int ratio = max <= 0 ? 0 : now * 100 / max;
  // With now 5000 and max 20000 the ratio is 25 and the bar 25 * 24 / 100 = 6 pixels wide.
  int w = ratio * 24 / 100;
  // A ratio of 4 or less would round to no pixels at all (4 * 24 = 96), so anyone with something
  // left still shows one pixel.
  if (now >= 1 && ratio * 24 <= 99) w = 1;
  if (type == TYPE_PLAYER) {
    g.SetColor(106, 227, 100);
  } else {
    g.SetColor(221, 100, 227);
  }
  g.FillRect(static_cast<float>(x - 12), static_cast<float>(y + 2), static_cast<float>(w), 3);
}

// Zero in hide_ means hidden. Layers are painted back to front: aura, creature, ailment marks,
// sweat, balloon, gauge.
void Fighter::Draw(Graphics& g, int ofx, int ofy, bool shadow) {
  if (hide_ == 0) return;
  // sebScaleDraw_ is shared by the whole program. It is switched off for the marks below, so every
  // way out of this method after that must have put this value back.
  const bool scaled = MyConfig::sebScaleDraw_;
  try {
    const int lift = inputFocusChar_ == 2 ? -4 : inputFocusChar_ == 1 ? 8 : 0;
    const bool sways = BodyStateCheck({BODY_STATE_PARALYSIS, BODY_STATE_CONFU});
    // The sway table advances one entry every 4 frames and repeats after 32: at frame 13 entry 3
    // is used, at frame 35 entry 0.
    const int sway = sways ? stateErrWaveTable_[(stateErrWaveFrame_ / 4) % 8] : 0;
    // A paralysed or confused creature that is merely waiting is frozen on its first picture, so
    // the sway is its only movement. Other motions play on.
    const int frame = sways && GetMotion() == data::Motion::WAIT ? 0 : frame_;
    const int x = static_cast<int>(x_);
    const int y = static_cast<int>(y_);
    const int h = model_->GetSizeHeight(data::Enemy::scaleDraw_);
    const std::shared_ptr<ResourceManager>& battle = form_->resBattle_;
    const int seb = apdat().motionList_[GetMotion()].seb_[type_];
    if (auraTime_ >= 1 && HasSeb(battle, RESBATTLE_AURA)) {
      // Painted before the creature so that the aura lies behind it. It uses the same seb and
      // frame as the creature, which keeps it at the feet of the picture really shown.
      if (const std::optional<Point> anchor = AuraAnchor(seb, frame)) {
        battle->DrawSeb(g, static_cast<float>(ofx + sway + anchor->x + x), static_cast<float>(ofy + anchor->y + y),
                        RESBATTLE_AURA, form_->loopFrame_);
      }
    }
    model_->Draw(g, ofx + sway + x, ofy + y, lift, seb, frame, model_->workFlash_ > 0, shadow, true);
    // The marks are placed from h, which already includes the scale, and are themselves drawn with
    // scaling off.
    MyConfig::sebScaleDraw_ = false;
    const int x0 = ofx + sway + x;
    const int loop = form_->loopFrame_;
    if (BodyStateCheck(BODY_STATE_POISON)) DrawEffectSeb(g, RESEFFECT_SEB_POISON, x0, ofy + 4 + y - h, loop);
    if (BodyStateCheck(BODY_STATE_SLEEP)) DrawEffectSeb(g, RESEFFECT_SEB_SLEEP, x0 - 4, ofy + 4 + y - h, loop);
    if (BodyStateCheck(BODY_STATE_PARALYSIS)) DrawEffectSeb(g, RESEFFECT_SEB_PARALYSIS, x0, ofy + y - h / 4, loop);
    if (BodyStateCheck(BODY_STATE_CONFU)) DrawEffectSeb(g, RESEFFECT_SEB_CONFUSION, x0, ofy + y - h, loop);
    if (GetParamRatio(PARAM_HP) <= 30) {
      // Asks the saved value, since the shared flag is already false here: 20 pixels to the right
      // with scaling on, 12 without.
      DrawEffectSeb(g, RESEFFECT_SEB_SWEAT, x0 + 12 + (scaled ? 8 : 0), ofy + y - 3 * h / 4, loop);
    }
    // emotionBalloon_ is the frame within the icon animation, and -1 means no balloon. Frame 7 is
    // placed 12 pixels higher than the others.
    if (emotionBalloon_ != -1 && apdat().resCom_) {
      apdat().resCom_->DrawSeb(g, static_cast<float>(x0),
                               static_cast<float>(emotionBalloon_ == 7 ? ofy + y - 8 - h : ofy + 4 + y - h),
                               RESCOM_SEB_FEEL_ICON, emotionBalloon_);
    }
    // Restored before the gauge, and before the early return for species not yet captured.
    MyConfig::sebScaleDraw_ = scaled;
    const bool background = form_->IsExAutoBattle();
    if (type_ == TYPE_ENEMY || background) {
      const data::Enemy& species = apdat().enemyList_[model_->id_];
      if (type_ == TYPE_ENEMY && !species.IsCaptured()) return;
      const int v = type_ == TYPE_PLAYER ? -3 : 0;
      // HP and its maximum are both multiplied by 100, which leaves the ratio as it was but gives
      // the easing below finer steps.
      int now = GetNowParam(PARAM_HP) * 100;
      // During the first 40 frames of the battle's opening the gauge fills from zero up to the
      // real value.
      if (form_->state_ == BattleForm::STATE_BATTLE_IN && form_->battleInFrame_ <= 39) {
        now = Graph::Easing(0, now, 40, form_->battleInFrame_, 80);
      }
      // The sway is left out of x, so the gauge stands still under a swaying creature.
      DrawHPMater(g, ofx + x, ofy + v + y + 2, now, GetMaxParam(PARAM_HP) * 100, type_);
      if (!form_->command_.IsEmpty() || background) species.DrawAttribute(g, ofx + x + 4, ofy + v + y - 8);
    }
  } catch (const std::exception& e) {
    // The exception may have come while scaling was off; without this line everything drawn
    // afterwards would stay unscaled.
    MyConfig::sebScaleDraw_ = scaled;
    ReportCaught(e, "fighter drawing");
  }
}

}  // namespace orvanta
