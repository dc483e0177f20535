#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// Something that a creature can do in battle for MP.
class Skill : public FindableData {
 public:
  enum Type : int {
    TYPE_ATTACK,
    TYPE_HEAL,
    TYPE_REVIVE,
    TYPE_ANTIDOTE,
    TYPE_ANTICONFU,
    TYPE_ANTIPARA,
    TYPE_ANTISLEEP,
    TYPE_POISON,
    TYPE_CONFU,
    TYPE_PARALYSIS,
    TYPE_SLEEP,
    TYPE_ATK_UP,
    TYPE_DEF_UP,
    TYPE_SPD_UP,
    TYPE_ATK_DOWN,
    TYPE_DEF_DOWN,
    TYPE_SPD_DOWN,
    TYPE_ALL_STATE_HEAL,
    TYPE_AURA_UP,
  };
  enum Reach : int { RANGE_SINGLE, RANGE_ALL };
  enum Target : int { TARGET_OPPONENTS, TARGET_OWN_SIDE };
  using enum Attribute;

  static std::shared_ptr<Skill> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  /// The `Target` side.
  int GetTargetType() const;
  /// Draws the power of one use.
  int GetEffectNum() const { return effectNum_.Roll(); }
  /// A copy of its animation, to play.
  std::shared_ptr<SkillEffect> GetEffectCopy() const;
  /// The row's explanation, or else one put together from what the skill does.
  String GetExplain() const;

  String name_;
  int type_ = TYPE_ATTACK;
  int range_ = RANGE_SINGLE;
  int attribute_ = ATTRIBUTE_NONE;
  Range effectNum_;
  int useMP_ = 0;
  int effectID_ = 0;
  int hitRatio_ = 0;
  String explain_;
};

}  // namespace orvanta::data
