// A fighter's making, parameters and the rules of hit, critical hit, damage, experience, aura and caskets.
#include <algorithm>

#include "framework/lang/language.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/group.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {

const std::array<Fighter::CommandRow, 3> Fighter::command_ = {{{"こうげき", 4}, {"とくぎ", 5}, {"ぼうぎょ", 6}}};

namespace {

/// The creature's parameter that stands for each of the fighter's.
constexpr std::array<int, Fighter::PARAM_END> MODEL_PARAM = {
    data::Enemy::PARAM_HP_MAX,  data::Enemy::PARAM_MP_MAX,  data::Enemy::PARAM_ATK_MAX,
    data::Enemy::PARAM_DEF_MAX, data::Enemy::PARAM_SPD_MAX, data::Enemy::PARAM_WISE,
};

// Without a player the answer is false, so the normal formulas apply.
bool HardMode() { return apdat().player_ && player().CheckEventFlag(Player::FLAG_HARD_MODE); }

}  // namespace

// The two sides start differently. An enemy begins with full HP and MP and a random aura, and
// copies its HP and MP into its model. A player's fighter takes HP, MP, aura and tactic from its
// model, so wounds from before carry over.
Fighter::Fighter(int type, EnemyPtr model, int nameNum, BattleForm& form)
    : model_(std::move(model)), type_(type), form_(&form) {
  if (type_ == TYPE_PLAYER) {
    oldForceID_ = model_->forceID_;
    nameNum = 0;
  }
  nameNum_ = nameNum;
  // MODEL_PARAM is read by position, so its order must follow the fighter's PARAM_ numbers. The
  // player's HP and MP are overwritten further down.
  for (int k = 0; k < PARAM_END; ++k) paramNow_[k] = paramMax_[k] = model_->GetParam(MODEL_PARAM[k], true);

  const data::Enemy& species = apdat().enemyList_[model_->id_];
  auraValue_ = type_ == TYPE_ENEMY ? GetRand(species.auraDef_.min, species.auraDef_.max) : model_->battleAura_;
  if (type_ == TYPE_ENEMY) {
    model_->battleHP_ = paramNow_[PARAM_HP];
    model_->battleMP_ = paramNow_[PARAM_MP];
    actionAI_ = species.AIType_;
    // In an event battle an enemy may not have the escaping tactic, so another is drawn from 0 to
    // 5 until it differs.
    if (actionAI_ == ACTION_ESCAPE && form.group_ && form.group_->IsEventBattle()) {
      do {
        actionAI_ = GetRandInt(6);
      } while (actionAI_ == ACTION_ESCAPE);
    }
  } else {
    paramNow_[PARAM_HP] = model_->battleHP_;
    paramNow_[PARAM_MP] = model_->battleMP_;
    // A creature brought in without HP counts as fallen from the start.
    dead_ = paramNow_[PARAM_HP] < 1;
    actionAI_ = model_->battleAI_;
  }
}

// Keeps the value between 0 and the maximum. The inner max guards against a negative maximum,
// because std::clamp is undefined when its upper bound lies below the lower one. A type out of
// range throws.
void Fighter::SetNowParam(int type, int val) {
  paramNow_.at(type) = std::clamp(val, 0, std::max(paramMax_.at(type), 0));
}

// A loss is a negative val, and the clamp absorbs any excess: 30 with -50 becomes 0.
void Fighter::AddNowParam(int type, int val) { SetNowParam(type, paramNow_.at(type) + val); }

int Fighter::GetParamRatio(int type) const { return Lib::GetRatio(GetNowParam(type), GetMaxParam(type)); }

// True as soon as one of the listed states is present; an empty list gives false.
bool Fighter::BodyStateCheck(std::initializer_list<int> states) const {
  return std::ranges::any_of(states, [&](int s) { return BodyStateCheck(s); });
}

// Poison is not asked about: a poisoned fighter still acts.
bool Fighter::ActCheck() const {
  if (dead_ || BodyStateCheck({BODY_STATE_SLEEP, BODY_STATE_PARALYSIS})) return false;
  return !BodyStateCheck(BODY_STATE_CONFU);
}

void Fighter::SubAuraTime() { auraTime_ = auraTime_ >= 1 ? auraTime_ - 1 : 0; }

// Nothing is gained while an aura burns. Being hit gives 10 and attacking 5; the attack
// personality raises these to 15 and, rounded down, 7. The sum stops at AURA_VALUE_MAX, which is
// what StartAuraTime waits for.
void Fighter::AddAuraValue(int type) {
  if (IsAuraTime()) return;
  int gain = type == ADD_AURA_TYPE_DAMAGE ? 10 : type == ADD_AURA_TYPE_ATTACK ? 5 : 0;
  if (model_->personality_ == data::Enemy::PERSONALITY_TYPE_ATTACK) gain = gain * 150 / 100;
  auraValue_ = std::min(auraValue_ + gain, AURA_VALUE_MAX);
}

// Spends the whole gauge, so it must fill from zero again for the next aura. When it returns false
// nothing has changed, so it can be tried at any time.
bool Fighter::StartAuraTime() {
  if (auraValue_ < AURA_VALUE_MAX) return false;
  auraValue_ = 0;
  auraTime_ = AURA_TIME;
  return true;
}

