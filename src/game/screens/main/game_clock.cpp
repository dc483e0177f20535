/*
 * Moves the saved date on by game seconds and settles whatever the new time makes due.
 * ProgressTime notes the old second and month, adds and carries, then compares: a new hour runs
 * the player's hourly process, a new month charges upkeep, may open a housing hint and clears the
 * period tables. The main screen calls it once a simulated step and acts on autoSave_ only after
 * its steps are over.
 */
#include "game/screens/main/game_clock.h"

#include "framework/core/property.h"
#include "game/gamedata/area.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/talk.h"
#include "game/gameutil/random.h"
#include "game/gameutil/time_of_day.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"

namespace orvanta {
namespace {

constexpr int MONTHS = 12;
constexpr int AUTOSAVE_HOURS = 8;
/// The end comes at 7:00 on the first day of month 4, once the last year is over.
constexpr int END_MONTH = 4;
constexpr int END_SECOND = 7 * TIME_HOUR;

// This stays true from that hour to the end of the month, so the ending flag is what stops
// CreateClearPoint from being pushed again at every step.
bool IsGameOver(const Vector<int>& ints) {
  return ints[SAVEI_YEAR] > Player::GAME_END_YEAR && ints[SAVEI_SEC] >= END_SECOND && ints[SAVEI_MONTH] == END_MONTH &&
         !player().CheckEventFlag(Player::FLAG_ENDING);
}

void PayRunningCosts() {
  int64_t sum = 0;
  for (const MapChip& chip : player().GetHomeMap()->mapchips_) {
    // Cells without a building and cells in a hidden area cost nothing; a building whose cell has
    // no area is still charged.
    if (!chip.building_) continue;
    const data::Area* area = chip.GetArea();
    if (area != nullptr && area->IsHide()) continue;
    sum += chip.building_->GetOneMonthCost();
  }
  if (sum > 0) player().AddMoney(Player::MONEY_TYPE_RUNNING, -sum);
}

/// A companion without a house asks for one, unless a resident has none either.
void HintAtHomelessness() {
  // One settled resident without a house is enough to drop the hint for this month.
  for (const HumanPtr& resident : apdat().humans_[HUMAN_RESIDENT]) {
    const bool settled = resident->state_ == Human::STATE_HOME || resident->state_ == Human::STATE_WORK;
    if (settled && resident->GetHouseChip() == nullptr) return;
  }
  const Vector<HumanPtr>& companions = apdat().humans_[HUMAN_ENEMY];
  for (int i = 0; i < companions.Size(); ++i) {
    const int state = companions[i]->state_;
    if (state != Human::ENEMY_STATE_HOME && state != Human::ENEMY_STATE_WORK) continue;
    if (companions[i]->GetHouseChip() != nullptr) continue;
    const int event = data::FixEvent::noHouseList[GetRandInt(data::FixEvent::noHouseList.size())];
    if (data::FixEvent* hint = apdat().eventList_.Find(event))
      hint->ExeTutorial(data::Talk::TYPE_RESIDENT_ENEMY, i, "");
    // The first homeless companion ends the search, even if its event was not found, so a month
    // brings one hint at most.
    return;
  }
}

template <typename T>
void ResetPeriods(Player::Statistics<T>& table, bool newYear) {
  for (Vector<Vector<T>>& row : table) {
    for (T& value : row[Player::PERIOD_MONTH]) value = 0;
    if (newYear) {
      for (T& value : row[Player::PERIOD_YEAR]) value = 0;
    }
  }
}

void ResetStatistics(bool newYear) {
  Player& me = player();
  ResetPeriods(me.foodPointTable_, newYear);
  ResetPeriods(me.woodPointTable_, newYear);
  ResetPeriods(me.goldPointTable_, newYear);
  ResetPeriods(me.moneyTable_, newYear);
  me.guestNum_[Player::PERIOD_MONTH] = 0;
  if (newYear) me.guestNum_[Player::PERIOD_YEAR] = 0;
}

}  // namespace

void GameClock::ProgressTime(int add) {
  Vector<int>& ints = apdat().save_->ints;
  const int oldSecond = ints[SAVEI_SEC];
  const int oldMonth = ints[SAVEI_MONTH];
  ints[SAVEI_SEC] += add;
  while (ints[SAVEI_SEC] >= MONTH_TIME) {
    ints[SAVEI_SEC] -= MONTH_TIME;
    // Months run from 1 to 12: month 12 becomes 13, 13 % 13 is 0, and the date turns to month 1 of
    // the next year. Seconds keep their remainder, so 86395 + 13 leaves 8.
    if (++ints[SAVEI_MONTH] % (MONTHS + 1) == 0) {
      ints[SAVEI_MONTH] = 1;
      ++ints[SAVEI_YEAR];
    }
  }
  if (IsGameOver(ints)) apdat().Push(CreateClearPoint());

  const int hour = ints[SAVEI_SEC] / TIME_HOUR;
  if (hour != oldSecond / TIME_HOUR) {
    if (hour % AUTOSAVE_HOURS == 0) autoSave_ = true;
    // Even when the hour opens a screen, the month is settled in this tick: it could never be caught up later.
    player().OneHourProcess();
  }
  if (ints[SAVEI_MONTH] == oldMonth) return;
  // Costs come off before the tables are cleared; in the other order, anything the payment records
  // there would count towards the new month.
  PayRunningCosts();
  HintAtHomelessness();
  ResetStatistics(ints[SAVEI_MONTH] == 1);
}

}  // namespace orvanta
