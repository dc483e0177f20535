/*
 * Reads the rows of the tool table and keeps what changes about each tool during a game: whether
 * it is found, new or broken, its level and its durability. UnPack fills the fixed part, with one
 * LvData per level; NewGame, Save and Load touch just the changing part, so Load needs a row that
 * is already unpacked. The level is an index into lvData_, and Find and LvUp refill the durability
 * from the row of the current level.
 */
#include "game/gamedata/survival.h"

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "game/gamedata/row_fields.h"
#include "game/gameutil/maths.h"
#include "game/state/app_data.h"
#include "generated/res_body.h"
#include "generated/res_com.h"

namespace orvanta::data {

void Survival::LvData::UnPack(StringArrayStream& sa) {
  lvupPoint_ = OrEmpty(sa.GetIntArray());
  lifeMax_ = sa.GetInt();
  // Backwards, because only the first bonus of each kind counts.
  const Vector<Vector<int>> bonuses = OrEmpty(sa.GetDoubleArray());
  for (int i = bonuses.Size() - 1; i >= 0; --i) {
    const Vector<int>& bonus = bonuses[i];
    // With the bonuses {0, 5} and {0, 9} the loop stores 9 and then 5, so 5 stays. A speed bonus
    // needs two elements, a harvest bonus three.
    if (bonus[0] == HARVEST_ADD_SPEED) harvestSpeed_ = bonus[1];
    if (bonus[0] == HARVEST_ADD_HARVEST) harvestAdd_ = {bonus[1], bonus[2]};
  }
  searchEffect_ = ReadRange(sa);
}

std::shared_ptr<Survival> Survival::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Survival>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->sort_ = fields.GetInt();
  row->iconU_ = fields.GetInt();
  row->iconV_ = fields.GetInt();
  row->mainSeb_ = fields.GetInt();
  row->searchPlace_ = fields.GetInt();
  row->special_ = fields.GetInt();
  row->explain_ = fields.GetString();
  // A count of 0 or less leaves no levels, and Load then rejects whatever level a save holds.
  for (int levels = fields.GetInt(); levels > 0; --levels) {
    row->lvData_.Add({});
    row->lvData_.LastElement().UnPack(fields);
  }
  return row;
}

void Survival::NewGame() {
  find_ = NO;
  new_ = YES;
  break_ = NO;
  lv_ = 0;
  life_ = 0;
}

// Rows follow one another in a block with no length between them, so Load has to read exactly
// these values in this order.
void Survival::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteByte(os, new_);
  StreamUtil::WriteByte(os, break_);
  StreamUtil::WriteInt(os, lv_);
  StreamUtil::WriteInt(os, life_);
}

void Survival::Load(InputStream& stream) {
  find_ = StreamUtil::ReadByte(stream);
  new_ = StreamUtil::ReadByte(stream);
  break_ = StreamUtil::ReadByte(stream);
  lv_ = StreamUtil::ReadInt(stream);
  life_ = StreamUtil::ReadInt(stream);
  // Every use of the tool reads its level's row.
  if (!lvData_.HasIndex(lv_)) throw IOException("the save holds an impossible tool level");
}

void Survival::Find() {
  MarkFound();
  life_ = GetLifeMax();
  break_ = NO;
}

// At the last level the level stays as it is, but the durability is still refilled.
void Survival::LvUp() {
  lv_ = Min(lv_ + 1, lvData_.Size() - 1);
  life_ = GetLifeMax();
}

Vector<Amount> Survival::GetLvupPoint() const {
  return lvData_.HasIndex(lv_) ? PointsOf(GetLvData().lvupPoint_) : Vector<Amount>();
}

bool Survival::IsLvup() const { return !PointsOf(lvData_[0].lvupPoint_).IsEmpty(); }

// Levels count from 0 but are shown from 1. With five levels, lv_ 0 gives "Lv 2", and lv_ 3 gives
// "Lv Max" because the next level is the last.
String Survival::GetAddLvName() const {
  return lv_ + 1 >= lvData_.Size() - 1 ? name_ + "Lv Max" : name_ + " Lv " + (lv_ + 2);
}

Vector<String> Survival::AddLvText() const {
  const int next = lv_ + 1;
  if (next >= lvData_.Size()) return {String()};
  // Minimum plus maximum stands in for the average yield: going from 1-3 to 2-2 is 4 both times
  // and counts as no gain.
  const auto yield = [this](int lv) { return GetHarvestAdd(lv).min + GetHarvestAdd(lv).max; };
  Vector<String> texts;
  if (lvData_[next].lifeMax_ > GetLifeMax()) texts.Add("耐久度があがった");
  if (GetHarvestSpeed(next) > GetHarvestSpeed() || yield(next) > yield(lv_)) texts.Add("収穫量があがった");
  return texts;
}

bool Survival::UseSubLife(int sub) {
  if (IsBroken()) return true;
  // Wear of 5 on a durability of 3 stops at 0, which breaks the tool.
  life_ = Max(life_ - sub, 0);
  break_ = ToFlag(life_ == 0);
  return IsBroken();
}

int Survival::GetHarvestSeb() const {
  return IsFound() && !IsBroken() && mainSeb_ != -1 ? mainSeb_ : RESBODY_SEB_HARVEST;
}

void Survival::DrawIcon(Graphics& g, int x, int y) const {
  IconCell(*apdat().resCom_, RESCOM_SEB_SURVIVAL_ICON, iconU_, iconV_).Draw(g, x, y);
}

}  // namespace orvanta::data
