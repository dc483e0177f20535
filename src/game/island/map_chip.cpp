/*
 * Keeps the two layers of a cell, the terrain read from the map text and the building that may
 * stand on it, and answers what can be built there. UnPack fills in the terrain, and from then on
 * _initParam puts up or clears the building on behalf of UnPack, Build and Destruct. Questions
 * about the model go through GetModel, so a cell with a building answers for the building and not
 * for the ground below. Save and Load handle the building alone and leave the terrain as it is.
 */
#include "game/island/map_chip.h"

#include <memory>
#include <utility>

#include "framework/core/stream_util.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/string_array_stream.h"
#include "game/island/map.h"
#include "game/state/app_data.h"

namespace orvanta {

using data::ChipModel;

void MapChip::UnPack(const String& dat, bool createBuild) {
  StringArrayStream fields(dat, ",");
  modelId_ = fields.GetInt();
  height_ = fields.GetByte();
  areaID_ = fields.GetInt();
  areaParent_ = fields.GetByte();
  // Comes last because the building is constructed from this cell, whose terrain fields must be
  // filled by then.
  _initParam(createBuild, modelId_, NO);
}

int MapChip::GetDrawHeightY() const { return GetDrawY() - (IsWater() ? 0 : ChipModel::heightList[GetHeight()]); }

ChipModel& MapChip::GetModel() const { return apdat().chipModel_[GetModelID()]; }

String MapChip::GetName() const {
  if (IsBeach()) return "波打ち際";
  const ChipModel& model = GetModel();
  if (model.CheckType(ChipModel::TYPE_SEA)) return "海";
  if (model.CheckType(ChipModel::TYPE_PERFECT_BLUE)) return "沖合い";
  return model.name_;
}

bool MapChip::IsWater() const { return GetModel().IsWater(); }

// AdjustSand leaves frame 0 on inland sand and on shapes without a shore frame, such as water both
// east and west, so the answer depends on the tiling being up to date.
bool MapChip::IsBeach() const { return GetFrame() != 0 && GetModel().CheckType(ChipModel::TYPE_BEACH); }

// Indexes the table unchecked, so areaID_ must not be negative; GetArea tests that first.
data::Area* MapChip::GetClosedArea() const {
  data::Area& area = apdat().areaList_[areaID_];
  return area.IsRemoved() ? nullptr : &area;
}

bool MapChip::IsInHiddenArea() const {
  const data::Area* area = GetArea();
  return area != nullptr && area->IsHide();
}

bool MapChip::CheckSearchEnd() const {
  const data::Area* area = GetArea();
  return area == nullptr || area->IsSearchEnd();
}

bool MapChip::IsOpen() const { return CheckSearchEnd() && !IsInHiddenArea(); }

bool MapChip::IsSelectChip() const {
  const ChipModel& model = GetModel();
  return model.CheckBuildPlace(ChipModel::BUILD_PLACE_BUILD) || model.CheckBuildInfo(ChipModel::BUILD_INFO_BUILD_OK);
}

bool MapChip::CheckBuild(const ChipModel* m) const {
  if (m == nullptr || GetArea() != nullptr) return false;
  const ChipModel& here = GetModel();
  if (m->IsRemovalTool()) return here.CheckBuildInfo(ChipModel::BUILD_INFO_REMOVE);
  // Sand with frame 0 is no beach, so there a bridge falls through to the general rule at the end.
  if (m->CheckType(ChipModel::TYPE_BUID_BRIDGE) && IsBeach()) return m->CheckBuildPlace(ChipModel::BUILD_PLACE_BEACH);
  if (here.CheckType(ChipModel::TYPE_RIVER)) return m->CheckBuildPlace(ChipModel::BUILD_PLACE_RIVER);
  if (here.CheckType(ChipModel::TYPE_SEA)) return m->CheckBuildPlace(ChipModel::BUILD_PLACE_SEA);
  return here.CheckBuildInfo(ChipModel::BUILD_INFO_BUILD_OK) && m->CheckBuildPlace(ChipModel::BUILD_PLACE_BUILD);
}

bool MapChip::CheckReplace(const ChipModel* m) const { return CheckBuild(m) && !m->CheckType(ChipModel::TYPE_BEACH); }

void MapChip::_initParam(bool createBuild, int modelID, Flag build) {
  if (modelId_ < 0 || !createBuild) return;
  const ChipModel* model = &apdat().chipModel_[modelID];
  // Taking a bridge away uncovers the water beneath it.
  if (model->IsRemovalTool() && building_ && building_->GetModel().CheckType(ChipModel::TYPE_BUID_BRIDGE)) {
    model = &apdat().chipModel_[modelId_];
  }
  // The new building takes its height from the bare terrain.
  building_.reset();
  // A water model leaves building_ null, and the cell then shows its terrain.
  if (!model->IsWater()) building_ = std::make_unique<Building>(*this, *model, build);
}

void MapChip::Build(int modelID) {
  apdat().chipModel_[modelID].MarkSeen();
  _initParam(true, modelID, YES);
}

void MapChip::Destruct(Map& map, int modelID, bool buildRoad) {
  map.ForEachAround(*this, 1, [](MapChip& chip) {
    if (chip.building_) chip.building_->rebuild_ = chip.building_->rebuildOk_ = NO;
  });
  // On sand the terrain's own model replaces modelID, unless a road is to be laid.
  const bool backToSand = !buildRoad && apdat().chipModel_[modelId_].CheckType(ChipModel::TYPE_BEACH);
  _initParam(true, backToSand ? modelId_ : modelID, NO);
}

void MapChip::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, ToFlag(building_ != nullptr));
  if (building_) building_->Save(os);
}

void MapChip::Load(InputStream& in) {
  building_.reset();
  if (StreamUtil::ReadByte(in) != YES) return;
  auto building = std::make_unique<Building>();
  building->Load(in);
  // The building was made without a cell, so its back pointer is set by hand. It moves into
  // building_ after its data is read; if reading throws, the cell is left without a building.
  building->mapChip_ = this;
  building_ = std::move(building);
}

}  // namespace orvanta
