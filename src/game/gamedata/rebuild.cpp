/*
 * Tells whether a building may turn into another, and reads, resets and saves the recipes behind
 * that answer. The recipe itself comes from a table row, so a save holds no more than the flags
 * `new_` and `find_`. `CheckRebuild` compares the source model, the person, the building's
 * parameters and the neighbouring models in turn, and leaves the change to `dstChip_` to its
 * caller.
 */
#include "game/gamedata/rebuild.h"

#include <algorithm>

#include "framework/core/stream_util.h"
#include "game/gamedata/character.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/row_fields.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/state/constants.h"

namespace orvanta::data {
namespace {

// Someone whose `firstGetHouse_` is still `NO` matches no recipe, not even one that takes any
// resident or any creature.
bool Matches(const Rebuild::Person& wanted, Human* human) {
  if (human == nullptr || human->firstGetHouse_ == NO) return false;
  const bool resident = human->type_ == HUMAN_RESIDENT;
  const bool creature = human->type_ == HUMAN_ENEMY;
  switch (wanted.kind) {
    case Rebuild::USE_RESIDENT:
      return resident && human->GetCharacter() != nullptr && human->GetCharacter()->occupationID_ == wanted.id;
    case Rebuild::USE_ENEMY:
      return creature && human->enemyModel_->id_ == wanted.id;
    case Rebuild::USE_MOKIRAN:
    case Rebuild::USE_GORVASTE:
    case Rebuild::USE_FESKET:
      return false;
    case Rebuild::USE_RESIDENT_ALL:
      return resident;
    case Rebuild::USE_ENEMY_ALL:
      return creature;
    default:
      return true;
  }
}

// The chip itself is left out, so a recipe that needs a neighbour of its own model needs a second
// building.
bool HasNeighbour(Map& map, const MapChip& chip, int modelID) {
  for (int y = chip.GetAY() - 1; y <= chip.GetAY() + 1; ++y) {
    for (int x = chip.GetAX() - 1; x <= chip.GetAX() + 1; ++x) {
      // A neighbour in an area not yet opened still counts.
      const MapChip* cell = map.GetAryMapChip(x, y, /*force=*/true);
      if (cell != nullptr && cell != &chip && cell->building_ && cell->GetModelID() == modelID) return true;
    }
  }
  return false;
}

}  // namespace

std::shared_ptr<Rebuild> Rebuild::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Rebuild>();
  row->id_ = fields.GetInt();
  row->srcChip_ = fields.GetInt();
  row->dstChip_ = fields.GetInt();
  row->requirePoint_ = OrEmpty(fields.GetIntArray());
  row->requireChips_ = OrEmpty(fields.GetIntArray());
  // An empty array leaves `useChar_` unset, and the recipe then passes with nobody there.
  if (const Vector<int> person = OrEmpty(fields.GetIntArray()); !person.IsEmpty()) {
    row->useChar_ = Person{person[0], person.HasIndex(1) ? person[1] : -1};
  }
  return row;
}

void Rebuild::NewGame() {
  find_ = NO;
  new_ = YES;
}

void Rebuild::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, new_);
  StreamUtil::WriteByte(os, find_);
}

void Rebuild::Load(InputStream& stream) {
  new_ = StreamUtil::ReadByte(stream);
  find_ = StreamUtil::ReadByte(stream);
}

bool Rebuild::CheckRebuild(Human* human, Map& map, MapChip* chip, int modelID) const {
  if (chip == nullptr || !chip->building_ || modelID != srcChip_) return false;
  if (useChar_ && !Matches(*useChar_, human)) return false;
  for (int type = 0; type < requirePoint_.Size(); ++type) {
    if (chip->building_->GetParam(type) < requirePoint_[type]) return false;
  }
  // An empty list passes, and a model listed twice is satisfied by a single neighbour.
  return std::ranges::all_of(requireChips_, [&](int model) { return HasNeighbour(map, *chip, model); });
}

}  // namespace orvanta::data
