#pragma once

#include "game/screens/sub/sub_form.h"

namespace orvanta {

/// The rows that menus can have.
enum MenuId : int {
  MENU_SYSTEM,
  MENU_SAVE,
  MENU_CONFIG,
  MENU_TUTORIAL,
  MENU_RANKING,
  MENU_EXIT,
  MENU_CONTINUE,
  MENU_NEWGAME,
  MENU_DELETE,
  MENU_TITLE,
  MAIN_MENU_BUILD,
  MAIN_MENU_ENEMY,
  MAIN_MENU_ACTION,
  MAIN_MENU_ITEM,
  MAIN_MENU_INFO,
  MENU_BATTLE_EDIT,
  MENU_ENEMY_LIST,
  MENU_TEACHER_LIST,
  MENU_GOOD_BYE,
  MENU_RESEARCH,
  MENU_EQUIP_SHOP,
  MENU_GACHA,
  MENU_GOLD_SHOP,
  MENU_ITEM_SUB_EUIP,
  MENU_ITEM_SUB_ITEM,
  MENU_ITEM_SUB_SURVIVAL,
  MENU_ISLAND_INFO,
  MENU_INCOME_INFO,
  MENU_ENEMY_PICTURE_BOOK,
  MENU_REBUILD_PICTURE_BOOK,
  MENU_TROPHY,
  MENU_USE,
  MENU_CREATE,
  MENU_CHANGE,
  MENU_STATE,
  MENU_CHANGE_EQUIP,
  MENU_GOUSEI,
  MENU_EQUIP,
  MENU_IS_MASTER,
  MENU_PASSWORD,
  MENU_MASTER_GOOD_BAY,
  MENU_MARKET_HISTORY,
  MENU_OPERATIONS,
  MENU_BATTLE_IN,
  MENU_REVIEW,
  MENU_BONUS,
  MENU_VOMEL_CLUB,
};

/// A column of labelled rows. A kind adds its rows in `SetUp`, and acts on what `FrameMenu` gives it in `Process`.
class MenuForm : public SubForm {
 public:
  /// The label of each `MenuId`.
  static const Vector<String> MENU_STR;

  const Vector<MenuId>& Rows() const { return menus_; }

 protected:
  static constexpr int ROW_HEIGHT = 24;
  static constexpr int COLOR_SELECTED_ROW = Rgb(251, 41, 0);

  using SubForm::SubForm;

  void Paint(Graphics& g) override { DrawMenu(g); }
  /// What lies on a row's plate, and its touch area.
  virtual void DrawRow(Graphics& g, int index, const Box& plate);
  /// The selected row.
  virtual int& Selection() { return select_; }

  void AddMenu(MenuId id) { menus_.Add(id); }
  /// Moves the selection, and gives the row once it is chosen. Backing out closes the menu with `backResult`.
  std::optional<MenuId> FrameMenu(int backResult = NO_RESULT);
  /// `cursor` shows the finger on the selected row, and `alpha` dims the menu.
  void DrawMenu(Graphics& g, bool cursor = true, bool alpha = false);
  /// Where the rows' frame stands once the menu has opened, kept on the screen, in the context's present origin.
  Box GetFrameBox(const Graphics& g) const;
  /// A row's label: light when it is selected, else dark with an optional outline.
  static void DrawLabel(Graphics& g, const String& label, int x, int y, int anchor, bool selected, bool outline);
  /// Closes every menu, and opens `next` if there is one. Returns true.
  bool Leave(const std::shared_ptr<FormBase>& next = nullptr);
  /// Asks a yes or no question that starts on no; `TakeYes` gives the answer, once.
  bool Confirm(const String& question);
  bool TakeYes();

  Vector<MenuId> menus_;

 private:
  bool IsBesideMainMenu() const;
};

}  // namespace orvanta
