// The item list's rows and steps: choosing a row, changing tabs, and checking a popup's costs before its screen opens.

#include "game/screens/sub/items/item_list_form.h"

#include <algorithm>

#include "framework/core/caught_errors.h"
#include "framework/host/canvas.h"
#include "framework/host/touch_value_accessor.h"
#include "game/app/form_manager.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/arrays.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/items/item_tabs.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"

namespace orvanta {

using data::Amount;
using data::Consumables;
using data::Equip;
using data::Survival;

// Supplies the item list's rows and turns input into steps. SetUp and every tab change rebuild
// rows_ here as pointers into the tables of apdat(), which own the items. Process runs the method
// for step_: the main step moves the selection and opens menus, Answer turns a menu's result into
// a popup step or another screen, and each popup step checks its costs before pushing the screen
// that does the work. Popup steps rely on select_ still naming the row they were opened for.
Vector<ItemRow> UpdataItemList(int tab) {
  Vector<ItemRow> rows;
  if (tab == ITEM_TAB_ALL || tab == ITEM_TAB_EQUIP) {
    for (Equip& equip : apdat().equipList_) {
      if (equip.IsFound()) rows.Add(&equip);
    }
  }
  if (tab == ITEM_TAB_ALL || tab == ITEM_TAB_ITEM) {
    for (Consumables& item : apdat().consList_) {
      if (item.IsFound()) rows.Add(&item);
    }
  }
  if (tab == ITEM_TAB_ALL || tab == ITEM_TAB_SURVIVAL) {
    Vector<Survival*> tools;
    for (Survival& tool : apdat().survivalList_) {
      tool.newDelete_ = true;
      if (tool.IsFound()) tools.Add(&tool);
    }
    // An exchange sort: equal keys need not keep the table's order.
    Lib::Sort(false, tools, [](const Survival* tool) { return tool->sort_; });
    // Added last, so in the tab that shows everything the tools follow the equipment and the
    // consumables.
    for (Survival* tool : tools) rows.Add(tool);
  }
  return rows;
}

// An empty cost list counts as payable. A cost of 30 taken 3 times needs 90 points, so 89 fail and
// 90 pass.
bool CanPay(const Vector<Amount>& costs, int times) {
  return std::ranges::all_of(
      costs, [times](const Amount& cost) { return player().GetResearchPoint(cost.kind) >= cost.amount * times; });
}

namespace {

/// The first kind of point that falls short of the costs taken `times`.
std::optional<int> ShortPoint(const Vector<Amount>& costs, int times) {
  // Tests in list order with the reverse of CanPay's condition, so it finds a kind exactly when
  // CanPay is false for the same arguments.
  for (const Amount& cost : costs) {
    if (player().GetResearchPoint(cost.kind) < cost.amount * times) return cost.kind;
  }
  return std::nullopt;
}

constexpr Point MENU_POSITION = {136, 117};

}  // namespace

// The cost is tested first and the stock limit second, so the limit applies even when no further
// unit can be paid. With 95 in stock, 3 becomes 4, but 4 becomes 5, reaches 100 and is set back to
// 99 - 95 = 4.
int NextCreateCount(const Consumables& item, int count) {
  if (CanPay(item.GetCreatePoint(), count + 1)) ++count;
  if (count + item.GetNum() >= 100) count = 99 - item.GetNum();
  return count;
}

// Binding VALUE_2 to focus_ lets the popup lines be chosen by touch: they are registered as
// VALUE_2 + 0 and VALUE_2 + 1, the two values focus_ can take.
ItemListForm::ItemListForm(int tab) : SubForm(TYPE_ITEM_LIST), tab_(tab) { BindTouchValue(GameView::VALUE_2, focus_); }

void ItemListForm::SetUp() {
  // All tables, not the tab's alone: equipment and consumables start "drawn" and would lose unseen new marks.
  for (Equip& equip : apdat().equipList_) equip.newDelete_ = true;
  for (Consumables& item : apdat().consList_) item.newDelete_ = true;
  for (Survival& tool : apdat().survivalList_) tool.newDelete_ = true;
  rows_ = UpdataItemList(tab_);
}

void ItemListForm::SetTouchValue(int type, int value) {
  if (touch_value::Type(type) != GameView::VALUE_ITEM_TAB) {
    SubForm::SetTouchValue(type, value);
    return;
  }
  // Runs while tab_ and rows_ still describe the old tab, so whatever it draws matches them.
  formMan().DrawAllForms();
  // Wraps in both directions, since % keeps the sign in C++: -1 gives (-1 + 4) % 4 = 3, and 4
  // gives 0.
  tab_ = (value % TABS + TABS) % TABS;
  // A failing tab event is reported and the change goes on, so that select_ and rows_ below still
  // follow the new tab_.
  try {
    IntroduceItemTab(tab_);
  } catch (const std::exception& e) {
    vomel::ReportCaught(e, "the item list's tab events");
  }
  select_ = 0;
  rows_ = UpdataItemList(tab_);
}

void ItemListForm::ChangeTab(int tab) {
  formMan().DrawAllForms();
  tab_ = tab;
  IntroduceItemTab(tab_);
  // The new list may be shorter than the old one, so the selection returns to the first row.
  select_ = 0;
  rows_ = UpdataItemList(tab_);
}

bool ItemListForm::Process() {
  switch (step_) {
    case ITEM_LIST_STEP_MAIN_SELECT:
      return ProMainSelect();
    case ITEM_LIST_STEP_SURVIVAL_SELECT:
      return ProSurvivalSelect();
    case ITEM_LIST_STEP_CREATE_ITEM:
      return ProCreateItem();
    default:
      return ProCompEquip();
  }
}

// Each answer is matched by the type of the closed screen, which also tells the row's type: the
// use menu is opened for consumables, the equipment menu for equipment. That is why SelectedItem
// and SelectedEquip can be called here.
bool ItemListForm::Answer(const SubFormPtr& answered) {
  if (answered->type_ == TYPE_ITEM_LIST_USE_ITEM && Selected() != nullptr) {
    if (answered->result_ == ITEM_MENU_CREATE) {
      // Both popup fields are reset, since they keep their values from the popup opened before.
      focus_ = 0;
      createNum_ = 1;
      step_ = ITEM_LIST_STEP_CREATE_ITEM;
    } else if (answered->result_ == ITEM_MENU_USE) {
      return PushDialog(CreateEnemyListToUse(SelectedItem()));
    }
  } else if (answered->type_ == TYPE_ITEM_LIST_EQUIP_MENU && Selected() != nullptr) {
    if (answered->result_ == EQUIP_MENU_EQUIP) return PushDialog(CreateEnemyListToEquip(SelectedEquip()));
    if (answered->result_ == EQUIP_MENU_COMBINE) {
      focus_ = 0;
      step_ = ITEM_LIST_STEP_COMP_EQUIP;
    }
  } else if (answered->type_ == TYPE_COMP_EQUIP) {
    // Combining can change which pieces are found, so the rows are read again; the selection is
    // kept.
    rows_ = UpdataItemList(tab_);
  }
  return true;
}

bool ItemListForm::ProMainSelect() {
  // A closed screen's answer is handled before any key, and the rest of the update is skipped.
  if (const SubFormPtr answered = TakeDialog()) return Answer(answered);
  // Starts again at 0 before the increment could overflow a signed int.
  frame_ = frame_ == std::numeric_limits<int>::max() ? 0 : frame_ + 1;
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  Canvas& keys = canvas();
  int tab = tab_;
  // Adding 3 modulo 4 is one step back without a negative value: tab 0 becomes 3.
  if (keys.CheckKeyRepeat(KEY_LEFT)) tab = (tab + 3) % TABS;
  if (keys.CheckKeyRepeat(KEY_RIGHT)) tab = (tab + 1) % TABS;
  if (tab != tab_) ChangeTab(tab);
  // Comes after ChangeTab, so the selection is moved within the size of the new list.
  select_ = ScrollControl(rows_.Size(), ITEM_LIST_SCROLL_MAX, select_);
  if (keys.CheckKeyPulse(KEY_SELECT) && Selected() != nullptr) return Choose();
  if (IsPushSoftLabel(SOFT_MODORU)) return Leave();
  return true;
}

bool ItemListForm::Choose() {
  return std::visit(
      [this](auto* item) {
        using T = std::remove_pointer_t<decltype(item)>;
        if constexpr (std::is_same_v<T, Equip>) {
          return PushDialog(CreateEquipMenu(*item, MENU_POSITION));
        } else if constexpr (std::is_same_v<T, Consumables>) {
          return PushDialog(CreateUseItemMenu(*item, MENU_POSITION));
        } else {
          // A tool that cannot be raised ignores the key; the list stays as it is.
          if (item->IsLvup()) step_ = ITEM_LIST_STEP_SURVIVAL_SELECT;
          return true;
        }
      },
      *Selected());
}

// Marks as seen what was found and has been drawn, in all three tables and not just in the current
// tab.
bool ItemListForm::Leave() {
  const auto seen = [](auto& table) {
    for (auto& row : table) {
      if (row.IsFound() && !row.newDelete_) row.MarkSeen();
    }
  };
  seen(apdat().equipList_);
  seen(apdat().consList_);
  seen(apdat().survivalList_);
  return Pop();
}

bool ItemListForm::ProSurvivalSelect() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    // Set before the checks, so that every way out, be it a shortage, the next screen or an empty
    // cost list, comes back to the list.
    step_ = ITEM_LIST_STEP_MAIN_SELECT;
    Survival& tool = SelectedTool();
    const Vector<Amount> costs = tool.GetLvupPoint();
    if (costs.IsEmpty()) return true;
    if (const std::optional<int> kind = ShortPoint(costs, 1)) return Push(CreatePointCheckDialog(*kind));
    return PushDialog(CreateSurvivalLvUp(tool));
  }
  if (IsPushSoftLabel(SOFT_MODORU)) step_ = ITEM_LIST_STEP_MAIN_SELECT;
  return true;
}

