// A fighter's turn: the command chosen for it, or the choice of its tactic.
#include <algorithm>

#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/skill.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"

namespace orvanta {

namespace {

/// A random int's remainder by 100, its sign kept: -99 to 99.
int SignedRand100() { return static_cast<int>(static_cast<int64_t>(GetRandInt(199)) - 99); }

}  // namespace

// Returns true when the turn is over and false while it goes on; it is meant to be called
// repeatedly. actionStep_ becomes non-zero once a choice is made, which keeps a fighter to one
// choice a turn.
bool Fighter::Action() {
  if (itemUseActNone_ || dead_) {
    script_.Clear();
    return true;
  }
  // Asked before the ailments, so commands already queued run to their end even if the fighter
  // falls asleep meanwhile.
  if (!script_.IsEmpty()) return false;
  if (BodyStateCheck({BODY_STATE_SLEEP, BODY_STATE_PARALYSIS})) return true;
  if (BodyStateCheck(BODY_STATE_CONFU)) {
    if (actionStep_ != 0) return true;
    // The roll exceeds 50 in 49 of 199 cases, so about one confused attack in four goes to the
    // enemy side and the rest to the player's. The sides are fixed, so a fighter may strike its
    // own.
    Vector<Fighter*>& side = SignedRand100() > 50 ? *enemyForce_ : *playerForce_;
    // A side with nobody standing counts as empty, so that the draw below always ends.
    if (std::ranges::none_of(side, [](const Fighter* f) { return !f->dead_; })) {
      script_.Clear();
      return true;
    }
    int target = 0;
    // Draws again until it meets someone standing. Nothing excludes the confused fighter itself.
    do {
      target = GetRandInt(side.Size());
    } while (side[target]->dead_);
    AddCommandAttack(side[target]->type_, target);
    AddCommandEndWait();
    ++actionStep_;
    return false;
  }
  if (type_ == TYPE_ENEMY) {
    if (actNoneDecide_ || actionStep_ != 0) return true;
    // Set before the tactic is chosen, so that a tactic which queues nothing still ends the turn
    // at the next call.
    actionStep_ = 1;
    SetActionAI(TYPE_PLAYER, *playerForce_);
    return false;
  }
  if (actNoneDecide_) return true;
  if (form_->IsExAutoBattle()) {
    if (actionStep_ != 0) return true;
    actionStep_ = 1;
    SetActionAI(TYPE_ENEMY, *enemyForce_);
  }
  if (actionStep_ != 0) return true;
  switch (mainCommand_) {
    case COMMAND_DEFENCE:
      AddCommandDefence();
      break;
    case COMMAND_SKILL:
      AddCommandSkill(subCommand_, commandTarget_);
      break;
    case COMMAND_ATTACK: {
      Vector<Fighter*>& enemies = *enemyForce_;
      // The chosen enemy may have fallen since the command was given; the first one standing takes
      // its place. If none stands, the old choice is kept.
      if (!enemies.HasIndex(subCommand_) || enemies[subCommand_]->dead_) {
        for (int i = 0; i < enemies.Size(); ++i) {
          if (!enemies[i]->dead_) {
            subCommand_ = i;
            break;
          }
        }
      }
      AddCommandAttack(TYPE_ENEMY, subCommand_);
      AddCommandEndWait();
      break;
    }
    default:
      // No command to carry out: actionStep_ stays as it is, so the next call looks again.
      return false;
  }
  ++actionStep_;
  return false;
}

// Draws blindly and rejects the fallen, which gives each one standing the same chance. The limit
// of 1000 draws ends the search when nobody stands, with -1, as for an empty side.
int Fighter::GetRandomTarget(const Vector<Fighter*>& force) {
  if (force.IsEmpty()) return -1;
  for (int draw = 0; draw < 1000; ++draw) {
    const int index = GetRandInt(force.Size());
    if (!force[index]->dead_) return index;
  }
  return -1;
}

// Gives positions in the creature's own list of known skills, not skill numbers; SetAISkill and
// AddCommandSkill work with these positions. A cost equal to the remaining MP is still affordable.
Vector<int> Fighter::GetSkillType(int /*type*/) const {
  Vector<int> affordable;
  const Vector<data::Enemy::KnownSkill>& known = model_->GetSkillIndex();
  for (int i = 0; i < known.Size(); ++i) {
    if (apdat().skillList_[known[i].id].useMP_ <= GetNowParam(PARAM_MP)) affordable.Add(i);
  }
  return affordable;
}

void Fighter::SetAIRandomAttack(int targetType, const Vector<Fighter*>& targetForce) {
  const int target = GetRandomTarget(targetForce);
  // With nobody to hit it defends, so the turn is still used.
  if (target == -1) {
    AddCommandDefence();
    return;
  }
  AddCommandStartAura();
  AddCommandAttack(targetType, target);
  AddCommandEndWait();
}

void Fighter::SetActionAI(int targetType, const Vector<Fighter*>& targetForce) {
  if (targetForce.IsEmpty()) return;
  const Vector<int> skills = GetSkillType(GET_SKILL_TYPE_ATTACK);
  // Uses a skill if one is affordable, otherwise the tactic's own fallback. SetAISkill needs a
  // list that is not empty, and this test provides for that.
  auto skillOr = [&](auto otherwise) {
    if (skills.IsEmpty()) {
      otherwise();
    } else {
      SetAISkill(skills);
    }
  };
  auto attack = [&] { SetAIRandomAttack(targetType, targetForce); };
  auto defend = [&] { AddCommandDefence(); };
  const int r = GetRandInt(100);
  switch (actionAI_) {
    case ACTION_AI_ATTACK:
      // r runs from 0 to 99, so 70 means 71 chances in 100 of a plain attack.
      if (r <= 70) return attack();
      return skillOr(attack);
    case ACTION_AI_DEFENCE:
      if (r <= 50) return attack();
      // A second roll for the remaining 49 in 100: defence in 49 of 100 cases, a skill in the
      // other 51. Overall that is about 51 attacks, 24 defences and 25 skills.
      if (GetRandInt(100) > 50) return defend();
      return skillOr(defend);
    case ACTION_AI_SKILL:
    case ACTION_AI_TECHNICAL:
      if (r <= 20) return attack();
      return skillOr(attack);
    case ACTION_AI_HEAL: {
      if (r <= 20 || skills.IsEmpty()) return attack();
      for (const Fighter* member : GetMyForce()) {
        const int ratio =
            member->dead_ ? 0 : member->GetNowParam(PARAM_HP) * 100 / std::max(member->GetMaxParam(PARAM_HP), 1);
        // One member at half HP or less is enough, and a fallen one counts as 0. The skill is then
        // drawn from all affordable ones, not only those that heal.
        if (ratio <= 50) return SetAISkill(skills);
      }
      return attack();
    }
    case ACTION_ESCAPE:
      // Escape comes in 11 of 100 turns; the rest divide about evenly between a skill and an
      // attack when a skill is affordable.
      if (r <= 10) return AddCommandEnemyEscape();
      if (skills.IsEmpty()) return attack();
      if (GetRandInt(100) <= 50) return SetAISkill(skills);
      return attack();
    default:
      return;
  }
}

void Fighter::SetAISkill(const Vector<int>& skills) {
  using S = data::Skill;
  const int index = skills[GetRandInt(skills.Size())];
  const S& skill = apdat().skillList_[model_->GetSkillIndex()[index].id];
  const Vector<Fighter*>& own = GetMyForce();
  // -1 means no target, and a branch that leaves it so makes the fighter defend instead.
  int target = -1;
  switch (skill.type_) {
    case S::TYPE_ANTIDOTE:
    case S::TYPE_ANTICONFU:
    case S::TYPE_ANTIPARA:
    case S::TYPE_ANTISLEEP:
      break;
    case S::TYPE_REVIVE:
      // The first fallen member in order is chosen.
      for (int i = 0; i < own.Size() && target == -1; ++i) {
        if (own[i]->dead_) target = i;
      }
      break;
    case S::TYPE_HEAL: {
      int lowest = 0;
      for (int i = 0; i < own.Size(); ++i) {
        if (own[i]->dead_) continue;
        const int ratio = own[i]->GetNowParam(PARAM_HP) * 100 / std::max(own[i]->GetMaxParam(PARAM_HP), 1);
        // The lowest percentage of HP wins, not the lowest HP, and the earlier one on a tie: with
        // 80, 30 and 30 it is index 1. The fallen are skipped, since they would always be lowest.
        if (target == -1 || ratio < lowest) {
          target = i;
          lowest = ratio;
        }
      }
      break;
    }
    case S::TYPE_ATTACK:
    case S::TYPE_POISON:
    case S::TYPE_CONFU:
    case S::TYPE_PARALYSIS:
    case S::TYPE_SLEEP:
    case S::TYPE_ATK_DOWN:
    case S::TYPE_DEF_DOWN:
    case S::TYPE_SPD_DOWN:
      target = GetRandomTarget(GetOtherForce());
      break;
    default:
      // Any other type goes to a random standing member of its own side, possibly the fighter
      // itself.
      target = GetRandomTarget(own);
      break;
  }
  if (target == -1) {
    AddCommandDefence();
    return;
  }
  AddCommandSkill(index, target);
}

}  // namespace orvanta
