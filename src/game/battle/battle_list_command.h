#pragma once

// The paged list that the battle's skill and item menus share.

#include "game/battle/battle_command.h"

namespace vomel {
class Canvas;
}  // namespace vomel

namespace orvanta {

/// One entry of a two-column list of six a page.
struct ListEntry {
  String name;
  int number;
  String explain;
};

/// A menu of entries in pages of six, two columns by three rows, and the choice of a target for what was picked.
class ListCommand : public BattleCommand {
 public:
  using BattleCommand::BattleCommand;

  bool SetTouchValue(int type, int value) override;

 protected:
  static Canvas& Keys();
  /// The next standing member of `force` after `from` in direction `dir`, cyclic; `from` when none stands.
  static int NextStanding(const Vector<Fighter*>& force, int from, int dir);

  int Pages() const;
  int Focused() const { return page_ * 6 + focusX_ + 2 * focusY_; }
  bool HasFocused() const { return entries_.HasIndex(Focused()); }

  /// The arrows move the focus; past a column's edge they turn the page.
  void ListKeys();
  void DrawBottomList(Graphics& g, int ofx, int ofy);
  /// Above the list: which page of how many, between arrows that turn it.
  void DrawPageBox(Graphics& g, int ofx, int ofy);
  /// One row for each fighter of the side; `all` marks every standing one.
  void DrawBottomTarget(Graphics& g, int side, bool all, int ofx, int ofy, const String& name);

  Vector<ListEntry> entries_;
  int page_ = 0;
  int focusX_ = 0;
  int focusY_ = 0;
  int target_ = 0;
};

}  // namespace orvanta