void Fighter::AddStartAuraTelop() {
  form_->DeleteTelop();
  form_->AddTelop("");
  form_->AddTelop(Language::LT("<0>はオーラを発動した!", GetName()));
}

// One weapon that reaches all is enough. Empty equipment slots come back as null and are passed
// over.
bool Fighter::IsAllAttack() const {
  for (int i = 0; i < model_->GetEquip().Size(); ++i) {
    const data::Equip* item = model_->GetEquip(i);
    if (item && item->type_ == data::Equip::TYPE_WEPON && item->effectArea_ == data::Equip::ATTACK_AREA_ALL) {
      return true;
    }
  }
  return false;
}

// playerForce_ and enemyForce_ name fixed sides, the same for every fighter; type_ decides which
// is one's own. Both pointers are dereferenced, so SetForce must have run before.
Vector<Fighter*>& Fighter::GetMyForce() const { return type_ != TYPE_PLAYER ? *enemyForce_ : *playerForce_; }
Vector<Fighter*>& Fighter::GetOtherForce() const { return type_ != TYPE_PLAYER ? *playerForce_ : *enemyForce_; }

// True when at least one on its own side has fallen, not only when all have.
bool Fighter::ForceDeadCheck() const {
  return std::ranges::any_of(GetMyForce(), [](const Fighter* f) { return f->dead_; });
}

// Only the target's aura counts, raising its speed by half. With 100 against 100 and an aura on
// the target, b becomes 150 and d 50, so the threshold falls from 95 to 80.
bool Fighter::HitCheck(const Fighter& target) const {
  const int a = GetNowParam(PARAM_SPD);
  int b = target.GetNowParam(PARAM_SPD);
  if (target.IsAuraTime()) b = b * 15 / 10;
  int threshold = 95;
  if (b > a) {
    const int d = b - a;
    threshold = d < 50 ? 90 : d <= 99 ? 80 : d <= 199 ? 70 : 50;
  }
  // The draw runs from 0 to 100 and the threshold itself still hits, so 95 means 96 chances in
  // 101.
  return GetRandInt(101) <= threshold;
}

// Here the draw is 0 to 99 and the comparison strict, so chance is an exact percentage. Each piece
// of equipment adds its own share, and at 100 or more the hit is always critical.
bool Fighter::CriticalCheck() const {
  int chance = IsAuraTime() ? 30 : 10;
  for (int i = 0; i < model_->GetEquip().Size(); ++i) {
    if (const data::Equip* item = model_->GetEquip(i)) chance += item->critical_;
  }
  return GetRandInt(100) < chance;
}

// A skillAttribute of -1 marks a plain attack. All steps use whole numbers and round down, so
// changing their order changes results. Example: roll 100, attack 80, a friend, target defence 60
// and not guarding, good match: 80, 96, 192, less 30, gives 162 if equipment lessens nothing.
int Fighter::GetDamage(const Fighter& target, int skillPow, int skillAttribute) const {
  int r = GetRand(90, 110);
  if (auraTime_ > 0) r = GetRand(150, 180);
  const bool skill = skillAttribute != -1;
  const bool hard = HardMode();
  int b = 0;
  if (!skill) {
    b = r * GetNowParam(PARAM_ATK) / 100;
  } else {
    // Read from the model, not from paramNow_, so changes made to the fighter's own values during
    // battle do not reach it.
    const int wise = model_->GetParam(data::Enemy::PARAM_WISE, true);
    const int lv = model_->Lv_;
    const int p = r * (skillPow + wise) / 100;
    // With p 50, level 10 and wise 10 the normal result is 50 + 5 = 55, and in hard mode 50 + 50 *
    // 40 / 50 = 90.
    b = hard ? p + p * (lv + 3 * wise) / 50 : p + lv * p / 100;
  }
  int d = target.GetNowParam(PARAM_DEF);
  if (model_->IsFriend()) b = b * 120 / 100;
  d /= 2;
  // Zero in defence_ means guarding, as ScrDefence sets it; the halved defence then counts one and
  // a half times.
  if (target.defence_ == 0) d = d * 15 / 10;
  const int attackAttribute = model_->GetAttackAttribute();
  const int e = target.model_->CheckAttribute(skill ? skillAttribute : attackAttribute);
  // In hard mode a skill goes straight through defence, guarding included.
  if (skill && hard) d = 0;
  // Any other result of CheckAttribute leaves b unchanged.
  if (e == data::Enemy::COMBI_PLAIN_TARGET) {
    b = b * 120 / 100;
  } else if (e == data::Enemy::COMBI_BAD) {
    b /= 2;
  } else if (e == data::Enemy::COMBI_GOOD) {
    b *= 2;
  }
  // The target's equipment lessens the attacker's own element, also for a skill.
  const int h = b - b * target.model_->SubAttackAttribute(attackAttribute) / 100 - d;
  // However strong the defence, a blow that lands costs 1 or 2.
  return h < 1 ? GetRand(1, 2) : h;
}

