// The menu that leads to the item list, and the two that the list opens.

#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/texts.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

using data::Consumables;

// Each row stands for one tab of the item list, which opens at that tab once the menus are closed.
class ItemMenu final : public MenuForm {
 public:
  explicit ItemMenu(Point position) : MenuForm(TYPE_ITEM_MENU, position) {}

 private:
  void SetUp() override { menus_ = {MENU_ITEM_SUB_EUIP, MENU_ITEM_SUB_ITEM, MENU_ITEM_SUB_SURVIVAL}; }

  bool Process() override {
    const std::optional<MenuId> row = FrameMenu();
    // An empty optional equals no MenuId, so a frame without a choice fails all three tests and
    // falls through to the plain return.
    if (row == MENU_ITEM_SUB_EUIP) return Open(ITEM_TAB_EQUIP);
    if (row == MENU_ITEM_SUB_ITEM) return Open(ITEM_TAB_ITEM);
    if (row == MENU_ITEM_SUB_SURVIVAL) return Open(ITEM_TAB_SURVIVAL);
    return true;
  }

  bool Open(int tab) {
    IntroduceItemTab(tab);
    return Leave(CreateItemList(tab));
  }
};

/// Use or make a consumable. The result is a `UseItemMenuResult`; the opener does the deed.
class UseItemMenu final : public MenuForm {
 public:
  UseItemMenu(Consumables& item, Point position) : MenuForm(TYPE_ITEM_LIST_USE_ITEM, position), item_(item) {}

 private:
  void SetUp() override { menus_ = {MENU_USE, MENU_CREATE}; }

  bool Process() override {
    const std::optional<MenuId> row = FrameMenu();
    if (!row) return true;
    // SetUp adds just two rows, so a row other than MENU_USE is MENU_CREATE.
    return row == MENU_USE ? Use() : Create();
  }

  bool Use() {
    // The message is pushed without Leave: the menu stays beneath it and result_ is not touched.
    if (item_.GetNum() < 1) return Push(LT("<0>を\nもっていません", item_.name_));
    const bool usable = item_.limit_ != Consumables::USE_LIMIT_BATTLE;
    // Both cases run a talk and close the menus, but a consumable limited to battle leaves result_
    // as it was, so the opener is not told to use it.
    apdat().eventList_[usable ? data::EV_USE_ITEM : data::EV_NOT_USE_ITEM].ExeTutorial(SPEAKER_OF_TALK, 0, item_.name_);
    if (usable) result_ = ITEM_MENU_USE;
    return Leave();
  }

  bool Create() {
    // The number held is not tested here, unlike in Use, so a consumable can be made while the
    // player has none.
    switch (item_.IsCreate()) {
      case Consumables::CREATE_OK:
        result_ = ITEM_MENU_CREATE;
        return Leave();
      case Consumables::CREATE_NO_RECIPE:
        return Push(LT("<0>は作成できません", item_.name_));
      default:
        return Push(LT("<0>を\nこれ以上作成できません", item_.name_));
    }
  }

  // A reference, so the consumable must outlive the menu. Its count and recipe state are read
  // afresh at each choice.
  const Consumables& item_;
};

/// Combine or put on a piece of equipment. The result is an `EquipMenuResult`; the opener does the deed.
class EquipMenu final : public MenuForm {
 public:
  EquipMenu(data::Equip& equip, Point position) : MenuForm(TYPE_ITEM_LIST_EQUIP_MENU, position), equip_(equip) {}

 private:
  void SetUp() override { menus_ = {MENU_GOUSEI, MENU_EQUIP}; }

  bool Process() override {
    const std::optional<MenuId> row = FrameMenu();
    if (!row) return true;
    // Applies to both rows, and comes first so that CheckComp is asked only about equipment the
    // player holds.
    if (equip_.GetNum() < 1) return Push(LT("<0>を持っていません", equip_.name_));
    if (row == MENU_GOUSEI && !equip_.CheckComp()) return Push("この装備は合成できません");
    result_ = row == MENU_GOUSEI ? EQUIP_MENU_COMBINE : EQUIP_MENU_EQUIP;
    return Leave();
  }

  const data::Equip& equip_;
};

}  // namespace

// ITEM_TAB_ITEM has no introduction and runs nothing. The survival tab can run two events, the
// second only when the player has a survival item of TYPE_CARRY.
void IntroduceItemTab(int tab) {
  const auto run = [](int event) { apdat().eventList_[event].ExeEvent(); };
  if (tab == ITEM_TAB_EQUIP) run(data::EV_FIRST_MENU_SELECT_EQUIP);
  if (tab != ITEM_TAB_SURVIVAL) return;
  run(data::EV_FIRST_MENU_SELECT_SURVIVAL);
  if (player().GetSurvival(data::Survival::TYPE_CARRY) != nullptr) run(data::EV_GET_CARRY_OPEN_MENU);
}

SubFormPtr CreateItemMenu(Point position) { return std::make_shared<ItemMenu>(position); }

SubFormPtr CreateUseItemMenu(Consumables& item, Point position) {
  return std::make_shared<UseItemMenu>(item, position);
}

SubFormPtr CreateEquipMenu(data::Equip& equip, Point position) { return std::make_shared<EquipMenu>(equip, position); }

}  // namespace orvanta
