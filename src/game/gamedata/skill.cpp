/*
 * Builds a `Skill` from its table row and answers what a battle asks of it: the side it aims at,
 * its animation and its explanation. `UnPack` fills in the table's values, while `find_` and
 * `new_` are the player's progress, which `NewGame` resets and `Save` and `Load` carry. The
 * animation is looked up by `effectID_` in the application's data, so that list must be filled
 * before `GetEffectCopy` is called.
 */
#include "game/gamedata/skill.h"

#include "framework/core/stream_util.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/row_fields.h"
#include "game/gamedata/skill_effect.h"
#include "game/state/app_data.h"

namespace orvanta::data {
namespace {

/// By type; <0> is the element.
// untranslated: every shipped skill has an explanation of its own, so these pieces are never shown
const Vector<String> EFFECT_WORDS = {"に<0>属性攻撃",      "を回復",
                                     "を大ケガから復帰",   "の毒をなおします",
                                     "の混乱をなおします", "の麻痺をなおします",
                                     "を起こします",       "を毒にします",
                                     "を混乱にします",     "を麻痺にします",
                                     "を眠らせます",       "の攻撃力をアップ",
                                     "の防御力をアップ",   "の素早さをアップ",
                                     "の攻撃力をダウン",   "の防御力をダウン",
                                     "の素早さをダウン",   "の状態異常をすべてなおします",
                                     "のオーラをアップ"};

}  // namespace

std::shared_ptr<Skill> Skill::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Skill>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->type_ = fields.GetInt();
  row->range_ = fields.GetInt();
  row->attribute_ = fields.GetInt();
  row->effectNum_ = ReadRange(fields);
  row->useMP_ = fields.GetInt();
  row->effectID_ = fields.GetInt();
  row->hitRatio_ = fields.GetInt();
  row->explain_ = fields.GetString();
  return row;
}

void Skill::NewGame() {
  find_ = NO;
  new_ = YES;
}

// `Load` must read the two bytes in this same order.
void Skill::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteByte(os, new_);
}

void Skill::Load(InputStream& stream) {
  find_ = StreamUtil::ReadByte(stream);
  new_ = StreamUtil::ReadByte(stream);
}

int Skill::GetTargetType() const {
  switch (type_) {
    case TYPE_ATTACK:
    case TYPE_POISON:
    case TYPE_CONFU:
    case TYPE_PARALYSIS:
    case TYPE_SLEEP:
    case TYPE_ATK_DOWN:
    case TYPE_DEF_DOWN:
    case TYPE_SPD_DOWN:
      return TARGET_OPPONENTS;
    // A type outside the enum ends up here too.
    default:
      return TARGET_OWN_SIDE;
  }
}

// Playing uses up a script and changes its counters, so the master in the list must not be played
// itself.
std::shared_ptr<SkillEffect> Skill::GetEffectCopy() const { return apdat().skillEffectList_[effectID_].GetCopy(); }

String Skill::GetExplain() const {
  if (!explain_.IsEmpty()) return explain_;
  const String targets = range_ == RANGE_SINGLE ? "1体" : "全体";  // untranslated: as EFFECT_WORDS
  // The words stand in the order of `Type`: `TYPE_HEAL` is 1, so with `RANGE_ALL` it gives
  // "全体を回復". A type without words leaves only the targets.
  if (!EFFECT_WORDS.HasIndex(type_)) return targets;
  return targets + EFFECT_WORDS[type_].ReplaceAll("<0>", Enemy::attributeStrList_[attribute_]);
}

}  // namespace orvanta::data
