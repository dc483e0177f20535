/*
 * Reads the islands of the table and keeps their progress: points achieved, areas cleared, routes
 * opened and investments made. Milestones start their events when a ratio worked out from that
 * progress reaches them, and a saved flag for each keeps it from starting twice. Investing starts
 * an event too, and scripts can in turn raise the guest counts or open routes. `NewGame` sizes the
 * flag lists from the table's lists, so it must run after these are read.
 */
#include "game/gamedata/island.h"

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"
#include "framework/draw/graphics.h"
#include "framework/lang/language.h"
#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/row_fields.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gameutil/event_queue.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/gameutil/save_arrays.h"
#include "game/screens/main/map_effects.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/vehicle.h"
#include "generated/res_effect.h"

namespace orvanta::data {
namespace {

/// Every milestone, gold step and kind of investment waits at first.
Vector<Flag> Pending(int count) { return Vector<Flag>(count, NO); }

/// Every island gives its lists of milestones, perhaps empty; a list marked absent (a negative count) leaves the
/// island without the flags that its saves keep, so the row cannot be read.
Vector<Island::Milestone> ReadMilestones(StringArrayStream& fields, const char* list) {
  const int rows = fields.GetInt();
  if (rows < 0) throw FormatException(String("an island without its ") + list + " list");
  Vector<Island::Milestone> milestones;
  for (int i = 0; i < rows; ++i) {
    const Vector<int> row = OrEmpty(fields.GetIntArray());
    milestones.Add({.percent = row[0], .event = row[1]});
  }
  return milestones;
}

Vector<Island::GroupChance> ReadGroups(StringArrayStream& fields) {
  Vector<Island::GroupChance> groups;
  for (const Vector<int>& row : OrEmpty(fields.GetDoubleArray())) groups.Add({.group = row[0], .chance = row[1]});
  return groups;
}

}  // namespace

const Vector<String> Island::investNames_ = {"人口", "貿易", "財産", "交通"};
const Vector<String> Island::investExplain_ = {"観光客が増えるかも", "道具屋の仕入れが変化", "観光滞在時間が伸びる",
                                               "観光しやすくなるかも"};

std::shared_ptr<Island> Island::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Island>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  for (Flag* flag : {&row->defHide_, &row->defHideSea_, &row->homeIsland_, &row->noHuman_, &row->pirateShipFlag_,
                     &row->colosseumFlag_}) {
    *flag = fields.GetByte();
  }
  row->mapIndex_ = fields.GetInt();
  row->area_ = OrEmpty(fields.GetIntArray());
  // At least 1, because `GetAchieveRatio` divides by it.
  row->achieveMax_ = std::max(fields.GetInt(), 1);
  for (const Vector<int>& col : OrEmpty(fields.GetDoubleArray()))
    row->achieveCol_.Add({.kind = col[0], .amount = col[1]});
  row->achieveEvent_ = ReadMilestones(fields, "achievement-event");
  row->eventClientID_ = fields.GetInt();
  row->defGuestNum_ = ReadRange(fields);
  row->defGuestMove_ = ReadRange(fields);
  // The number of kinds comes first, then a list of steps for each. A kind without steps keeps an
  // empty place, so that the index stays the kind.
  for (int kinds = fields.GetInt(); kinds > 0; --kinds) {
    Vector<InvestStep> steps;
    for (const Vector<int>& step : OrEmpty(fields.GetDoubleArray())) steps.Add({.cost = step[0], .event = step[1]});
    row->investEnvent_.Add(std::move(steps));
  }
  row->frontierEvent_ = ReadMilestones(fields, "frontier-event");
  row->seaLv_ = fields.GetInt();
  row->seaEnemy_ = ReadGroups(fields);
  row->skyLv_ = fields.GetInt();
  row->skyEnemy_ = ReadGroups(fields);
  row->NewGame();
  return row;
}

void Island::NewGame() {
  exeAchieveEvent_ = Pending(achieveEvent_.Size());
  achieveNow_ = 0;
  getGold_ = Pending(GOLD_STEPS);
  hide_ = defHide_;
  hideSea_ = defHideSea_;
  // A new game does not inherit the guests that an earlier game of this run invested in.
  addGuestNum_ = 0;
  addGuestMove_ = 0;
  investEnventStep_ = Vector<int>(investEnvent_.Size(), 0);
  firstArrive_ = NO;
  exeFrontierEvent_ = Pending(frontierEvent_.Size());
  // Closed until an event's script sets the level to 0.
  visitShipLv_ = visitCarLv_ = visitTrainLv_ = visitSkyLv_ = CLOSED;
  investOk_ = Pending(INVEST_TYPE_END);
}

