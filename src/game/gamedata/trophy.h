#pragma once

#include "game/gamedata/base_data.h"

namespace orvanta::data {

/// An achievement. It is listed once it is found, which winning it also brings about.
class Trophy : public FindableData {
 public:
  enum Condition : int {
    TERM_CAPTURE_NUM,
    TERM_RESCUE_NUM,
    TERM_MONEY,
    TERM_GOLD,
    TERM_VISIT_NUM,  ///< Places for guests to visit.
    TERM_TROPHY_NUM,
    TERM_SUBJUGATION_ENEMY,
    TERM_ISLAND_FRONTIER,
    TERM_ISLAND_ACHIEVE,
    TERM_FIND_EQUIP,
    TERM_FIND_CONSUMABLES,
    TERM_CHIP_CIVILIZATION,
    TERM_CHIP_SEE,
    TERM_CONQUEST_AREA_NUM,
    TERM_LV_DOWN_ENEMY,
    TERM_EVENT,
    TERM_GUEST_VISIT_NUM,
  };
  static constexpr int NOT_WON = -1;

  static std::shared_ptr<Trophy> UnPack(const String& s);
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& stream) override;

  /// Whether it is due: not yet won, and its condition holds.
  bool CheckTerm() override;
  /// Wins it. One that is won already keeps its date.
  void SetClearTime(int year, int month);
  bool IsClear() const { return clearTime_ != NOT_WON; }
  int GetClearYear() const { return clearTime_ / 100; }
  int GetClearMonth() const { return clearTime_ % 100; }
  String GetExplainText() const;

  /// The icon, with its top left corner at (x, y). Until the trophy is won it is the locked one, unless `force`.
  void Draw(Graphics& g, int x, int y, bool force = false) const;

  String name_;
  int u_ = 0;
  int v_ = 0;
  Vector<int> term_;  ///< The `Condition` and its value.
  String termText_;
  int callEvent_ = -1;  ///< Started when it is awarded, if there is such an event.
  int clearPoint_ = 0;  ///< Its share of the final score.
  Flag defFind_ = NO;

  int clearTime_ = NOT_WON;  ///< The year of the win times 100, plus its month.
};

}  // namespace orvanta::data
