/*
 * Reads the equipment table, keeps the player's stock of each piece, and works out its bonuses,
 * costs and sale price. UnPack fills the row's fields, while NewGame, Save and Load touch only the
 * player's side, in one fixed order. The strengthening level links the two: it raises the row's
 * bonuses in GetParam, which GetExplain quotes, and sets the next cost.
 */
#include "game/gamedata/equip.h"

#include "framework/core/stream_util.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/row_fields.h"
#include "game/gameutil/maths.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"

namespace orvanta::data {
namespace {

/// In medals, by the level that the piece has.
constexpr std::array STRENGTHEN_COSTS = {3, 7, 12, 18, 30};

// Both by `Equip::Param`.
constexpr std::array PARAM_TAGS = {"<HP>", "<MP>", "<attack>", "<defence>", "<speed>", "<work>", "<wise>"};
// The position is the `Equip::Param`. The two enums order work and wits differently, so a plain
// cast would swap their names.
constexpr std::array PARAM_NAMES = {Enemy::NAME_HP,  Enemy::NAME_MP,   Enemy::NAME_ATK, Enemy::NAME_DEF,
                                    Enemy::NAME_SPD, Enemy::NAME_WORK, Enemy::NAME_WISE};

// Medals take two values and other kinds three: 1, 5 means five medals, and 0, 12, 3 means three
// of piece 12.
Equip::Ingredient ToIngredient(const Vector<int>& values) {
  if (values[0] == Equip::COMP_GOLD) return {.kind = Equip::COMP_GOLD, .count = values[1]};
  return {.kind = values[0], .equip = values[1], .count = values[2]};
}

}  // namespace

std::shared_ptr<Equip> Equip::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Equip>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->iconU_ = fields.GetInt();
  row->iconV_ = fields.GetInt();
  row->type_ = fields.GetInt();
  row->slot_ = fields.GetInt();
  row->shopRank_ = fields.GetInt();
  row->param_ = ReadSizedArray(fields, PARAM_END);
  if (const Vector<int> pair = OrEmpty(fields.GetIntArray()); !pair.IsEmpty())
    row->attSub_ = Resistance{pair[0], pair[1]};
  row->critical_ = fields.GetInt();
  row->skill_ = fields.GetInt();
  row->overwriteAttribute_ = fields.GetInt();
  row->atkSkl_ = fields.GetInt();
  for (const Vector<int>& values : OrEmpty(fields.GetDoubleArray())) row->compItem_.Add(ToIngredient(values));
  row->compResult_ = fields.GetInt();
  if (const Vector<int> pair = OrEmpty(fields.GetIntArray()); !pair.IsEmpty()) row->price_ = Price{pair[0], pair[1]};
  row->explain_ = fields.GetString();
  row->effectArea_ = fields.GetInt();
  return row;
}

void Equip::NewGame() {
  new_ = YES;
  find_ = NO;
  num_ = 0;
  compOk_ = NO;
  strengthen_ = 0;
}

void Equip::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, new_);
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteByte(os, num_);
  StreamUtil::WriteByte(os, compOk_);
  StreamUtil::WriteByte(os, strengthen_);
}

void Equip::Load(InputStream& stream) {
  new_ = StreamUtil::ReadByte(stream);
  find_ = StreamUtil::ReadByte(stream);
  num_ = StreamUtil::ReadByte(stream);
  compOk_ = StreamUtil::ReadByte(stream);
  strengthen_ = StreamUtil::ReadByte(stream);
}

void Equip::Add(int num) {
  // The sum is made in 64 bits so that a large `num` cannot overflow before the clamp: 95 + 10
  // gives 99, and 3 - 5 gives 0.
  num_ = static_cast<int8_t>(Clamp(int64_t{num_} + num, 0, NUM_MAX));
  if (num_ > 0) MarkFound();
}

int Equip::GetParam(int type, int strengthen) const {
  const int value = param_[type];
  if (strengthen < 1 || value < 1) return value;
  // Each level adds 3 to a value below 40, and a tenth, rounded down, from there on. At level 2,
  // 39 becomes 45 and 45 becomes 53.
  return value + strengthen * (value < 40 ? 3 : value / 10);
}

int Equip::GetStrengthenCost() const {
  const auto level = static_cast<size_t>(strengthen_);
  int cost = level < STRENGTHEN_COSTS.size() ? STRENGTHEN_COSTS[level] : STRENGTHEN_COSTS.back();
  if (!IsWeapon()) return cost;
  // A weapon of 3 slots at level 1 costs 2 * 7 + 12 - 4 = 22, or 2 * 22 + 10 = 54 if it strikes
  // all.
  if (slot_ >= 2) cost = 2 * cost + 4 * slot_ - 4;
  return effectArea_ == ATTACK_AREA_ALL ? 2 * cost + 10 * strengthen_ : cost;
}

String Equip::GetStrengthenStr() const {
  int best = PARAM_HP;
  for (int type = 0; type < PARAM_END; ++type) {
    // Zeros are passed over, so even a negative value replaces an empty HP. A tie keeps the
    // earlier parameter, and a piece with no bonuses gives HP.
    if (param_[type] != 0 && (param_[best] == 0 || param_[type] > param_[best])) best = type;
  }
  return Enemy::GetParamName(PARAM_NAMES[best], false);
}

String Equip::GetExplain() const {
  String text = explain_;
  for (int type = 0; type < PARAM_END; ++type) text = text.ReplaceAll(PARAM_TAGS[type], String() + GetParam(type));
  return text;
}

Equip::Price Equip::GetSalePrice() const {
  // A price of 500 sells for 25, and one of 15 for 1, in the same currency. IsBuy also establishes
  // that price_ has a value to read.
  return IsBuy() ? Price{price_->currency, Max(price_->amount / 20, 1)} : Price{PRICE_MONEY, 1};
}

void Equip::DrawIcon(Graphics& g, int x, int y) const {
  IconCell(*apdat().resCom_, RESCOM_SEB_EQUIP_ICON, iconU_, iconV_).Draw(g, x, y);
}

}  // namespace orvanta::data
