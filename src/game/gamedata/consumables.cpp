/*
 * Turns a packed table row into an item and keeps the player's stock of it. The row's own fields
 * stay as unpacked, while the found flag, the new flag and the count belong to one game: NewGame
 * resets them, and Save and Load carry them in one shared order. The battle, crafting and icon
 * methods change none of this.
 */
#include "game/gamedata/consumables.h"

#include "framework/core/stream_util.h"
#include "framework/draw/graphics.h"
#include "game/app/my_config.h"
#include "game/gamedata/row_fields.h"
#include "game/gamedata/skill_effect.h"
#include "game/gameutil/maths.h"
#include "game/state/app_data.h"
#include "generated/res_com.h"

namespace orvanta::data {

std::shared_ptr<Consumables> Consumables::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Consumables>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->limit_ = fields.GetByte();
  row->iconU_ = fields.GetInt();
  row->iconV_ = fields.GetInt();
  row->firstGet_ = fields.GetInt();
  row->shopRank_ = fields.GetInt();
  row->battleEffectID_ = fields.GetInt();
  row->type_ = fields.GetByte();
  row->effectNum_ = ReadRange(fields);
  row->captureType_ = fields.GetByte();
  row->paramScript_ = OrEmpty(fields.GetDoubleArray());
  row->cost_ = OrEmpty(fields.GetIntArray());
  row->price_ = fields.GetInt();
  row->explain_ = fields.GetString();
  return row;
}

void Consumables::NewGame() {
  find_ = NO;
  new_ = YES;
  // The count must be zero before Add, which builds on it. A positive firstGet_ then marks the
  // item found again, after find_ was cleared above.
  num_ = 0;
  Add(firstGet_);
}

void Consumables::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteByte(os, new_);
  StreamUtil::WriteByte(os, num_);
}

void Consumables::Load(InputStream& stream) {
  find_ = StreamUtil::ReadByte(stream);
  new_ = StreamUtil::ReadByte(stream);
  num_ = StreamUtil::ReadByte(stream);
}

void Consumables::Add(int num) {
  // The sum is made in 64 bits so that a large change cannot overflow before the clamp. With 95
  // held, adding 10 gives 99; with 3 held, adding -5 gives 0.
  num_ = static_cast<int8_t>(Clamp(int64_t{num_} + num, 0, MAX_NUM));
  if (num_ > 0) MarkFound();
}

int Consumables::BattleUseTarget() const {
  // TYPE_CAPTURE lies inside the range tested below, so it has to be handled first. That range
  // also relies on the order of the Type values.
  if (type_ == TYPE_CAPTURE) return BATTLE_USE_TARGET_ENEMY;
  return type_ >= TYPE_HP_HEAL && type_ <= TYPE_MP_ALL_HEAL ? BATTLE_USE_TARGET_PLAYER : BATTLE_USE_TARGET_NONE;
}

std::shared_ptr<SkillEffect> Consumables::GetBattleEffect() const {
  return battleEffectID_ == -1 ? nullptr : apdat().skillEffectList_[battleEffectID_].GetCopy();
}

int Consumables::IsCreate() const {
  if (GetCreatePoint().IsEmpty()) return CREATE_NO_RECIPE;
  return num_ >= MAX_NUM ? CREATE_NO_ROOM : CREATE_OK;
}

Vector<Amount> Consumables::GetCreatePoint() const { return PointsOf(cost_); }

void Consumables::DrawIcon(Graphics& g, int x, int y) const {
  IconCell(*apdat().resCom_, RESCOM_SEB_CONSUMABLES_ICON, iconU_, iconV_).Draw(g, x, y);
}

void Consumables::DrawIconCenter(Graphics& g, int x, int y, int ratio) const {
  IconCell icon(*apdat().resCom_, RESCOM_SEB_CONSUMABLES_ICON, iconU_, iconV_);
  Box& part = icon.source;
  // Narrowing the source box cuts the icon from the right: a ratio of 60 leaves 19 of 32 pixels.
  part.width = ratio * part.width / 100;
  if (MyConfig::sebScaleDraw_) {
    // The image is drawn at twice its size, so stepping back by one full source width and height
    // centres it.
    g.DrawScaledImage(icon.image, x - part.width, y - part.height, 2 * part.width, 2 * part.height, part.x, part.y,
                      part.width, part.height);
  } else {
    icon.Draw(g, x - part.width / 2, y - part.height / 2);
  }
}

}  // namespace orvanta::data
