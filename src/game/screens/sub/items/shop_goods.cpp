#include "game/screens/sub/items/shop_goods.h"

#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {

bool ShopHasNewGoods() {
  // The shop's whole buy list, walked as the shop walks it: every row walked is marked as not drawn since.
  AppData& app = apdat();
  const Player& shopper = player();
  bool found = false;
  for (data::Equip& equip : app.equipList_) {
    equip.newDelete_ = true;
    found |= equip.IsBuy() && shopper.shoppingEquipLv_ >= equip.shopRank_ && equip.IsNew();
  }
  for (data::Consumables& item : app.consList_) {
    item.newDelete_ = true;
    found |= item.IsBuy() && shopper.shoppingItemLv_ >= item.shopRank_ && item.IsNew();
  }
  for (data::ChipModel& model : app.chipModel_) {
    model.newDelete_ = true;
    found |= model.IsShop() && shopper.shoppingChipLv_ >= model.shopRank_ && model.IsNew();
  }
  return found;
}

}  // namespace orvanta
