/*
 * Tests the shop on two levels. ShopRulesTest calls the functions that price, list, buy and sell
 * goods directly, with no form on screen, and pins the amounts at their limits. ItemShopTest opens
 * the shop form over the middle-game fixture and reaches the same trades through keys and clicks,
 * including strengthening and the pause after a trade. Both work on the shared tables behind
 * apdat() and on the one player, so a test sets the prices, stock and balances it relies on before
 * it trades.
 */
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "game/app/form_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/items/shop_goods.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using data::ChipModel;
using data::Consumables;
using data::Equip;

int Medals() { return player().GetResearchPoint(Player::POINT_GOLD); }
int Wood() { return player().GetResearchPoint(Player::POINT_WOOD); }
// The player is only given differences, so the present balance is taken off first: with 20 held, a
// value of 11 adds -9.
void SetPoints(int kind, int value) {
  player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, kind, value - player().GetResearchPoint(kind));
}
void SetMoney(int64_t value) { player().AddMoney(Player::MONEY_TYPE_OTHER, value - player().GetMoney()); }

// Hands out the table's own first entry, so price and stock set through it are what the shop
// functions see. The table must not be empty.
Equip& FirstEquip() { return *apdat().equipList_.begin(); }
Consumables& FirstItem() { return *apdat().consList_.begin(); }
// Not every building model is sold, so the first one that is gets picked, and a table without one
// throws.
ChipModel& ShopModel() {
  for (ChipModel& model : apdat().chipModel_) {
    if (model.IsShop()) return model;
  }
  throw std::runtime_error("the shop sells no building model");
}

using ShopRulesTest = RulesTest;

TEST_F(ShopRulesTest, SalePricesAreAFractionOfTheBuyPriceAndNeverNothing) {
  Equip& equip = FirstEquip();
  Consumables& item = FirstItem();
  ChipModel& model = ShopModel();
  struct Case {
    const char* what;
    std::function<void()> set;
    ShopRow row;
    ShopPrice sale;
  };
  // Equipment sells for a twentieth, rounded down: 410 gives 20 and 60 gives 3, while 19 gives 0
  // and is raised to 1. Consumables sell for a fifth, so 52 gives 10 and 4 is raised to 1. A rank
  // of -1 gives 1 in money, even though the price set just before is in medals. A building model
  // is bought for money but sold for wood, at a price of its own.
  const Case cases[] = {
      {"equipment for money",
       [&] {
         equip.shopRank_ = 0, equip.price_ = Equip::Price{Equip::PRICE_MONEY, 410};
       },
       &equip,
       {ShopPrice::MONEY, 20}},
      {"a twentieth that is 0",
       [&] {
         equip.price_ = Equip::Price{Equip::PRICE_GOLD, 19};
       },
       &equip,
       {ShopPrice::MEDALS, 1}},
      {"equipment for medals",
       [&] {
         equip.price_ = Equip::Price{Equip::PRICE_GOLD, 60};
       },
       &equip,
       {ShopPrice::MEDALS, 3}},
      {"equipment not for sale", [&] { equip.shopRank_ = -1; }, &equip, {ShopPrice::MONEY, 1}},
      {"a consumable", [&] { item.price_ = 52; }, &item, {ShopPrice::MONEY, 10}},
      {"a consumable below 5", [&] { item.price_ = 4; }, &item, {ShopPrice::MONEY, 1}},
      {"a building model", [&] { model.shopSalePrice_ = 7, model.shopBuyPrice_ = 300; }, &model, {ShopPrice::WOOD, 7}},
  };
  for (const Case& c : cases) {
    // The cases run in order and build on each other: the second and third rely on the rank of 0
    // set by the first, and the checks after the loop use the last prices set, 4 and 300.
    c.set();
    EXPECT_EQ(SalePrice(c.row), c.sale) << c.what;
  }
  EXPECT_EQ(BuyPrice(&model), (ShopPrice{ShopPrice::MONEY, 300}));
  EXPECT_EQ(BuyPrice(&item), (ShopPrice{ShopPrice::MONEY, 4}));
}

