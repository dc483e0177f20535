/*
 * Holds the state of one building and derives its prices, ranks and animation frames from that and
 * from its model. Only the model's id is stored, and the model is looked up at each call.
 * Parameters are the model's own values plus, where the building has them, additions kept in
 * `param_`. Save and Load must go through the same fields in the same order, and Load ends by
 * checking the ids and the height against their tables.
 */
#include "game/island/building.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "game/gamedata/chip_model.h"
#include "game/island/human.h"
#include "game/island/map_chip.h"
#include "game/state/app_data.h"

namespace orvanta {
namespace {

using data::ChipModel;

/// The thresholds of each parameter's ranks.
constexpr std::array<std::array<int, 5>, Building::PARAM_COUNT> PARAM_RANKS = {{
    {1, 15, 25, 75, 250},
    {10, 30, 50, 80, 150},
    {1, 5, 25, 125, 500},
    {1, 15, 25, 75, 250},
}};

constexpr int8_t BRIDGE_HEIGHT = 2;
/// Roads, and whatever stands at the water's edge, lie on a low bed.
constexpr int8_t BED_HEIGHT = 1;

int8_t HeightOn(const MapChip& chip, const ChipModel& model) {
  // The first match decides, so a model that is both bridge and road gets the bridge's height.
  if (model.CheckType(ChipModel::TYPE_BUID_BRIDGE)) return BRIDGE_HEIGHT;
  if (model.CheckType(ChipModel::TYPE_ROAD)) return BED_HEIGHT;
  return chip.IsBeach() && !model.CheckType(ChipModel::TYPE_BEACH) ? BED_HEIGHT : chip.height_;
}

int RanksReached(int type, int value) {
  if (type < 0 || type >= Building::PARAM_COUNT) return 0;
  // The thresholds ascend, so the count is also the index of the next one: 30 in the first row
  // reaches 1, 15 and 25, and entry 3 is 75.
  return static_cast<int>(std::ranges::count_if(PARAM_RANKS[type], [&](int threshold) { return threshold <= value; }));
}

Vector<int16_t> ReadShorts(InputStream& in, int count) {
  Vector<int16_t> values;
  for (int i = 0; i < count; ++i) values.Add(StreamUtil::ReadShort(in));
  return values;
}

void CheckLoaded(const Building& building) {
  const AppData& data = apdat();
  const auto isModel = [&](int id) { return data.chipModel_.Has(id); };
  const auto isHarvest = [&](int id) { return data.harvestList_.Has(id); };
  if (!isModel(building.modelID_) || !std::ranges::all_of(building.buildHistory_, isModel)) {
    throw IllegalFileException("A saved building has an unknown model");
  }
  if (!ChipModel::heightList.HasIndex(building.height_)) throw IllegalFileException("A saved building is too high");
  if (!std::ranges::all_of(building.shopHarvest_, isHarvest)) {
    throw IllegalFileException("A saved shop stocks unknown goods");
  }
}

}  // namespace

Building::Building(MapChip& chip, const ChipModel& model, Flag build)
    : mapChip_(&chip), modelID_(model.id_), frame_(chip.frame_), height_(HeightOn(chip, model)), build_(build) {
  // Models that spread their parameters get no additions of their own; for the others they start
  // at zero.
  if (!model.SpreadsParams()) param_.emplace();
}

ChipModel& Building::GetModel() const { return apdat().chipModel_[modelID_]; }

ChipModel& Building::GetDestructModel() const { return apdat().chipModel_[IsRebuild() ? buildHistory_[0] : modelID_]; }

int Building::GetOneMonthCost() const { return GetModel().maintenanceCost_; }

// At least 1, since it is used as a divisor; GetWorkProgressMax does the same.
int Building::GetBuildTimeMax() const { return std::max(GetModel().buildTime_, 1); }

int Building::GetBuildFrame() const {
  // Whole percentages: 3 of 8 is 37 and stage 0, 4 of 8 is 50 and stage 1, 6 of 8 is 75 and stage
  // 2.
  const int percent = buildTime_ * 100 / GetBuildTimeMax();
  if (percent >= 75) return 2;
  return percent >= 40 ? 1 : 0;
}

bool Building::CheckHarvest() const { return GetModel().IsHarvest(); }

int Building::GetWorkProgressMax() const { return std::max(GetModel().harvestTime_, 1); }

int Building::GetWorkProgressRatio() const { return workProgressNow_ * 100 / GetWorkProgressMax(); }

void Building::AddWorkProgress(int add) {
  workProgressNow_ += add;
  // Frame 0 lasts until 40 percent, then each 20 percent brings the next, and 3 stays from 80 on.
  if (GetModel().IsExHarvestChip()) frame_ = std::clamp(GetWorkProgressRatio() / 20 - 1, 0, 3);
}

Human* Building::GetHouseHuman() const {
  if (IsEmptyHouse()) return nullptr;
  for (const Vector<HumanPtr>& list : apdat().humans_) {
    for (const HumanPtr& human : list) {
      // The id and the home cell must both match, so a person with the same id but another home is
      // passed over.
      if (human->id_ == humanHouseID_ && Point{human->homeX_, human->homeY_} == mapChip_->GetCell()) return human.get();
    }
  }
  return nullptr;
}

bool Building::IsShopChip() const { return GetModel().guestPrice_ > 0; }

int Building::GetGuestPrice() const {
  if (!IsShopChip()) return 0;
  // A negative parameter counts as 0 and doesn't lower the price. With a base of 100 and
  // parameters of 50 and -30, the appeal is 50 and the price 102.
  const int appeal = std::max(GetParam(ChipModel::PARAM_CIVILIZATION), 0) + std::max(GetParam(ChipModel::PARAM_SEE), 0);
  return GetModel().guestPrice_ + appeal / 20;
}

int Building::GetParam(int type) const {
  const Vector<int16_t>& base = GetModel().param_;
  const int own = base.HasIndex(type) ? base[type] : 0;
  if (!param_) return own;
  // The range is tested before the array is indexed, as `type` may be unknown.
  return type >= 0 && type < PARAM_COUNT ? own + (*param_)[type] : 0;
}

int Building::GetParamRank(int type) const {
  const int value = GetParam(type);
  // Ranks go by the size of the value and then take its sign: -30 for the first parameter reaches
  // three thresholds and gives -30.
  return RanksReached(type, std::abs(value)) * (value < 0 ? -10 : 10);
}

int Building::GetParamRatio(int type) const {
  const int value = GetParam(type);
  if (value < 1) return 0;
  const size_t reached = RanksReached(type, value);
  // For the second parameter, 40 has reached 10 and 30, so it is measured against 50 and gives 80.
  // Past the last threshold there is no next one, hence 100. An unknown type has reached 0, which
  // ends the test before the table is indexed.
  return reached == 0 || reached == PARAM_RANKS[type].size() ? 100 : value * 100 / PARAM_RANKS[type][reached];
}

// The cell pointer and `downGradeFrame_` aren't written, so Load leaves them as they are. Optional
// parts follow a flag that tells Load whether to read them.
void Building::Save(OutputStream& os) const {
  using namespace StreamUtil;
  WriteInt(os, modelID_);
  WriteByte(os, build_);
  WriteInt(os, buildTime_);
  WriteByte(os, buildWorker_);
  WriteInt(os, humanHouseID_);
  WriteInt(os, workProgressNow_);
  WriteByte(os, harvestIcon_);
  WriteByte(os, reserveHarvest_);
  WriteByte(os, ToFlag(param_.has_value()));
  if (param_) {
    for (const int16_t value : *param_) WriteShort(os, value);
  }
  WriteByte(os, rebuild_);
  WriteByte(os, rebuildOk_);
  WriteByte(os, rebuildWait_);
  WriteByte(os, height_);
  WriteInt(os, frame_);
  WriteByte(os, ToFlag(IsRebuild()));
  if (IsRebuild()) WriteInt(os, buildHistory_.Size());
  for (const int16_t model : buildHistory_) WriteShort(os, model);
  WriteByte(os, shopHarvest_.Size());
  for (const int16_t goods : shopHarvest_) WriteShort(os, goods);
}

void Building::Load(InputStream& in) {
  using namespace StreamUtil;
  modelID_ = ReadInt(in);
  build_ = ReadByte(in);
  buildTime_ = ReadInt(in);
  buildWorker_ = ReadByte(in);
  humanHouseID_ = ReadInt(in);
  workProgressNow_ = ReadInt(in);
  harvestIcon_ = ReadByte(in);
  reserveHarvest_ = ReadByte(in);
  // Cleared first, so that a record without additions doesn't keep those from before.
  param_.reset();
  if (ReadByte(in) == YES) {
    for (int16_t& value : param_.emplace()) value = ReadShort(in);
  }
  rebuild_ = ReadByte(in);
  rebuildOk_ = ReadByte(in);
  rebuildWait_ = ReadByte(in);
  height_ = ReadByte(in);
  frame_ = ReadInt(in);
  // The count is in the record only after a YES; otherwise nothing more is read and the history is
  // empty.
  buildHistory_ = ReadShorts(in, ReadByte(in) == YES ? ReadInt(in) : 0);
  shopHarvest_ = ReadShorts(in, ReadByte(in));
  // Runs once the fields are filled, so a building whose Load throws here already holds the
  // rejected values.
  CheckLoaded(*this);
}

}  // namespace orvanta
