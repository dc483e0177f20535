/*
 * Reads the models that can stand on island cells, tracks how many are held, draws them and
 * settles what a harvest gives. UnPack fills the table's columns; NewGame or Load then sets the
 * marks and the count, which Save writes. CheckType sees a locked road, rail or station as open
 * water, while tests on type_ do not, so the choice between them matters. A harvest takes two
 * draws: GetHarvestReserve picks a row of harvest_, and GetHarvest picks a loot row within it.
 */
#include "game/gamedata/chip_model.h"

#include "framework/core/stream_util.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/harvest.h"
#include "game/gamedata/row_fields.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_windowitem.h"

namespace orvanta::data {
namespace {

/// A chance of 0 still passes once in 101 tries.
bool Passes(int chance) { return GetRandInt(101) <= chance; }

void DrawSeaUnderRiver(const ChipModel& model, Graphics& g, int x, int y) {
  if (model.CheckOriginalType(ChipModel::TYPE_RIVER)) {
    apdat().resChip_->DrawSeb(g, x, y, apdat().chipModel_[ChipModel::SEA_INDEX].seb_);
  }
}

std::optional<int> TypeIconFrame(int type) {
  switch (type) {
    case ChipModel::TYPE_HOME:
      return RESWINDOW_FRAME_BUILD_TYPE_HOME;
    case ChipModel::TYPE_HOTEL:
      return RESWINDOW_FRAME_BUILD_TYPE_HOTEL;
    case ChipModel::TYPE_FARM:
    case ChipModel::TYPE_ENEMY_HOUSE:
      return RESWINDOW_FRAME_BUILD_TYPE_FARM;
    case ChipModel::TYPE_SHOP:
      return RESWINDOW_FRAME_BUILD_TYPE_SHOP;
    case ChipModel::TYPE_TOUR:
      return RESWINDOW_FRAME_BUILD_TYPE_TOUR;
    default:
      return std::nullopt;
  }
}

}  // namespace

const Vector<int> ChipModel::heightList = {0, 4, 10, 22, 34, 46};
const Vector<String> ChipModel::CATEGORY_STR = {"設備", "建物", "自然"};

std::shared_ptr<ChipModel> ChipModel::UnPack(const String& str) {
  StringArrayStream fields(str);
  auto row = std::make_shared<ChipModel>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->menuTypeID_ = fields.GetByte();
  row->sortID_ = fields.GetInt();
  row->type_ = fields.GetByte();
  row->heightType_ = fields.GetByte();
  row->seb_ = fields.GetInt();
  row->walkCost_ = fields.GetInt();
  row->typeIcon_ = fields.GetByte();
  row->removeChip_ = fields.GetByte();
  row->buildInfo_ = fields.GetInt();
  row->buildPlace_ = fields.GetInt();
  row->firstGet_ = fields.GetInt();
  row->noNumLimit_ = fields.GetInt();
  row->buildCost_ = fields.GetInt();
  row->buildTime_ = fields.GetInt();
  // A 0 in the table is kept as 1, so a build time read here is never 0.
  if (row->buildTime_ == 0) row->buildTime_ = 1;
  row->harvestTime_ = fields.GetInt();
  row->useSurvivalItem_ = fields.GetInt();
  for (const Vector<int>& yield : OrEmpty(fields.GetDoubleArray())) row->harvest_.Add({yield[0], yield[1]});
  row->param_ = OrEmpty(fields.GetShortArray());
  row->inHide_ = fields.GetByte();
  row->circleEffect_ = fields.GetByte();
  row->guestBuilding_ = fields.GetByte();
  row->guestPrice_ = fields.GetInt();
  row->maintenanceCost_ = fields.GetInt();
  row->shopRank_ = fields.GetInt();
  row->shopBuyPrice_ = fields.GetInt();
  row->shopSalePrice_ = fields.GetInt();
  row->explain_ = fields.GetString();
  row->houseHealPow_ = fields.GetInt();
  row->houseAddWorkPow_ = fields.GetInt();
  row->houseGrade_ = fields.GetInt();
  row->findEvMsg_ = fields.GetInt();
  return row;
}

void ChipModel::NewGame() {
  new_ = ToFlag(type_ != TYPE_HOME);
  // The mark and the count are cleared before Add, which sets both again from firstGet_; the other
  // order would wipe out the starting stock.
  find_ = NO;
  num_ = 0;
  Add(firstGet_);
}

void ChipModel::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, new_);
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteInt(os, num_);
}

void ChipModel::Load(InputStream& stream) {
  new_ = StreamUtil::ReadByte(stream);
  find_ = StreamUtil::ReadByte(stream);
  num_ = StreamUtil::ReadInt(stream);
}

