// A fighter's action queue: the interpreter, and the commands that only move, wait, animate or talk.
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gamedata/motion.h"
#include "game/gamedata/skill_effect.h"
#include "game/gameutil/sounds.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/res_sound.h"

namespace orvanta {

namespace {

/// The texture id of a sprite line that marks a cue.
constexpr int CUE_TEXTURE = -99;

}  // namespace

// Null when the pack is missing or the motion has no animation for this side. The pack keeps
// ownership, so the pointer should not be stored.
Seb* Fighter::GetSeb() const {
  const std::shared_ptr<ResourceManager>& pack = apdat().resEnemy_;
  if (!pack) return nullptr;
  const int seb = apdat().motionList_[GetMotion()].seb_[type_];
  return pack->seb.HasIndex(seb) ? pack->seb[seb].get() : nullptr;
}

// Never below 1, because Frame divides by it.
int Fighter::GetMaxFrame() const {
  const Seb* seb = GetSeb();
  return seb && seb->GetMaxFrame() > 0 ? seb->GetMaxFrame() : 1;
}

// Only layer 0 is asked for a cue. The frame is checked against the length first, since frame_ may
// still belong to a longer motion.
bool Fighter::IsCueFrame() const {
  const Seb* seb = GetSeb();
  if (!seb || seb->GetLayersNum() < 1 || frame_ >= seb->GetMaxFrame()) return false;
  return seb->GetSprite(frame_, 0).texId == CUE_TEXTURE;
}

// Coming round to frame 0 ends the overlaid motion, and handlers watch for that -1 to know it has
// played out. A missing animation counts as one frame, so it ends at the next update and nobody
// waits forever.
void Fighter::Frame() {
  frame_ = (frame_ + 1) % GetMaxFrame();
  if (frame_ == 0) overwriteMotion_ = -1;
}

// The frame advances before the queue runs, so a command notices the end of its motion in the same
// update. If either side is unset or empty there is nobody to act upon, and the queue is dropped.
void Fighter::Updata(int thisIndex, bool endWaitSkip) {
  Frame();
  if (!playerForce_ || !enemyForce_ || playerForce_->IsEmpty() || enemyForce_->IsEmpty()) {
    script_.Clear();
    return;
  }
  Script(thisIndex, endWaitSkip);
}

// c[0] is the kind of command; the other entries are its arguments and also its working memory.
// Handlers count and mark their stage in them, so each is called again every update until it
// returns Finished.
void Fighter::Script(int thisIndex, bool endWaitSkip) {
  script_.Run([&](Command& c) -> Result {
    switch (c[0]) {
      case SCR_ATTACK:
        return ScrAttack(c);
      case SCR_WAIT:
        return ScrWait(c);
      case SCR_DAMAGE:
        return ScrDamage(c);
      case SCR_DEAD_CHECK:
        return ScrDeadCheck(c);
      case SCR_PLAY_MOTION:
        return ScrPlayMotion(c);
      case SCR_DEFENCE:
        return ScrDefence();
      case SCR_START_AURA:
        return ScrStartAura();
      case SCR_DELETE_TELOP:
        form_->DeleteTelop();
        return Result::Finished;
      case SCR_HEAL:
      case SCR_HEAL_MP:
        return ScrHeal(c);
      case SCR_REVIVE:
        return ScrRevive(c);
      case SCR_ANTI_STATE_ERR:
        return ScrAntiStateErr(c);
      case SCR_CAPTURE:
        return ScrCapture(c);
      case SCR_NOT_EAT:
        return ScrNotEat(c);
      case SCR_CAPUTRE_OK:
        return ScrCaptureOk(c);
      case SCR_MOVE_X:
        return ScrMoveX(c);
      case SCR_SKILL:
        return ScrSkill(c);
      case SCR_STATE_ERR:
        return ScrStateErr(c);
      case SCR_STATE_UP:
        return ScrStateUp(c);
      case SCR_STATE_ALL_HEAL:
        return ScrStateAllHeal();
      case SCR_AURA_UP:
        return ScrAuraUp(c);
      case SCR_ENDWAIT:
        return ScrEndWait(c, endWaitSkip);
      case SCR_FADE_IN:
        form_->stageFadeMode_ = BattleForm::STAGE_FADE_IN;
        return Result::Finished;
      case SCR_EMOTION:
        return ScrEmotion(c);
      case SCR_MOTION_TO_MOTION:
        return ScrMotionToMotion(c);
      case SCR_ENEMY_ESCAPE:
        return ScrEnemyEscape(c);
      case SCR_WEAKNESS:
        return ScrWeakness(c);
      case SCR_DEAD_POP_ENEMY:
        return ScrDeadPopEnemy(c, thisIndex);
      default:
        return Result::Finished;  // Never queued; dropping it keeps the battle going.
    }
  });
}

// A count of 20 waits for 20 updates and finishes on the 21st; 0 finishes at once.
Fighter::Result Fighter::ScrWait(Command& c) { return --c[1] >= 0 ? Result::Waiting : Result::Finished; }

Fighter::Result Fighter::ScrPlayMotion(Command& c) {
  // c[2] marks whether the motion in c[1] was started. Without it the motion would begin afresh at
  // every update.
  if (c[2] == 0) {
    SetOverwriteMotion(c[1]);
    c[2] = 1;
    return Result::Waiting;
  }
  return overwriteMotion_ == -1 ? Result::Finished : Result::Waiting;
}

Fighter::Result Fighter::ScrMotionToMotion(Command& c) {
  if (c[1] == 0) {
    SetOverwriteMotion(c[2]);
    c[1] = 1;
    return Result::Waiting;
  }
  // c[2] plays once as a transition, and then c[3] becomes the lasting motion, begun at its first
  // frame.
  if (overwriteMotion_ != -1) return Result::Waiting;
  motion_ = c[3];
  frame_ = 0;
  return Result::Finished;
}

Fighter::Result Fighter::ScrDefence() {
  form_->AddTelop(Language::LT("<0>は守りを固めた", GetName()));
  // Zero switches guarding on, which GetDamage answers with more defence.
  defence_ = 0;
  AddCommandWait(10);
  AddCommandPlayMotion(data::Motion::DEFENCE);
  return Result::Finished;
}

Fighter::Result Fighter::ScrStartAura() {
  // Does nothing unless the gauge is full, which is why SetAIRandomAttack can queue this before
  // every attack.
  if (StartAuraTime()) {
    AddStartAuraTelop();
    AddCommandWait(20);
    AddCommandDeleteTelop();
  }
  return Result::Finished;
}

// Like ScrWait, but the caller can cut it short through endWaitSkip.
Fighter::Result Fighter::ScrEndWait(Command& c, bool endWaitSkip) {
  return --c[1] >= 0 && !endWaitSkip ? Result::Waiting : Result::Finished;
}

Fighter::Result Fighter::ScrEmotion(Command& c) {
  // Set again at each update while c[2] counts down, then returned to -1, which Draw takes as no
  // balloon.
  emotionBalloon_ = c[1];
  if (--c[2] >= 0) return Result::Waiting;
  emotionBalloon_ = -1;
  return Result::Finished;
}

// c[1] is the goal and c[2] the duration; c[3] marks the start, c[4] counts updates and c[5] keeps
// the starting place. The first call only sets these up, so movement begins at the next.
Fighter::Result Fighter::ScrMoveX(Command& c) {
  if (c[3] == 0) {
    c[5] = static_cast<int>(x_);
    c[4] = 0;
    c[3] = 1;
    return Result::Waiting;
  }
  if (++c[4] < c[2]) {
    x_ = static_cast<float>(Graph::Easing(c[5], c[1], c[2], c[4], 80));
    return Result::Waiting;
  }
  // Lands exactly on the goal, whatever the easing rounded. A duration of 1 or less jumps here on
  // the second call.
  x_ = static_cast<float>(c[1]);
  return Result::Finished;
}

Fighter::Result Fighter::ScrEnemyEscape(Command& c) {
  if (c[1] == 0) {
    form_->DeleteTelop();
    form_->AddTelop("");
    form_->AddTelop(Language::LT("<0>は逃げだした", GetName()));
    SetOverwriteMotion(data::Motion::ESCAPE);
    PlaySe(RESSND_SE_RUNAWAY);
    c[1] = 1;
    return Result::Waiting;
  }
  // The end of the motion marks the fighter as escaped and drops whatever it still had queued. c
  // belongs to that queue, so it must not be used after the clearing.
  if (overwriteMotion_ == -1) {
    escapeFlag_ = 0;
    script_.Clear();
    return Result::Finished;
  }
  // It moves right and up only on frames that carry a cue, so the animation sets the pace of the
  // flight.
  if (IsCueFrame()) {
    x_ += 3.5f;
    y_ -= 1.5f;
  }
  return Result::Waiting;
}

Fighter::Result Fighter::ScrWeakness(Command& c) {
  // A non-zero weakWord_ is a request to tell of the weakness; it is cleared at the end so the
  // message comes once. The message stays for 20 more updates before that.
  if (weakWord_ == 0) return Result::Finished;
  if (c[1] == 0) {
    form_->DeleteTelop();
    form_->AddTelop(Language::LT("<0>は弱ってきた", GetName()));
    c[1] = 1;
    return Result::Waiting;
  }
  if (++c[2] < 21) return Result::Waiting;
  weakWord_ = 0;
  return Result::Finished;
}

Fighter::Result Fighter::ScrDeadCheck(Command& c) {
  if (c[1] == 0) {
    // Recomputed from HP, so the flag is also taken back if the fighter has HP again. A survivor
    // ends the command here.
    dead_ = GetNowParam(PARAM_HP) < 1;
    if (!dead_) return Result::Finished;
    form_->DeleteTelop();
    // Ailments and aura end with the fall, so none of them is there after a revival.
    bodyStateErrTime_.fill(0);
    auraValue_ = 0;
    auraTime_ = 0;
    data::Enemy& species = apdat().enemyList_[model_->id_];
    form_->AddTelop(GetName() + species.deadWord_);
    if (type_ == TYPE_ENEMY) {
      // Only fallen enemies give experience, raise the record of the highest level beaten and add
      // to the course's points. Stage 1 skips this block, so they count once for each command.
      form_->totalExp_ += GetExp();
      if (species.downMaxLv_ < model_->Lv_) species.downMaxLv_ = static_cast<int16_t>(model_->Lv_);
      if (apdat().player_ && player().searchCourse_) player().searchCourse_->AddAchievePoint(1);
    }
    c[2] = 0;
    c[1] = 1;
    return Result::Waiting;
  }
  return ++c[2] < 11 ? Result::Waiting : Result::Finished;
}

Fighter::Result Fighter::ScrDeadPopEnemy(Command& c, int thisIndex) {
  if (c[1] == 0) {
    const data::Group* group = form_->group_;
    // Only the leader of an enemy group with its own music gets an effect before it vanishes; all
    // others go straight on to stage 2 in this same update.
    if (type_ == TYPE_ENEMY && group && group->changeBgm_ != NO && model_->id_ == group->GetGroupLeader()) {
      // A copy, because the target and script set below belong to this one showing and must not
      // change the list's entry.
      std::shared_ptr<data::SkillEffect> effect = apdat().skillEffectList_[0].GetCopy();
      effect->PushScript();
      effect->SetTarget(TYPE_ENEMY, thisIndex, x_, y_, z_ - 1);
      form_->skillEffect_.Add(effect);
      c[1] = 1;
      return Result::Waiting;
    }
    c[1] = 2;
  }
  if (c[1] == 1) {
    // Waits for every effect on the form to end, not just the one added here.
    if (!form_->skillEffect_.IsEmpty()) return Result::Waiting;
    c[1] = 2;
  }
  PlaySe(RESSND_SE_DEATH);
  dead_ = GetNowParam(PARAM_HP) < 1;
  // Every fighter that falls draws for a casket; only an enemy leaves one behind.
  const std::optional<Vector<int>> casket = GetCasketInfo();
  if (type_ == TYPE_ENEMY && casket) {
    if (apdat().player_) player().AddReserveCasket(2, *casket);
    form_->AddEffectGetCasket(static_cast<int>(x_), static_cast<int>(y_) + 4, static_cast<int>(z_) + 1, 20);
  }
  // Uses the animation of motion 0, whatever motion the fighter was in.
  form_->AddEffectPopEnemy(type_, model_->id_, apdat().motionList_[0].seb_[type_], static_cast<int>(x_),
                           static_cast<int>(y_), static_cast<int>(z_));
  return Result::Finished;
}

}  // namespace orvanta
