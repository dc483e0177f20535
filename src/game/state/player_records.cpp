/*
 * Turns the small records of the player's lists into number arrays for the save and back. Each
 * Load reads one array, or for a casket an int and an array, and checks its length before it
 * touches an element. It then checks the ids and kinds that other code uses as indexes, against
 * the game's tables or the enum bounds. A failed check throws an IOException, which ends the
 * loading of the whole block. The tables in AppData must therefore be filled before a save is
 * read.
 */
#include "game/state/player_records.h"

#include <array>

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/save_arrays.h"
#include "game/state/app_data.h"
#include "game/state/player.h"

namespace orvanta {
namespace {

// `record` completes the message, so callers pass a bare noun such as "casket".
void Require(bool sound, const char* record) {
  if (!sound) throw IOException(String("the save holds an impossible ") + record);
}

}  // namespace

// Level and wisdom include their maximum, while PERSONALITY_TYPE_END is itself out of range.
// AddMaster and Load share this test, so a master that can be added can also be read back. The
// house and the id are not tested.
bool Master::IsPossible() const {
  using data::Enemy;
  return apdat().enemyList_.Has(modelID) && lv >= 0 && lv <= Enemy::LV_MAX && personality >= 0 &&
         personality < Enemy::PERSONALITY_TYPE_END && wise >= 0 && wise <= Enemy::WISE_MAX;
}

void Master::Save(OutputStream& os) const {
  const std::array values = {modelID, lv, personality, wise, homeX, homeY, id};
  // Each value is narrowed to 16 bits, so ids and cells have to fit that range. The -1 of a master
  // without a house survives.
  Lib::WriteShortArray(os, Vector<int16_t>(values.begin(), values.end()));
}

Master Master::Load(InputStream& in) {
  const Vector<int16_t> v = Lib::OrEmpty(Lib::ReadShortArray(in));
  // An absent array has become an empty one and fails here, before the elements are read.
  Require(v.Size() == 7, "master");
  const Master master{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
  Require(master.IsPossible(), "master");
  return master;
}

void TrophyEvent::Save(OutputStream& os) const { Lib::WriteIntArray(os, std::array{index, phase, frame}); }

TrophyEvent TrophyEvent::Load(InputStream& in) {
  const Vector<int> v = Lib::OrEmpty(Lib::ReadIntArray(in));
  // The length is tested first, as v[0] exists only if it holds. The index must name a trophy in
  // the table; phase and frame are taken as they are.
  Require(v.Size() == 3 && apdat().trophyList_.Has(v[0]), "trophy");
  return {v[0], v[1], v[2]};
}

void ReservedCasket::Save(OutputStream& os) const {
  StreamUtil::WriteInt(os, type);
  Lib::WriteIntArray(os, info);
}

ReservedCasket ReservedCasket::Load(InputStream& in) {
  const int type = StreamUtil::ReadInt(in);
  Require(type >= Player::CASKET_TYPE_RED && type <= Player::CASKET_TYPE_BAG, "casket");
  Vector<int> info = Lib::OrEmpty(Lib::ReadIntArray(in));
  // Points are paid into the store of the kind that the reward names.
  const bool points = !info.IsEmpty() && info[0] == data::Course::GET_EVENT_TYPE_POINT;
  // A point reward without a second number counts as food, so {GET_EVENT_TYPE_POINT} alone passes.
  // The kind is tested only for point rewards; in others the second number may mean something
  // else.
  const int kind = info.Size() > 1 ? info[1] : Player::POINT_FOOD;
  Require(!points || (kind >= 0 && kind < Player::POINT_END), "casket");
  return {type, std::move(info)};
}

void Encounter::Save(OutputStream& os) const {
  Lib::WriteIntArray(os, std::array{kind, x, y, frame, dir, enemyID, approaching, groupID, lv});
}

Encounter Encounter::Load(InputStream& in) {
  const Vector<int> v = Lib::OrEmpty(Lib::ReadIntArray(in));
  Require(v.Size() == 9, "encounter");
  const Encounter encounter{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
  // Both ids must be rows of their tables, so code that uses the encounter can look them up
  // without a test.
  Require(apdat().enemyList_.Has(encounter.enemyID) && apdat().groupList_.Has(encounter.groupID), "encounter");
  return encounter;
}

void CoinChange::Save(OutputStream& os) const {
  // The cast gives all four elements one type, without which std::array cannot deduce its own.
  Lib::WriteLongArray(os, std::array{time, static_cast<int64_t>(source), before, after});
}

std::optional<CoinChange> CoinChange::Load(InputStream& in) {
  const Vector<int64_t> v = Lib::OrEmpty(Lib::ReadLongArray(in));
  // An empty array is an absent entry, not an error; ReadCoinHistory passes over it.
  if (v.IsEmpty()) return std::nullopt;
  // The source is tested as a number before the cast, so no value outside the enum gets into the
  // history.
  Require(v.Size() == 4 && v[1] >= 0 && v[1] < static_cast<int>(GET_COIN_TYPE::MAX), "medal change");
  return CoinChange{v[0], static_cast<GET_COIN_TYPE>(v[1]), v[2], v[3]};
}

}  // namespace orvanta
