#pragma once

#include "game/screens/sub/sub_form.h"

namespace orvanta {

/// What the status, the new companion and the parting screens share: one companion on four pages (its state, its
/// equipment, its skills and where it was caught), turned by up and down.
class CompanionPages : public SubForm {
 public:
  enum Page : int { ENEMY_STATE_PAGE_STATE, ENEMY_STATE_PAGE_EQUIP, ENEMY_STATE_PAGE_SKILL, ENEMY_STATE_PAGE_AREA };
  static constexpr int ENEMY_STATE_PAGE_ALL = 4;

 protected:
  using SubForm::SubForm;

  /// The companion shown.
  virtual data::Enemy& Shown() const = 0;
  /// Whether the equipment page has a cursor and a row to add equipment.
  virtual bool EditsEquipment() const { return false; }

  void SetUp() override { SetEvent(EVENT_BACK_PLAIN); }
  /// Turns the page by up and down, wrapping. True when it turned.
  bool TurnPage();
  /// Rows of the equipment page: one for each item, and the row to add one while there is room.
  int EquipRows() const;
  void AdvanceFrame() { frame_ = frame_ == INT32_MAX ? 0 : frame_ + 1; }

  /// The window with its title, the name, the rank or the slots, the page and its box. `blinkRank` makes the rank
  /// marks blink, as for a creature not yet kept.
  void DrawPages(Graphics& g, bool blinkRank);
  /// The title of the window, with the page arrows when `pages` is above 1.
  virtual void DrawFrame(Graphics& g) = 0;

  int equipCursor_ = 0;  ///< The row under the cursor on the equipment page.
  bool battle_ = false;  ///< Opened from a battle, where equipment cannot change.

 private:
  void DrawStatePage(Graphics& g);
  void DrawEquipPage(Graphics& g);
  void DrawSkillPage(Graphics& g);
  void DrawAreaPage(Graphics& g);
};

}  // namespace orvanta
