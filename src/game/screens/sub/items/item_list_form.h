#pragma once

#include "game/screens/sub/items/item_list.h"
#include "game/screens/sub/sub_form.h"

namespace orvanta {

/// The item list: the found equipment, consumables and survival tools on four tabs, and the popups that raise a tool,
/// make a consumable or combine a piece of equipment once their costs are checked.
class ItemListForm final : public SubForm {
 public:
  explicit ItemListForm(int tab);

  void SetTouchValue(int type, int value) override;

 private:
  enum Step : int {
    ITEM_LIST_STEP_MAIN_SELECT,
    ITEM_LIST_STEP_SURVIVAL_SELECT,
    ITEM_LIST_STEP_CREATE_ITEM,
    ITEM_LIST_STEP_COMP_EQUIP,
  };
  static constexpr int ITEM_LIST_SCROLL_MAX = 6;
  static constexpr int TABS = 4;

  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  bool ProMainSelect();
  bool ProSurvivalSelect();
  bool ProCreateItem();
  bool ProCompEquip();
  /// Reads the answer of the screen that has closed over the list.
  bool Answer(const SubFormPtr& answered);
  void ChangeTab(int tab);
  bool Choose();
  bool Leave();

  const ItemRow* Selected() const { return rows_.HasIndex(select_) ? &rows_[select_] : nullptr; }
  data::Equip& SelectedEquip() const { return *std::get<data::Equip*>(rows_[select_]); }
  data::Consumables& SelectedItem() const { return *std::get<data::Consumables*>(rows_[select_]); }
  data::Survival& SelectedTool() const { return *std::get<data::Survival*>(rows_[select_]); }

  void DrawTabs(Graphics& g);
  void DrawRow(Graphics& g, const ItemRow& row, int index, int d);
  void DrawLvupPopup(Graphics& g);
  void DrawCreatePopup(Graphics& g);
  void DrawCompPopup(Graphics& g);
  /// Centres a popup of that size, and draws its frame.
  void OpenPopup(Graphics& g, int width, int height) const;

  int tab_;
  Vector<ItemRow> rows_;
  int step_ = ITEM_LIST_STEP_MAIN_SELECT;
  int focus_ = 0;  ///< In a popup: 0 the first line, 1 the command.
  int createNum_ = 1;
};

}  // namespace orvanta
