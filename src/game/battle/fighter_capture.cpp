// Feeding a wild creature, and its capture.
#include "framework/draw/seb.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/app/my_config.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/motion.h"
#include "game/gameutil/random.h"
#include "game/gameutil/sounds.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_effect.h"
#include "generated/res_sound.h"

namespace orvanta {

namespace {

// Plays a thrown food item from the thrower's hand to the wild creature, decides whether it is
// eaten and whether the creature then leaves as a capture. The work is split over queued commands
// on the creature's own queue: the throw ends in a refusal, a failed feeding, or a wait followed
// by the capture proper. Each handler runs once per update and keeps its step and counters in the
// command's slots, returning Waiting until its last step. The `throwItem...` fields carry the
// item's position from the throw into the refusal, so whichever branch ends the item must clear
// them.
bool AlwaysCapture() { return MyConfig::DEBUG && MyConfig::trueCapture_; }
bool HardMode() { return apdat().player_ && player().CheckEventFlag(Player::FLAG_HARD_MODE); }

}  // namespace

// Three hurdles in turn: how many of the species are already kept, how healthy the creature is
// against its appetite, and a last draw on health. It changes no state, but it draws random
// numbers, so it should run once per throw.
bool Fighter::FoodEatCheck(const data::Consumables& item) const {
  if (AlwaysCapture()) return true;
  const data::Enemy& species = apdat().enemyList_[model_->id_];
  int crowd = 0;
  for (const EnemyPtr& kept : player().enemyBox_) {
    // Each kept creature of the same species lowers the limit by the species' ratio: two kept at
    // 30 leave 100 - 60 = 40. The floor of 5 stops a full box from pushing the limit to zero or
    // below.
    if (kept->id_ == model_->id_) crowd += species.captureRatio_;
  }
  const int limit = std::max(100 - crowd, 5);
  if (GetRandInt(101) > limit) return false;

  int ailments = 0;
  for (int s = 0; s < BODY_STATE_END; ++s) ailments += BodyStateCheck(s) ? 1 : 0;
  const int bonus = ailments * (HardMode() ? 5 : 20);
  const int hp = GetNowParam(PARAM_HP) * 100 / std::max(GetMaxParam(PARAM_HP), 1);
  int appetite = 100 - model_->captureRatio_;
  int accept = 30;
  if (model_->attribute_ == item.captureType_) {
    appetite += 20;
    accept = 70;
  }
  // The second draw happens just when health outweighs appetite. At 90% HP with one ailment
  // outside hard mode the left side is 70; a model ratio of 40 gives an appetite of 60, so the
  // draw decides. Food of the matching attribute raises the appetite to 80 and skips that draw.
  if (hp - bonus > appetite && GetRandInt(100) > accept) return false;
  return hp < GetRandInt(150);
}

// `captureRatio_` here is the fighter's own running total, kept between feedings, and not the
// model's field of the same name. Every failed feeding therefore makes the next one start higher.
bool Fighter::CheckCapture(const data::Consumables& item) {
  if (AlwaysCapture()) return true;
  const int limit = 100 - 20 * model_->racialLv_;
  int amount = item.GetEffectNum();
  if (model_->attribute_ == item.captureType_) amount *= 5;
  captureRatio_ += captureRatio_ >= limit ? 2 : amount;
  // With `racialLv_` 2 the limit is 60. A total of 50 plus an amount of 45 gives 95, which is past
  // 90 and jumps to 120. Once at the limit a feeding adds just 2, whatever the food.
  if (captureRatio_ > limit * 15 / 10) captureRatio_ = 2 * limit;
  const int hp = GetNowParam(PARAM_HP) * 100 / std::max(GetMaxParam(PARAM_HP), 1);
  // Lost health adds to the total, less so for higher `racialLv_`: at 40% HP and level 2 it adds
  // 60 / 3 = 20.
  captureRatio_ += (100 - hp) / (model_->racialLv_ + 1);
  int draw = GetRandInt(101);
  for (int s = 0; s < BODY_STATE_END; ++s) draw -= BodyStateCheck(s) ? (HardMode() ? 5 : 10) : 0;
  return captureRatio_ >= draw;
}

// Runs on the creature being fed, not on the thrower. Slot 1 is the item, 2 and 3 name the
// thrower, 4 is the step, 5 the counter, 6 to 8 the release point and 9 the landing mark.
Fighter::Result Fighter::ScrCapture(Command& c) {
  Fighter* thrower = SideMember(c[2] == 0 ? TYPE_PLAYER : TYPE_ENEMY, c[3]);
  if (!thrower) return Result::Finished;
  const int handHeight = SpriteHeight(*thrower) * 3 / 4;
  switch (c[4]) {
    case 0:
      throwItemIndex_ = c[1];
      throwItemX_ = thrower->x_;
      throwItemY_ = thrower->y_ - static_cast<float>(handHeight);
      throwItemZ_ = thrower->z_ - 1;
      throwItemEatRatio_ = 100;
      PlaySe(RESSND_SE_DEATH);
      thrower->AddCommandPlayMotion(data::Motion::ATTACK);
      c[4] = 1;
      return Result::Waiting;
    case 1: {
      const int k = thrower->type_ == TYPE_PLAYER ? 2 : 1;
      // Layer 1 is read for the hand, so the animation must have a second layer and the frame must
      // be in range. Otherwise the item stays where it was last put.
      if (const Seb* seb = thrower->GetSeb(); seb && seb->GetLayersNum() > 1 && thrower->frame_ < seb->GetMaxFrame()) {
        const Sprite hand = seb->GetSprite(thrower->frame_, 1);
        throwItemX_ = thrower->x_ + static_cast<float>((hand.transX + hand.w / 2) * k);
        throwItemY_ = thrower->y_ - static_cast<float>(handHeight) + static_cast<float>((hand.h + hand.transY) * k);
      }
      // The item leaves the hand on the thrower's cue frame. The release point is stored because
      // the flight eases from a fixed start while `throwItemX_` and the others change.
      if (thrower->IsCueFrame()) {
        c[6] = static_cast<int>(throwItemX_);
        c[7] = static_cast<int>(throwItemY_);
        c[8] = static_cast<int>(throwItemZ_);
        c[5] = 0;
        c[4] = 2;
      }
      return Result::Waiting;
    }
    case 2: {
      const int counter = ++c[5];
      throwItemX_ = static_cast<float>(Graph::Easing(c[6], static_cast<int>(x_) - 4, 18, counter, 80));
      throwItemZ_ = static_cast<float>(Graph::Easing(c[8], static_cast<int>(z_), 30, counter, 80));
      if (counter < 7) {
        throwItemY_ = static_cast<float>(Graph::Easing(c[7], c[7] - 50, 7, counter, 80));
      } else {
        // Smaller y is higher. From counter 7 the fall grows by one each update (0.75, 1.75, 2.75)
        // and `min` stops it at the creature's feet.
        throwItemY_ = std::min(throwItemY_ + static_cast<float>(counter - 7) + 0.75f, y_);
      }
      // Slot 9 makes the landing effect and balloon appear once, although the item rests at this
      // height for several updates.
      if (c[9] == 0 && static_cast<int>(throwItemY_) == static_cast<int>(y_)) {
        c[9] = 1;
        emotionBalloon_ = 2;
        form_->AddEffect(RESEFFECT_SEB_LANDING, static_cast<int>(x_), static_cast<int>(y_) + 2,
                         static_cast<int>(z_) - 1);
      }
      if (counter > 30) {
        c[5] = 0;
        c[4] = 3;
      }
      return Result::Waiting;
    }
    case 3: {
      if (++c[5] < 11) return Result::Waiting;
      c[5] = 0;
      const data::Consumables& item = apdat().consList_[c[1]];
      if (!FoodEatCheck(item)) {
        // The item fields are left set here, because the refusal command kicks the item away from
        // where it lies.
        AddCommandNotEat(c[1]);
        return Result::Finished;
      }
      c[4] = 4;
      SetOverwriteMotion(data::Motion::EAT);
      emotionBalloon_ = model_->attribute_ == item.captureType_ ? 1 : 4;
      return Result::Waiting;
    }
    case 4:
      // The uneaten share follows the eating motion: frame 12 of 48 leaves 75. `GetMaxFrame` is 1
      // with no animation loaded, so the division holds.
      throwItemEatRatio_ = 100 - frame_ * 100 / GetMaxFrame();
      // Frame 0 alone would also match the start of the motion. The cleared overwrite motion is
      // what tells that eating is over.
      if (frame_ == 0 && overwriteMotion_ == -1) {
        throwItemEatRatio_ = 0;
        emotionBalloon_ = -1;
        throwItemIndex_ = -1;
        c[5] = 0;
        c[4] = 5;
      }
      return Result::Waiting;
    case 5:
      ++c[5];
      if ((c[5] == 4 || c[5] == 8) && model_->workFlash_ < 1) model_->workFlash_ = 2;
      if (c[5] >= 10) c[4] = 6;
      return Result::Waiting;
    default: {
      const int top = static_cast<int>(y_) - SpriteHeight(*this);
      // `CheckCapture` raises the stored total, so it must be reached once per command; both
      // branches below lead to Finished.
      if (CheckCapture(apdat().consList_[c[1]])) {
        PlaySe(RESSND_SE_LVUP);
        form_->AddEffect(RESEFFECT_SEB_CAPTURE_OK, static_cast<int>(x_), top, static_cast<int>(z_));
        form_->AddTelop(Language::LT("<0>はとても喜んだ!", GetName()));
        AddCommandWait(20);
        AddCommandCaptureOk();
      } else {
        form_->AddEffect(RESEFFECT_SEB_CAPTURE_NO, static_cast<int>(x_), top, static_cast<int>(z_));
        form_->AddTelop("いまいちだったようだ…");
      }
      throwItemIndex_ = -1;
      throwItemEatRatio_ = 0;
      return Result::Finished;
    }
  }
}

// Slot 1 is the step, 2 the counter, 3 to 5 the item's start and 6 the item index.
Fighter::Result Fighter::ScrNotEat(Command& c) {
  switch (c[1]) {
    case 0:
      emotionBalloon_ = 5;
      form_->AddTelop("気に入らなかったようだ…");
      SetOverwriteMotion(data::Motion::ATTACK);
      c[1] = 1;
      return Result::Waiting;
    case 1:
      if (!IsCueFrame()) return Result::Waiting;
      emotionBalloon_ = -1;
      c[3] = static_cast<int>(throwItemX_);
      c[4] = static_cast<int>(throwItemY_);
      c[5] = static_cast<int>(throwItemZ_);
      c[2] = 0;
      c[1] = 2;
      return Result::Waiting;
    case 2:
      // Twenty steps of 204 reach 4080 and stay on the curve; the twenty-first passes 4095 and
      // sets the end point exactly.
      c[2] += 204;
      if (c[2] <= 4095) {
        const Graph::Point p = Graph::Bezier(c[3], c[4], c[3] - 10, c[4] - 20, c[3] - 20, c[4] + 10, c[2]);
        throwItemX_ = static_cast<float>(p.x);
        throwItemY_ = static_cast<float>(p.y);
      } else {
        throwItemX_ = static_cast<float>(c[3] - 20);
        throwItemY_ = static_cast<float>(c[4] + 10);
        c[2] = 0;
        c[1] = 3;
      }
      return Result::Waiting;
    default:
      ++c[2];
      // Blinks the item in spans of three updates. The index must come from slot 6, since
      // `throwItemIndex_` is itself set to -1 in the hidden spans.
      throwItemIndex_ = (c[2] / 3) % 2 == 0 ? c[6] : -1;
      if (c[2] < 20) return Result::Waiting;
      throwItemIndex_ = -1;
      throwItemEatRatio_ = 0;
      return Result::Finished;
  }
}

Fighter::Result Fighter::ScrCaptureOk(Command& c) {
  if (c[1] == 0) {
    form_->DeleteTelop();
    SetOverwriteMotion(data::Motion::ESCAPE);
    form_->AddTelop(Language::LT("<0>は満足して立ち去った", GetName()));
    c[1] = 1;
    return Result::Waiting;
  }
  const int frames = GetMaxFrame();
  if (frame_ < frames - 2) {
    if (IsCueFrame()) {
      x_ += 0.5f;
      y_ -= 0.25f;
      z_ += 0.5f;
    }
    return Result::Waiting;
  }
  // Held on its last frame.
  overwriteMotion_ = data::Motion::ESCAPE;
  // The motion is assigned directly above because `SetOverwriteMotion` would put `frame_` back to
  // 0.
  frame_ = frames - 1;
  hide_ = 0;
  // The model is rebuilt as a level 1 creature. Skills are cleared before new ones are learnt, and
  // the battle HP and MP are read after `AdjustParam` so that they match the new maximums.
  model_->Lv_ = 1;
  model_->exp_ = 0;
  model_->ClearSkill();
  model_->AdjustParam(1);
  model_->LearnSkill(false);
  model_->battleHP_ = model_->GetParam(data::Enemy::PARAM_HP_MAX, true);
  model_->battleMP_ = model_->GetParam(data::Enemy::PARAM_MP_MAX, true);
  model_->battleAura_ = 0;
  // The box receives a plain pointer to this fighter, so the fighter has to outlive its entry
  // there.
  form_->captureBox_.Add(this);
  return Result::Finished;
}

}  // namespace orvanta
