/*
 * Builds an island's grid of cells from a text archive, keeps lists of cells by their use, and
 * saves and restores the whole. Loading reads the grid, fills its cells, and then derives the
 * view, the lists and the route costs from them. The lists hold pointers into the cell array, so
 * the array must not be resized while they are in use, and they must be rebuilt when a cell's
 * building, visibility or search state changes. Saved data holds the map's id and the cells in
 * grid order, so loading first rebuilds the same grid from the archive.
 */
#include "game/island/map.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/jstring.h"
#include "framework/core/record_store.h"
#include "framework/core/stream_util.h"
#include "framework/core/string_util.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/island.h"
#include "game/gamedata/string_array_stream.h"
#include "game/state/app_data.h"
#include "generated/chip_models.h"

namespace orvanta {
namespace {

using data::ChipModel;

// The port lists are indexed by the port kind of a model, so their number must match.
static_assert(Map::PORT_KINDS == ChipModel::VEHICLE_PORT_END);
static_assert(Building::PARAM_COUNT == ChipModel::PARAM_END);

constexpr const char* LINE_END = "\r\n";

// A missing entry raises an exception instead of giving an empty text, so a bad archive stops the
// load.
String ReadText(const JarInflater& archive, const String& name) {
  const std::optional<Bytes> bytes = archive.GetData(name);
  if (!bytes) throw IOException(String("The map archive has no ") + name);
  return JString::New(*bytes, "UTF-8");
}

}  // namespace

// The cursor starts at the last wharf in grid order, or stays as it was made if there is none.
// SetWharfCurPos() uses the first wharf instead.
MapPtr Map::CreateMap(int index, bool createBuild) {
  auto map = std::make_shared<Map>();
  map->LoadMap(index, createBuild);
  const ChipList& wharves = map->ports_[ChipModel::VEHICLE_PORT_WHARF];
  if (!wharves.IsEmpty()) map->SetCursor(wharves.LastElement()->GetCenter());
  return map;
}

void Map::SetWharfCurPos() {
  const ChipList& wharves = ports_[ChipModel::VEHICLE_PORT_WHARF];
  SetCursor(wharves.IsEmpty() ? Point{} : wharves.FirstElement()->GetCenter());
}

void Map::SetCursor(Point pixel) {
  curX_ = pixel.x;
  curY_ = pixel.y;
}

void Map::LoadMap(int index, bool createBuild) {
  id_ = index;
  const JarInflater archive(RecordStore::ReadRecord(RS_RESOURCE, RSRES_MAP));
  // The list file maps the island's map index to the name of the entry that holds its grid.
  const Vector<String> names = StringUtil::Split(ReadText(archive, "list.inf"), LINE_END, true);
  UnPack(ReadText(archive, names[apdat().islandList_[index].mapIndex_]), createBuild);
  UpdataMapInfo(true);
}

void Map::UnPack(const String& dat, bool createBuild) {
  const Vector<String> lines = StringUtil::Split(dat, LINE_END);
  StringArrayStream header(lines[0], ",");
  const int rows = header.GetInt();
  const int columns = header.GetInt();
  // Checked before any member is touched, so a bad header leaves the present grid as it was.
  if (std::min(rows, columns) < 1 || std::max(rows, columns) > MAX_SIZE) throw FormatException("Bad map size");

  rows_ = rows;
  columns_ = columns;
  mapchips_.Clear();
  for (int y = 0; y < rows; ++y) {
    // Cells are stored row by row. With 3 columns, the cell at x = 2, y = 1 has index 1 * 3 + 2 =
    // 5.
    for (int x = 0; x < columns; ++x) mapchips_.Add(MapChip(x, y));
  }
  // Only now do the cells stand where they stay, for their buildings to point at.
  for (int i = 0; i < mapchips_.Size(); ++i) mapchips_[i].UnPack(lines[1 + i], createBuild);
  AdjustChip(true);
  UpdateMapChipView();
  UpdatMapChipAddress();
}

void Map::UpdataMapInfo(bool sand) {
  UpdateMapChipView();
  AdjustChip(sand);
  UpdatMapChipAddress();
  InitDrawArea();
  ColParam(false);
  for (MapChip& chip : mapchips_) chip.UpdateNeighborRouteCost(*this);
}

// Empties the lists and fills them again from the grid, so it can be called repeatedly without
// doubling entries. On an empty grid it simply clears them.
void Map::UpdatMapChipAddress() {
  for (ChipList& list : ports_) list.Clear();
  for (ChipList* list : {&buildPos_, &areaParent_, &noLimitAreaParent_, &housePos_, &enemyHousePos_, &woodStockPos_,
                         &foodStockPos_, &reseachHousePos_, &hotelPos_, &tourPos_, &menuShop_, &lightChip_}) {
    list->Clear();
  }
  for (MapChip& chip : mapchips_) {
    if (chip.IsAreaParent()) {
      noLimitAreaParent_.Add(&chip);
      // The limited list takes an area parent that is searched or not hidden; the list above it
      // takes them regardless.
      if (chip.CheckSearchEnd() || !chip.IsInHiddenArea()) areaParent_.Add(&chip);
    }
    // A building under construction is listed only as such, even in a hidden area, and offers no
    // port or service until it is done.
    if (chip.building_ && chip.building_->IsBuild()) {
      buildPos_.Add(&chip);
    } else if (!chip.IsInHiddenArea()) {
      const int port = chip.GetModel().GetVehiclePort();
      // Ports count as soon as their area is not hidden, while the other uses also wait for the
      // search to end.
      if (port > ChipModel::VEHICLE_PORT_NONE) ports_[port].Add(&chip);
      if (chip.CheckSearchEnd()) Classify(chip);
    }
  }
}

void Map::Classify(MapChip& chip) {
  const ChipModel& model = chip.GetModel();
  const auto is = [&](auto... types) { return (model.CheckType(types) || ...); };
  if (model.id_ == data::CHIP_TORCH || model.id_ == data::CHIP_BONFIRE) lightChip_.Add(&chip);
  if (is(ChipModel::TYPE_HOME)) housePos_.Add(&chip);
  if (is(ChipModel::TYPE_ENEMY_HOUSE)) enemyHousePos_.Add(&chip);
  if (is(ChipModel::TYPE_MATERIAL, ChipModel::TYPE_MATERIAL_2)) woodStockPos_.Add(&chip);
  if (is(ChipModel::TYPE_FOOD, ChipModel::TYPE_FOOD_2)) foodStockPos_.Add(&chip);
  if (is(ChipModel::TYPE_RESEARCH)) reseachHousePos_.Add(&chip);
  if (model.IsMenuShopChip()) menuShop_.Add(&chip);
  // Hotels are kept out of the tour list even when they have a guest price, so a cell is never in
  // both.
  if (is(ChipModel::TYPE_HOTEL)) {
    hotelPos_.Add(&chip);
  } else if (model.guestPrice_ > 0) {
    tourPos_.Add(&chip);
  }
}

void Map::UpdateMapChipView() {
  // The bounds start inverted, so the first visible cell replaces all four.
  Rectangle corners = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const MapChip& chip : mapchips_) {
    if (chip.IsInHiddenArea()) continue;
    const int x = chip.GetDrawX();
    const int y = chip.GetDrawY();
    corners.Set(std::min(corners.left, x), std::min(corners.top, y), std::max(corners.right, x),
                std::max(corners.bottom, y));
  }
  // Still inverted means no cell was visible. Zeros are used then, which also keeps the sums below
  // from overflowing.
  if (corners.left > corners.right) corners = {};
  // The corners are drawing origins, so one cell's width and height are added to cover the last
  // cell as well.
  bbox_ = {corners.left, corners.top, corners.Width() + CHIP_W, corners.Height() + CHIP_H};