// The order here is the save format: `Load` must read the same fields in the same order and
// widths.
void Island::Save(OutputStream& os) const {
  Lib::WriteByteArray(os, exeAchieveEvent_);
  StreamUtil::WriteInt(os, achieveNow_);
  Lib::WriteByteArray(os, getGold_);
  StreamUtil::WriteByte(os, hide_);
  StreamUtil::WriteByte(os, hideSea_);
  StreamUtil::WriteInt(os, addGuestNum_);
  StreamUtil::WriteInt(os, addGuestMove_);
  Lib::WriteIntArray(os, investEnventStep_);
  StreamUtil::WriteByte(os, firstArrive_);
  Lib::WriteByteArray(os, exeFrontierEvent_);
  for (const int level : {visitShipLv_, visitCarLv_, visitTrainLv_, visitSkyLv_}) StreamUtil::WriteInt(os, level);
  Lib::WriteByteArray(os, investOk_);
}

// The lists take their lengths from the save, not from the table, so the milestone loops check
// both lengths.
void Island::Load(InputStream& stream) {
  exeAchieveEvent_ = Lib::OrEmpty(Lib::ReadByteArray(stream));
  achieveNow_ = StreamUtil::ReadInt(stream);
  getGold_ = Lib::OrEmpty(Lib::ReadByteArray(stream));
  hide_ = StreamUtil::ReadByte(stream);
  hideSea_ = StreamUtil::ReadByte(stream);
  addGuestNum_ = StreamUtil::ReadInt(stream);
  addGuestMove_ = StreamUtil::ReadInt(stream);
  investEnventStep_ = Lib::OrEmpty(Lib::ReadIntArray(stream));
  firstArrive_ = StreamUtil::ReadByte(stream);
  exeFrontierEvent_ = Lib::OrEmpty(Lib::ReadByteArray(stream));
  for (int* level : {&visitShipLv_, &visitCarLv_, &visitTrainLv_, &visitSkyLv_}) *level = StreamUtil::ReadInt(stream);
  investOk_ = Lib::OrEmpty(Lib::ReadByteArray(stream));
}

String Island::GetName() const { return IsHome() ? player().islandName_ : name_; }

// The pointers lead into `charList_` itself, so changes through them reach the game's data. The
// list's order decides whom a script reveals next.
Vector<Character*> Island::GetGuest() const {
  Vector<Character*> guests;
  for (Character& person : apdat().charList_) {
    if (person.islandID_ == id_) guests.Add(&person);
  }
  return guests;
}

Vector<Character*> Island::GetFindGuest() const {
  Vector<Character*> found;
  for (Character* guest : GetGuest()) {
    if (guest->IsFound()) found.Add(guest);
  }
  return found;
}

// Both ends are one higher than the table's, and investment raises only the upper end: a range of
// 2 to 4 with 1 added calls `GetRand(3, 6)`.
int Island::GetVehicleGuestNum() const { return GetRand(defGuestNum_.min + 1, defGuestNum_.max + addGuestNum_ + 1); }

// There is no shift by one here: 1 to 3 with 2 added calls `GetRand(1, 5)`.
int Island::GetGuestMoveCount() const { return GetRand(defGuestMove_.min, defGuestMove_.max + addGuestMove_); }

// Does nothing if the island already has a vehicle with this way of travel, whatever its level, so
// repeated calls add no second one.
void Island::AddNewVehicle(int type) const {
  const AppData& app = apdat();
  Player& owner = player();
  for (const auto& vehicle : owner.tourVehicle_) {
    if (vehicle->islandID_ == id_ && app.vehicleList_[vehicle->modelID_].moveType_ == type) return;
  }
  for (const VehicleModel& model : app.vehicleList_) {
    // Only the first model of level 0 is tried; if `Init` fails, no vehicle is added.
    if (model.moveType_ != type || model.lv_ != 0) continue;
    auto vehicle = std::make_unique<Vehicle>();
    if (vehicle->Init(model.id_, id_)) owner.tourVehicle_.Add(std::move(vehicle));
    return;
  }
}

int Island::CountClearAreas() const {
  int cleared = 0;
  for (const int area : area_) cleared += apdat().areaList_[area].IsClearCourse() ? 1 : 0;
  return cleared;
}

// Rounds down: 3 of 7 areas give 42. The check for an empty list also avoids a division by zero.
int Island::GetClearAreaRatio() const {
  return area_.IsEmpty() ? 0 : std::min(CountClearAreas() * 100 / area_.Size(), 100);
}

String Island::GetClearInfoStr() const {
  const int cleared = CountClearAreas();
  if (cleared == area_.Size()) return "ｴﾘｱ完全制覇";
  return String() + cleared + "/" + Language::LT("<0>ｴﾘｱ制覇", area_.Size());
}

