/*
 * Reads the sea chart from text into a grid of cells and answers questions about it, such as which
 * cell lies under a pixel or where an island's port is. Reading fills the grid and then derives
 * the view rectangle, the lists of parent and port cells and the home cell. Those lists hold
 * pointers into the grid, so they must be rebuilt whenever the grid is replaced. Islands and
 * models are looked up in the app data by id on demand, so both must be loaded before the chart is
 * read.
 */
#include "game/world/world_map.h"

#include <algorithm>
#include <limits>

#include "framework/core/exceptions.h"
#include "framework/core/string_util.h"
#include "game/gamedata/island.h"
#include "game/gamedata/string_array_stream.h"
#include "game/gamedata/world_chip_model.h"
#include "game/island/map.h"
#include "game/state/app_data.h"

namespace orvanta {
namespace {

constexpr int STEP_X = WorldMap::STEP_X;
constexpr int STEP_Y = WorldMap::STEP_Y;
constexpr int CHIP_W = WorldMap::CHIP_W;
constexpr int CHIP_H = WorldMap::CHIP_H;

}  // namespace

// Packs the row into the high byte and the column into the low one: cell (3, 2) gets address 515,
// drawX_ 10 and drawY_ 25. Coordinates wrap at 256.
WorldChip::WorldChip(int xi, int yi)
    : address_(static_cast<uint16_t>((yi & 0xFF) << 8 | (xi & 0xFF))),
      drawX_(((xi & 0xFF) - (yi & 0xFF)) * STEP_X),
      drawY_(((xi & 0xFF) + (yi & 0xFF)) * STEP_Y) {}

// Each read takes the next field, so the order here is the order within the line. The address and
// the drawing position come from the constructor, not from the text.
void WorldChip::UnPack(const String& s) {
  StringArrayStream fields(s, ",");
  modelId_ = fields.GetInt();
  height_ = fields.GetByte();
  islandID_ = fields.GetInt();
  areaParent_ = fields.GetByte();
}

data::WorldChipModel* WorldChip::GetModel() const { return apdat().worldChipModelList_.Find(modelId_); }

// Any negative id means no island; any other must be a valid index into the island list.
data::Island* WorldChip::GetIsland() const { return islandID_ < 0 ? nullptr : &apdat().islandList_[islandID_]; }

bool WorldChip::IsSelect(bool seaCheck) const {
  const data::Island* island = GetIsland();
  if (island == nullptr || island->IsHide() || island->IsHideSea()) return false;
  const data::WorldChipModel* model = GetModel();
  // A cell without a model passes the sea check.
  return !seaCheck || model == nullptr || !model->IsSea();
}

void WorldMap::UnPack(const String& dat) {
  const Vector<String> lines =
      StringUtil::Split(dat, "\n", /*trim=*/true, /*excludeZeroLength=*/false, /*escape=*/false);
  StringArrayStream header(lines[0], ",");
  header.GetInt();
  const int rows = header.GetInt();
  const int columns = header.GetInt();
  // A cell's address has one byte each for column and row, which allows at most 256 of either.
  if (rows < 0 || columns < 0 || rows > 256 || columns > 256) throw FormatException("the chart's size is impossible");
  if (lines.Size() < 1 + rows * columns) throw FormatException("the chart has too few cells");

  // The cells are built aside and moved in at the end, so a text that fails to parse leaves the
  // former chart in place.
  Vector<Vector<WorldChip>> chips(rows);
  for (int y = 0; y < rows; ++y) {
    chips[y] = Vector<WorldChip>(columns);
    for (int x = 0; x < columns; ++x) {
      chips[y][x] = WorldChip(x, y);
      chips[y][x].UnPack(lines[1 + y * columns + x]);
    }
  }
  mapchips_ = std::move(chips);
  // The route search holds its own copy of ground and heights, so it has to take in the new cells
  // before its next search.
  routeCellsSet_ = false;
  UpdataMapInfo();
}

void WorldMap::UpdataMapInfo() {
  UpdateMapChipView();
  parentChips_.Clear();
  portChips_.Clear();
  homeIslandChip_ = nullptr;
  for (Vector<WorldChip>& row : mapchips_) {
    for (WorldChip& chip : row) {
      const data::Island* island = chip.GetIsland();
      // If several cells qualify, the last one in row order wins.
      if (island != nullptr && island->IsHome() && chip.IsAreaParent()) homeIslandChip_ = &chip;
      if (chip.IsAreaParent()) parentChips_.Add(&chip);
      const data::WorldChipModel* model = chip.GetModel();
      if (model != nullptr && model->IsPort()) portChips_.Add(&chip);
    }
  }
}

void WorldMap::UpdateMapChipView() {
  int minX = std::numeric_limits<int>::max();
  int minY = std::numeric_limits<int>::max();
  int maxX = std::numeric_limits<int>::min();
  int maxY = std::numeric_limits<int>::min();
  for (const Vector<WorldChip>& row : mapchips_) {
    for (const WorldChip& chip : row) {
      const data::Island* island = chip.GetIsland();
      // Only cells of a hidden island are left out; those of no island still widen the view.
      if (island != nullptr && island->IsHide()) continue;
      minX = std::min(minX, chip.drawX_ - CHIP_W);
      minY = std::min(minY, chip.drawY_ - CHIP_H);
      maxX = std::max(maxX, chip.drawX_ + STEP_X);
      maxY = std::max(maxY, chip.drawY_ + CHIP_H);
    }
  }
  // With no cell to show, the rectangle stays empty.
  if (minX > maxX) minX = maxX = minY = maxY = 0;
  // A lone cell at (0, 0) spans -20 to 10 across and -9 to 9 down, which gives a view at (-20,
  // -22) of 70 by 54.
  viewX_ = minX;
  viewY_ = minY - 13;
  viewW_ = maxX - minX + 40;
  viewH_ = maxY - minY + 36;
}

// Undoes the projection of GetCellCenter. The centre of cell (3, 1) is pixel (30, 25), and here
// (1070 / 10 - 100) / 2 gives 3 and (515 / 5 - 100) / 2 gives 1. The result may lie outside the
// chart, so callers have to check or clamp it.
Point WorldMap::GetCellLocation(int x, int y) {
  return {((x + 2 * y + 990) / 10 - 100) / 2, ((y - x / 2 + 505) / 5 - 100) / 2};
}

// One unit of `ofsx` moves 2 pixels right and 1 down, one of `ofsy` 2 left and 1 down, so 5 units
// make a whole cell.
Point WorldMap::GetCellCenter(int xi, int yi, int ofsx, int ofsy) {
  return {(xi - yi) * STEP_X + (ofsx - ofsy) * 2 + STEP_X, (xi + yi) * STEP_Y + ofsx + ofsy + STEP_Y};
}

WorldChip* WorldMap::GetPortChip(int islandIndex) const {
  for (WorldChip* port : portChips_) {
    if (port->GetIsland() != nullptr && port->GetIsland()->id_ == islandIndex) return port;
  }
  return nullptr;
}

std::optional<Point> WorldMap::GetPortPoint(int islandIndex) const {
  const WorldChip* port = GetPortChip(islandIndex);
  if (port == nullptr) return std::nullopt;
  return GetCellCenter(port->GetAX(), port->GetAY());
}

std::optional<Point> WorldMap::GetPortPoint(const Map& map) const {
  for (const WorldChip* port : portChips_) {
    const data::Island* island = port->GetIsland();
    // Matches the island by its map, where the other overload matches it by its id.
    if (island != nullptr && island->mapIndex_ == map.id_) return GetCellCenter(port->GetAX(), port->GetAY());
  }
  return std::nullopt;
}

Vector<WorldChip*> WorldMap::GetRoadChip(bool road) {
  Vector<WorldChip*> cells;
  for (Vector<WorldChip>& row : mapchips_) {
    for (WorldChip& chip : row) {
      const data::WorldChipModel* model = chip.GetModel();
      if (model != nullptr && (road ? model->IsRoad() : model->IsRailroad())) cells.Add(&chip);
    }
  }
  return cells;
}

Vector<WorldChip*> WorldMap::GetIslandGroup(int islandIndex) {
  Vector<WorldChip*> cells;
  for (Vector<WorldChip>& row : mapchips_) {
    for (WorldChip& chip : row) {
      // Compares the raw id without looking up the island, so -1 collects the cells whose id is
      // -1.
      if (chip.islandID_ == islandIndex) cells.Add(&chip);
    }
  }
  return cells;
}

const RouteMap& WorldMap::GetRouteMap(int type, int xi1, int yi1, int xi2, int yi2, bool force) {
  // The cells never change once read, so the search learns them once.
  if (!routeCellsSet_) {
    Vector<WorldRouteSearch::Cell> cells;
    for (const Vector<WorldChip>& row : mapchips_) {
      for (const WorldChip& chip : row) {
        const data::WorldChipModel* model = chip.GetModel();
        using Ground = WorldRouteSearch::Ground;
        const Ground ground = model == nullptr ? Ground::None : model->IsSea() ? Ground::Sea : Ground::Land;
        // Added row by row, because the search finds a cell at y * columns + x.
        cells.Add({ground, chip.height_});
      }
    }
    routeSearch_.SetCells(GetWidthNum(), GetHeightNum(), std::move(cells));
    routeCellsSet_ = true;
  }
  return routeSearch_.GetRouteMap(type, xi1, yi1, xi2, yi2, force);
}

WorldChip* WorldMap::GetAryMapChip(int ax, int ay) {
  if (ax < 0 || ay < 0 || ay >= GetHeightNum() || ax >= GetWidthNum()) return nullptr;
  return &mapchips_[ay][ax];
}

WorldChip* WorldMap::GetParentChip(const WorldChip* chip) const {
  if (chip == nullptr) return nullptr;
  for (WorldChip* parent : parentChips_) {
    if (parent->islandID_ == chip->islandID_) return parent;
  }
  return nullptr;
}

}  // namespace orvanta
