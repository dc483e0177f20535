// What a finished game leaves in the system save for later games. Each block's writer stands beside its reader.

#include <algorithm>

#include "framework/core/stream_util.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/install.h"
#include "game/gamedata/rebuild.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/trophy.h"
#include "game/gameutil/save_arrays.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_blocks.h"
#include "game/state/save_slots.h"
#include "game/store/my_billing.h"

namespace orvanta {
namespace {

using namespace StreamUtil;

// These numbers are the bytes stored in the enemy book block, so a new state goes at the end;
// renumbering would change what existing system saves mean.
enum BookEntry : int8_t { BOOK_UNKNOWN, BOOK_MET, BOOK_CAPTURED };

/// The flags that are handed on, in the order of their bytes.
constexpr std::array<int, 2> CARRIED_FLAGS = {Player::FLAG_CAPTURE_EVENT_GROUP, Player::FLAG_HIGH_SPEED};

// Replaces the whole block, in memory only. The disk copy changes when SaveNextGame calls
// SaveSystem after the last writer.
template <typename Writer>
void Store(SystemSaveBlock block, Writer write) {
  apdat().sysSave_->bins[block] = MakeBlock(write);
}

// Each call gives a new stream at the block's start, so ApplyBook can test one stream for content
// and let ApplyRows read another from the beginning.
ByteArrayInputStream Open(SystemSaveBlock block) { return ByteArrayInputStream(BlockOf(*apdat().sysSave_, block)); }

/// The table's length, then a byte for each id. An id without a row gets `absent`, so that later ids keep their place.
template <typename Row, typename Getter>
void StoreRows(SystemSaveBlock block, const data::Table<Row>& table, int absent, Getter get) {
  Store(block, [&](OutputStream& os) {
    WriteInt(os, table.Size());
    // A table of size 4 without a row 2 gives the count 4 and then four bytes, the third of them
    // `absent`.
    for (int id = 0; id < table.Size(); ++id) WriteByte(os, table.Has(id) ? get(table[id]) : absent);
  });
}

/// Applies the stored values to the rows that exist, however the table has grown or shrunk since.
template <typename Row, typename Setter, typename Value = int8_t>
void ApplyRows(SystemSaveBlock block, const data::Table<Row>& table, Setter set,
               Value (*read)(InputStream&) = ReadByte) {
  ByteArrayInputStream in = Open(block);
  // With 10 stored values and a table of 8, the last two values stay unread. With 8 stored and a
  // table of 10, rows 8 and 9 keep the state they have.
  const int count = std::min(ReadInt(in), table.Size());
  for (int id = 0; id < count; ++id) {
    // The value is read even where the row is gone; skipping the read would give each later id its
    // neighbour's value.
    const Value value = read(in);
    if (table.Has(id)) set(table[id], value);
  }
}

void StoreBook() {
  StoreRows(SYSSAVEB_ENEMY_BOOK, apdat().enemyList_, BOOK_UNKNOWN, [](const data::Enemy& species) {
    // One byte holds one state, so capture is tested first and wins over having been met.
    if (species.IsCaptured()) return BOOK_CAPTURED;
    return species.IsFind() ? BOOK_MET : BOOK_UNKNOWN;
  });
}

void ApplyBook() {
  // ApplyRows begins by reading a count, which an empty block does not have. The species then stay
  // as they are.
  if (Open(SYSSAVEB_ENEMY_BOOK).Available() == 0) return;
  // An entry sets one mark at most and clears none: BOOK_UNKNOWN leaves the species untouched, and
  // a captured one gets isCapture_ but not otherFind_.
  ApplyRows(SYSSAVEB_ENEMY_BOOK, apdat().enemyList_, [](data::Enemy& species, int entry) {
    if (entry == BOOK_MET) species.otherFind_ = YES;
    if (entry == BOOK_CAPTURED) species.isCapture_ = YES;
  });
}

void StoreCollections() {
  const AppData& app = apdat();
  StoreRows(SYSSAVEB_SURVIVAL_LV, app.survivalList_, 0, [](const auto& tool) { return tool.GetLv(); });
  StoreRows(SYSSAVEB_TROPHY, app.trophyList_, NO, [](const auto& trophy) { return trophy.find_; });
  StoreRows(SYSSAVEB_CONS_ITEM, app.consList_, 0, [](const auto& item) { return item.GetNum(); });
  StoreRows(SYSSAVEB_EQUIP_ITEM, app.equipList_, 0, [](const auto& equip) { return equip.GetNum(); });
  // Equipment fills two blocks over the same ids, one for the number owned and one for
  // strengthen_.
  StoreRows(SYSSAVEB_EQUIP_LVUP, app.equipList_, 0, [](const auto& equip) { return equip.strengthen_; });
  StoreRows(SYSSAVEB_REBUILD, app.rebuildList_, NO, [](const auto& recipe) { return recipe.find_; });
}

// Numbers of items go through Add, while levels, strengthen_ and find_ are set outright. Call this
// once for each new game, or the items are added again.
void ApplyCollections() {
  const AppData& app = apdat();
  ApplyRows(SYSSAVEB_SURVIVAL_LV, app.survivalList_, [](auto& tool, int lv) { tool.SetLv(lv); });
  ApplyRows(SYSSAVEB_TROPHY, app.trophyList_, [](auto& trophy, Flag found) { trophy.find_ = found; });
  ApplyRows(SYSSAVEB_CONS_ITEM, app.consList_, [](auto& item, int num) { item.Add(num); });
  ApplyRows(SYSSAVEB_EQUIP_ITEM, app.equipList_, [](auto& equip, int num) { equip.Add(num); });
  ApplyRows(SYSSAVEB_EQUIP_LVUP, app.equipList_, [](auto& equip, int8_t steps) { equip.strengthen_ = steps; });
  ApplyRows(SYSSAVEB_REBUILD, app.rebuildList_, [](auto& recipe, Flag found) { recipe.find_ = found; });
}

void StoreMasters() {
  Store(SYSSAVEB_MASTER, [](OutputStream& os) {
    WriteInt(os, player().GetMasterSize());
    for (const Master& master : player().masterList_) master.Save(os);
  });
}

void ApplyMasters() {
  ByteArrayInputStream in = Open(SYSSAVEB_MASTER);
  const int count = Lib::ReadCount(in);
  for (int i = 0; i < count; ++i) player().masterList_.Add(Master::Load(in));
  // Raised only when at least one master came over, so an empty list leaves the flag as it was.
  if (count > 0) player().EventFlagOn(Player::FLAG_MASTER_OK);
}

/// The new-game screen reads this one, to offer those species as the first companion.
void StoreMainMembers() {
  Vector<EnemyPtr> members = player().GetForce();
  // Only members of the main force are handed on, and only by species id; nothing else about them
  // is kept.
  members.RemoveIf([](const EnemyPtr& member) { return !member->IsMainForce(); });
  Store(SYSSAVEB_MAIN_MEMBAR, [&](OutputStream& os) {
    WriteInt(os, members.Size());
    for (const EnemyPtr& member : members) WriteInt(os, member->id_);
  });
}

void StoreFlags() {
  Store(SYSSAVEB_FLAG, [](OutputStream& os) {
    // No count is stored. The reader walks the same array, so a flag inserted before the others
    // would shift the meaning of bytes already saved.
    for (const int flag : CARRIED_FLAGS) WriteByte(os, ToFlag(player().CheckEventFlag(flag)));
  });
}

void ApplyFlags() {
  ByteArrayInputStream in = Open(SYSSAVEB_FLAG);
  for (const int flag : CARRIED_FLAGS) {
    // Only YES acts; a stored NO does not lower a flag that is already up.
    if (ReadByte(in) == YES) player().EventFlagOn(flag);
  }
}

void StorePurchases() {
  Store(SYSSAVEB_MARKET, [](OutputStream& os) {
    WriteInt(os, player().marketHistory_.Size());
    for (const String& purchase : player().marketHistory_) WriteString(os, purchase);
  });
  Store(SYSSAVEB_V3_COSUME_INFO,
        [](OutputStream& os) { MyBilling::GetInstance().SerializeV3HikitsugiConsumeInfo(os); });
}

void ApplyPurchases() {
  ByteArrayInputStream in = Open(SYSSAVEB_MARKET);
  // The history is replaced, not extended: the list gets its full size first and is then filled in
  // place.
  player().marketHistory_ = Vector<String>(Lib::ReadCount(in));
  for (String& purchase : player().marketHistory_) purchase = ReadString(in);
  // Has to follow the loop, since before it the entries are still blank.
  player().ConvertMarketHistory();
  MyBilling::GetInstance().DeserializeV3HikitsugiConsumeInfo(BlockOf(*apdat().sysSave_, SYSSAVEB_V3_COSUME_INFO));
}

void StoreInstallBonuses() {
  Store(SYSSAVEB_INSTALL, [](OutputStream& os) {
    const auto& bonuses = apdat().installList_;
    WriteInt(os, bonuses.Size());
    // The times need 64 bits, so StoreRows with its single bytes does not fit. The layout is
    // otherwise the same, a count and then one value for each id, which lets ApplyRows read it
    // back.
    for (int id = 0; id < bonuses.Size(); ++id) WriteLong(os, bonuses.Has(id) ? bonuses[id].getTime_.Get() : 0);
  });
}

void ApplyInstallBonuses() {
  const auto apply = [](data::Install& bonus, int64_t time) {
    // The time is set before IsGet is asked, so that the answer takes the carried time into
    // account.
    bonus.getTime_.Set(time);
    if (bonus.IsGet()) bonus.new_ = YES;
  };
  // Passing ReadLong makes Value an int64_t; the other callers leave the reader out and get
  // int8_t.
  ApplyRows(SYSSAVEB_INSTALL, apdat().installList_, apply, ReadLong);
}

}  // namespace

// StoreMainMembers writes a count even when no member qualifies, so this block is filled after any
// SaveNextGame and can stand for the whole set.
bool AppData::HasNextGame() const { return !BlockOf(*sysSave_, SYSSAVEB_MAIN_MEMBAR).empty(); }

// Needs the finished game still in place, as the writers read player() and the tables. The single
// SaveSystem comes last to cover all blocks; if it throws, the blocks in memory are already the
// new ones.
void AppData::SaveNextGame() {
  StoreBook();
  StoreCollections();
  StoreMasters();
  StoreMainMembers();
  StoreFlags();
  StorePurchases();
  StoreInstallBonuses();
  SaveSystem();
}

// Writes into player() and the tables, so the new game must exist first. The main members are not
// applied here.
void AppData::LoadNextGame() {
  ApplyBook();
  ApplyCollections();
  ApplyMasters();
  ApplyFlags();
  ApplyPurchases();
  ApplyInstallBonuses();
}

}  // namespace orvanta
