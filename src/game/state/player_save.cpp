// The player's block of a game save. Each section's writer stands beside its reader.

#include <array>
#include <functional>

#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/property.h"
#include "framework/core/stream_util.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/save_arrays.h"
#include "game/island/map.h"
#include "game/state/app_data.h"
#include "game/state/delay_event.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/world/search_course.h"
#include "game/world/vehicle.h"

namespace orvanta {
namespace {

using namespace StreamUtil;

// Written in place of an id where there is no island, course or leader.
constexpr int NONE = -1;

// Runs of plain ints, in their saved order.
constexpr std::array SAILING_PANEL = {&Player::sailingBottomState_, &Player::sailingBottomHeight_,
                                      &Player::sailingBottomFrame_};
// WriteInts and ReadInts both walk these lists, so writer and reader cannot fall out of step.
// Neither the length nor the names are saved: adding, removing or moving a field shifts everything
// that follows in existing saves.
constexpr std::array HELICOPTER = {&Player::heliState_, &Player::heliGoIsland_,   &Player::heliStep_,
                                   &Player::heliPosX_,  &Player::heliPosY_,       &Player::heliHeight_,
                                   &Player::heliFrame_, &Player::heliWait_,       &Player::heliGoalX_,
                                   &Player::heliGoalY_, &Player::heliGoalHeight_, &Player::heliInvestType_};
// These are stored without a check by ReadInts; ReadMaps tests them straight afterwards.
constexpr std::array WHEREABOUTS = {&Player::currentMapIndex_, &Player::state_, &Player::searchIslandIndex_,
                                    &Player::searchAreaIndex_};
constexpr std::array SEARCH_CURSOR = {&Player::searchMapCursorX_, &Player::searchMapCursorY_};
constexpr std::array SHOP_RANKS = {&Player::shoppingEquipLv_, &Player::shoppingItemLv_, &Player::shoppingChipLv_};
constexpr std::array COUNTERS = {&Player::searchIslandReturnTime_, &Player::allCaptureNum_, &Player::allGuestVisitNum_};
// Fixes the order of the three tables within each row of the saved statistics.
constexpr std::array POINT_TABLES = {&Player::foodPointTable_, &Player::woodPointTable_, &Player::goldPointTable_};

void Require(bool sound, const char* what) {
  if (!sound) throw IOException(String("the save holds an impossible ") + what);
}

// For ids that may be unset: -1 passes, and any other value must be a row of the table.
template <typename Row>
bool IsRowOrNone(const data::Table<Row>& table, int id) {
  return id == NONE || table.Has(id);
}

void WriteInts(OutputStream& os, const Player& p, std::span<int Player::*const> fields) {
  for (const auto field : fields) WriteInt(os, p.*field);
}

void ReadInts(InputStream& in, Player& p, std::span<int Player::*const> fields) {
  for (const auto field : fields) p.*field = ReadInt(in);
}

// For lists that the game indexes by an enum, where a shorter one would be read past its end. An
// absent array counts as empty and fails unless the length is 0.
Vector<int> ReadIntsOfLength(InputStream& in, int length, const char* what) {
  Vector<int> values = Lib::OrEmpty(Lib::ReadIntArray(in));
  Require(values.Size() == length, what);
  return values;
}

/// A count, then each element. `write` is called with the element and the stream, so it may be a member function.
template <typename T, typename Writer>
void WriteList(OutputStream& os, const Vector<T>& list, Writer write) {
  WriteInt(os, list.Size());
  // std::invoke accepts both forms: a member function is called on the element with the stream, a
  // lambda with the element and the stream.
  for (const T& element : list) std::invoke(write, element, os);
}

template <typename Reader>
auto ReadList(InputStream& in, Reader read) {
  // The element type is whatever `read` returns, so the same function gives lists of records,
  // strings and shared or unique pointers.
  Vector<decltype(read(in))> list;
  // Elements are read one after another in saved order. A reader that throws ends the whole load,
  // and the list is never assigned to the player.
  for (int left = Lib::ReadCount(in); left > 0; --left) list.Add(read(in));
  return list;
}

/// An empty object that then reads itself.
template <typename T>
std::unique_ptr<T> ReadObject(InputStream& in) {
  auto object = std::make_unique<T>();
  object->Load(in);
  return object;
}

// As ReadObject, for objects whose ownership is shared.
template <typename T>
std::shared_ptr<T> ReadShared(InputStream& in) {
  auto object = std::make_shared<T>();
  object->Load(in);
  return object;
}

/// A started event whose script is gone could never run, nor finish.
std::shared_ptr<DelayEvent> ReadStartedEvent(InputStream& in) {
  auto event = ReadShared<DelayEvent>(in);
  Require(apdat().eventList_.Has(event->eventID_) && event->exeLine_ >= 0, "started event");
  return event;
}

// Separate from ReadShared because creatures in the box have their own format, written by BoxSave.
EnemyPtr ReadCreature(InputStream& in) {
  auto creature = std::make_shared<data::Enemy>();
  creature->BoxLoad(in);
  return creature;
}

/// A marker that says whether the object follows.
template <typename T>
void WriteOptional(OutputStream& os, const std::shared_ptr<T>& object) {
  // The marker is written for a null object too, so the reader always finds one byte here.
  WriteByte(os, ToFlag(object != nullptr));
  if (object) object->Save(os);
}

// Reads the marker of WriteOptional. It consumes the byte, so call it once for each object; any
// value but YES means that none follows.
bool Follows(InputStream& in) { return ReadByte(in) == YES; }

void WritePossessions(OutputStream& os, const Player& p) {
  WriteLong(os, p.money_);
  Lib::WriteIntArray(os, p.researchPoint_);
  WriteList(os, p.enemyBox_, &data::Enemy::BoxSave);
  WriteInt(os, p.forceIndex_);
}

void ReadPossessions(InputStream& in, Player& p) {
  p.money_ = ReadLong(in);
  // researchPoint_ is indexed by kind of point, so it must have exactly one entry for each.
  p.researchPoint_ = ReadIntsOfLength(in, Player::POINT_END, "list of points");
  // The box has to be read before ReadAutoBattle, which hands it to the battle.
  p.enemyBox_ = ReadList(in, ReadCreature);
  p.forceIndex_ = ReadInt(in);
}

/// Of a visited island only the id is kept: its map is made again from the tables.
void WriteMaps(OutputStream& os, const Player& p) {
  p.GetHomeMap()->Save(os);
  // The map in the slot and searchIslandIndex_ are saved apart: GoSearchMap sets the index before
  // LoadSearchMap makes the map, so one can be set without the other.
  WriteInt(os, p.GetSearchMap() ? p.GetSearchMap()->id_ : NONE);
  WriteInts(os, p, WHEREABOUTS);
}

void ReadMaps(InputStream& in, Player& p) {
  // Resets all the slots, so no visited or temporary map of an earlier game stays behind. The
  // temporary map is not saved.
  p.map_ = {Map::Load(in), nullptr, nullptr};
  const int visited = ReadInt(in);
  // Tested before CreateMap, which needs an existing island.
  Require(IsRowOrNone(apdat().islandList_, visited), "island");
  if (visited != NONE) {
    Log::Info("マップロード");
    p.map_[Player::MAP_SEARCH] = Map::CreateMap(visited, false);
  }
  ReadInts(in, p, WHEREABOUTS);
  // currentMapIndex_ selects a slot of map_, so it must lie within it.
  Require(p.map_.HasIndex(p.currentMapIndex_), "map slot");
  Require(p.state_ >= Player::STATE_NORMAL && p.state_ <= Player::STATE_SEARCH, "state");
  // The chosen island and course may be unset, but an id that is set must exist, as later code
  // looks it up in the tables.
  Require(IsRowOrNone(apdat().islandList_, p.searchIslandIndex_), "island");
  Require(IsRowOrNone(apdat().courseList_, p.searchAreaIndex_), "course");
}

// ReadProgress must take the same sections in the same order, as nothing in the stream marks where
// one begins.
void WriteProgress(OutputStream& os, const Player& p) {
  WriteFloat(os, p.sailingMoveLengthNow_);
  WriteFloat(os, p.sailingMoveLengthMax_);
  WriteInts(os, p, SAILING_PANEL);
  WriteList(os, p.delayEventStock_, &DelayEvent::Save);
  WriteOptional(os, p.searchCourse_);
  WriteList(os, p.reserveCasket_, &ReservedCasket::Save);
  // A count and one byte for each flag. The count lets a later load accept a save with fewer
  // flags.
  WriteList(os, p.eventFlag_, [](Flag flag, OutputStream& out) { WriteByte(out, flag); });
  WriteList(os, p.captureEnemy_, &data::Enemy::BoxSave);
  WriteInts(os, p, HELICOPTER);
  WriteInts(os, p, SEARCH_CURSOR);
  WriteInts(os, p, SHOP_RANKS);
  WriteList(os, p.tourVehicle_, &Vehicle::Save);
  WriteInts(os, p, COUNTERS);
  WriteList(os, p.trophyEvent_, &TrophyEvent::Save);
}

void ReadProgress(InputStream& in, Player& p) {
  p.sailingMoveLengthNow_ = Lib::ReadSavedFloat(in);
  p.sailingMoveLengthMax_ = Lib::ReadSavedFloat(in);
  ReadInts(in, p, SAILING_PANEL);
  p.delayEventStock_ = ReadList(in, ReadStartedEvent);
  // Counterpart of WriteOptional: the course reads itself only if the marker says that it follows;
  // otherwise the old one is dropped.
  p.searchCourse_ = Follows(in) ? SearchCourse::Load(in) : nullptr;
  p.reserveCasket_ = ReadList(in, ReservedCasket::Load);

  const int flags = Lib::ReadCount(in);
  // Checked before the loop, since a greater count would write past the flags.
  Require(flags <= Player::FLAG_END, "number of flags");
  // A save with fewer flags fills only the first ones. With 3 in the save, flags 0 to 2 are set
  // and the rest keep their present values.
  for (int i = 0; i < flags; ++i) p.eventFlag_[i] = ReadByte(in);

  p.captureEnemy_ = ReadList(in, ReadCreature);
  ReadInts(in, p, HELICOPTER);
  // The helicopter's target is the one field of its run that is looked up in a table, and it may
  // be unset.
  Require(IsRowOrNone(apdat().islandList_, p.heliGoIsland_), "island");
  ReadInts(in, p, SEARCH_CURSOR);
  ReadInts(in, p, SHOP_RANKS);
  // Each vehicle is owned by the list alone, so ReadObject and its unique pointer are used.
  p.tourVehicle_ = ReadList(in, ReadObject<Vehicle>);
  ReadInts(in, p, COUNTERS);
  p.trophyEvent_ = ReadList(in, TrophyEvent::Load);
}

void WriteStatistics(OutputStream& os, const Player& p) {
  for (int row = 0; row < Player::STATISTICS_ROWS; ++row) {
    // The tables are interleaved: food, wood and medals for row 0, then the three for row 1, and
    // so on. Money follows as a block of its own, so these loops cannot be merged.
    for (const auto table : POINT_TABLES) Lib::WriteIntDoubleArray(os, (p.*table)[row]);
  }
  for (const auto& row : p.moneyTable_) Lib::WriteLongDoubleArray(os, row);
  WriteInt(os, p.playTime_);
  WriteInt(os, p.destroyTeam_);
}

// Passes a row on only if it has PERIOD_END periods of FLOW_END numbers each. Count indexes both
// flows of a period without a test and relies on this shape.
template <typename T>
Vector<Vector<T>> CheckedStatistics(Vector<Vector<T>> row) {
  Require(row.Size() == Player::PERIOD_END, "table of statistics");
  for (const Vector<T>& period : row) Require(period.Size() == Player::FLOW_END, "table of statistics");
  return row;
}

void ReadStatistics(InputStream& in, Player& p) {
  for (int row = 0; row < Player::STATISTICS_ROWS; ++row) {
    for (const auto table : POINT_TABLES)
      (p.*table)[row] = CheckedStatistics(Lib::OrEmpty(Lib::ReadIntDoubleArray(in)));
  }
  // The number of rows is not saved. The loop fills the rows that moneyTable_ already has, so the
  // table must have its size before loading.
  for (auto& row : p.moneyTable_) row = CheckedStatistics(Lib::OrEmpty(Lib::ReadLongDoubleArray(in)));
  p.playTime_ = ReadInt(in);
  p.destroyTeam_ = ReadInt(in);
}

void WriteRecords(OutputStream& os, const Player& p) {
  WriteList(os, p.masterList_, &Master::Save);
  WriteList(os, p.mapEnemy_, &Encounter::Save);
  WriteInt(os, p.mapApperEnemyCount_);
  WriteString(os, p.islandName_);
  // Has no check of its own here; ReadRecords demands exactly PERIOD_END entries.
  Lib::WriteIntArray(os, p.guestNum_);
  WriteList(os, p.marketHistory_, [](const String& purchase, OutputStream& out) { WriteString(out, purchase); });
}

void ReadRecords(InputStream& in, Player& p) {
  p.masterList_ = ReadList(in, Master::Load);
  p.mapEnemy_ = ReadList(in, Encounter::Load);
  p.mapApperEnemyCount_ = ReadInt(in);
  p.islandName_ = ReadString(in);
  p.guestNum_ = ReadIntsOfLength(in, Player::PERIOD_END, "count of guests");
  // Only while bytes remain, as saves from before the history have none.
  p.marketHistory_ = in.Available() > 0 ? ReadList(in, ReadString) : Vector<String>();
  // Runs on each load, so entries that still hold a whole payload are reduced to their product id.
  p.ConvertMarketHistory();
}

// The two modes are single bytes around the optional battle, and the reader depends on that order.
void WriteAutoBattle(OutputStream& os, const Player& p) {
  WriteByte(os, p.autoBattleMode_);
  WriteOptional(os, p.frmBattle_);
  WriteByte(os, p.autoCapture_);
}

void ReadAutoBattle(InputStream& in, Player& p) {
  p.autoBattleMode_ = ReadByte(in);
  // Cleared first, so a save without a battle does not keep the one in progress.
  p.frmBattle_ = nullptr;
  if (Follows(in)) {
    auto battle = std::make_shared<BattleForm>();
    // The battle gets the box that ReadPossessions has just filled. frmBattle_ is set only after
    // this returns, so it stays null if reading fails.
    battle->Load(in, p.enemyBox_);
    p.frmBattle_ = battle;
  }
  p.autoCapture_ = ReadByte(in);
}

void ReadCoinHistory(InputStream& in, Player& p) {
  // Cleared before the early return, so entries of another game are not kept when the save has
  // none.
  p.coinHistory_.Clear();
  // The slot in the save's ints tells whether a history was written, so save_ must be loaded
  // before the player's block. Without it, or with any value but 1, the history stays empty.
  const bool saveHasHistory = apdat().save_ && apdat().save_->ints[SAVEI_ULVEX_VIERSION] == 1;
  if (!saveHasHistory) return;
  for (const std::optional<CoinChange>& change : ReadList(in, CoinChange::Load)) {
    // Absent entries are skipped, so the list can end up shorter than the saved count.
    if (change) p.coinHistory_.Add(*change);
  }
}

}  // namespace

void Player::Save(OutputStream& os) const {
  WritePossessions(os, *this);
  WriteMaps(os, *this);
  // The leader is shared with the list of residents, so only his position there is saved. Saving
  // him again would make two people of one on loading.
  WriteInt(os, apdat().humans_[HUMAN_RESIDENT].IndexOf(human_));
  WriteProgress(os, *this);
  WriteStatistics(os, *this);
  WriteRecords(os, *this);
  WriteAutoBattle(os, *this);
  WriteList(os, coinHistory_, &CoinChange::Save);
}

// Reads the sections exactly as Save wrote them. They go straight into this object, so after an
// exception it is partly filled and not fit for play.
void Player::Load(InputStream& in) {
  ReadPossessions(in, *this);
  ReadMaps(in, *this);
  // Kept as a number for now; LoadFinal turns it into the leader.
  loadHumanTmpIndex_ = ReadInt(in);
  ReadProgress(in, *this);
  ReadStatistics(in, *this);
  ReadRecords(in, *this);
  ReadAutoBattle(in, *this);
  ReadCoinHistory(in, *this);
}

// Call it after both Load and the loading of the residents, because it looks the leader up in
// their list. An index of -1 leaves human_ as it was; any other must exist, or an IOException is
// thrown.
void Player::LoadFinal() {
  if (loadHumanTmpIndex_ == NONE) return;
  const Vector<HumanPtr>& residents = apdat().humans_[HUMAN_RESIDENT];
  Require(residents.HasIndex(loadHumanTmpIndex_), "leader");
  human_ = residents[loadHumanTmpIndex_];
}

}  // namespace orvanta
