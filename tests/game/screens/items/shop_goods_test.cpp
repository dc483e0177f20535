/*
 * Checks that the shop reports new goods only for a row that is new, has a price and is within the
 * shop's rank. All rows are marked as seen first, so the one consumable changed afterwards decides
 * each answer.
 */
#include "game/screens/sub/items/shop_goods.h"

#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using ShopGoodsTest = RulesTest;

TEST_F(ShopGoodsTest, OnlyANewRowThatTheShopOffersAtItsRankCounts) {
  for (data::Equip& equip : apdat().equipList_) equip.MarkSeen();
  for (data::Consumables& item : apdat().consList_) item.MarkSeen();
  for (data::ChipModel& model : apdat().chipModel_) model.MarkSeen();
  EXPECT_FALSE(ShopHasNewGoods());

  data::Consumables& item = *apdat().consList_.begin();
  item.new_ = YES;
  item.price_ = 10;
  item.shopRank_ = 1;
  // Rank 1 fails against level 0 and passes against level 1, so an equal level is enough.
  player().shoppingItemLv_ = 0;
  EXPECT_FALSE(ShopHasNewGoods()) << "above the shop's rank";
  player().shoppingItemLv_ = 1;
  EXPECT_TRUE(ShopHasNewGoods());
  EXPECT_TRUE(item.newDelete_) << "the walk marks the row as not drawn since";
  item.price_ = 0;
  EXPECT_FALSE(ShopHasNewGoods()) << "not for sale";
}

}  // namespace
}  // namespace orvanta
