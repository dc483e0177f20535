/*
 * Builds the shop's lists from the game's tables and carries out the trades on them. A list row is
 * a pointer into a table, so a trade changes the table's own entry, and a list is valid only while
 * those entries keep their place. BuyGoods and SellGoods pick the Buy or Sell overload by the
 * row's type. A trade runs its checks first and moves payment and stock afterwards, so a refusal
 * leaves both as they were.
 */
#include "game/screens/sub/items/shop_goods.h"

#include <algorithm>

#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gameutil/texts.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {

using data::ChipModel;
using data::Consumables;
using data::Equip;

namespace {

constexpr const char* THANKS = "ありがとうございます";
constexpr const char* FULL = "これ以上持てません";
constexpr const char* NO_MONEY = "お金がたりません";
constexpr const char* NOT_HELD = "もっていないようですね";

Deal Refuse(const String& text) { return {Deal::REFUSED, text}; }
Deal Thanks() { return {Deal::DONE, THANKS}; }

// Selling asks only whether one is held, so a piece that the shop does not offer for buying can
// still be sold. Buying needs the shopping level to reach the row's rank: level 2 lists ranks up
// to 2.
bool Offered(int mode, const Equip& equip) {
  if (mode == ITEM_SHOP_MODE_SALE) return equip.GetNum() > 0;
  return equip.IsBuy() && player().shoppingEquipLv_ >= equip.shopRank_;
}

bool Offered(int mode, const Consumables& item) {
  if (mode == ITEM_SHOP_MODE_SALE) return item.GetNum() > 0;
  return item.IsBuy() && player().shoppingItemLv_ >= item.shopRank_;
}

// Unlike in the other two overloads, the shop flag gates selling as well: a held model without it
// is not listed.
bool Offered(int mode, const ChipModel& model) {
  if (!model.IsShop()) return false;
  return mode == ITEM_SHOP_MODE_SALE ? model.num_ > 0 : player().shoppingChipLv_ >= model.shopRank_;
}

template <typename Table>
void Walk(Table& table, int mode, Vector<ShopRow>& rows) {
  for (auto& row : table) {
    row.newDelete_ = true;
    if (Offered(mode, row)) rows.Add(&row);
  }
}

int Medals() { return player().GetResearchPoint(Player::POINT_GOLD); }

void PayMoney(int64_t amount) { player().AddMoney(Player::MONEY_TYPE_OTHER, -amount); }

void AddPoints(int kind, int64_t amount) {
  player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, kind, static_cast<int>(amount), GET_COIN_TYPE::IN_GAME);
}

// A full stock is reported before a lack of money. A piece without a price, or with a currency
// other than money and medals, ends as NOTHING with no text.
Deal Buy(Equip& equip) {
  if (equip.GetNum() + 1 > Equip::NUM_MAX) return Refuse(FULL);
  if (!equip.price_) return {};
  const Equip::Price price = *equip.price_;
  if (price.currency == Equip::PRICE_MONEY) {
    if (player().GetMoney() < price.amount) return Refuse(NO_MONEY);
    PayMoney(price.amount);
  } else if (price.currency == Equip::PRICE_GOLD) {
    if (Medals() < price.amount) return Refuse(LT("<0>がたりません", Player::GetPointName(Player::POINT_GOLD)));
    AddPoints(Player::POINT_GOLD, -price.amount);
  } else {
    return {};
  }
  equip.Add(1);
  return Thanks();
}

Deal Buy(Consumables& item) {
  if (item.GetNum() + 1 > Consumables::MAX_NUM) return Refuse(FULL);
  if (player().GetMoney() < item.price_) return Refuse(NO_MONEY);
  PayMoney(item.price_);
  item.Add(1);
  return Thanks();
}

Deal Buy(ChipModel& model) {
  if (player().GetMoney() < model.shopBuyPrice_) return Refuse(NO_MONEY);
  PayMoney(model.shopBuyPrice_);
  Deal deal = Thanks();
  // Read before MarkFound, which would hide that this is the first one.
  deal.firstFind = !model.IsFound();
  // A model has no upper limit: it waits in the build menu's stock.
  model.Add(1);
  model.MarkFound();
  return deal;
}