bool ItemListForm::ProCreateItem() {
  // The answer is taken and dropped, as this step has no use for it.
  TakeDialog();
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  Consumables& item = SelectedItem();
  Canvas& keys = canvas();
  if (keys.CheckKeyRepeat(KEY_UP) || keys.CheckKeyRepeat(KEY_DOWN)) focus_ = 1 - focus_;
  if (focus_ == 0) {
    if (keys.CheckKeyRepeat(KEY_LEFT)) createNum_ = std::max(createNum_ - 1, 1);
    if (keys.CheckKeyRepeat(KEY_RIGHT)) createNum_ = NextCreateCount(item, createNum_);
  }
  if (keys.CheckKeyPulse(KEY_SELECT)) {
    // The first press moves from the count to the command; a second one makes the items.
    if (focus_ == 0) {
      focus_ = 1;
      return true;
    }
    step_ = ITEM_LIST_STEP_MAIN_SELECT;
    const Vector<Amount> costs = item.GetCreatePoint();
    if (costs.IsEmpty()) return true;
    // The count may have been unpayable from the start, since the popup opens at 1 without a
    // check, so the whole cost is tested here.
    if (const std::optional<int> kind = ShortPoint(costs, createNum_)) return Push(CreatePointCheckDialog(*kind));
    return PushDialog(CreateItemCreate(item, createNum_));
  }
  if (IsPushSoftLabel(SOFT_MODORU)) step_ = ITEM_LIST_STEP_MAIN_SELECT;
  return true;
}

