#pragma once

#include "game/screens/sub/sub_form.h"

namespace orvanta {

/// The companion list: the owned creatures five to a page, to look at, to choose, to feed an item or to equip.
class EnemyListForm final : public SubForm {
 public:
  enum ListMode : int {
    ENEMY_LIST_MODE_USE_ITEM = -1,
    ENEMY_LIST_MODE_BATTLE_EDIT = -2,
    ENEMY_LIST_MODE_EQUIP = -3,
    ENEMY_LIST_MODE_STATE = -4,
  };
  enum Columns : int {
    ENEMY_LIST_PAGE_HP_MP,
    ENEMY_LIST_PAGE_PARAM,
    ENEMY_LIST_PAGE_SLOT,
    ENEMY_LIST_PAGE_EQUIP,
    ENEMY_LIST_PAGE_OTHER,
    ENEMY_LIST_PAGE_END,
  };
  enum Step : int { ENEMY_LIST_MAIN_SELECT, ENEMY_LIST_USE_ITEM, ENEMY_LIST_EQUIP_CHECK };
  /// The phases of an item's use.
  enum UseStep : int { USE_EFFECT, USE_VALUES_MOVE, USE_WAIT_TOUCH };
  /// What `Enemy::CheckEquip` says.
  enum EquipCheck : int { EQUIP_FITS = 0, EQUIP_NO_ITEM = 1, EQUIP_SECOND_WEAPON = 2, EQUIP_NO_SLOT = 3 };

  static constexpr int ROWS = 5;

  EnemyListForm(int mode, data::Consumables* item, data::Equip* equip)
      : SubForm(TYPE_ENEMY_LIST), item_(item), equip_(equip) {
    mode_ = mode;
    result_ = NO_RESULT;
  }

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  int Index() const { return page_ * ROWS + select_; }
  /// The creature on the cursor row, or null for an empty row.
  data::Enemy* Selected() const;
  int CheckEquip(const data::Enemy& e) const;

  bool ProMainSelect();
  bool Choose(data::Enemy& e);
  bool ProUseItem();
  void StartValues(data::Enemy& e);
  void MoveValues(data::Enemy& e);
  bool ProEquipCheck();

  void DrawHeader(Graphics& g);
  void DrawRow(Graphics& g, int row);
  void DrawColumns(Graphics& g, data::Enemy& e, int y, bool cursor);
  void DrawEquipPanel(Graphics& g, const data::Enemy& e);
  void DrawFooter(Graphics& g);

  data::Consumables* item_;
  data::Equip* equip_;
  Vector<int> list_;  ///< Box positions, in list order.
  Step step_ = ENEMY_LIST_MAIN_SELECT;
  UseStep useStep_ = USE_EFFECT;
  int page_ = 0;
  int columns_ = ENEMY_LIST_PAGE_HP_MP;
  int target_ = 0;        ///< Where the item takes the first value.
  int secondTarget_ = 0;  ///< Where it takes the second, or the blink counter outside an item's use.
  String message_;
};

}  // namespace orvanta