TEST_F(ShopRulesTest, TheListsFollowTheShopLevelsAndTheStock) {
  Equip& equip = FirstEquip();
  equip.shopRank_ = 2;
  equip.price_ = Equip::Price{Equip::PRICE_MONEY, 100};
  equip.num_ = 0;
  // Asks for a new list at each call, so a change of shop level or stock made in between counts.
  // Rows are compared by pointer.
  const auto listed = [&](int mode, int tab) {
    for (const ShopRow& row : GetShoppingList(mode, tab)) {
      if (row == ShopRow(&equip)) return true;
    }
    return false;
  };
  player().shoppingEquipLv_ = 1;
  // A rank of 2 is hidden at shop level 1 and listed from level 2 on. Selling looks at the stock
  // instead, which is why the row is missing there until num_ is 1.
  EXPECT_FALSE(listed(ITEM_SHOP_MODE_BUY, ITEM_SHOP_TAB_ALL)) << "above the shop's level";
  player().shoppingEquipLv_ = 2;
  EXPECT_TRUE(listed(ITEM_SHOP_MODE_BUY, ITEM_SHOP_TAB_ALL));
  EXPECT_TRUE(listed(ITEM_SHOP_MODE_BUY, ITEM_SHOP_TAB_EQUIP));
  EXPECT_FALSE(listed(ITEM_SHOP_MODE_BUY, ITEM_SHOP_TAB_ITEM));
  EXPECT_FALSE(listed(ITEM_SHOP_MODE_SALE, ITEM_SHOP_TAB_EQUIP)) << "none held";
  equip.num_ = 1;
  EXPECT_TRUE(listed(ITEM_SHOP_MODE_SALE, ITEM_SHOP_TAB_EQUIP));
  EXPECT_TRUE(GetShoppingList(ITEM_SHOP_MODE_SMITH, ITEM_SHOP_TAB_ALL).IsEmpty());
  // A tab number that stands for no goods gives an empty list and no error.
  EXPECT_TRUE(GetShoppingList(ITEM_SHOP_MODE_BUY, ITEM_SHOP_TABS).IsEmpty());

  FirstItem().newDelete_ = false;
  // The result is dropped, as the call is made for its side effect: it sets newDelete_ on the rows
  // of the tables it walks. The tab that must leave the flag alone comes first, while it is still
  // false.
  GetShoppingList(ITEM_SHOP_MODE_BUY, ITEM_SHOP_TAB_EQUIP);
  EXPECT_FALSE(FirstItem().newDelete_) << "the equipment tab does not walk the consumables";
  GetShoppingList(ITEM_SHOP_MODE_SALE, ITEM_SHOP_TAB_ITEM);
  EXPECT_TRUE(FirstItem().newDelete_) << "walked, even though not listed";
}

TEST_F(ShopRulesTest, BuyingPaysExactlyOrRefusesAndChangesNothing) {
  Equip& equip = FirstEquip();
  equip.shopRank_ = 0;
  equip.price_ = Equip::Price{Equip::PRICE_MONEY, 250};
  equip.num_ = 3;
  SetMoney(249);
  // The rules answer in Japanese, and the reason is compared along with the outcome; the screen
  // tests below look for English text instead.
  EXPECT_EQ(BuyGoods(&equip), (Deal{Deal::REFUSED, "お金がたりません"}));
  EXPECT_EQ(player().GetMoney(), 249);
  EXPECT_EQ(equip.num_, 3);
  // Exactly the price is enough: 250 buys the piece and leaves 0, where 249 was refused.
  SetMoney(250);
  EXPECT_EQ(BuyGoods(&equip).outcome, Deal::DONE);
  EXPECT_EQ(player().GetMoney(), 0);
  EXPECT_EQ(equip.num_, 4);

  // The currency follows the price, so medals are now checked and taken: 11 do not pay 12, and 20
  // leave 8.
  equip.price_ = Equip::Price{Equip::PRICE_GOLD, 12};
  SetPoints(Player::POINT_GOLD, 11);
  EXPECT_EQ(BuyGoods(&equip).outcome, Deal::REFUSED);
  EXPECT_EQ(Medals(), 11);
  SetPoints(Player::POINT_GOLD, 20);
  EXPECT_EQ(BuyGoods(&equip).outcome, Deal::DONE);
  EXPECT_EQ(Medals(), 8);

  equip.num_ = Equip::NUM_MAX;
  // The 8 medals left would not pay 12 either, so this text also shows that a full stock is
  // reported ahead of a shortage.
  EXPECT_EQ(BuyGoods(&equip), (Deal{Deal::REFUSED, "これ以上持てません"}));
  EXPECT_EQ(Medals(), 8);

  Consumables& item = FirstItem();
  item.price_ = 30;
  item.num_ = Consumables::MAX_NUM;
  // Plenty of money, so only the full stock can be the reason for the refusal. With 98 held there
  // is room for one more, and 1000 - 30 leaves 970.
  SetMoney(1000);
  EXPECT_EQ(BuyGoods(&item).outcome, Deal::REFUSED);
  item.num_ = 98;
  EXPECT_EQ(BuyGoods(&item).outcome, Deal::DONE);
  EXPECT_EQ(item.num_, 99);
  EXPECT_EQ(player().GetMoney(), 970);
}

