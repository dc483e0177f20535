#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// A weapon or an accessory, with the player's stock of it.
class Equip : public FindableData {
 public:
  enum Type : int { TYPE_WEPON, TYPE_ACCESSORIES };
  enum Param : int { PARAM_HP, PARAM_MP, PARAM_ATK, PARAM_DEF, PARAM_SPD, PARAM_WORK, PARAM_WISE, PARAM_END };
  enum IngredientKind : int { COMP_EQUIP, COMP_GOLD };
  enum Currency : int { PRICE_MONEY, PRICE_GOLD };
  enum AttackArea : int { ATTACK_AREA_SINGLE, ATTACK_AREA_ALL };
  static constexpr int NUM_MAX = 99;

  struct Price {
    int currency = PRICE_MONEY;
    int amount = 0;
    bool operator==(const Price&) const = default;
  };
  struct Resistance {
    int attribute = ATTRIBUTE_NONE;
    int percent = 0;
  };
  struct Ingredient {
    int kind = COMP_EQUIP;
    int equip = -1;  ///< -1 for medals.
    int count = 0;   ///< Of pieces or of medals.
  };

  static std::shared_ptr<Equip> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  int GetNum() const { return num_; }
  /// Changes the stock, which stays within 0 to NUM_MAX. Holding one discovers it.
  void Add(int num);

  bool IsWeapon() const { return type_ == TYPE_WEPON; }
  /// The bonus to a `Param`, as strengthened now or at another level.
  int GetParam(int type) const { return GetParam(type, strengthen_); }
  int GetParam(int type, int strengthen) const;
  /// The slots that it takes now: each strengthening frees one, down to one.
  int GetSlotNum() const { return GetStrengthenNum() < 1 ? 1 : GetStrengthenNum(); }
  int GetSlotOriginalNum() const { return slot_; }
  /// The strengthenings left.
  int GetStrengthenNum() const { return slot_ - strengthen_; }
  int GetStrengthenNum(int strengthen) const { return slot_ - strengthen; }
  bool IsStrengthen() const { return strengthen_ < slot_; }
  /// In medals.
  int GetStrengthenCost() const;
  /// The name of the parameter that strengthening raises most.
  String GetStrengthenStr() const;
  /// The explanation, with the present bonuses in place of its tags.
  String GetExplain() const;

  bool IsBuy() const { return shopRank_ >= 0 && price_.has_value(); }
  /// What the shop pays for one.
  Price GetSalePrice() const;
  /// Whether it can be combined into something.
  bool CheckComp() const { return !compItem_.IsEmpty() && compResult_ != -1; }
  bool HasBeenCombined() const { return compOk_ == YES; }

  void DrawIcon(Graphics& g, int x, int y) const;

  String name_;
  int iconU_ = 0;
  int iconV_ = 0;
  int type_ = TYPE_WEPON;
  int slot_ = 0;
  int shopRank_ = -1;
  Vector<int> param_;
  std::optional<Resistance> attSub_;
  int critical_ = 0;
  int skill_ = -1;               ///< Known while it is worn.
  int overwriteAttribute_ = -1;  ///< Of the wearer's attacks.
  int atkSkl_ = -1;              ///< The skill effect of the wearer's plain attack.
  Vector<Ingredient> compItem_;
  int compResult_ = -1;
  std::optional<Price> price_;
  String explain_;
  int effectArea_ = ATTACK_AREA_SINGLE;

  int8_t num_ = 0;
  Flag compOk_ = NO;
  int8_t strengthen_ = 0;
};

}  // namespace orvanta::data