bool ItemListForm::ProCompEquip() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  Canvas& keys = canvas();
  if (keys.CheckKeyRepeat(KEY_UP) || keys.CheckKeyRepeat(KEY_DOWN)) focus_ = 1 - focus_;
  if (keys.CheckKeyPulse(KEY_SELECT)) {
    step_ = ITEM_LIST_STEP_MAIN_SELECT;
    // The second line is the way back; step_ already points to the list.
    if (focus_ == 1) return true;
    Equip& equip = SelectedEquip();
    // The ingredients are checked in recipe order, and the first that falls short is reported
    // alone.
    for (const Equip::Ingredient& part : equip.compItem_) {
      if (part.kind == Equip::COMP_EQUIP) {
        const Equip& needed = apdat().equipList_[part.equip];
        // Mends a recipe that names the piece itself passing with one too few: the piece on the bench goes too.
        const int count = part.count + (&needed == &equip ? 1 : 0);
        // Translated whole, so that an English player is not told half in Japanese.
        if (needed.GetNum() < count) return Push(MakeDialog(LT("<0>が足りません", needed.name_)));
      } else if (part.count > player().GetResearchPoint(Player::POINT_WOOD)) {
        return Push(CreatePointCheckDialog(Player::POINT_WOOD));
      }
    }
    return PushDialog(CreateCompEquip(equip));
  }
  if (IsPushSoftLabel(SOFT_MODORU)) step_ = ITEM_LIST_STEP_MAIN_SELECT;
  return true;
}

SubFormPtr CreateItemList(int tab) { return std::make_shared<ItemListForm>(tab); }

}  // namespace orvanta