int Fighter::GetExp() const {
  const int rank = model_->racialLv_;
  // The factor grows with rank: 0.6 at 0, 0.9 at 1, and 1.2 from 2 upwards. With battleGetExp_ 10,
  // level 5 and rank 2 this makes 10 * 3 * 1.2 + 1 = 37.
  const float f = rank + 1 <= 2 ? static_cast<float>(rank + 2) * 0.3f : 1.2f;
  const float exp = static_cast<float>(model_->battleGetExp_) * (static_cast<float>(model_->Lv_) * 0.6f) * f + 1.0f;
  return static_cast<int>(exp);
}

// Makes as many tries as the table has rows, each on a row drawn anew, so one row can come up
// twice and another not at all. The first success ends the search; an empty table gives nothing.
std::optional<Vector<int>> Fighter::GetCasketInfo() const {
  const data::Enemy& species = apdat().enemyList_[model_->id_];
  const Vector<Vector<int>>& table = species.casket_;
  for (int attempt = 0; attempt < table.Size(); ++attempt) {
    const Vector<int>& row = table[GetRandInt(table.Size())];
    // The row's first number is its chance out of 101 draws, the number itself included, so even 0
    // succeeds once in 101.
    if (GetRandInt(101) <= row[0]) return data::Course::GetInfo(row);
  }
  return std::nullopt;
}

// ---- Texts.

String Fighter::GetName() const {
  if (type_ == TYPE_PLAYER) return model_->name_;
  // nameNum_ is a character code: 65 adds the letter A, which tells enemies of one species apart.
  return model_->name_ + " " + String(1, static_cast<char16_t>(nameNum_));
}

// With -1 the fighter's own state picks the text, and the first match in this order wins: fallen,
// sleep, paralysis, confusion, poison. Types 0 to 4 ask for one text whatever the state.
String Fighter::GetActErrStr(int type) const {
  const bool own = type == -1;
  if (type == 0 || (own && dead_)) return Language::LT("<0>は大ケガで動けない", GetName());
  if (type == 1 || (own && BodyStateCheck(BODY_STATE_SLEEP))) return Language::LT("<0>は眠っている", GetName());
  if (type == 2 || (own && BodyStateCheck(BODY_STATE_PARALYSIS))) return Language::LT("<0>は痺れて動けない", GetName());
  if (type == 3 || (own && BodyStateCheck(BODY_STATE_CONFU))) return Language::LT("<0>は混乱している", GetName());
  if (type == 4 || (own && BodyStateCheck(BODY_STATE_POISON))) {
    return Language::LT("<0>は毒におかされている", GetName());
  }
  return "";
}

// With -1 the state is read at the moment of the call, so ask before clearing the ailment whose
// end is to be told. A fighter with no ailment gets an empty text.
String Fighter::GetActErrReturnStr(int type) const {
  if (type == -1) {
    type = dead_                                  ? ERR_ACT_TYPE_DEAD
           : BodyStateCheck(BODY_STATE_SLEEP)     ? ERR_ACT_TYPE_SLEEP
           : BodyStateCheck(BODY_STATE_PARALYSIS) ? ERR_ACT_TYPE_PARALYSIS
           : BodyStateCheck(BODY_STATE_CONFU)     ? ERR_ACT_TYPE_CONFU
           : BodyStateCheck(BODY_STATE_POISON)    ? ERR_ACT_TYPE_POISON
                                                  : -1;
  }
  // Indexed by the ERR_ACT_TYPE_ numbers, so the order must match theirs.
  static const std::array<String, 5> texts = {"<0>は復帰した", "<0>は目を覚ました", "<0>の痺れがとれた",
                                              "<0>は正気に戻った", "<0>から毒がきえさった"};
  if (type < 0 || type >= static_cast<int>(texts.size())) return "";
  return Language::LT(texts[type], GetName());
}

String Fighter::GetActErrAllName(bool short_) const {
  // A fallen fighter shows this mark alone, whatever else it suffers from.
  if (dead_) return "<co=255,0,0>大ケガ</co>";
  // Each mark is translated by itself: the line of two or more has no text of its own to look up.
  String all;
  const auto add = [&all](const char16_t* mark) { all += Language::LT(mark); };
  if (BodyStateCheck(BODY_STATE_SLEEP)) add(short_ ? u"<co=28,255,255>睡</co> " : u"<co=28,255,255>睡眠</co> ");
  if (BodyStateCheck(BODY_STATE_PARALYSIS)) add(short_ ? u"<co=255,206,16>麻</co> " : u"<co=255,206,16>麻痺</co> ");
  if (BodyStateCheck(BODY_STATE_POISON)) add(u"<co=254,0,254>毒</co> ");
  if (BodyStateCheck(BODY_STATE_CONFU)) add(short_ ? u"<co=254,254,0>混</co> " : u"<co=254,254,0>混乱</co> ");
  return all;
}

String Fighter::GetNotEffectStr() const { return Language::LT("<0>に効果がなかった", GetName()); }

String Fighter::ToString() const { return String("Fighter:") + type_ + ",-1,-1"; }

}  // namespace orvanta
