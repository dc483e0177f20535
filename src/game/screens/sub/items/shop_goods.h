#pragma once

// What the item shop offers, what it asks and pays, and the trades themselves, apart from the screen.

#include <cstdint>
#include <variant>

#include "game/prelude.h"

namespace orvanta {

enum ItemShopMode : int { ITEM_SHOP_MODE_BUY, ITEM_SHOP_MODE_SALE, ITEM_SHOP_MODE_SMITH };
enum ItemShopTab : int {
  ITEM_SHOP_TAB_ALL,
  ITEM_SHOP_TAB_EQUIP,
  ITEM_SHOP_TAB_ITEM,
  ITEM_SHOP_TAB_CHIP,
  ITEM_SHOP_TABS
};

/// A row of the shop's lists: a piece of equipment, a consumable or a building model.
using ShopRow = std::variant<data::Equip*, data::Consumables*, data::ChipModel*>;

/// What a row costs or fetches, and in what.
struct ShopPrice {
  enum Currency : int { MONEY, MEDALS, WOOD };
  int currency = MONEY;
  int64_t amount = 0;
  bool operator==(const ShopPrice&) const = default;
};

/// The rows of a tab for buying or selling, in table order: equipment, consumables, then building models. Every row of
/// the tables that the tab covers is marked as not drawn since, listed or not. Another mode or tab gives nothing.
Vector<ShopRow> GetShoppingList(int mode, int type);

/// Whether anything on the shop's list for buying is still marked as new.
bool ShopHasNewGoods();

/// What the shop asks for one.
ShopPrice BuyPrice(const ShopRow& row);
/// What the shop pays for one: a twentieth of an equipment's price in its own currency, a fifth of a consumable's
/// money, a building model's sale price in wood; never less than 1.
ShopPrice SalePrice(const ShopRow& row);
/// Whether the player has enough to buy one.
bool CanPay(const ShopRow& row);

/// How a trade went, and what the merchant says to it.
struct Deal {
  enum Outcome { REFUSED, DONE, NOTHING };
  Outcome outcome = NOTHING;
  String balloon;          ///< Untranslated; empty when nothing was said.
  bool firstFind = false;  ///< A building model that the player never had before.
  bool operator==(const Deal&) const = default;
};

/// Pays for one and adds it to the stock, or says why not and changes nothing.
Deal BuyGoods(const ShopRow& row);
/// Takes one from the stock and pays for it, or says why not and changes nothing.
Deal SellGoods(const ShopRow& row);

}  // namespace orvanta
