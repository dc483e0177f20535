// The frames by which sand follows the coast, and rivers and roads join up.

#include <array>
#include <cstdlib>

#include "game/gamedata/chip_model.h"
#include "game/island/map.h"

namespace orvanta {
namespace {

using data::ChipModel;

/// A set of a cell's sides. North is the row before, at the upper right of the screen.
enum Sides : int { E = 1, W = 2, S = 4, N = 8 };

/// The frame of a road or a river, by the sides on which it goes on.
constexpr std::array<int, 16> JOINED_FRAMES = {0, 4, 6, 1, 5, 14, 13, 9, 7, 12, 15, 10, 2, 8, 11, 3};

/// The sides on which `test(dx, dy)` holds.
int SidesWhere(const auto& test) {
  return (test(0, -1) ? N : 0) | (test(0, 1) ? S : 0) | (test(-1, 0) ? W : 0) | (test(1, 0) ? E : 0);
}

/// For sand that touches the water only with one corner.
int CornerFrame(const auto& isWater) {
  const bool nw = isWater(-1, -1);
  const bool ne = isWater(1, -1);
  const bool sw = isWater(-1, 1);
  const bool se = isWater(1, 1);
  if (nw + ne + sw + se != 1) return 0;
  if (nw) return 15;
  if (ne) return 11;
  return sw ? 9 : 13;
}

/// Each shore has an odd frame, and the one after it for the other phase of the waves.
int SandFrame(const auto& isWater) {
  switch (SidesWhere(isWater)) {
    case 0:
      return CornerFrame(isWater);
    case S:
      return 1;
    case E:
      return 3;
    case N:
      return 5;
    case W:
      return 7;
    case S | W:
      return 17;
    case N | E:
      return 19;
    case S | E:
      return 21;
    case N | W:
      return 23;
    default:
      return 0;
  }
}

}  // namespace

void Map::AdjustChip(bool sand) {
  if (sand) AdjustSand();
  AdjustRiver();
  AdjustRoad();
}

void Map::AdjustRiver() { AdjustRoadPattern(ChipModel::TYPE_RIVER, 0); }

void Map::AdjustRoad() { AdjustRoadPattern(ChipModel::TYPE_ROAD, 2); }

void Map::AdjustSand() {
  for (MapChip& chip : mapchips_) {
    if (!chip.GetModel().CheckType(ChipModel::TYPE_BEACH)) continue;
    chip.InitSetFrame(SandFrame([&](int dx, int dy) {
      const MapChip* next = GetAryMapChip(chip.GetAX() + dx, chip.GetAY() + dy, true);
      return next == nullptr || next->IsWater();
    }));
  }
}

void Map::AdjustRoadPattern(int type, int heightSub) {
  for (MapChip& chip : mapchips_) {
    if (!chip.GetModel().CheckType(type)) continue;
    chip.SetFrame(JOINED_FRAMES[SidesWhere([&](int dx, int dy) {
      const MapChip* next = GetAryMapChip(chip.GetAX() + dx, chip.GetAY() + dy, true);
      return next != nullptr && next->GetModel().CheckType(type) &&
             std::abs(next->GetHeight() - chip.GetHeight()) <= heightSub;
    })]);
  }
}

}  // namespace orvanta
