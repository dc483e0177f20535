/*
 * Builds creatures from the species rows of the enemy table and runs their growth, skills,
 * equipment and elements. GetInitEnemy makes a fresh creature from a species, and GetGachaEnemy
 * adds random strength on top. The creature keeps the species' id_, through which GetSpecies finds
 * the row again. Parameters sit in pairs, the present value at an even index and its limit at the
 * next. Experience reaches AddExp through workExp_, in hundredths, and a gained level there
 * recomputes parameters and teaches skills. Equipment is worn as ids, while its stock lives in the
 * shared equipment table.
 */
#include "game/gamedata/enemy.h"

#include "framework/core/caught_errors.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/skill.h"
#include "game/gamedata/skill_group.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/skill_effects.h"

namespace orvanta::data {
namespace {

constexpr int EXP_MAX = Enemy::GetLvExp(Enemy::LV_MAX);
/// The highest level without the tool that lifts it.
constexpr int FIRST_LV_LIMIT = 20;

struct PersonalityBonus {
  int personality;
  int effect;
  int ratio;
};
// AdjustParam takes a ratio as a percentage of the limit, so 110 turns 200 into 220, but GetParam
// adds the one for wisdom as 10 plain points. A personality may have several rows, one for each
// effect.
constexpr PersonalityBonus PERSONALITY_BONUSES[] = {
    {Enemy::PERSONALITY_TYPE_SPEEDY, Enemy::PERSONALITY_ADD_SPD, 110},
    {Enemy::PERSONALITY_TYPE_WORK, Enemy::PERSONALITY_ADD_WORK, 130},
    {Enemy::PERSONALITY_TYPE_DEFENCE, Enemy::PERSONALITY_ADD_DEF, 110},
    {Enemy::PERSONALITY_TYPE_WISE, Enemy::PERSONALITY_ADD_WISE, 10},
    {Enemy::PERSONALITY_TYPE_ATTACK, Enemy::PERSONALITY_ADD_ATK, 110},
    {Enemy::PERSONALITY_TYPE_ATTACK, Enemy::PERSONALITY_ADD_AURA, 150},
    {Enemy::PERSONALITY_TYPE_EXP, Enemy::PERSONALITY_ADD_EXP, 120},
};

/// By `ParamRank`.
constexpr int RANK_THRESHOLDS[][4] = {{8, 15, 20, 30},   {350, 620, 820, 1160}, {50, 90, 120, 170}, {90, 160, 210, 300},
                                      {30, 50, 70, 100}, {60, 110, 140, 200},   {50, 90, 120, 170}};

/// The weight of each racial level, in a row for every four levels of an area.
constexpr int RACIAL_WEIGHTS[][Enemy::RACIAL_MAX_LV] = {{80, 15, 5, 0, 0},  {40, 40, 5, 0, 0},  {20, 60, 10, 0, 0},
                                                        {5, 70, 18, 2, 0},  {0, 60, 25, 10, 0}, {0, 20, 30, 10, 0},
                                                        {0, 10, 40, 15, 5}, {0, 5, 50, 20, 5},  {0, 5, 50, 30, 5},
                                                        {0, 0, 50, 40, 10}, {0, 0, 50, 40, 15}};

// Goes in a straight line from base at level 0 to limit at LV_MAX: halfway there, 20 and 120 give
// 70. Multiplying before dividing keeps the fraction from being lost.
int ValueAtLevel(int base, int limit, int lv) { return base + (limit - base) * lv / Enemy::LV_MAX; }

int DrawPersonality() {
  // Personalities are offered in turn and the first to pass is taken, so the earlier of two with
  // the same threshold is likelier. The bound on passes makes the loop end even if all are refused
  // each time.
  for (int pass = 0; pass < 100; ++pass) {
    for (int personality = 0; personality < Enemy::PERSONALITY_TYPE_END; ++personality) {
      const int threshold = personality == Enemy::PERSONALITY_TYPE_NONE ? 60 : 40;
      if (GetRandInt(101) <= threshold) return personality;
    }
  }
  return Enemy::PERSONALITY_TYPE_NONE;
}

/// What the species' growth period has added to a limit by level `lv`.
int Growth(const Enemy& species, int racialLv, int limit, int lv) {
  if (species.growStart_ >= species.growEnd_ || lv < species.growStart_) return 0;
  // At racial level 1 a limit of 200 grows by 6 percent, or 12, per level. With a period from 10
  // to 15, level 12 has had three steps and gains 36; from level 14 the gain stays at five steps,
  // 60. Small limits still grow by 1.
  const int perLevel = Max((3 * racialLv + 3) * limit / 100, 1);
  return perLevel * Min(lv - species.growStart_ + 1, species.growEnd_ - species.growStart_);
}

/// The parameter of equipment that adds to a creature's; -1 when none does.
int EquipParamFor(int type) {
  if (type == Enemy::PARAM_WISE) return Equip::PARAM_WISE;
  // Even indexes hold present values and halve to the equipment's numbering, so 2 becomes 1. Odd
  // ones are limits, which equipment does not raise.
  return type % 2 == 0 && type <= Enemy::PARAM_WORK_MAX ? type / 2 : -1;
}

const Vector<SkillGroup::Lesson>& LessonsOf(const Enemy& creature) {
  return apdat().skillGroup_[creature.GetSpecies().skillType_].list_[creature.racialLv_];
}

/// What the first worn weapon that sets `field` sets it to.
int WeaponOverride(const Enemy& creature, int Equip::*field, int otherwise) {
  // Worn order decides, and -1 in the field means that the weapon leaves the value alone.
  for (const int id : creature.equip_) {
    const Equip& worn = apdat().equipList_[id];
    if (worn.IsWeapon() && worn.*field != -1) return worn.*field;
  }
  return otherwise;
}

// The weaknesses form one ring: flame, water, thunder, stone, wind and back to flame, each weak to
// the next.
int WeaknessOf(int attribute) {
  switch (attribute) {
    case ATTRIBUTE_FLAME:
      return ATTRIBUTE_WATER;
    case ATTRIBUTE_WATER:
      return ATTRIBUTE_THUNDER;
    case ATTRIBUTE_WIND:
      return ATTRIBUTE_FLAME;
    case ATTRIBUTE_STONE:
      return ATTRIBUTE_WIND;
    case ATTRIBUTE_THUNDER:
      return ATTRIBUTE_STONE;
    default:
      return ATTRIBUTE_NONE;
  }
}

}  // namespace

const Vector<String> Enemy::attributeStrList_ = {"無", "火", "水", "風", "土", "雷"};
const Vector<String> Enemy::combiAttributeList_ = {"なし", "良い", "悪い", "無属性ダメージ", "無属性攻撃"};
const Vector<String> Enemy::personalityStr = {"へいぼん", "てきぱき", "働き者", "がんこ",
                                              "かしこい", "怒りんぼ", "すなお"};
const Vector<int> Enemy::colorTable_ = {Rgb(134, 92, 72), Rgb(255, 30, 30), Rgb(30, 20, 255),
                                        Rgb(30, 255, 30), Rgb(128, 64, 0),  Rgb(224, 224, 0)};

EnemyPtr Enemy::GetInitEnemy(int lv) const {
  auto creature = std::make_shared<Enemy>();
  creature->id_ = id_;
  creature->name_ = name_;
  creature->imgID_ = imgID_;
  creature->size_ = size_;
  creature->attribute_ = attribute_;
  creature->defWise_ = defWise_;
  creature->skillType_ = skillType_;
  creature->AIType_ = AIType_;
  creature->Lv_ = Min(lv, LV_MAX);
  creature->exp_ = GetLvExp(creature->Lv_);
  // originParam keeps the species' unscaled values. AdjustParam starts from them at each level, so
  // that gains do not pile up on values already raised.
  creature->originParam = creature->defParam_ = defParam_;
  for (int value = 0; value < PARAM_END; value += 2) {
    creature->defParam_[value] = ValueAtLevel(defParam_[value], defParam_[value + 1], lv);
  }
  creature->addParam_ = Vector<int>(PARAM_END);
  creature->battleHP_ = creature->defParam_[PARAM_HP_MAX];
  creature->battleMP_ = creature->defParam_[PARAM_MP_MAX];
  creature->personality_ = DrawPersonality();
  return creature;
}

EnemyPtr Enemy::GetGachaEnemy(int lv, int racialLv) {
  EnemyPtr creature = GetInitEnemy(lv);
  creature->battleGetExp_ = exp_;
  creature->racialLv_ = racialLv;
  const int perRacialLv = GetRand(10, 15);
  const int luck = GetRand(-10, 10);
  // With 12 per racial level, racial level 2 and a luck of -4, values become 120 percent. The
  // lasting effect is on the limits, because AdjustParam next recomputes the present values from
  // originParam. It also needs racialLv_, which must be set by then.
  for (int& value : creature->defParam_) value = value * (perRacialLv * racialLv + 100 + luck) / 100;
  creature->AdjustParam(lv);
  creature->SetAddParam(PARAM_WISE, GetRand(1, racialLv * RACIAL_WISE_ADD + 2));
  creature->equipMax_ = Min(EQUIP_MAX, GetRand(1, racialLv + 2));

  // These records belong to the species on which the method is called, not to the new creature.
  otherFind_ = YES;
  lastFindLv_ = Max(lastFindLv_, creature->Lv_);
  lastFindRacialLv_ = Max(lastFindRacialLv_, racialLv);
  creature->LearnSkill(true);
  return creature;
}

int Enemy::GetRacialLv(int areaLv) {
  const auto& weights = RACIAL_WEIGHTS[Clamp(areaLv / 4, 0, static_cast<int>(std::size(RACIAL_WEIGHTS)) - 1)];
  while (true) {
    const int racialLv = GetRandInt(RACIAL_MAX_LV);
    // Draws again until a level passes. The test for at least 1 is needed because a draw of 0
    // would let a weight of 0 through. Area level 10 uses the third row, where racial level 1
    // passes on 61 draws of 101.
    if (weights[racialLv] >= 1 && GetRandInt(101) <= weights[racialLv]) return racialLv;
  }
}

int Enemy::GetParamRank(int type) const {
  if (type < PARAM_RANK_EXP || type > PARAM_RANK_WORK) return 0;
  // Ranks other than that of experience look at the limit, not the present value: type 1 reads
  // index 1. There 700 reaches the thresholds 350 and 620, which gives rank 3 of 5.
  const int value = type == PARAM_RANK_EXP ? exp_ : defParam_[type * 2 - 1];
  if (value == 0) return 0;
  int rank = 1;
  for (const int threshold : RANK_THRESHOLDS[type]) rank += threshold <= value ? 1 : 0;
  return rank;
}

Enemy& Enemy::GetSpecies() const { return apdat().enemyList_[id_]; }

int Enemy::GetParam(int type, bool equip) const {
  // Wisdom is kept outside the paired parameters and capped at WISE_MAX. Equipment is added after
  // the cap and can lift the result above it.
  int value = type == PARAM_WISE ? Min(defWise_ + addWise_ + GetPersonalityRatio(PERSONALITY_ADD_WISE), WISE_MAX)
                                 : defParam_[type] + addParam_[type];
  const int equipParam = EquipParamFor(type);
  if (equip && equipParam != -1) {
    for (const int id : equip_) value += apdat().equipList_[id].GetParam(equipParam);
  }
  return value;
}

// Takes the new bonus itself, not a change to it, and turns a negative one into 0.
void Enemy::SetAddParam(int type, int val) { (type == PARAM_WISE ? addWise_ : addParam_[type]) = Max(val, 0); }

int Enemy::GetPersonalityRatio(int type) const {
  for (const PersonalityBonus& bonus : PERSONALITY_BONUSES) {
    if (bonus.personality == personality_ && bonus.effect == type) return bonus.ratio;
  }
  // Zero stands for no bonus, and AdjustParam then leaves the limit as it is.
  return 0;
}

void Enemy::AdjustParam(int lv) {
  const Enemy& species = GetSpecies();
  for (int value = 0; value < PARAM_END; value += 2) {
    // The limit is raised in a local copy. Writing it back would apply personality and growth
    // again at the next level.
    int limit = defParam_[value + 1];
    // The personality effects from HP to work are in the order of the parameters.
    const int ratio = value <= PARAM_WORK_MAX ? GetPersonalityRatio(value / 2) : 0;
    if (ratio >= 1) limit = limit * ratio / 100;
    if (value != PARAM_WORK_MAX) limit += Growth(species, racialLv_, limit, lv);
    defParam_[value] = ValueAtLevel(originParam[value], limit, lv);
  }
  // HP and MP are refilled to the new values, so a level gained through AddExp also restores the
  // creature.
  battleHP_ = defParam_[PARAM_HP_MAX];
  battleMP_ = defParam_[PARAM_MP_MAX];
}

int Enemy::GetExpLv() const {
  int lv = 1;
  while (lv < LV_MAX && GetLvExp(lv + 1) <= exp_) ++lv;
  return lv;
}

// Callers put the new total, times 100, in workExp_ first; this call replaces exp_ with it. One
// call can gain several levels, and the number gained is returned. At a limit, experience is set
// back to the start of the present level.
int Enemy::AddExp(int /*add*/) {
  if (IsLvLimit() || IsLvMax()) {
    Lv_ = Min(Lv_, LV_MAX);
    exp_ = GetLvExp(Lv_);
    return 0;
  }
  exp_ = Min(workExp_ / 100, EXP_MAX);
  const int gained = GetExpLv() - Lv_;
  if (gained <= 0) return 0;
  Lv_ += gained;
  // Lv_ must already be raised here, since LearnSkill compares the lessons with it.
  AdjustParam(Lv_);
  LearnSkill(true);
  return gained;
}

bool Enemy::IsLvLimit() const {
  const Survival* tool = player().GetSurvival(Survival::TYPE_LV_LIMIT);
  return Lv_ >= (tool != nullptr ? tool->GetSearchEffectValue() : FIRST_LV_LIMIT);
}

void Enemy::ItemLvUp() {
  // Experience rises in fives until it reaches the next level.
  constexpr int STEP = 5;
  const int missing = Max(GetLvExp(Lv_ + 1) - exp_, 1);
  // Rounds the missing experience up to a multiple of five: 12 missing adds 15. The factor of 100
  // matches the division in AddExp.
  workExp_ = (exp_ + (missing + STEP - 1) / STEP * STEP) * 100;
  AddExp(1);
}

bool Enemy::DojoLvup(int exp) {
  // The sum is made in 64 bits and capped at EXP_MAX before it is narrowed again.
  workExp_ = static_cast<int>(ClampMax(int64_t{exp} + exp_, EXP_MAX)) * 100;
  return AddExp(1) > 0;
}

bool Enemy::IsGrowUp() const {
  const Enemy& species = GetSpecies();
  return species.growStart_ <= Lv_ && Lv_ <= species.growEnd_;
}

void Enemy::LearnSkill(bool find) {
  try {
    // Goes through the lessons from the start at each call, which is harmless because AddSkill
    // refuses a skill already known. If a lookup throws, the skills added before it stay and the
    // caller carries on.
    for (const SkillGroup::Lesson& lesson : LessonsOf(*this)) {
      if (Lv_ >= lesson.lv) AddSkill(apdat().skillList_[lesson.skill], find);
    }
  } catch (const std::exception& error) {
    ReportCaught(error, "add skill err");
  }
}

bool Enemy::AddSkill(Skill& skill, bool find, int itemIndex) {
  if (CheckSkill(skill)) return false;
  if (find) skill.MarkFound();
  // itemIndex records which equipment gave the skill, so that RemoveEquip can take it away again.
  // A skill known beforehand keeps its old entry and outlasts the equipment.
  skill_.Add({skill.id_, itemIndex});
  return true;
}

bool Enemy::AddEquipSkill(const data::Equip& equip) {
  return equip.skill_ != -1 && AddSkill(apdat().skillList_[equip.skill_], true, equip.id_);
}

bool Enemy::CheckSkill(const Skill& targetSkill) const {
  return std::ranges::any_of(skill_, [&](const KnownSkill& known) { return known.id == targetSkill.id_; });
}

void Enemy::FindSkill() const {
  for (const KnownSkill& known : skill_) apdat().skillList_[known.id].MarkFound();
}

int Enemy::CheckEquip(const data::Equip* equip, int changeIndex) const {
  if (equip == nullptr) return EQUIP_ERR_NULL;
  for (int i = 0; i < equip_.Size(); ++i) {
    // The piece at changeIndex counts as already taken off, both here and in the slot count. A
    // weapon can therefore replace the worn weapon, though a second one is refused.
    if (i != changeIndex && equip->IsWeapon() && GetEquip(i)->IsWeapon()) return EQUIP_ERR_WEPON_OVER;
  }
  return equip->GetSlotNum() > GetEquipEmptySlot(changeIndex) ? EQUIP_ERR_SLOT_OVER : EQUIP_ERR_NO;
}

int Enemy::GetEquipSlot(int changeIndex) const {
  int slots = 0;
  for (int i = 0; i < equip_.Size(); ++i) {
    if (i != changeIndex) slots += GetEquip(i)->GetSlotNum();
  }
  return slots;
}

data::Equip* Enemy::GetEquip(int index) const {
  return equip_.HasIndex(index) ? &apdat().equipList_[equip_[index]] : nullptr;
}

bool Enemy::Equip(data::Equip& equip) {
  if (CheckEquip(equip) != EQUIP_ERR_NO || equip.GetNum() < 1) return false;
  AddEquipSkill(equip);
  equip_.Add(equip.id_);
  equip.Add(-1);
  return true;
}

void Enemy::RemoveEquip(int removeIndex) {
  data::Equip* removed = GetEquip(removeIndex);
  if (removed == nullptr) return;
  // Runs backwards because removing an element shifts those after it.
  for (int i = skill_.Size() - 1; i >= 0; --i) {
    if (skill_[i].equip == removed->id_) skill_.RemoveElementAt(i);
  }
  removed->Add(1);
  equip_.RemoveElementAt(removeIndex);
  // Has to come after the removal, so that HP and MP are cut to the maxima that hold without the
  // piece.
  battleHP_ = Min(battleHP_, GetParam(PARAM_HP_MAX));
  battleMP_ = Min(battleMP_, GetParam(PARAM_MP_MAX));
}

// Makes no check of its own; CheckEquip with the same changeIndex tells whether the piece fits.
// The new piece takes the old one's place, which keeps the worn order that WeaponOverride follows.
void Enemy::ChangeEquip(data::Equip& newEquip, int changeIndex) {
  RemoveEquip(changeIndex);
  newEquip.Add(-1);
  AddEquipSkill(newEquip);
  equip_.InsertElementAt(newEquip.id_, changeIndex);
}

void Enemy::Goodbay() {
  for (const int id : equip_) apdat().equipList_[id].Add(1);
  // Clearing the list keeps a second call from returning the same pieces to stock twice.
  equip_.Clear();
}

int Enemy::GetAttackAttribute() const { return WeaponOverride(*this, &data::Equip::overwriteAttribute_, attribute_); }

int Enemy::GetHitEffectSkl() const {
  // Indexed by attribute_, so the entries must stay in the order of the attribute values.
  static const Vector<int> HIT_DEF_EFFECT = {EFFECT_HIT_NONE, EFFECT_HIT_FLAME, EFFECT_HIT_WATER,
                                             EFFECT_HIT_WIND, EFFECT_HIT_STONE, EFFECT_HIT_THUNDER};
  return WeaponOverride(*this, &data::Equip::atkSkl_, HIT_DEF_EFFECT[attribute_]);
}

int Enemy::CheckAttribute(int giveAtt) const {
  // Plain attacks and plain targets are settled first, so that the ring of weaknesses is consulted
  // just for two real elements. Flame against a wind creature is good, flame against flame is bad.
  if (giveAtt == ATTRIBUTE_NONE) return attribute_ == ATTRIBUTE_NONE ? COMBI_NONE : COMBI_PLAIN_ATTACK;
  if (attribute_ == ATTRIBUTE_NONE) return COMBI_PLAIN_TARGET;
  if (attribute_ == giveAtt) return COMBI_BAD;
  return giveAtt == WeaknessOf(attribute_) ? COMBI_GOOD : COMBI_NONE;
}

int Enemy::SubAttackAttribute(int giveAtt) const {
  int percent = 0;
  for (const int id : equip_) {
    const auto& resistance = apdat().equipList_[id].attSub_;
    // Resistances to the same element add up: pieces of 20 and 15 percent give 35.
    if (resistance && resistance->attribute == giveAtt) percent += resistance->percent;
  }
  return percent;
}

// Both lists share one order, so a type picks the same parameter in either. A type outside them
// gives an empty string.
String Enemy::GetParamName(int type, bool short_) {
  static const Vector<String> LONG_NAMES = {"HP", "MP", "攻撃力", "防御力", "素早さ", "賢さ", "労働力", "LV"};
  static const Vector<String> SHORT_NAMES = {"HP", "MP", "攻撃", "防御", "早さ", "賢さ", "労働", "LV"};
  const Vector<String>& names = short_ ? SHORT_NAMES : LONG_NAMES;
  return names.HasIndex(type) ? names[type] : String();
}

String Enemy::GetParamVeryShortName(int type) {
  static const Vector<String> NAMES = {"HP", "MP", "攻", "防", "早", "賢", "労", "LV"};
  return NAMES.HasIndex(type) ? NAMES[type] : String();
}

}  // namespace orvanta::data
