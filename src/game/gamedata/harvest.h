#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// Something that a cell yields: a small loot table of food, wood and ore.
class Harvest : public BaseData {
 public:
  /// The kinds of goods.
  enum Type : int { HARVEST_TYPE_FOOD, HARVEST_TYPE_WOOD, HARVEST_TYPE_ORE, HARVEST_TYPE_END };
  enum GoodsBit : int { HARVEST_FLAG_FOOD = 1, HARVEST_FLAG_WOOD = 2, HARVEST_FLAG_ORE = 4 };
  /// Both by kind of goods.
  static const Vector<String> HARVEST_STR_LIST;
  static const Vector<int> HARVEST_BIT_LIST;

  struct Loot {
    int goods = 0;   ///< `GoodsBit`s.
    int chance = 0;  ///< In percent.
    Range amount;    ///< Of each of the goods.
  };

  static std::shared_ptr<Harvest> UnPack(const String& s);

  /// Draws the goods of one loot row. A row without goods gives one unit of food.
  Vector<Amount> GetHarvest(int index) const;
  /// The most that each loot row can give of each of its goods.
  Vector<Amount> GetHarvestInfo() const;

  void DrawIcon(Graphics& g, int x, int y) const;
  /// The icon standing on (x, y).
  void DrawCenterIcon(Graphics& g, int x, int y) const;

  String name_;
  int u_ = 0;
  int v_ = 0;
  Vector<Loot> script_;
  int price_ = 0;
  int type_ = HARVEST_TYPE_FOOD;
};

}  // namespace orvanta::data
