// The player's maps, their cursors, and the trips between them.

#include "framework/core/property.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/world/world_map.h"

namespace orvanta {
namespace {

// Capacity that one store adds, small or large. BASE_STORAGE and the cap are applied later, in
// GetResearchPointMax.
constexpr int SMALL_STORE = 30;
constexpr int LARGE_STORE = 100;

// Compares island ids, not pointers, so two Map objects of one island match. A null on either side
// gives false, even when both are null.
bool ShowSameIsland(const Map* a, const Map* b) { return a != nullptr && b != nullptr && a->id_ == b->id_; }

// Each store counts as small when its model passes the check for `smallType`, and as large
// otherwise. Two small stores and a large one give 30 + 30 + 100 = 160; an empty list gives 0.
int StorageOf(const ChipList& stores, int smallType) {
  int storage = 0;
  for (const MapChip* store : stores) storage += store->GetModel().CheckType(smallType) ? SMALL_STORE : LARGE_STORE;
  return storage;
}

// Work, script and balloon are cleared before the new state is queued, so nothing of the old
// activity is left beside the trip.
void SendOff(Human& human, int state) {
  human.ClearWork();
  human.ClearScript();
  human.ClearFukidashi();
  human.AddCommandState(state);
}

}  // namespace

data::Island& Player::GetCurrentIsland() const { return apdat().islandList_[GetCurrentMap()->id_]; }

bool Player::IsCurrentMapIsHome(const Map* map) const { return ShowSameIsland(map, GetHomeMap().get()); }

data::Island* Player::GetHomeIsland() const {
  const auto& islands = apdat().islandList_;
  // The id found is kept in tmpHomeIslandID_, and the loop condition ends the scan on the first
  // match. While no island is marked as home the id stays -1, and the next call scans again.
  for (int id = 0; tmpHomeIslandID_ == -1 && id < islands.Size(); ++id) {
    if (islands.Has(id) && islands[id].homeIsland_ == YES) tmpHomeIslandID_ = id;
  }
  return islands.Find(tmpHomeIslandID_);
}

data::Island* Player::GetSearchIsland() const { return apdat().islandList_.Find(searchIslandIndex_); }

bool Player::IsCharHomeMap() const { return human_ && ShowSameIsland(human_->map_.get(), GetHomeMap().get()); }

bool Player::IsCharSearchMap() const { return human_ && ShowSameIsland(human_->map_.get(), GetSearchMap().get()); }

// The three cursors live in different places: the search cursor in this object, the temporary one
// in its map, the home one in the save's int slots. MAP_TMP without a map reads the home cursor.
Point Player::GetCursor() const {
  if (currentMapIndex_ == MAP_SEARCH) return {searchMapCursorX_, searchMapCursorY_};
  if (currentMapIndex_ == MAP_TMP && map_[MAP_TMP]) return {map_[MAP_TMP]->curX_, map_[MAP_TMP]->curY_};
  const Property& save = *apdat().save_;
  return {save.ints[SAVEI_CURSOR_X], save.ints[SAVEI_CURSOR_Y]};
}

void Player::SetCursor(int type, int x, int y) {
  if (type == MAP_HOME) {
    apdat().save_->ints[SAVEI_CURSOR_X] = x;
    apdat().save_->ints[SAVEI_CURSOR_Y] = y;
  } else if (type == MAP_SEARCH) {
    searchMapCursorX_ = x;
    // The branch below needs a map in the slot; without one the call changes nothing and does not
    // fall back to the home cursor as GetCursor does.
    searchMapCursorY_ = y;
  } else if (type == MAP_TMP && map_[MAP_TMP]) {
    map_[MAP_TMP]->curX_ = x;
    map_[MAP_TMP]->curY_ = y;
  }
}

void Player::GoSearchMap(int index) {
  if (GetSearchMap()) GetSearchMap()->Dispose();
  SetCursor(MAP_SEARCH, 0, 0);
  // Only the island's id is set here. LoadSearchMap makes the map from it later.
  searchIslandIndex_ = index;

  SendOff(*human_, Human::STATE_GO_ISLAND);
  // Only companions in the party travel; the others keep their work at home.
  for (const HumanPtr& companion : apdat().humans_[HUMAN_ENEMY]) {
    if (companion->enemyModel_ && companion->enemyModel_->IsForce()) SendOff(*companion, Human::ENEMY_STATE_GO_ISLAND);
  }
  state_ = STATE_GOING;
}

MapPtr Player::LoadSearchMap() {
  // Without a chosen island the map slot keeps what it held.
  if (searchIslandIndex_ == -1) return nullptr;
  const MapPtr map = map_[MAP_SEARCH] = Map::CreateMap(searchIslandIndex_, false);
  map->UpdataMapInfo(false);
  SetCursor(MAP_SEARCH, map->curX_, map->curY_);
  return map;
}

void Player::UpdataMapInfo() {
  for (const MapPtr& map : map_) {
    if (map) map->UpdataMapInfo(false);
  }

  // Both limits must be set before the calls with 0 below, since those clamp the stocks to
  // GetResearchPointMax. One large and one small food store add 130, so the limit is 180 and a
  // stock of 200 falls to 180.
  addFoodPointMax_ = StorageOf(GetHomeMap()->foodStockPos_, data::ChipModel::TYPE_FOOD);
  addWoodPointMax_ = StorageOf(GetHomeMap()->woodStockPos_, data::ChipModel::TYPE_MATERIAL);
  // What no longer fits into the stores is lost.
  AddResearchPoint(RESEARCH_ADD_OTHER, POINT_WOOD, 0);
  // Adding 0 runs the clamp and leaves the totals in the statistics as they were.
  AddResearchPoint(RESEARCH_ADD_OTHER, POINT_FOOD, 0);

  apdat().worldMap_->UpdataMapInfo();
  apdat().frmGame_->ResetOffscreen();
}

}  // namespace orvanta