TEST_F(ShopRulesTest, ABuildingModelHasNoLimitAndIsFoundAtItsFirstPurchase) {
  ChipModel& model = ShopModel();
  model.shopBuyPrice_ = 500;
  model.find_ = NO;
  model.num_ = 0;
  SetMoney(1000);
  const Deal first = BuyGoods(&model);
  EXPECT_EQ(first.outcome, Deal::DONE);
  EXPECT_TRUE(first.firstFind);
  EXPECT_TRUE(model.IsFound());
  // 500 is far above the 99 that a consumable stops at, yet the purchase goes through. The money
  // was set to pay for exactly two at 500 each.
  model.num_ = 500;
  const Deal again = BuyGoods(&model);
  EXPECT_EQ(again.outcome, Deal::DONE);
  EXPECT_FALSE(again.firstFind);
  EXPECT_EQ(model.num_, 501);
  EXPECT_EQ(player().GetMoney(), 0);
}

TEST_F(ShopRulesTest, SellingCreditsTheSalePriceUnlessNoneIsHeldOrItWouldPassTheMaximum) {
  Equip& equip = FirstEquip();
  equip.shopRank_ = 0;
  equip.price_ = Equip::Price{Equip::PRICE_GOLD, 100};  // Sells for 5 medals.
  equip.num_ = 1;
  const int most = player().GetResearchPointMax(Player::POINT_GOLD);
  // 5 medals on top of the maximum less 4 would pass it by one. The sale is refused as a whole,
  // not cut down to the maximum, so the piece is kept.
  SetPoints(Player::POINT_GOLD, most - 4);
  EXPECT_EQ(SellGoods(&equip).outcome, Deal::REFUSED);
  EXPECT_EQ(equip.num_, 1);
  EXPECT_EQ(Medals(), most - 4);
  SetPoints(Player::POINT_GOLD, most - 5);
  EXPECT_EQ(SellGoods(&equip).outcome, Deal::DONE);
  EXPECT_EQ(Medals(), most);
  EXPECT_EQ(equip.num_, 0);
  // The medals are at their maximum as well by now, so the text shows that an empty stock is
  // reported first.
  EXPECT_EQ(SellGoods(&equip), (Deal{Deal::REFUSED, "もっていないようですね"}));

  Consumables& item = FirstItem();
  item.price_ = 52;
  item.num_ = 2;
  SetMoney(7);
  EXPECT_EQ(SellGoods(&item).outcome, Deal::DONE);
  // A fifth of 52 is 10, added to the 7 already there.
  EXPECT_EQ(player().GetMoney(), 17);
  EXPECT_EQ(item.num_, 1);

  ChipModel& model = ShopModel();
  model.shopSalePrice_ = 6;
  model.num_ = 1;
  const int woodMost = player().GetResearchPointMax(Player::POINT_WOOD);
  // The same limit holds for wood: 6 on top of the maximum less 5 is one too many, and less 6 it
  // lands exactly on the maximum.
  SetPoints(Player::POINT_WOOD, woodMost - 5);
  EXPECT_EQ(SellGoods(&model), (Deal{Deal::REFUSED, "木材の最大を超えますよ"}));
  SetPoints(Player::POINT_WOOD, woodMost - 6);
  EXPECT_EQ(SellGoods(&model).outcome, Deal::DONE);
  EXPECT_EQ(Wood(), woodMost);
  EXPECT_EQ(model.num_, 0);
}

