#pragma once

#include <array>

#include "game/prelude.h"

namespace orvanta {

/// Whatever stands on a land cell of the home island: a house, a field, a road, plain grass.
/// Building, demolishing and downgrading replace the object, so fetch it from its cell each time.
class Building {
 public:
  static constexpr int SHOP_HARVEST_MAX = 5;
  static constexpr int GUEST_QUEUE_MAX = 5;
  /// One value for each `ChipModel::Param`.
  static constexpr int PARAM_COUNT = 4;
  using Params = std::array<int16_t, PARAM_COUNT>;

  Building() = default;
  /// For a cell that has just lost its building. `build` is `YES` to start under construction.
  Building(MapChip& chip, const data::ChipModel& model, Flag build);

  data::ChipModel& GetModel() const;
  /// What demolition gives back: the model before any renovation.
  data::ChipModel& GetDestructModel() const;
  int GetOneMonthCost() const;

  // ---- Construction and harvest.

  /// Whether it is still under construction.
  bool IsBuild() const { return build_ == YES; }
  /// Whether someone has taken on its construction or restocking.
  bool HasWorker() const { return buildWorker_ == YES; }
  int GetBuildTimeMax() const;
  /// The stage of the building site, from 0 to 2.
  int GetBuildFrame() const;
  bool CheckHarvest() const;
  int GetWorkProgressMax() const;
  int GetWorkProgressRatio() const;
  /// Trees and fields also grow with it.
  void AddWorkProgress(int add);

  // ---- Residents and guests.

  bool IsEmptyHouse() const { return humanHouseID_ == -1; }
  /// Who lives here, or null.
  Human* GetHouseHuman() const;
  bool IsShopChip() const;
  int GetGuestPrice() const;
  /// Whether the stock has room for more goods.
  bool IsShopHarvestEmpty() const { return shopHarvest_.Size() < SHOP_HARVEST_MAX; }

  // ---- Parameters, by `ChipModel::Param`. An unknown one is 0.

  /// The model's own value, plus what the surroundings add.
  int GetParam(int type) const;
  /// Ten for each threshold reached, with the value's sign: -50 to 50.
  int GetParamRank(int type) const;
  /// The value as a percentage of the next threshold.
  int GetParamRatio(int type) const;

  // ---- Renovation.

  /// Whether it has been renovated.
  bool IsRebuild() const { return !buildHistory_.IsEmpty(); }
  bool MeetsRebuildRule() const { return rebuild_ == YES; }
  /// Whether the player may choose the renovation now.
  bool IsRebuildOk() const { return rebuildOk_ == YES; }

  void Save(OutputStream& os) const;
  /// A short record, or a model, a height or goods outside their table, throws.
  void Load(InputStream& in);

  MapChip* mapChip_ = nullptr;
  int modelID_ = 0;
  int frame_ = 0;
  int8_t height_ = 0;  ///< Stands in for the terrain's.
  Flag rebuild_ = NO;
  Flag rebuildOk_ = NO;
  int8_t rebuildWait_ = 0;     ///< Updates until the renovation is announced.
  int8_t downGradeFrame_ = 0;  ///< Frames for which the downgrade mark still shows.
  Flag build_ = NO;
  Flag buildWorker_ = NO;
  int8_t harvestIcon_ = -1;  ///< A row of the model's harvests, or -1; so is the next.
  int8_t reserveHarvest_ = -1;
  int buildTime_ = 0;
  int humanHouseID_ = -1;
  int workProgressNow_ = 0;
  std::optional<Params> param_;   ///< What the surroundings add. Only models that collect have it.
  Vector<int16_t> buildHistory_;  ///< Its models before each renovation, the oldest first.
  Vector<int16_t> shopHarvest_;   ///< The goods in stock, as rows of the harvest table.
};

}  // namespace orvanta