  const Rectangle outer = {corners.left - CHIP_W, corners.top - CHIP_H, corners.right + STEP_X,
                           corners.bottom + CHIP_H};
  view_ = mapBBox_ = {outer.left, outer.top - 43, outer.Width() + 2 * CHIP_W, outer.Height() + 4 * CHIP_H};
}

void Map::Dispose() {
  // People and screens may still point at cells for a while.
  if (!mapchips_.IsEmpty()) disposed_ = std::exchange(mapchips_, {});
  columns_ = rows_ = 0;
  viewArea_ = {};
  // Run on the now empty grid, this clears the lists, so none of them leads to a disposed cell.
  UpdatMapChipAddress();
}

void Map::Save(OutputStream& os) const {
  StreamUtil::WriteInt(os, id_);
  // No cell count is written. Load() must therefore meet a grid of the same size and order, or the
  // cells after a difference would read the wrong data.
  for (const MapChip& chip : mapchips_) chip.Save(os);
}

MapPtr Map::Load(InputStream& in) {
  auto map = std::make_shared<Map>();
  map->LoadMap(StreamUtil::ReadInt(in), true);
  for (MapChip& chip : map->mapchips_) chip.Load(in);
  // The view and the lists were already derived once by LoadMap(), but from the archive's cells.
  // They are derived again because the saved state has just replaced those cells' contents.
  map->AdjustChip(false);
  map->UpdateMapChipView();
  map->UpdatMapChipAddress();
  return map;
}

}  // namespace orvanta