/// The shop over the island of the middle game.
class ItemShopTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    // Out of the way: the opening events of the island.
    for (int quiet = 0, i = 0; quiet < 6 && i < 200; ++i) {
      // Six looks in a row, 20 frames apart, must find the map on top; an event after five of them
      // starts the count again.
      quiet = driver.IsTopForm("GamemForm") ? quiet + 1 : 0;
      if (quiet == 0) driver.Key("select");
      driver.Frames(20);
    }
  }

  /// Reads through whatever talks run, until the top form is `name`.
  void Calm(std::string_view name = "GamemForm") {
    // The name is checked before each press, so a form that is already on top gets no key, which
    // in the shop could choose a mode or buy something.
    for (int i = 0; i < 200 && !driver.IsTopForm(name); ++i) {
      driver.Key("select");
      driver.Frames(5);
    }
    ASSERT_TRUE(driver.IsTopForm(name));
  }

  void OpenShop() {
    Now([] { apdat().frmGame_->Push(CreateItemShop()); });
    driver.Frames(3);
    Calm("ItemShopForm");
  }

  /// Runs `action` on the UI thread before the next frame.
  void Now(std::function<void()> action) {
    // The action has run by the time this returns, so lambdas may capture the test's locals by
    // reference.
    driver.Post(std::move(action));
    driver.Frames(1);
  }
};

TEST_F(ItemShopTest, BuysAndSellsByKeysAndMouseWithExactBalances) {
  Consumables* salve = nullptr;
  Now([&] {
    for (Consumables& item : apdat().consList_) {
      // The item must be on sale at the player's shop level, or the buy list would not show its
      // name to click.
      if (!salve && item.IsBuy() && player().shoppingItemLv_ >= item.shopRank_) salve = &item;
    }
    salve->num_ = 2;
    SetMoney(salve->price_ - 1);
  });
  ASSERT_NE(salve, nullptr);
  const int price = salve->price_;
  OpenShop();
  driver.Key("select");  // Buy.
  driver.Frames(2);
  driver.Key("right");
  driver.Key("right");  // Consumables.
  driver.Frames(2);
  driver.ClickText(salve->name_.ToUtf8());
  driver.ClickText(salve->name_.ToUtf8());  // The second tap confirms.
  driver.Frames(2);
  driver.ExpectText("Not enough money");
  EXPECT_EQ(salve->num_, 2);
  EXPECT_EQ(player().GetMoney(), price - 1);

  // Pays for two and leaves 5. The row is still chosen after the refusal, so a single select buys
  // it.
  Now([&] { SetMoney(price * 2 + 5); });
  driver.Key("select");
  driver.Frames(2);
  driver.ExpectText("Thank you");
  EXPECT_EQ(salve->num_, 3);
  EXPECT_EQ(player().GetMoney(), price + 5);
  driver.Key("select");  // Ignored during the pause after a trade.
  driver.Frames(2);
  EXPECT_EQ(salve->num_, 3);
  driver.Frames(30);
  driver.Key("select");
  driver.Frames(2);
  EXPECT_EQ(player().GetMoney(), 5);
  EXPECT_EQ(salve->num_, 4);

  driver.Frames(30);
  driver.Key("soft2");  // Back to the modes, which wrap.
  driver.Key("up");
  driver.Key("up");
  driver.Key("select");  // Sell.
  driver.Frames(2);
  EXPECT_FALSE(driver.HasText("Items")) << "no tabs under the balloon";
  // The tabs come back only once the balloon has gone, and until then there is no "Items" to
  // click.
  driver.Frames(45);
  driver.ClickText("Items");
  driver.Frames(2);
  driver.ClickText(salve->name_.ToUtf8());
  driver.ClickText(salve->name_.ToUtf8());
  driver.Frames(2);
  EXPECT_EQ(salve->num_, 3);
  EXPECT_EQ(player().GetMoney(), 5 + salve->GetSalePrice());
  EXPECT_EQ(driver.Stats().caughtErrors, 0);
}

TEST_F(ItemShopTest, AClickOnTheRowAListOpensOnOnlyMarksItAndASecondBuysIt) {
  // Enough money that an unchanged balance after the first click cannot come from a refused
  // purchase.
  Now([] { SetMoney(100000); });
  OpenShop();
  driver.Key("select");  // Buy, on the first row of every kind of goods.
  driver.Frames(45);     // The balloon has gone, and the tabs are there to click.
  // The 0 is the buying mode. The tab numbers follow the order on screen: 0 for all goods, 1 for
  // equipment and 2 for consumables.
  const auto firstName = [](int tab) {
    const ShopRow row = GetShoppingList(0, tab)[0];
    return std::visit([](const auto* goods) { return goods->name_.ToUtf8(); }, row);
  };
  struct Case {
    const char* opened;
    std::function<void()> open;
    int tab;
  };
  // The cases share one open shop, so their order matters: the arrow key of the third goes left
  // from tab 2, where the second case ended, to tab 1.
  const Case cases[] = {
      {"as the list opens", [] {}, 0},
      {"after a click on a tab", [&] { driver.ClickText("Items"), driver.Frames(2); }, 2},
      {"after the arrow keys", [&] { driver.Key("left"), driver.Frames(2); }, 1},
  };
  for (const Case& c : cases) {
    c.open();
    const int64_t money = player().GetMoney();
    driver.ClickText(firstName(c.tab));
    driver.Frames(2);
    EXPECT_EQ(player().GetMoney(), money) << "one click on the row chosen " << c.opened << " bought it";
    driver.ClickText(firstName(c.tab));
    driver.Frames(2);
    EXPECT_LT(player().GetMoney(), money) << "the second click on the row chosen " << c.opened;
    driver.UntilText("Items");  // The pause after a trade, and then its balloon over the tabs, are over.
  }
}

