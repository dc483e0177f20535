#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// An item that is used up, with the player's stock of it.
class Consumables : public FindableData {
 public:
  enum Limit : int { USE_LIMIT_NONE, USE_LIMIT_BATTLE, USE_LIMIT_MAIN };
  enum Type : int {
    TYPE_HP_HEAL,
    TYPE_MP_HEAL,
    TYPE_REVIVE,
    TYPE_ANTIDOTE,
    TYPE_ANTICONFU,
    TYPE_ANTIPARA,
    TYPE_CAPTURE,
    TYPE_HP_ALL_HEAL,
    TYPE_MP_ALL_HEAL,
    TYPE_PARAM_UP_HP,
    TYPE_PARAM_UP_MP,
    TYPE_PARAM_UP_ATK,
    TYPE_PARAM_UP_DEF,
    TYPE_PARAM_UP_SPD,
    TYPE_PARAM_UP_WISE,
    TYPE_LV_UP,
    TYPE_SLOT_UP,
  };
  enum BattleTarget : int { BATTLE_USE_TARGET_NONE = -1, BATTLE_USE_TARGET_PLAYER, BATTLE_USE_TARGET_ENEMY };
  enum CreateState : int { CREATE_OK, CREATE_NO_RECIPE, CREATE_NO_ROOM };
  static constexpr int MAX_NUM = 99;

  static std::shared_ptr<Consumables> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  int GetNum() const { return num_; }
  /// Changes the stock, which stays within 0 to MAX_NUM. Holding one discovers it.
  void Add(int num);

  /// Draws the strength of one use.
  int GetEffectNum() const { return effectNum_.Roll(); }
  /// The `BattleTarget` side.
  int BattleUseTarget() const;
  /// A copy of its animation to play, or null.
  std::shared_ptr<SkillEffect> GetBattleEffect() const;

  /// Whether one can be made, as a `CreateState`.
  int IsCreate() const;
  /// The points that making one takes; empty when it cannot be made.
  Vector<Amount> GetCreatePoint() const;
  bool IsNotForSale() const { return price_ < 1; }
  bool IsBuy() const { return shopRank_ >= 0 && price_ > 0; }
  /// What the shop pays for one.
  int GetSalePrice() const { return price_ < 5 ? 1 : price_ / 5; }

  void DrawIcon(Graphics& g, int x, int y) const;
  /// The left `ratio` percent of the icon, centred on (x, y).
  void DrawIconCenter(Graphics& g, int x, int y, int ratio) const;

  String name_;
  int8_t limit_ = USE_LIMIT_NONE;
  int iconU_ = 0;
  int iconV_ = 0;
  int firstGet_ = 0;
  int shopRank_ = -1;
  int battleEffectID_ = -1;
  int8_t type_ = TYPE_HP_HEAL;
  Range effectNum_;
  int8_t captureType_ = ATTRIBUTE_NONE;  ///< The element that a bait works best on.
  Vector<Vector<int>> paramScript_;
  Vector<int> cost_;  ///< By kind of point.
  int price_ = 0;
  String explain_;

  int8_t num_ = 0;
};

}  // namespace orvanta::data
