// Between a screen that finds the player short of food, wood or medals and the medal store.

#include <algorithm>

#include "game/gamedata/chip_model.h"
#include "game/gameutil/texts.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/store/billing_form.h"

namespace orvanta {
namespace {

using data::ChipModel;

/// Asks whether to buy medals, and on yes hands over to the medal store.
class PointCheckDialog final : public SubForm {
 public:
  explicit PointCheckDialog(SubFormPtr question) : SubForm(TYPE_POINT_CHECK_DIALOG), question_(std::move(question)) {}

 private:
  void SetUp() override { PushDialog(question_); }

  bool Process() override {
    const SubFormPtr answered = TakeDialog();
    if (!answered) return true;
    if (answered->result_ == 0) Push(CreateGoldShop());
    return Pop();
  }

  SubFormPtr question_;
};

/// Replaces itself by the store in its medal-shop mode at its first update.
class GoldShopForm final : public SubForm {
 public:
  GoldShopForm() : SubForm(TYPE_GOLD_SHOP) {}

 private:
  bool Process() override {
    Pop();
    return Push(std::make_shared<BillingForm>(BillingForm::TYPE_GOLD_SHOP, false));
  }
};

bool HomeHasGoldShop() {
  return std::ranges::any_of(player().GetHomeMap()->menuShop_,
                             [](const MapChip* chip) { return chip->GetModel().CheckType(ChipModel::TYPE_GOLD_SHOP); });
}

}  // namespace

SubFormPtr CreatePointCheckDialog(int type) {
  const String name = Player::GetPointName(type);
  if (type == Player::POINT_GOLD && HomeHasGoldShop()) {
    // Translated whole, so that an English player is not asked half in Japanese.
    return std::make_shared<PointCheckDialog>(MakeDialog(LT("<0>が足りません購入しますか", name), "はい\tいいえ"));
  }
  return MakeDialog(LT("<0>が足りません", name));
}

SubFormPtr CreateGoldShop() { return std::make_shared<GoldShopForm>(); }

}  // namespace orvanta
