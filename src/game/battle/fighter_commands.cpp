// The commands of the action queue that change a battle: attack, damage, recovery, ailments and skills.
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/motion.h"
#include "game/gamedata/skill.h"
#include "game/gamedata/skill_effect.h"
#include "game/gameutil/random.h"
#include "game/gameutil/sounds.h"
#include "game/state/app_data.h"
#include "generated/res_sound.h"

namespace orvanta {

namespace {

/// The skill effect of a critical hit.
constexpr int CRITICAL_HIT_EFFECT = 11;
/// The recovery text of each ailment.
constexpr std::array<int, Fighter::BODY_STATE_END> ERR_KIND_OF_STATE = {
    Fighter::ERR_ACT_TYPE_POISON, Fighter::ERR_ACT_TYPE_SLEEP, Fighter::ERR_ACT_TYPE_PARALYSIS,
    Fighter::ERR_ACT_TYPE_CONFU};

// Carries out the queued commands by which fighters hurt, heal, ail and strengthen one another. A
// handler is called once per update, keeps its progress in the command's slots, and reports
// Waiting or Finished. An attack does not touch the target's HP: it starts effects, waits for them
// to end, and then queues a damage command on the target, which lowers the HP over several updates
// and queues the follow-up checks. Skills likewise start effects and wait for the shared effect
// list to empty. Handlers that end with a message mostly queue a wait behind it.
bool IsOffensive(int type) {
  using S = data::Skill;
  // The range tests rely on the order of the skill type constants. A type inserted between two of
  // the bounds becomes offensive and is aimed at the other side.
  return type == S::TYPE_ATTACK || (type >= S::TYPE_POISON && type <= S::TYPE_SLEEP) ||
         (type >= S::TYPE_ATK_DOWN && type <= S::TYPE_SPD_DOWN);
}

}  // namespace

// Gives null for an index outside the side, but does return knocked-out members, so callers test
// `dead_` themselves. `SetForce` must have run first.
Fighter* Fighter::SideMember(int side, int index) const {
  Vector<Fighter*>& force = side == TYPE_PLAYER ? *playerForce_ : *enemyForce_;
  return force.HasIndex(index) ? force[index] : nullptr;
}

int Fighter::SpriteHeight(const Fighter& who) const { return who.model_->GetSizeHeight(who.type_ == TYPE_PLAYER); }

// Integer arithmetic rounds down: 7 becomes 10 and 2 becomes 3.
int Fighter::CriticalDamage(int damage) { return damage * 150 < 300 ? GetRand(4, 6) : damage * 150 / 100; }

// A critical hit hides the attribute match. In `ScrDamage` the kind picks the texts and the motion
// and marks poison; it does not alter the amount.
int Fighter::AttackKind(const Fighter& target, bool critical) const {
  if (critical) return DAMAGE_CRITICAL;
  const int combination = target.model_->CheckAttribute(model_->GetAttackAttribute());
  return combination == data::Enemy::COMBI_GOOD  ? DAMAGE_GOOD_ATTRIBUTE
         : combination == data::Enemy::COMBI_BAD ? DAMAGE_BAD_ATTRIBUTE
                                                 : DAMAGE_NORMAL;
}

// Works on a copy of the listed effect, because each running effect carries its own target. A hit
// on several members therefore adds several independent effects.
void Fighter::StartHitEffect(int side, int index, const Fighter& target, bool critical) const {
  const int id = critical ? CRITICAL_HIT_EFFECT : model_->GetHitEffectSkl();
  std::shared_ptr<data::SkillEffect> effect = apdat().skillEffectList_[id].GetCopy();
  effect->PushScript();
  effect->SetTarget(side, index, target.x_, target.y_, target.z_ - 1);
  form_->skillEffect_.Add(effect);
}

// Slots 1 and 2 name the target, 3 is the step, 4 the damage, 5 is 0 for a critical hit, 6 the
// countdown and 7 is 1 for a single target. `critical` is read before step 0 fills slot 5, so it
// has a meaning from step 1 on.
Fighter::Result Fighter::ScrAttack(Command& c) {
  const bool critical = c[5] == 0;
  Fighter* target = SideMember(c[1], c[2]);
  switch (c[3]) {
    case 0: {
      if (!target || target->dead_) return Result::Finished;
      PlaySe(c[1] == TYPE_PLAYER ? RESSND_SE_ATTACK_ENEMY : RESSND_SE_ATTACK_HERO);
      int damage = GetDamage(*target);
      // The choice between one target and the whole side is fixed here, so a change of state
      // during the motion cannot switch the attack halfway.
      c[7] = IsAllAttack() ? 0 : 1;
      const bool isCritical = CriticalCheck();
      if (isCritical) damage = CriticalDamage(damage);
      c[4] = damage;
      c[5] = isCritical ? 0 : 1;
      if (BodyStateCheck(BODY_STATE_CONFU)) {
        form_->AddTelop(Language::LT("<0>は混乱している", GetName()));
      } else if (isCritical) {
        form_->AddTelop(GetName() + Language::LT(apdat().enemyList_[model_->id_].criticalWord_));
      } else {
        form_->AddTelop(Language::LT("<0>の攻撃", GetName()));
      }
      c[3] = 1;
      c[6] = isCritical ? 10 : 15;
      return Result::Waiting;
    }
    case 1:
      if (--c[6] < 1) {
        SetOverwriteMotion(critical ? data::Motion::CRITICAL_ATTACK : data::Motion::ATTACK);
        c[3] = 2;
      }
      return Result::Waiting;
    case 2: {
      const int motion = GetMotion();
      // Cue frames exist in other motions too, so the motion is checked as well; the hit has to
      // land within the attack motion itself.
      if ((motion != data::Motion::ATTACK && motion != data::Motion::CRITICAL_ATTACK) || !IsCueFrame()) {
        return Result::Waiting;
      }
      if (c[7] == 1) {
        if (!target) return Result::Finished;
        // A critical hit cannot be evaded. Damage was already rolled in step 0, so evasion simply
        // drops it.
        if (!HitCheck(*target) && !critical) {
          target->AddCommandPlayMotion(data::Motion::EVADE);
          form_->AddTelop(Language::LT("<0>はすばやくよけた!", target->GetName()));
          return Result::Finished;
        }
        AddAuraValue(ADD_AURA_TYPE_ATTACK);
        StartHitEffect(c[1], c[2], *target, critical);
        c[3] = 3;
        return Result::Waiting;
      }
      Vector<Fighter*>& side = c[1] == TYPE_PLAYER ? *playerForce_ : *enemyForce_;
      bool anyHit = false;
      for (int i = 0; i < side.Size(); ++i) {
        Fighter& each = *side[i];
        if (each.dead_) continue;
        // `allHitFlag_` is 0 for a member that was hit and 1 for one that evaded. It carries the
        // result of this loop to the damage step, where the hit test must not be rolled again.
        each.allHitFlag_ = 1;
        if (!HitCheck(each) && !critical) {
          each.AddCommandPlayMotion(data::Motion::EVADE);
          form_->AddTelop(Language::LT("<0>はすばやくよけた!", each.GetName()));
          continue;
        }
        each.allHitFlag_ = 0;
        anyHit = true;
        // An attack on the whole side raises the attacker's gauge once for each member hit.
        AddAuraValue(ADD_AURA_TYPE_ATTACK);
        StartHitEffect(c[1], i, each, critical);
      }
      if (!anyHit) return Result::Finished;
      c[3] = 3;
      return Result::Waiting;
    }
    default: {
      // Damage waits for the hit effects to finish. The list belongs to the battle form, so any
      // other effect still in it delays the damage too.
      if (!form_->skillEffect_.IsEmpty()) return Result::Waiting;
      if (c[7] == 1) {
        if (target) target->AddCommandDamage(c[4], AttackKind(*target, critical));
        return Result::Finished;
      }
      for (Fighter* each : c[1] == TYPE_PLAYER ? *playerForce_ : *enemyForce_) {
        if (each->dead_ || each->allHitFlag_ == 1) continue;
        // Damage is rolled anew for each member, as slot 4 was worked out against the chosen
        // target alone. The critical result, in contrast, is shared by the whole side.
        int damage = GetDamage(*each);
        if (critical) damage = CriticalDamage(damage);
        each->AddCommandDamage(damage, AttackKind(*each, critical));
      }
      return Result::Finished;
    }
  }
}

// Slot 3 is the step, 4 the counter and 5 the HP at the start in hundredths. The steps are message
// and motion, a pause of 11 updates, 20 updates of falling HP, then the consequences.
Fighter::Result Fighter::ScrDamage(Command& c) {
  const int damage = c[1];
  const int kind = c[2];
  switch (c[3]) {
    case 0: {
      const int lift = type_ == TYPE_PLAYER ? 20 : 10;
      form_->AddEffDamageNum(1, damage, kind == DAMAGE_CRITICAL ? 0 : 1, static_cast<int>(x_),
                             static_cast<int>(y_) - SpriteHeight(*this) + lift);
      c[5] = GetNowParam(PARAM_HP) * 100;
      c[4] = 0;
      const String args = GetName() + "\t" + damage;
      if (kind == DAMAGE_POISON) {
        form_->AddTelop(Language::LT("<0>は毒で<1>のダメージ", args));
      } else if (kind == DAMAGE_CRITICAL) {
        form_->AddTelop("<co=255,255,0>クリティカルヒット!!</co>");
        form_->AddTelop(Language::LT("<0>に<1>のダメージ", args));
      } else {
        form_->AddTelop(Language::LT("<0>に<1>のダメージ", args));
        if (kind == DAMAGE_GOOD_ATTRIBUTE)
          form_->AddTelop(Language::LT("<co=255,255,0><0>によく効いている</co>", GetName()));
        if (kind == DAMAGE_BAD_ATTRIBUTE)
          form_->AddTelop(Language::LT("<co=28,255,255><0>に効きにくいようだ</co>", GetName()));
      }
      SetOverwriteMotion(kind == DAMAGE_CRITICAL ? data::Motion::CRITICAL_DAMAGE : data::Motion::DAMAGE);
      c[3] = 1;
      return Result::Waiting;
    }
    case 1:
      if (++c[4] >= 11) {
        c[4] = 0;
        c[3] = 2;
      }
      return Result::Waiting;
    case 2:
      ++c[4];
      // Hundredths keep the fall smooth despite integers: 12 damage at 30 HP eases from 3000 to
      // 1800 and ends at 18. Each update is computed from the stored start, so another change to
      // HP in this span would be overwritten. `SetNowParam` stops at 0 when the damage exceeds
      // what is left.
      SetNowParam(PARAM_HP, Graph::Easing(c[5], c[5] - 100 * damage, 20, c[4], 80) / 100);
      if (c[4] >= 20) c[3] = 3;
      return Result::Waiting;
    default:
      if (GetNowParam(PARAM_HP) < 1) {
        AddCommandDeadPopEnemy();
      } else {
        if (type_ == TYPE_ENEMY) {
          if (GetParamRatio(PARAM_HP) < 31) {
            AddCommandWeakness();
          } else {
            // At 31% HP or more the mark goes back to 1; below that the weakness command is queued
            // instead.
            weakWord_ = 1;
          }
        }
        // Poison damage neither fills the gauge nor wakes a sleeping or confused fighter; other
        // kinds do all of this, provided the fighter survives.
        if (kind != DAMAGE_POISON) {
          AddAuraValue(ADD_AURA_TYPE_DAMAGE);
          if (BodyStateCheck(BODY_STATE_CONFU)) {
            form_->AddTelop(GetActErrReturnStr(ERR_ACT_TYPE_CONFU));
            bodyStateErrTime_[BODY_STATE_CONFU] = 0;
          }
          if (BodyStateCheck(BODY_STATE_SLEEP)) {
            form_->AddTelop(GetActErrReturnStr(ERR_ACT_TYPE_SLEEP));
            bodyStateErrTime_[BODY_STATE_SLEEP] = 0;
          }
        }
      }
      AddCommandWait(5);
      // `dead_` is not set in this handler. The check is queued behind whatever was added above,
      // so a knocked-out fighter goes through its pop command first.
      AddCommandDeadCheck();
      AddCommandWait(5);
      return Result::Finished;
  }
}

// `counter` is the index of a slot, not a count. Slot 2 is the step: in step 1 it pauses for 11
// updates, then in step 2 it moves the parameter for 20. Callers must set slot 2 to 1 and the
// counter slot to 0 beforehand.
bool Fighter::EaseRecovery(Command& c, int counter, int param, int from, int to) {
  if (c[2] == 1) {
    if (++c[counter] >= 11) {
      c[counter] = 0;
      c[2] = 2;
    }
    return false;
  }
  ++c[counter];
  SetNowParam(param, Graph::Easing(from, to, 20, c[counter], 80));
  return c[counter] >= 20;
}

Fighter::Result Fighter::ScrHeal(Command& c) {
  // Slot 5 is 1 in commands made by `AddCommandHealMP`, which lets one handler serve both gauges.
  const int param = c[5] == 1 ? PARAM_MP : PARAM_HP;
  if (c[2] == 0) {
    if (dead_) {
      form_->AddTelop(GetNotEffectStr());
      AddCommandWait(10);
      return Result::Finished;
    }
    c[4] = GetNowParam(param);
    // The points said are those the gauge will gain: a heal past the top is cut there.
    const int points = std::clamp(GetMaxParam(param) - c[4], 0, std::max(c[1], 0));
    if (param == PARAM_HP) {
      form_->AddTelop(Language::LT("<0>のHPが<1>回復した", GetName() + "\t" + points));
    } else {
      form_->AddTelop(Language::LT("MPが<0>回復した", points));
    }
    c[3] = 0;
    c[2] = 1;
    return Result::Waiting;
  }
  // The target value is not cut at the maximum; `SetNowParam` does that. Healing 30 at 90 of 100
  // announces 10, eases towards 120 and stays at 100 once there.
  if (!EaseRecovery(c, 3, param, c[4], c[4] + c[1])) return Result::Waiting;
  AddCommandWait(10);
  return Result::Finished;
}

Fighter::Result Fighter::ScrRevive(Command& c) {
  if (c[2] == 0) {
    if (!dead_) {
      form_->AddTelop(GetNotEffectStr());
      AddCommandWait(10);
      return Result::Finished;
    }
    form_->AddTelop(GetActErrReturnStr(ERR_ACT_TYPE_DEAD));
    const int ratio = std::max(c[1], 1);
    // Slot 5 holds the HP to give: 30% of 250 is 75. Both lower bounds of 1 make sure that a tiny
    // ratio or maximum still yields some HP.
    c[5] = std::max(GetMaxParam(PARAM_HP) * ratio / 100, 1);
    c[4] = GetNowParam(PARAM_HP);
    // The fighter counts as standing at once, before its HP begins to rise.
    dead_ = false;
    c[3] = 0;
    c[2] = 1;
    return Result::Waiting;
  }
  if (!EaseRecovery(c, 3, PARAM_HP, c[4], c[4] + c[5])) return Result::Waiting;
  AddCommandWait(10);
  return Result::Finished;
}

Fighter::Result Fighter::ScrAntiStateErr(Command& c) {
  const int state = c[1];
  if (state >= 0 && state < BODY_STATE_END) {
    if (!dead_ && BodyStateCheck(state)) {
      // The message kinds are ordered differently from the ailments, hence the table: poison is
      // ailment 0 but message kind 4.
      form_->AddTelop(GetActErrReturnStr(ERR_KIND_OF_STATE[state]));
      bodyStateErrTime_[state] = 0;
    } else {
      form_->AddTelop(GetNotEffectStr());
    }
  }
  AddCommandEndWait();
  return Result::Finished;
}

Fighter::Result Fighter::ScrStateErr(Command& c) {
  static const std::array<String, BODY_STATE_END> texts = {"<0>は毒におかされた", "<0>は眠ってしまった", "<0>は痺れた",
                                                           "<0>は混乱した"};
  const int state = c[1];
  if (state >= 0 && state < BODY_STATE_END) {
    // An ailment that is already active is neither renewed nor extended; the attempt just reports
    // no effect.
    if (!dead_ && !BodyStateCheck(state)) {
      form_->AddTelop(Language::LT(texts[state], GetName()));
      bodyStateErrTime_[state] = c[2];
    } else {
      form_->AddTelop(GetNotEffectStr());
    }
  }
  AddCommandEndWait();
  return Result::Finished;
}

Fighter::Result Fighter::ScrStateUp(Command& c) {
  const int type = c[1];
  const int change = c[2];
  if (type == PARAM_HP || type == PARAM_MP) return Result::Finished;
  // The current value and the maximum shift together, each with its own floor of 1, so a reduction
  // cannot bring a parameter to zero.
  paramNow_.at(type) = std::max(paramNow_.at(type) + change, 1);
  paramMax_.at(type) = std::max(paramMax_.at(type) + change, 1);
  const String name = type == PARAM_ATK ? "攻撃力" : type == PARAM_DEF ? "防御力" : type == PARAM_SPD ? "素早さ" : "";
  const String text = change < 0 ? "<0>の<1>が<2>下がった" : "<0>の<1>が<2>上がった";
  form_->AddTelop(Language::LT(text, GetName() + "\t" + name + "\t" + std::abs(change)));
  AddCommandEndWait();
  return Result::Finished;
}

Fighter::Result Fighter::ScrStateAllHeal() {
  if (!dead_) {
    form_->AddTelop(Language::LT("<0>はとてもスッキリした", GetName()));
    bodyStateErrTime_.fill(0);
  } else {
    form_->AddTelop(GetNotEffectStr());
  }
  AddCommandEndWait();
  return Result::Finished;
}

Fighter::Result Fighter::ScrAuraUp(Command& c) {
  // While the aura is on the gauge cannot be filled. Otherwise the gain is cut at the top: 80 plus
  // 30 gives 100.
  if (!dead_ && !IsAuraTime()) {
    form_->AddTelop(Language::LT("<0>の気合いがたまった", GetName()));
    auraValue_ = std::clamp(auraValue_ + c[1], 0, AURA_VALUE_MAX);
    AddCommandEndWait();
  } else {
    form_->AddTelop(GetNotEffectStr());
  }
  return Result::Finished;
}

// Slot 1 is the step, 2 the counter, 3 the index in the fighter's skill list and 4 the target's
// index. The skill is looked up again on each update because the command stores just the index.
Fighter::Result Fighter::ScrSkill(Command& c) {
  const Vector<data::Enemy::KnownSkill>& known = model_->GetSkillIndex();
  if (c[1] == 0) {
    // The last step waits for this list to be empty, so leftovers from earlier actions must not
    // remain in it.
    form_->skillEffect_.Clear();
    if (!known.HasIndex(c[3])) return Result::Finished;
    SetOverwriteMotion(data::Motion::SKILL);
    const data::Skill& skill = apdat().skillList_[known[c[3]].id];
    form_->AddTelop(Language::LT("<0>は<1>を使った", GetName() + "\t" + skill.name_));
    form_->stageFadeMode_ = BattleForm::STAGE_FADE_OUT;
    // MP is paid when the skill is announced, before a target is looked for, and so also when
    // nobody qualifies.
    AddNowParam(PARAM_MP, -skill.useMP_);
    PlaySe(RESSND_SE_MAGIC);
    c[2] = 0;
    c[1] = 1;
    return Result::Waiting;
  }
  if (!known.HasIndex(c[3])) return Result::Finished;
  const data::Skill& skill = apdat().skillList_[known[c[3]].id];
  if (c[1] == 1) {
    if (c[2] < 10) ++c[2];
    // Both conditions must hold: ten updates have passed and the skill motion has ended.
    if (c[2] < 10 || overwriteMotion_ != -1) return Result::Waiting;
    c[1] = 2;
    const bool offensive = IsOffensive(skill.type_);
    const int side = offensive ? (type_ == TYPE_PLAYER ? TYPE_ENEMY : TYPE_PLAYER) : type_;
    Vector<Fighter*>& force = side == TYPE_PLAYER ? *playerForce_ : *enemyForce_;
    const bool revive = skill.type_ == data::Skill::TYPE_REVIVE;
    // Reviving accepts any member, standing or not; other skills need a standing one.
    auto qualifies = [&](int i) { return force.HasIndex(i) && (revive || !force[i]->dead_); };
    auto start = [&](int i, int wait) {
      std::shared_ptr<data::SkillEffect> effect = skill.GetEffectCopy();
      effect->PushScript();
      if (wait > 0) effect->InsertCommandWait(wait);
      const Fighter& target = *force[i];
      effect->SetTarget(side, i, target.x_, target.y_, target.z_ - 1);
      effect->SetUserInfo(type_, form_->force_[type_].IndexOf(this), skill.id_, x_, y_, z_ - 1);
      form_->skillEffect_.Add(effect);
    };
    if (skill.range_ == data::Skill::RANGE_ALL) {
      for (int i = 0; i < force.Size(); ++i) {
        // The delay follows the position in the side, not the number of targets: with member 1
        // knocked out, members 0 and 2 start after 0 and 20.
        if (qualifies(i)) start(i, 10 * i);
      }
    } else {
      // A target that no longer qualifies is replaced by the first member that does, counted from
      // index 0.
      if (!qualifies(c[4])) {
        c[4] = -1;
        for (int i = 0; i < force.Size() && c[4] == -1; ++i) {
          if (qualifies(i)) c[4] = i;
        }
      }
      // With nobody to aim at, the skill starts no effect.
      if (c[4] != -1) start(c[4], 0);
    }
    return Result::Waiting;
  }
  if (!form_->skillEffect_.IsEmpty()) return Result::Waiting;
  AddCommandWait(10);
  // Undoes the stage fade started in step 0, after the effects have finished.
  AddCommandFadeIn();
  AddCommandEndWait();
  return Result::Finished;
}

}  // namespace orvanta
