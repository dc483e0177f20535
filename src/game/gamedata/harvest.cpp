/*
 * Reads the goods that a cell can yield, rolls their amounts and draws the icon. In a loot row a
 * bit mask names the goods, and `HARVEST_BIT_LIST` gives the bit for each kind, so its order must
 * follow `Type`. The chance is only stored here: the caller picks the row and passes its index.
 */
#include "game/gamedata/harvest.h"

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "game/gamedata/row_fields.h"
#include "game/gameutil/maths.h"
#include "game/state/app_data.h"
#include "generated/res_game.h"

namespace orvanta::data {

const Vector<String> Harvest::HARVEST_STR_LIST = {"食料", "木材", "鉱物"};
const Vector<int> Harvest::HARVEST_BIT_LIST = {HARVEST_FLAG_FOOD, HARVEST_FLAG_WOOD, HARVEST_FLAG_ORE};

std::shared_ptr<Harvest> Harvest::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Harvest>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->u_ = fields.GetInt();
  row->v_ = fields.GetInt();
  for (const Vector<int>& loot : OrEmpty(fields.GetDoubleArray())) {
    // A row of fewer than four numbers yields no goods: {1, 50} keeps the chance 50 and drops the
    // 1, and `GetHarvest` then gives one food.
    const bool whole = loot.Size() >= 4;
    row->script_.Add(whole ? Loot{loot[0], loot[1], {loot[2], loot[3]}} : Loot{0, loot[1], {}});
  }
  row->price_ = fields.GetInt();
  row->type_ = fields.GetInt();
  return row;
}

Vector<Amount> Harvest::GetHarvest(int index) const {
  const Loot& loot = script_[index];
  Vector<Amount> goods;
  for (int kind = 0; kind < HARVEST_TYPE_END; ++kind) {
    // Each kind is rolled on its own: mask 5 gives food and ore, whose amounts may differ.
    if (Lib::BitCheck(loot.goods, HARVEST_BIT_LIST[kind])) goods.Add({kind, loot.amount.Roll()});
  }
  if (!goods.IsEmpty()) return goods;
  if (Config::DEBUG) Log::Info("getHarvest() err デフォルトを返します");
  return {{HARVEST_TYPE_FOOD, 1}};
}

// A kind found in two rows is listed twice, and the chance plays no part.
Vector<Amount> Harvest::GetHarvestInfo() const {
  Vector<Amount> most;
  for (const Loot& loot : script_) {
    for (int kind = 0; kind < HARVEST_TYPE_END; ++kind) {
      if (Lib::BitCheck(loot.goods, HARVEST_BIT_LIST[kind])) most.Add({kind, loot.amount.max});
    }
  }
  return most;
}

void Harvest::DrawIcon(Graphics& g, int x, int y) const {
  IconCell(*apdat().resGame_, RESGAME_SEB_HARVEST_ICON, u_, v_).Draw(g, x, y);
}

void Harvest::DrawCenterIcon(Graphics& g, int x, int y) const {
  const IconCell icon(*apdat().resGame_, RESGAME_SEB_HARVEST_ICON, u_, v_);
  // With a 16 by 16 icon, (100, 80) becomes (92, 64).
  icon.Draw(g, x - icon.source.width / 2, y - icon.source.height);
}

}  // namespace orvanta::data