// A negative num takes some away, with no floor at 0. The found mark outlasts the stock: adding -1
// to 1 leaves 0 held and the model still found.
void ChipModel::Add(int num) {
  num_ += num;
  if (num_ > 0) MarkFound();
}

// Only for types that can be locked, since whatever is not a paved road is tested against the rail
// flag. While there is no player, nothing counts as locked.
int ChipModel::GetEffectiveType() const {
  const Player* current = apdat().player_.get();
  const int flag = type_ == TYPE_PAVED_ROAD ? Player::FLAG_ROAD_OK : Player::FLAG_RAIL_ROAD_OK;
  return current != nullptr && !current->CheckEventFlag(flag) ? int{TYPE_PERFECT_BLUE} : type_;
}

bool ChipModel::IsNoAnimeModel() const {
  switch (type_) {
    case TYPE_ROAD:
    case TYPE_WHARF:
    case TYPE_BEACH:
    case TYPE_SEA:
    case TYPE_RIVER:
    case TYPE_PERFECT_BLUE:
      return true;
    default:
      return IsHouseChip() || IsExHarvestChip() || IsMenuShopChip();
  }
}

// Going through CheckType makes a station that is still locked report no port.
int ChipModel::GetVehiclePort() const {
  if (CheckType(TYPE_WHARF)) return VEHICLE_PORT_WHARF;
  if (CheckType(TYPE_HELIPORT)) return VEHICLE_PORT_HELIPORT;
  if (CheckType(TYPE_BUSSTOP)) return VEHICLE_PORT_BUSSTOP;
  return CheckType(TYPE_STATION) ? VEHICLE_PORT_STATION : VEHICLE_PORT_NONE;
}

void ChipModel::Draw(Graphics& g, int ofx, int ofy) const {
  DrawSeaUnderRiver(*this, g, ofx, ofy);
  apdat().resChip_->DrawSeb(g, ofx, ofy, seb_);
}

void ChipModel::Draw(Graphics& g, int x, int y, int frame) const {
  DrawSeaUnderRiver(*this, g, x, y);
  apdat().resChip_->DrawSeb(g, x, y, seb_, frame);
}

void ChipModel::DrawType(Graphics& g, int x, int y) const {
  if (const auto frame = TypeIconFrame(type_)) apdat().resWindowItem_->DrawSeb(g, x, y, RESWINDOW_BUILD_TYPE, *frame);
}

void ChipModel::DrawHarvestIcon(Graphics& g, int index, int x, int y) const {
  if (!harvest_.HasIndex(index)) return;
  if (const Harvest* harvest = apdat().harvestList_.Find(harvest_[index].harvest)) harvest->DrawIcon(g, x, y);
}

// Each division drops its fraction, so the order of the steps counts: a ratio of 100 gives 29, and
// then 87 / 4 gives 21.
int ChipModel::GetDepthHeight(int height) { return GetRatio(height, heightList.LastElement()) * 29 / 100 * 3 / 4; }

int ChipModel::GetHarvestReserve() const {
  // A row is picked evenly and must then pass its own chance, so the chances act as weights and
  // need not add up to 100. With rows of 100 and 50, the first comes 101 times in 152, about two
  // in three. There must be at least one row.
  for (int tries = 0; tries < 1000; ++tries) {
    const int index = GetRandInt(harvest_.Size());
    if (Passes(harvest_[index].chance)) return index;
  }
  return 0;
}

int ChipModel::GetHarvest(int index) const {
  const Vector<Harvest::Loot>& loot = apdat().harvestList_[harvest_[index].harvest].script_;
  // A single loot row needs no draw. An empty list gives 0 too, so 0 does not show that a row
  // exists.
  if (loot.Size() <= 1) return 0;
  for (int pass = 0; pass < 100; ++pass) {
    // Rows are tried in order and the first to pass wins, which favours the earlier ones: with two
    // rows of 50, a pass takes the first 51 times in 101 and the second only about one time in
    // four.
    for (int i = 0; i < loot.Size(); ++i) {
      if (Passes(loot[i].chance)) return i;
    }
  }
  return 0;
}

Vector<int> ChipModel::GetHarvestList() const {
  if (!IsHarvest()) return {};
  Vector<int> typical(Harvest::HARVEST_TYPE_END);
  for (const Yield& yield : harvest_) {
    for (const auto& [kind, most] : apdat().harvestList_[yield.harvest].GetHarvestInfo()) {
      // Half of the most, but at least 1: 9 gives 4, and 1 gives 1. When several rows yield the
      // same kind, the largest counts and not the sum, so 9 and 20 give 10.
      if (most > 0) typical[kind] = std::max({typical[kind], most / 2, 1});
    }
  }
  return typical;
}

}  // namespace orvanta::data
