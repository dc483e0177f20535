// Finding particular cells of an island.

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gameutil/maths.h"
#include "game/island/map.h"
#include "game/state/constants.h"

namespace orvanta {
namespace {

using data::ChipModel;
using Score = std::optional<int64_t>;

// Keeps the order of `chips`, which for a map is row by row. The pointers lead into that vector
// and hold until it reallocates.
ChipList Select(Vector<MapChip>& chips, const auto& accept) {
  ChipList selected;
  for (MapChip& chip : chips) {
    if (accept(chip)) selected.Add(&chip);
  }
  return selected;
}

/// The first with the lowest score. Those without a score are left out.
MapChip* Lowest(const ChipList& chips, const auto& scoreOf) {
  MapChip* best = nullptr;
  int64_t bestScore = 0;
  for (MapChip* chip : chips) {
    const Score score = scoreOf(*chip);
    // The strict comparison lets the earlier cell win a tie, and the null test lets the first
    // scored cell in whatever its score.
    if (score && (best == nullptr || *score < bestScore)) {
      best = chip;
      bestScore = *score;
    }
  }
  return best;
}

MapChip* NearestInCells(const ChipList& chips, int x, int y) {
  // The pixel is turned into a cell first, so distance is measured in columns and rows, unlike in
  // GetNearHouse, which compares pixels.
  const Point cell = GetCellLocation(x, y);
  return Lowest(chips, [&](const MapChip& chip) { return Lib::Length(chip.GetAX(), chip.GetAY(), cell.x, cell.y); });
}

MapChip* FirstOfArea(const ChipList& chips, int areaID) {
  for (MapChip* chip : chips) {
    if (chip->areaID_ == areaID) return chip;
  }
  return nullptr;
}

/// How poor an entrance the cell is for someone at `from`; nothing for a cell deep inside its area.
Score EntranceScore(const Map& map, const MapChip& chip, Point from) {
  // Stays empty until a side leads out of the area, which tells a cell deep inside from one with a
  // score of 0.
  Score total;
  for (const Point step : DIRECT1) {
    // Forced, so that a neighbour in a hidden area is returned and charged for below instead of
    // being skipped like the map's edge.
    const MapChip* next = map.GetAryMapChip(chip.GetAX() + step.x, chip.GetAY() + step.y, true);
    if (next == nullptr || next->areaID_ == chip.areaID_) continue;
    // Sides are added up, so a cell with outside neighbours 3 and 5 steps away scores 8 and loses
    // to one with a single neighbour 4 steps away. From a point on the map the distance is at most
    // 254, so it can outweigh a step in height but not water or a hidden area.
    int score = std::abs(next->GetAX() - from.x) + std::abs(next->GetAY() - from.y);
    if (next->IsInHiddenArea()) score += 10000;
    if (next->IsWater() || next->IsBeach()) score += 1000;
    if (std::abs(next->GetHeight() - chip.GetHeight()) >= 2) score += 100;
    total = total.value_or(0) + score;
  }
  return total;
}

}  // namespace

MapChip* Map::GetNearHouse(const ChipList& v, int x, int y) {
  return Lowest(v, [&](const MapChip& chip) -> Score {
    if (!chip.building_ || !chip.building_->IsEmptyHouse()) return std::nullopt;
    return Lib::Length(chip.GetDrawX(), chip.GetDrawY(), x, y);
  });
}

ChipList Map::GetHouseChip(int modelType) {
  if (modelType != ChipModel::TYPE_HOME && modelType != ChipModel::TYPE_ENEMY_HOUSE) return {};
  return Select(mapchips_, [&](const MapChip& chip) {
    // Leaves out just the cells that are both unexplored and hidden; one of the two is not enough,
    // whereas IsOpen rejects either.
    return chip.GetModel().CheckType(modelType) && (chip.CheckSearchEnd() || !chip.IsInHiddenArea());
  });
}

ChipList Map::GetOpenChips() {
  return Select(mapchips_, [](const MapChip& chip) { return chip.building_ && chip.IsOpen(); });
}

MapChip* Map::GetParentChip(const MapChip* chip) const {
  return chip == nullptr ? nullptr : FirstOfArea(areaParent_, chip->areaID_);
}

ChipList Map::GetAreChips(const MapChip* chip) {
  // Cells keep their areaID_ after the area is removed, but GetArea is then null and the list
  // comes back empty.
  if (chip == nullptr || chip->GetArea() == nullptr) return {};
  return Select(mapchips_, [&](const MapChip& other) { return other.areaID_ == chip->areaID_; });
}

MapChip* Map::GetAreaParent(const data::Area* area, bool noLimit) const {
  return area == nullptr ? nullptr : FirstOfArea(noLimit ? noLimitAreaParent_ : areaParent_, area->id_);
}

ChipList Map::GetCircleSea() {
  ChipList border;
  for (const int x : {0, columns_ - 1}) {
    for (int y = 0; y < rows_; ++y) border.Add(&At(x, y));
  }
  for (const int y : {0, rows_ - 1}) {
    for (int x = 0; x < columns_; ++x) border.Add(&At(x, y));
  }
  // Filtering after the border is gathered keeps the loops simple. The doubled corners do no harm
  // to GetNearCircleSea, as a tie yields the same cell.
  border.RemoveIf([](const MapChip* chip) { return !chip->IsWater() || chip->IsInHiddenArea(); });
  return border;
}

// `type` is used as an index unchecked, so it must lie from 0 to PORT_KINDS - 1.
MapChip* Map::GetNearPort(int type, int x, int y) const { return NearestInCells(ports_[type], x, y); }

MapChip* Map::GetNearCircleSea(int x, int y) { return NearestInCells(GetCircleSea(), x, y); }

MapChip* Map::GetNearAreaChip(const data::Area& area, int x, int y) {
  const Point from = GetCellLocation(x, y);
  const ChipList cells = Select(mapchips_, [&](const MapChip& chip) { return chip.areaID_ == area.id_; });
  // Null when the area has no cells, or when none of them borders on a cell outside it.
  return Lowest(cells, [&](const MapChip& chip) { return EntranceScore(*this, chip, from); });
}

}  // namespace orvanta
