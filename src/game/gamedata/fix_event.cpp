/*
 * Unpacks the rows of the event table, tests their conditions and starts the events. A condition
 * is a row of numbers whose first element picks the test, and all rows must hold. Both ways of
 * starting raise `exeNum_` before any line of the script runs, so an event limited to one run
 * cannot start again from inside its own script. That count is all that is saved here.
 */
#include "game/gamedata/fix_event.h"

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/core/property.h"
#include "framework/core/stream_util.h"
#include "game/gamedata/area.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gamedata/string_array_stream.h"
#include "game/gameutil/maths.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/state/delay_event.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"

namespace orvanta::data {
namespace {

/// Whether the game's value stands to the row's as the comparison says.
bool Holds(int64_t game, int sign, int64_t value) { return FixEvent::Comp(value, sign, game); }

bool IsIslandMap(const Map* map) {
  if (map == nullptr) return false;
  for (const Island& island : apdat().islandList_) {
    if (island.mapIndex_ == map->id_) return true;
  }
  return false;
}

// Being on the island's map is not enough: the leader must also be in the search state.
bool ArrivedAt(const Island& island) {
  const HumanPtr& leader = player().human_;
  return leader && leader->state_ == Human::STATE_SEARCH_ISLAND && leader->map_ &&
         leader->map_->id_ == island.mapIndex_;
}

// One creature that fits is enough, and an empty box never fits, whatever the comparison.
bool AnyBoxLevel(int sign, int value) {
  for (const EnemyPtr& creature : player().enemyBox_) {
    if (Holds(creature->Lv_, sign, value)) return true;
  }
  return false;
}

bool RowHolds(const Vector<int>& row) {
  const AppData& app = apdat();
  const Vector<int>& ints = app.save_->ints;
  switch (row[0]) {
    case FixEvent::TERM_AREA_CLEAR:
      return app.areaList_[row[1]].searchEnd_ != NO;
    case FixEvent::TERM_ARRIVE_ISLAND:
      return ArrivedAt(app.islandList_[row[1]]);
    case FixEvent::TERM_FOCUS_CAMERA:
      return IsIslandMap(player().GetCurrentMap().get());
    case FixEvent::TERM_YEAR:
      return ints[SAVEI_YEAR] == row[1];
    case FixEvent::TERM_MONTH:
      return ints[SAVEI_MONTH] == row[1];
    case FixEvent::TERM_HOUR:
      return ints[SAVEI_SEC] / 3600 == row[1];
    // The amount comes before the comparison: {6, 300, 0} asks whether the money stands to 300 as
    // `COMPARA_OVER_UP` says.
    case FixEvent::TERM_MONEY:
      return Holds(player().GetMoney(), row[2], row[1]);
    case FixEvent::TERM_POINT:
      return Holds(player().GetResearchPoint(row[1]), row[3], row[2]);
    case FixEvent::TERM_RESIDENT_ENEMY:
      return Holds(app.humans_[HUMAN_ENEMY].Size(), row[2], row[1]);
    case FixEvent::TERM_MOVE_EVENT:
      return app.eventList_[row[1]].exeNum_ >= 1;
    case FixEvent::TERM_HARD_MODE:
      return player().CheckEventFlag(Player::FLAG_HARD_MODE);
    case FixEvent::TERM_ENEMY_ALL_LV:
      return AnyBoxLevel(row[2], row[1]);
    // An unknown condition counts as met, so it never holds an event back.
    default:
      return true;
  }
}

}  // namespace

std::shared_ptr<FixEvent> FixEvent::UnPack(const String& str) {
  StringArrayStream fields(str);
  auto row = std::make_shared<FixEvent>();
  row->id_ = fields.GetInt();
  row->oneLimit_ = fields.GetByte();
  row->termScript_ = OrEmpty(fields.GetDoubleArray());
  row->moveScript_ = OrEmpty(fields.GetDoubleArray());
  return row;
}

void FixEvent::Save(OutputStream& os) const { StreamUtil::WriteInt(os, exeNum_); }

void FixEvent::Load(InputStream& stream) { exeNum_ = StreamUtil::ReadInt(stream); }

bool FixEvent::Term(const Vector<Vector<int>>& script) {
  if (script.IsEmpty()) return false;
  for (const Vector<int>& row : script) {
    if (!RowHolds(row)) return false;
  }
  return true;
}

bool FixEvent::Comp(int64_t num1, int sign, int64_t num2) { return Lib::Comp(num1, sign, num2); }

// An event without conditions starts here only with `term` false, since `Term` gives false for an
// empty list.
bool FixEvent::ExeAutoEvent(bool exe, bool term) {
  if (!exe || IsSpent()) return false;
  if (term && !Term(termScript_)) return false;
  return StartEvent();
}

bool FixEvent::StartEvent(int charType, int charIndex, const String& rep) {
  if (IsSpent()) return false;
  ++exeNum_;
  // The newest event goes to the front of the stock. It carries the id, and the lines are looked
  // up in `eventList_` when it runs.
  player().delayEventStock_.InsertElementAt(std::make_shared<DelayEvent>(id_, charType, charIndex, rep), 0);
  return true;
}

bool FixEvent::ExeTutorial(int charType, int charIndex, const String& rep) {
  if (IsSpent()) return false;
  ++exeNum_;
  // `ev` lives only for this call, so lines after a delay are not run. The lines before it all
  // take effect before the call returns.
  DelayEvent ev(id_, charType, charIndex, rep);
  for (SubFormPtr form = ExeEvent(ev, true); form; form = ExeEvent(ev, true)) apdat().Push(form);
  return true;
}

}  // namespace orvanta::data
