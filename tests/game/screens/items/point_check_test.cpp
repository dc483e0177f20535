/*
 * Checks what opens when the player runs short of points: a plain message, or, for medals while
 * the home island has an exchange shop, a question that leads to the store. Both fixtures push the
 * dialog themselves and then drive it with frames, keys and clicks. The second one adds the shop
 * before each test, so the two groups differ only in the map they start from.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/app/form_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/island/building.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

// Goes by the map's list of shops, not by its cells, so a shop standing on the map counts only
// once it is in that list.
bool HomeHasGoldShop() {
  return std::ranges::any_of(player().GetHomeMap()->menuShop_, [](const MapChip* chip) {
    return chip->GetModel().CheckType(data::ChipModel::TYPE_GOLD_SHOP);
  });
}

/// Builds a finished exchange shop on the first open home cell that takes one. The tables have no such building, so
/// the lottery's model becomes one.
void BuildGoldShop() {
  Map& map = *player().GetHomeMap();
  for (data::ChipModel& model : apdat().chipModel_) {
    if (!model.CheckOriginalType(data::ChipModel::TYPE_GACHA_SHOP)) continue;
    // The type stays changed even if no cell takes the model. In that case the search goes on and
    // may end with nothing built, which the assertion in SetUp reports.
    model.type_ = data::ChipModel::TYPE_GOLD_SHOP;
    for (int y = 0; y < map.GetHeightNum(); ++y) {
      for (int x = 0; x < map.GetWidthNum(); ++x) {
        MapChip& chip = map.At(x, y);
        if (!chip.CheckBuild(&model) || !chip.CheckSearchEnd() || chip.IsInHiddenArea()) continue;
        chip.Build(model.id_);
        // A building starts out waiting for construction; clearing the flag finishes it at once.
        chip.building_->build_ = NO;
        map.UpdataMapInfo(false);
        return;
      }
    }
  }
}

class ShortageTest : public GameTest {
 protected:
  SubFormPtr Open(int type) {
    const SubFormPtr form = CreatePointCheckDialog(type);
    FormManager::GetInstance().Push(form);
    driver.Frames(3);
    return form;
  }
};

TEST_F(ShortageTest, WithoutAnExchangeShopEveryShortageIsAPlainMessage) {
  ASSERT_FALSE(HomeHasGoldShop());
  const int medals = player().GetGoldPoint();
  const struct {
    int type;
    const char* text;
  } cases[] = {{Player::POINT_FOOD, "Not enough Food"},
               {Player::POINT_WOOD, "Not enough Wood"},
               {Player::POINT_GOLD, "Not enough Medals"}};
  for (const auto& c : cases) {
    const SubFormPtr form = Open(c.type);
    EXPECT_EQ(form->type_, TYPE_DIALOG) << c.text;
    driver.ExpectText(c.text);
    EXPECT_FALSE(driver.HasText("Buy some?"));
    // The dialog has to be gone before the next case, as the text checks look at the whole screen.
    driver.Key("select");
    driver.Frames(2);
    EXPECT_FALSE(form->CheckUsable()) << c.text;
    EXPECT_FALSE(driver.HasText("no store"));
  }
  EXPECT_EQ(Open(7)->type_, TYPE_DIALOG) << "an unknown point is named by the empty string";
  EXPECT_EQ(player().GetGoldPoint(), medals) << "the dialog takes nothing";
}

class ShopShortageTest : public ShortageTest {
 protected:
  void SetUp() override {
    ShortageTest::SetUp();
    // The build is handed to the driver, so a frame is run before the result is looked at.
    driver.Post(BuildGoldShop);
    driver.Frames(1);
    ASSERT_TRUE(HomeHasGoldShop());
  }
};

TEST_F(ShopShortageTest, AShortageOfMedalsOffersTheStoreAndYesOpensIt) {
  const SubFormPtr form = Open(Player::POINT_GOLD);
  EXPECT_EQ(form->type_, TYPE_POINT_CHECK_DIALOG);
  driver.ExpectText("Buy some?");
  driver.ClickText("Yes");
  driver.Frames(3);
  EXPECT_FALSE(form->CheckUsable());
  driver.ExpectText("no store");
  const std::vector<std::string> forms = driver.Forms();
  EXPECT_TRUE(std::ranges::any_of(forms, [](const std::string& f) { return f.starts_with("BillingForm"); }))
      << "the medal store is open";
}

TEST_F(ShopShortageTest, NoOrBackOnlyCloseTheQuestion) {
  for (const char* key : {"right", "soft2"}) {
    const SubFormPtr form = Open(Player::POINT_GOLD);
    driver.Key(key);
    // "right" only moves the choice to No and needs a select to confirm it, while "soft2" closes
    // the question by itself. The string_view compares characters; two bare pointers would compare
    // addresses.
    if (std::string_view(key) == "right") driver.Key("select");
    driver.Frames(3);
    EXPECT_FALSE(form->CheckUsable()) << key;
    EXPECT_FALSE(driver.HasText("no store")) << key;
    EXPECT_FALSE(driver.IsDialogOpen()) << key;
  }
  EXPECT_EQ(Open(Player::POINT_FOOD)->type_, TYPE_DIALOG) << "only medals can be bought";
}

}  // namespace
}  // namespace orvanta