void Island::DrawClearAreaRatio(Graphics& g, int x, int y) const {
  g.SetColor(0xFFFFFFFF);
  g.DrawRect(x, y, 52, 11);
  g.SetColor(0xFFFEBF53);
  g.FillRect(x + 1, y + 1, 51, 10);
  int cx = x + 2;
  // A full heart stands for 20 percent and the other picture for 10; a rest below 10 is not drawn.
  // 57 gives two full hearts and one of the other. At 100, five hearts 10 pixels apart fill the
  // bar.
  for (int ratio = GetClearAreaRatio(); ratio >= 10; cx += 10) {
    const bool full = ratio >= 20;
    ratio -= full ? 20 : 10;
    DrawEffect(g, cx, y + 2, RESEFFECT_SEB_WINDOW_ITEM_HEART, full ? 0 : 1);
  }
}

// Capped at 100, since the points may pass the goal: 60 of 50 gives 100.
int Island::GetAchieveRatio() const { return achieveMax_ < 1 ? 0 : std::min(achieveNow_ * 100 / achieveMax_, 100); }

// A kind listed twice in `v` counts twice, and columns of the same kind add up.
int Island::GetAchievePoint(const Vector<int>& v) const {
  int points = 0;
  for (const int kind : v) {
    for (const Amount& col : achieveCol_) points += col.kind == kind ? col.amount : 0;
  }
  return points;
}

// Starts at most one event in a call, the first in table order that is reached and not yet marked.
// At 60 percent with milestones at 25, 50 and 75, the first call starts the 25, the second the 50,
// and the third nothing.
void Island::StartAchieveEvent() {
  const int ratio = GetAchieveRatio();
  for (int i = 0; i < achieveEvent_.Size() && exeAchieveEvent_.HasIndex(i); ++i) {
    if (exeAchieveEvent_[i] == YES || achieveEvent_[i].percent > ratio) continue;
    exeAchieveEvent_[i] = YES;
    orvanta::StartEvent(achieveEvent_[i].event);
    return;
  }
}

// With `skip`, all milestones reached start in this one call; without it, only the first, as for
// the achievements.
void Island::StartFrontierEvent(bool skip) {
  const int ratio = GetClearAreaRatio();
  for (int i = 0; i < frontierEvent_.Size() && exeFrontierEvent_.HasIndex(i); ++i) {
    if (exeFrontierEvent_[i] == YES || frontierEvent_[i].percent > ratio) continue;
    exeFrontierEvent_[i] = YES;
    orvanta::StartEvent(frontierEvent_[i].event);
    if (!skip) return;
  }
}

Vector<int> Island::GetOpenInvest() const {
  Vector<int> open;
  for (int type = 0; type < investOk_.Size(); ++type) {
    if (investOk_[type] == YES) open.Add(type);
  }
  return open;
}

// False for a kind outside the table, and true from the start for one without steps.
bool Island::IsInvestMax(int type) const {
  return investEnvent_.HasIndex(type) && investEnventStep_[type] >= investEnvent_[type].Size();
}

// Takes the next step of this kind, and does nothing once all are taken. The cost is not charged
// here. The step counts even if `StartEvent` refuses an event that has had its one run.
void Island::AddLvInvest(int type) {
  const int step = investEnventStep_[type];
  if (!investEnvent_[type].HasIndex(step)) return;
  // A step that names no event is a fault of the table: it fails before the step counts as taken.
  apdat().eventList_[investEnvent_[type][step].event].StartEvent();
  ++investEnventStep_[type];
}

// Sums the costs of the steps taken: with costs 100, 200 and 400 and two steps taken, the result
// is 300.
int Island::GetTotalInvestMoney() const {
  int money = 0;
  for (int type = 0; type < investEnvent_.Size() && investEnventStep_.HasIndex(type); ++type) {
    for (int step = 0; step < investEnventStep_[type] && step < investEnvent_[type].Size(); ++step) {
      money += investEnvent_[type][step].cost;
    }
  }
  return money;
}

// Pools all kinds before the ratio is taken, so a kind with many steps weighs more: 2 of 4 and 1
// of 6 are passed on as 3 of 10.
int Island::GetTotalInvestRatio() const {
  int taken = 0;
  int steps = 0;
  for (int type = 0; type < investEnvent_.Size(); ++type) {
    steps += investEnvent_[type].Size();
    if (investEnventStep_.HasIndex(type)) taken += investEnventStep_[type];
  }
  return Lib::GetRatio(taken, steps);
}

}  // namespace orvanta::data
