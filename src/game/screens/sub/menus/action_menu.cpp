/*
 * Unlocks submenu rows through event flags on the player and opens the matching screen when one is
 * chosen. SetUp decides which rows exist, while Process checks at the moment of choosing that the
 * building still stands, so an unlocked row can lead to an event in place of its screen. FrameMenu
 * runs first in Process, and an empty result from it means that no row was chosen in this frame.
 */
#include <algorithm>

#include "game/gamedata/chip_model.h"
#include "game/gamedata/fix_event.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/online/install_form.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

using data::ChipModel;

// Looks at the home map even when the player is on another one. An empty shop list gives false.
bool HomeHasShop(int type) {
  return std::ranges::any_of(player().GetHomeMap()->menuShop_,
                             [type](const MapChip* chip) { return chip->GetModel().CheckType(type); });
}

/// Research and the shops, each of which needs its building on the home island.
class ActionMenu final : public MenuForm {
 public:
  explicit ActionMenu(Point position) : MenuForm(TYPE_ACTION_MENU, position) {}

 private:
  void SetUp() override {
    // The flags are independent, so a row's index varies: with only research and gacha unlocked,
    // index 1 is MENU_GACHA. Process therefore switches on the id, not the index.
    if (player().CheckEventFlag(Player::FLAG_RESEARCH_OK)) AddMenu(MENU_RESEARCH);
    if (player().CheckEventFlag(Player::FLAG_ITEM_SHOP_OK)) AddMenu(MENU_EQUIP_SHOP);
    if (player().CheckEventFlag(Player::FLAG_GACHA_OK)) AddMenu(MENU_GACHA);
    if (player().CheckEventFlag(Player::FLAG_GOLD_SHOP_OK)) AddMenu(MENU_GOLD_SHOP);
    AddMenu(MENU_VOMEL_CLUB);
  }

  bool Process() override {
    const std::optional<MenuId> row = FrameMenu();
    if (!row) return true;
    switch (*row) {
      case MENU_RESEARCH:
        // This building is looked up by its stored position, not in menuShop_ as the shops are.
        if (player().GetHomeMap()->reseachHousePos_.IsEmpty()) return Refuse(data::EV_BREAK_RESEARCH_HOUSE);
        apdat().eventList_[data::EV_FIRST_MENU_SELECT_RESEARCH].ExeEvent();
        return Leave(CreateResearch());
      case MENU_EQUIP_SHOP:
        return HomeHasShop(ChipModel::TYPE_ITEM_SHOP) ? Leave(CreateItemShop()) : Refuse(data::EV_DESTRUCT_ITEM_SHOP);
      case MENU_GACHA:
        return HomeHasShop(ChipModel::TYPE_GACHA_SHOP) ? Leave(CreateGacha()) : Refuse(data::EV_DESTRUCT_GACHA_SHOP);
      case MENU_GOLD_SHOP:
        return HomeHasShop(ChipModel::TYPE_GOLD_SHOP) ? Leave(CreateGoldShop()) : Refuse(data::EV_DESTRUCT_GOLD_SHOP);
      case MENU_VOMEL_CLUB:
        // Push without Leave, so this menu is not removed and stays beneath the form.
        return Push(std::make_shared<InstallForm>(InstallForm::TYPE_INSTALL_BONUS));
      default:
        return Leave();
    }
  }

  /// Has someone explain that the building is gone.
  bool Refuse(int event) {
    apdat().eventList_[event].ExeEvent();
    return Leave();
  }
};

}  // namespace

SubFormPtr CreateActionMenu(Point position) { return std::make_shared<ActionMenu>(position); }

}  // namespace orvanta