Deal Sell(Equip& equip) {
  if (equip.GetNum() < 1) return Refuse(NOT_HELD);
  const Equip::Price price = equip.GetSalePrice();
  // The gain may fill the medals exactly: with 98 held and a maximum of 99, a price of 1 passes
  // and a price of 2 is refused. The sum is made in 64 bits so that it cannot overflow int.
  if (price.currency == Equip::PRICE_GOLD &&
      int64_t{Medals()} + price.amount > player().GetResearchPointMax(Player::POINT_GOLD)) {
    return Refuse(LT("<0>の最大を超えますよ", Player::GetPointName(Player::POINT_GOLD)));
  }
  equip.Add(-1);
  if (price.currency == Equip::PRICE_GOLD) {
    AddPoints(Player::POINT_GOLD, price.amount);
  } else {
    player().AddMoney(Player::MONEY_TYPE_OTHER, price.amount);
  }
  return Thanks();
}

Deal Sell(Consumables& item) {
  if (item.GetNum() < 1) return Refuse(NOT_HELD);
  item.Add(-1);
  player().AddMoney(Player::MONEY_TYPE_OTHER, item.GetSalePrice());
  return Thanks();
}

Deal Sell(ChipModel& model) {
  if (model.num_ < 1) return Refuse(NOT_HELD);
  const int wood = player().GetResearchPoint(Player::POINT_WOOD);
  if (int64_t{wood} + model.shopSalePrice_ > player().GetResearchPointMax(Player::POINT_WOOD)) {
    return Refuse(Player::GetPointName(Player::POINT_WOOD) + "の最大を超えますよ");
  }
  --model.num_;
  AddPoints(Player::POINT_WOOD, model.shopSalePrice_);
  return Thanks();
}

}  // namespace

Vector<ShopRow> GetShoppingList(int mode, int type) {
  Vector<ShopRow> rows;
  if ((mode != ITEM_SHOP_MODE_BUY && mode != ITEM_SHOP_MODE_SALE) || type < 0 || type >= ITEM_SHOP_TABS) return rows;
  AppData& app = apdat();
  if (type == ITEM_SHOP_TAB_ALL || type == ITEM_SHOP_TAB_EQUIP) Walk(app.equipList_, mode, rows);
  if (type == ITEM_SHOP_TAB_ALL || type == ITEM_SHOP_TAB_ITEM) Walk(app.consList_, mode, rows);
  if (type == ITEM_SHOP_TAB_ALL || type == ITEM_SHOP_TAB_CHIP) Walk(app.chipModel_, mode, rows);
  return rows;
}

bool ShopHasNewGoods() {
  // Building the full list also sets newDelete_ on every row of the three tables, just as showing
  // the list for buying does.
  const Vector<ShopRow> rows = GetShoppingList(ITEM_SHOP_MODE_BUY, ITEM_SHOP_TAB_ALL);
  return std::ranges::any_of(
      rows, [](const ShopRow& row) { return std::visit([](const auto* goods) { return goods->IsNew(); }, row); });
}

ShopPrice BuyPrice(const ShopRow& row) {
  if (const auto* equip = std::get_if<Equip*>(&row)) {
    // A piece without a price falls back to the default Price here, while Buy answers NOTHING for
    // it.
    const Equip::Price price = (*equip)->price_.value_or(Equip::Price{});
    return {price.currency == Equip::PRICE_GOLD ? ShopPrice::MEDALS : ShopPrice::MONEY, price.amount};
  }
  if (const auto* item = std::get_if<Consumables*>(&row)) return {ShopPrice::MONEY, (*item)->price_};
  return {ShopPrice::MONEY, std::get<ChipModel*>(row)->shopBuyPrice_};
}

ShopPrice SalePrice(const ShopRow& row) {
  if (const auto* equip = std::get_if<Equip*>(&row)) {
    const Equip::Price price = (*equip)->GetSalePrice();
    return {price.currency == Equip::PRICE_GOLD ? ShopPrice::MEDALS : ShopPrice::MONEY, price.amount};
  }
  if (const auto* item = std::get_if<Consumables*>(&row)) return {ShopPrice::MONEY, (*item)->GetSalePrice()};
  return {ShopPrice::WOOD, std::get<ChipModel*>(row)->shopSalePrice_};
}

bool CanPay(const ShopRow& row) {
  const ShopPrice price = BuyPrice(row);
  return price.currency == ShopPrice::MEDALS ? Medals() >= price.amount : player().GetMoney() >= price.amount;
}

Deal BuyGoods(const ShopRow& row) {
  // The lambda is compiled for each alternative of ShopRow, so a new kind of goods does not build
  // until it has a Buy overload; the same holds for Sell below.
  return std::visit([](auto* goods) { return Buy(*goods); }, row);
}

Deal SellGoods(const ShopRow& row) {
  return std::visit([](auto* goods) { return Sell(*goods); }, row);
}

}  // namespace orvanta
