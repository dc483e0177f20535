// The battle's message strip, its short effects, and the skill animations whose end decides a skill's outcome.
#include "framework/core/log.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/motion.h"
#include "game/gamedata/skill.h"
#include "game/gamedata/skill_effect.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_effect.h"

namespace orvanta {

namespace {

// Ages the battle's messages, effects and skill animations, and turns a finished skill animation
// into its outcome. The Add methods append records to lists; the Updata methods advance them once
// per battle step and drop those that are done. An effect is a row of integers: slot 0 holds its
// kind, which decides the meaning of the other slots. UpdataSkill passes a finished animation to
// ResolveSkill, which rolls for a hit and queues the result as commands on the target.
// EffectFrames gives at least 1, even without its resource, so that it can serve as a divisor.
int EffectFrames(int seb) {
  const std::shared_ptr<ResourceManager>& pack = apdat().resEffect_;
  if (!pack || !pack->seb.HasIndex(seb) || !pack->seb[seb]) return 1;
  return std::max(pack->seb[seb]->GetMaxFrame(), 1);
}

}  // namespace

void BattleForm::AddTelop(const String& str) {
  // Placed below the last line's current height, not at its index times 16, so a line added while
  // the strip scrolls keeps its distance.
  telop_.Add({str, telop_.IsEmpty() ? 0 : telop_[telop_.Size() - 1].y + TELOP_HEIGHT});
}

bool BattleForm::CheckTelop() {
  if (telop_.IsEmpty()) {
    telopBlinkFlag_ = false;
    return true;
  }
  telopBlinkFlag_ = true;
  bool read = IsExAutoBattle();
  if (!read) {
    Canvas& keys = canvas();
    // Every key is asked, so that each pulse of this frame is used up.
    for (int key : {KEY_SELECT, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) read = keys.CheckKeyPulse(key) || read;
  }
  if (!read) return false;
  telopBlinkFlag_ = false;
  DeleteTelop();
  return true;
}

void BattleForm::UpdataTelop() {
  telopBlinkFlag_ = false;
  // Up to three lines stand still. Four lines at 0, 16, 32 and 48 scroll for eight steps to -16,
  // 0, 16 and 32; the first is then removed and the rest are set to 0, 16 and 32.
  if (telop_.Size() < 4) return;
  for (int i = telop_.Size() - 1; i >= 0; --i) {
    telop_[i].y -= TELOP_SPEED;
    if (telop_[i].y <= -TELOP_HEIGHT) telop_.RemoveElementAt(i);
  }
  if (telop_.Size() <= 3) {
    for (int i = 0; i < telop_.Size(); ++i) telop_[i].y = TELOP_HEIGHT * i;
  }
}

void BattleForm::AddEffDamageNum(int type, int point, int8_t critical, int x, int y) {
  // Slot 6 counts the steps shown and slot 7 the delay before that count starts.
  effect_.Add({EFFECT_DAMAGE_NUM, type, point, critical, x, y, 0, 3});
}

void BattleForm::AddEffect(int seb, int x, int y, int z) { effect_.Add({EFFECT_NORMAL_EFFECT, seb, x, y, z, 0}); }

void BattleForm::AddEffectPopEnemy(int type, int modelID, int seb, int x, int y, int z) {
  effect_.Add({EFFECT_POP_ENEMY, type, modelID, seb, x, y, x, y, z, -113, 0});
}

void BattleForm::AddEffectGetCasket(int x, int y, int z, int wait) {
  effect_.Add({EFFECT_GET_CASKET, x, y, z, wait, 0});
}

int BattleForm::GetEffectNum(int type) const {
  return static_cast<int>(std::ranges::count_if(effect_, [&](const Command& e) { return e[0] == type; }));
}

void BattleForm::UpdataEffect() {
  for (int i = effect_.Size() - 1; i >= 0; --i) {
    Command& e = effect_[i];
    bool done = false;
    switch (e[0]) {
      case EFFECT_DAMAGE_NUM:
        // The delay of 3 passes two steps before slot 6 begins to count. With a width of 2 the
        // limit is 2 * 4 + 16 = 24, so the row goes when slot 6 reaches 25, on the 27th update.
        if (e[7]-- >= 2) break;
        done = ++e[6] > GetNumWidth(e[2]) * static_cast<int>(damageTable.size()) + 16;
        break;
      case EFFECT_NORMAL_EFFECT:
        // The frame wraps to 0 after one full run, and that wrap is the end: 8 frames last 8
        // updates, and a single frame ends on the first.
        e[5] = (e[5] + 1) % EffectFrames(e[1]);
        done = e[5] == 0;
        break;
      case EFFECT_POP_ENEMY:
        ++e[10];
        // From -113 in steps of 170, the value is 3967 after 24 updates and is capped at 4096 on
        // the 25th, which ends the effect.
        e[9] = std::min(e[9] + 170, 4096);
        done = e[9] >= 4096;
        break;
      default:
        // Slot 4 holds the wait: a wait of 3 skips three updates before slot 5 starts. With a
        // 10-frame animation the effect then lasts 2 * 10 + 5 = 25 updates.
        if (--e[4] >= 0) break;
        done = ++e[5] >= 2 * EffectFrames(RESEFFECT_SEB_GET_EFFECT) + 5;
        break;
    }
    if (done) effect_.RemoveElementAt(i);
  }
}

void BattleForm::UpdataStageFade() {
  if (stageFadeMode_ == STAGE_FADE_OUT) stageFadeFrame_ = std::min(stageFadeFrame_ + 1, 5);
  if (stageFadeMode_ == STAGE_FADE_IN) stageFadeFrame_ = std::max(stageFadeFrame_ - 1, 0);
}

// At most one valid animation finishes in a call. The return after it leaves the entries at lower
// indices without an update in that step.
void BattleForm::UpdataSkill() {
  for (int i = skillEffect_.Size() - 1; i >= 0; --i) {
    // The copied pointer keeps the effect alive after its entry is removed, since ResolveSkill
    // still reads it.
    const std::shared_ptr<data::SkillEffect> effect = skillEffect_[i];
    const bool done = effect->Updata();
    // Indices are checked at each step because a fighter may have left its side meanwhile. An
    // animation without its target is dropped with no outcome.
    if (effect->hitType_ < 0 || effect->hitType_ > 1 || !force_[effect->hitType_].HasIndex(effect->hitIndex_)) {
      skillEffect_.RemoveElementAt(i);
      continue;
    }
    const bool hasSkill = effect->userSkillID_ != -1;
    if (hasSkill &&
        (effect->userType_ < 0 || effect->userType_ > 1 || !force_[effect->userType_].HasIndex(effect->userIndex_))) {
      Log::Info(String("skill user err type=") + effect->userType_ + " index=" + effect->userIndex_);
      skillEffect_.RemoveElementAt(i);
      continue;
    }
    Fighter& target = *force_[effect->hitType_][effect->hitIndex_];
    // A flash that is still running is not restarted.
    if (effect->hitTiming_ && target.Model().workFlash_ < 1) target.Model().workFlash_ = 2;
    if (!done) continue;
    skillEffect_.RemoveElementAt(i);
    if (hasSkill) ResolveSkill(*effect, target);
    return;
  }
}

void BattleForm::ResolveSkill(const data::SkillEffect& effect, Fighter& target) {
  using S = data::Skill;
  const S& skill = apdat().skillList_[effect.userSkillID_];
  Fighter& user = *force_[effect.userType_][effect.userIndex_];
  // A roll from 0 to 100 above the hit ratio misses, so a ratio of 100 cannot miss. A miss returns
  // before any effect is queued.
  if (skill.hitRatio_ < GetRandInt(101)) {
    target.AddCommandPlayMotion(data::Motion::EVADE);
    AddTelop(Language::LT("<0>はすばやくよけた!", target.GetName()));
    return;
  }
  const int e = skill.GetEffectNum();
  const int wise = user.Model().GetParam(data::Enemy::PARAM_WISE, true);
  const int lv = user.Model().Lv_;
  const bool hard = player().CheckEventFlag(Player::FLAG_HARD_MODE);
  auto paramChange = [&] {
    int v = e;
    // Hard mode example: e = 20, wisdom 50 and level 23 give 20 + 10 + 4 * 2 = 38. The level
    // counts in whole fives.
    if (hard) v += v * wise / 100 + (lv / 5) * 2;
    return v;
  };
  switch (skill.type_) {
    case S::TYPE_ATTACK: {
      const int damage = user.GetDamage(target, e, skill.attribute_);
      const int combination = target.Model().CheckAttribute(skill.attribute_);
      // The kind only labels the hit; it does not alter the damage computed above.
      const int kind = combination == data::Enemy::COMBI_BAD    ? Fighter::DAMAGE_BAD_ATTRIBUTE
                       : combination == data::Enemy::COMBI_GOOD ? Fighter::DAMAGE_GOOD_ATTRIBUTE
                                                                : Fighter::DAMAGE_NORMAL;
      target.AddCommandDamage(damage, kind);
      break;
    }
    case S::TYPE_HEAL: {
      // With e = 40, wisdom 60 and a roll of 95, p is 95. Hard mode at level 9 adds 57 + 4 * 3,
      // giving 164.
      int p = (e + wise == 0 ? 1 : e + wise) * GetRand(90, 110) / 100;
      if (hard) p += p * wise / 100 + (lv / 2) * 3;
      target.AddCommandHeal(p);
      break;
    }
    case S::TYPE_REVIVE:
      target.AddCommandRevive(e == 0 ? 1 : e);
      break;
    case S::TYPE_ANTIDOTE:
      target.AddCommandAntiStateErr(Fighter::BODY_STATE_POISON);
      break;
    case S::TYPE_ANTICONFU:
      target.AddCommandAntiStateErr(Fighter::BODY_STATE_CONFU);
      break;
    case S::TYPE_ANTIPARA:
      target.AddCommandAntiStateErr(Fighter::BODY_STATE_PARALYSIS);
      break;
    case S::TYPE_ANTISLEEP:
      target.AddCommandAntiStateErr(Fighter::BODY_STATE_SLEEP);
      break;
    case S::TYPE_POISON:
      target.AddCommandStateErr(Fighter::BODY_STATE_POISON, e);
      break;
    case S::TYPE_CONFU:
      target.AddCommandStateErr(Fighter::BODY_STATE_CONFU, e);
      break;
    case S::TYPE_PARALYSIS:
      target.AddCommandStateErr(Fighter::BODY_STATE_PARALYSIS, e);
      break;
    case S::TYPE_SLEEP:
      target.AddCommandStateErr(Fighter::BODY_STATE_SLEEP, e);
      break;
    case S::TYPE_ATK_UP:
      target.AddCommandStateUp(Fighter::PARAM_ATK, paramChange());
      break;
    case S::TYPE_DEF_UP:
      target.AddCommandStateUp(Fighter::PARAM_DEF, paramChange());
      break;
    case S::TYPE_SPD_UP:
      target.AddCommandStateUp(Fighter::PARAM_SPD, paramChange());
      break;
    case S::TYPE_ATK_DOWN:
      // A lowering uses the same command as a raise, with the amount negated.
      target.AddCommandStateUp(Fighter::PARAM_ATK, -paramChange());
      break;
    case S::TYPE_DEF_DOWN:
      target.AddCommandStateUp(Fighter::PARAM_DEF, -paramChange());
      break;
    case S::TYPE_SPD_DOWN:
      target.AddCommandStateUp(Fighter::PARAM_SPD, -paramChange());
      break;
    case S::TYPE_ALL_STATE_HEAL:
      target.AddCommandStateAllHeal();
      break;
    case S::TYPE_AURA_UP:
      target.AddCommandAuraUp(e);
      break;
    default:
      break;
  }
}

}  // namespace orvanta
