/*
 * Covers the game running without a store: the billing screen shows a notice and closes on a key,
 * and MyBilling has one item on sale but no medals or purchases.
 */
#include <gtest/gtest.h>

#include "game/app/form_manager.h"
#include "game/store/billing_form.h"
#include "game/store/my_billing.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using StoreTest = TitleTest;

TEST_F(StoreTest, TheScreenSaysThatThereIsNoStoreAndCloses) {
  for (const auto& [type, notice] : {std::pair(BillingForm::TYPE_GOLD_SHOP, "There is no store"),
                                     std::pair(BillingForm::TYPE_MEDAL_HISTORY, "You have no purchases.")}) {
    apdat().Push(std::make_shared<BillingForm>(type, true));
    driver.UntilText(notice);
    driver.Key("select");
    // Waits until the title is back in front, so the next round pushes its screen from the same
    // starting point.
    driver.UntilForm("TitleForm");
  }
}

TEST(Store, SellsNothingAndOwnsNothing) {
  MyBilling& store = MyBilling::GetInstance();
  ASSERT_NE(store.GetItem(MyBilling::ITEM_AD_OFF), nullptr);
  EXPECT_EQ(store.GetItem(MyBilling::ITEM_AD_OFF)->GetState(), BillingItem::STATE_SALE);
  EXPECT_EQ(store.GetItem(1), nullptr);
  // The result is the part of the price still to be paid. With no purchased medals it is the full
  // 7.
  EXPECT_EQ(store.SubPurchaseMedal(7), 7);
  EXPECT_EQ(store.GetPurchaseMedal(), 0);
  store.UpdateBillingItems(true);
  store.LoadConsumeInfo({});
  store.DeserializeV3HikitsugiConsumeInfo({});
  EXPECT_TRUE(store.WriteConsumeInfo().IsEmpty());
}

}  // namespace
}  // namespace orvanta
