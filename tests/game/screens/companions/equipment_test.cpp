// Putting equipment on a companion from its status screen, and taking it off, under the wearing rules.
#include <gtest/gtest.h>

#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/view/game_view.h"
#include "support/sub_screen_test.h"

namespace orvanta {
namespace {

using data::Equip;

class EquipmentTest : public SubScreenTest {
 protected:
  void SetUp() override {
    SubScreenTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    SkipExplanations();
    // The refusal of a second weapon is counted.
    apdat().eventList_[data::EV_WEPON_OVER].oneLimit_ = NO;
    member_ = player().enemyBox_[0];
    while (!member_->GetEquip().IsEmpty()) member_->RemoveEquip(0);
    member_->equipMax_ = 5;
    for (Equip& equip : apdat().equipList_) {
      equip.num_ = 0;
      Equip*& slot = equip.IsWeapon() ? (weapon_ ? secondWeapon_ : weapon_) : accessory_;
      if (!slot) slot = &equip;
    }
    ASSERT_TRUE(weapon_ && secondWeapon_ && accessory_);
  }
  /// From the equipment page with the cursor on the adding row: the list, the first item in stock, and its result.
  void AddFirstInStock() {
    Press("select");
    ASSERT_EQ(Top()->type_, TYPE_EQUIP_LIST);
    Press("select");
    driver.Frames(15);
    Press("select");
  }
  Vector<int> Worn() const { return member_->GetEquip(); }

  EnemyPtr member_;
  Equip* weapon_ = nullptr;
  Equip* secondWeapon_ = nullptr;
  Equip* accessory_ = nullptr;
};

TEST_F(EquipmentTest, AFirstTapOnARowOfTheListMovesTheCursorAndASecondTapEquips) {
  weapon_->num_ = 1;
  accessory_->num_ = 1;
  FormManager::GetInstance().Push(CreateEnemyState({0}, 0, false, true));
  driver.Frames(3);
  Press("select");
  const SubFormPtr list = Top();
  ASSERT_EQ(list->type_, TYPE_EQUIP_LIST);
  const auto tapRow = [&](int index) {
    GameView& view = GameView::GetInstance();
    const TouchComponent* row = view.GetComponent(GameView::ID_SLIST, GameView::VALUE_SELECT + index);
    ASSERT_NE(row, nullptr);
    const float scale = view.GetScaleRatio() / 100;
    driver.Click(view.GetX() + static_cast<int>(static_cast<float>(row->paintX + 94) * scale),
                 view.GetY() + static_cast<int>(static_cast<float>(row->paintY + 7) * scale));
    driver.Frames(2);
  };
  tapRow(1);
  EXPECT_EQ(list->GetTouchValue(GameView::VALUE_SELECT, -1), 1);
  driver.Frames(15);
  // Had the first tap taken the item, this one would close its result and put it on.
  tapRow(1);
  EXPECT_EQ(Top(), list);
  EXPECT_TRUE(Worn().IsEmpty()) << "the first tap only moves the cursor";
  driver.Frames(15);
  driver.Click(240, 300);  // The result covers the screen.
  driver.Frames(2);
  EXPECT_NE(Top(), list);
  EXPECT_EQ(Worn().Size(), 1) << "the second tap on the row took the item";
}

TEST_F(EquipmentTest, AWeaponGoesOnFromTheStockAndComesOffBackIntoIt) {
  weapon_->num_ = 1;
  const SubFormPtr state = CreateEnemyState({0}, 0, false, true);
  FormManager::GetInstance().Push(state);
  driver.Frames(3);
  AddFirstInStock();
  EXPECT_EQ(Top(), state);
  EXPECT_EQ(Worn(), Vector<int>{weapon_->id_});
  EXPECT_EQ(weapon_->num_, 0);

  Press("up");  // From the adding row to the weapon.
  Press("soft1");
  EXPECT_TRUE(Worn().IsEmpty());
  EXPECT_EQ(weapon_->num_, 1);
}

TEST_F(EquipmentTest, ASecondWeaponIsRefusedButReplacingTheWeaponIsAllowed) {
  member_->ChangeEquip(*weapon_, 0);
  secondWeapon_->num_ = 1;
  const int refusals = apdat().eventList_[data::EV_WEPON_OVER].exeNum_;
  const SubFormPtr state = CreateEnemyState({0}, 0, false, true);
  FormManager::GetInstance().Push(state);
  driver.Frames(3);
  Press("select");  // The adding row: a second weapon does not fit beside the first.
  ASSERT_EQ(Top()->type_, TYPE_EQUIP_LIST);
  Press("select");
  EXPECT_EQ(Top()->type_, TYPE_DIALOG);
  EXPECT_EQ(apdat().eventList_[data::EV_WEPON_OVER].exeNum_, refusals + 1);
  EXPECT_EQ(secondWeapon_->num_, 1);
  // The message and the explanation.
  for (int k = 0; k < 6 && Top()->type_ != TYPE_EQUIP_LIST; ++k) Press("select");
  Press("soft2");  // The list.
  ASSERT_EQ(Top(), state);

  Press("up");  // To the weapon's row, in whose place the other fits.
  AddFirstInStock();
  EXPECT_EQ(Worn(), Vector<int>{secondWeapon_->id_});
  EXPECT_EQ(weapon_->num_, 1);
  EXPECT_EQ(secondWeapon_->num_, 0);
}

TEST_F(EquipmentTest, AnItemThatNeedsMoreSlotsThanAreFreeIsRefused) {
  Equip* large = nullptr;
  for (Equip& equip : apdat().equipList_) {
    if (!large && equip.GetSlotNum() >= 2) large = &equip;
  }
  ASSERT_NE(large, nullptr);
  Equip& small = large->IsWeapon() ? *accessory_ : *weapon_;
  ASSERT_EQ(small.GetSlotNum(), 1);
  member_->equipMax_ = 2;
  member_->ChangeEquip(small, 0);
  large->num_ = 1;
  const SubFormPtr state = CreateEnemyState({0}, 0, false, true);
  FormManager::GetInstance().Push(state);
  driver.Frames(3);
  Press("select");  // The adding row, with one slot left.
  ASSERT_EQ(Top()->type_, TYPE_EQUIP_LIST);
  Press("select");
  EXPECT_EQ(Top()->type_, TYPE_DIALOG);
  EXPECT_EQ(large->num_, 1);
  EXPECT_EQ(Worn(), Vector<int>{small.id_});
}

}  // namespace
}  // namespace orvanta