TEST_F(ItemShopTest, StrengtheningWantsMedalsAndTakesTheCostOnceConfirmed) {
  Equip* equip = nullptr;
  Now([&] {
    // With every other piece unfound, the list holds only the one added again, and select lands on
    // it without moving the cursor.
    for (Equip& e : apdat().equipList_) e.find_ = NO;
    equip = &FirstEquip();
    equip->Add(1);
    equip->slot_ = 3;
    equip->strengthen_ = 0;
    // The cost is asked for after slot_ and strengthen_ are set, since it may depend on them, and
    // the balance is then one medal short.
    SetPoints(Player::POINT_GOLD, equip->GetStrengthenCost() - 1);
  });
  // Kept as a number for the checks at the end, when the piece has been strengthened and may cost
  // something else.
  const int cost = equip->GetStrengthenCost();
  OpenShop();
  driver.Key("down");
  driver.Key("down");
  driver.Key("select");  // Strengthen.
  driver.Frames(2);
  driver.Key("select");
  driver.Frames(3);
  EXPECT_TRUE(driver.HasText("Not enough")) << "the shortage dialog";
  driver.Key("select");
  driver.Frames(3);
  Calm("ItemShopForm");
  EXPECT_EQ(Medals(), cost - 1);
  EXPECT_EQ(equip->strengthen_, 0);

  // Three medals more than the cost: "No" must leave all of them, and "Yes" must leave exactly 3.
  Now([&] { SetPoints(Player::POINT_GOLD, cost + 3); });
  driver.Key("select");
  driver.Frames(3);
  driver.ClickText("No");
  driver.Frames(3);
  EXPECT_EQ(Medals(), cost + 3) << "no spends nothing";
  driver.Key("select");
  driver.Frames(3);
  driver.ClickText("Yes");
  driver.Frames(3);
  Calm("ItemShopForm");
  EXPECT_EQ(equip->strengthen_, 1);
  EXPECT_EQ(Medals(), 3);
}

TEST_F(ItemShopTest, LeavingWithoutAListKeepsEveryNewMark) {
  Now([] {
    for (Equip& equip : apdat().equipList_) equip.new_ = YES, equip.newDelete_ = false;
    for (Consumables& item : apdat().consList_) item.new_ = YES, item.newDelete_ = false;
    for (ChipModel& model : apdat().chipModel_) model.new_ = YES, model.newDelete_ = false;
  });
  OpenShop();
  driver.Key("soft2");
  driver.Frames(3);
  // Waits for the map, so the marks are read only after the shop has closed.
  Calm();
  EXPECT_TRUE(FirstEquip().IsNew());
  EXPECT_TRUE(FirstItem().IsNew());

  // The marks are not set again, so this second visit starts from those that the first one must
  // have left in place.
  OpenShop();
  driver.Key("select");  // The buy list shows its first rows.
  driver.Frames(3);
  // The first press goes from the list back to the modes, the second leaves the shop.
  driver.Key("soft2");
  driver.Key("soft2");
  driver.Frames(3);
  Calm();
  const Vector<ShopRow> shown = GetShoppingList(ITEM_SHOP_MODE_BUY, ITEM_SHOP_TAB_ALL);
  // With more than 6 rows, the last one lies below those shown without scrolling and has to keep
  // its mark.
  ASSERT_GT(shown.Size(), 6);
  EXPECT_FALSE(std::visit([](auto* row) { return row->IsNew(); }, shown[0]));
  EXPECT_TRUE(std::visit([](auto* row) { return row->IsNew(); }, shown[shown.Size() - 1])) << "never on screen";
}

}  // namespace
}  // namespace orvanta
