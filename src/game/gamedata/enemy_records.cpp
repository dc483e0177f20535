/*
 * Turns creatures into stored data and back. UnPack builds a species from one row of text;
 * NewGame, Save and Load handle only what the player has seen of it; BoxSave and BoxLoad carry an
 * individual. The streams do not name their fields, so a reader must take them in the order and
 * widths that its writer used, or every later value shifts.
 */
#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/row_fields.h"
#include "game/gameutil/save_arrays.h"
#include "game/state/app_data.h"

namespace orvanta::data {

using namespace StreamUtil;

namespace {

// The exception leaves BoxLoad at once, when the fields read so far have already replaced the
// creature's old ones.
void Require(bool sound, const char* what) {
  if (!sound) throw IOException(String("the save holds an impossible ") + what);
}

/// A game of rules alone has no pictures to look in, and then any picture may be drawn later.
bool IsCreatureImage(int id) {
  const ResourceManager* pictures = apdat().resEnemy_.get();
  return id >= 0 && (pictures == nullptr || pictures->img.HasIndex(id));
}

}  // namespace

std::shared_ptr<Enemy> Enemy::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Enemy>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->firstFriend_ = fields.GetByte();
  row->imgID_ = fields.GetInt();
  row->size_ = fields.GetInt();
  row->attribute_ = fields.GetInt();
  row->captureRatio_ = fields.GetInt();
  row->exp_ = fields.GetInt();
  row->defWise_ = fields.GetInt();
  // PARAM_END is 14, for seven pairs of a current and a highest value. Wits have the index -1 and
  // no pair, so they come separately, in defWise_.
  row->defParam_ = ReadSizedArray(fields, PARAM_END);
  row->explain_ = fields.GetString();
  row->criticalWord_ = fields.GetString();
  row->deadWord_ = fields.GetString();
  row->casket_ = fields.GetDoubleArray();
  row->skillType_ = fields.GetInt();
  row->AIType_ = fields.GetByte();
  row->auraDef_ = ReadRange(fields);
  row->growStart_ = fields.GetInt();
  row->growEnd_ = fields.GetInt();
  return row;
}

// These values make IsFind and IsDown false again. What came from the row stays.
void Enemy::NewGame() {
  lastFindIsland_ = -1;
  lastFindArea_ = -1;
  lastFindLv_ = 1;
  lastFindRacialLv_ = 0;
  otherFind_ = NO;
  isCapture_ = NO;
  downMaxLv_ = -1;
}

void Enemy::Save(OutputStream& os) const {
  WriteInt(os, lastFindIsland_);
  WriteInt(os, lastFindArea_);
  WriteInt(os, lastFindLv_);
  WriteInt(os, lastFindRacialLv_);
  WriteByte(os, otherFind_);
  WriteByte(os, isCapture_);
  WriteShort(os, downMaxLv_);
}

void Enemy::Load(InputStream& stream) {
  lastFindIsland_ = ReadInt(stream);
  lastFindArea_ = ReadInt(stream);
  lastFindLv_ = ReadInt(stream);
  lastFindRacialLv_ = ReadInt(stream);
  otherFind_ = ReadByte(stream);
  isCapture_ = ReadByte(stream);
  downMaxLv_ = ReadShort(stream);
}

namespace {

// An empty list goes out as an absent array, which BoxLoad turns back into an empty list through
// OrEmpty.
void WriteParams(OutputStream& os, const Vector<int>& params) {
  if (params.IsEmpty()) {
    Lib::WriteAbsentArray(os);
  } else {
    Lib::WriteIntArray(os, params);
  }
}

}  // namespace

void Enemy::BoxSave(OutputStream& os) const {
  WriteInt(os, id_);
  WriteString(os, name_);
  WriteInt(os, imgID_);
  WriteInt(os, size_);
  WriteInt(os, attribute_);
  WriteInt(os, defWise_);
  WriteParams(os, defParam_);
  WriteInt(os, battleHP_);
  WriteInt(os, battleMP_);
  WriteInt(os, battleAura_);
  WriteInt(os, boxID_);
  WriteByte(os, work_);
  WriteByte(os, forceID_);
  WriteInt(os, Lv_);
  WriteInt(os, exp_);
  WriteInt(os, racialLv_);
  WriteInt(os, equipMax_);
  WriteInt(os, equip_.Size());
  for (const int id : equip_) WriteInt(os, id);
  WriteParams(os, addParam_);
  WriteInt(os, personality_);
  WriteInt(os, skill_.Size());
  // Skill 12 given by equipment 7 goes out as the pair 12, 7, and the creature's own skill 12 as
  // 12, -1.
  for (const KnownSkill& known : skill_) Lib::WriteIntArray(os, std::array{known.id, known.equip});
  WriteInt(os, captureIsland_);
  WriteInt(os, captureArea_);
  WriteParams(os, originParam);
  WriteInt(os, addWise_);
  WriteInt(os, battleGetExp_);
  WriteByte(os, battleAI_);
}

void Enemy::BoxLoad(InputStream& in) {
  id_ = ReadInt(in);
  name_ = ReadString(in);
  imgID_ = ReadInt(in);
  size_ = ReadInt(in);
  attribute_ = ReadInt(in);
  // Drawing later uses these three to look up the image, the shadow, and the element's name and
  // colour, so a bad value must stop the load here.
  Require(IsCreatureImage(imgID_), "creature's picture");
  Require(size_ >= SIZE_S && size_ <= SIZE_L, "creature's size");
  Require(attributeStrList_.HasIndex(attribute_), "creature's attribute");
  defWise_ = ReadInt(in);
  defParam_ = Lib::OrEmpty(Lib::ReadIntArray(in));
  battleHP_ = ReadInt(in);
  battleMP_ = ReadInt(in);
  battleAura_ = ReadInt(in);
  boxID_ = ReadInt(in);
  work_ = ReadByte(in);
  forceID_ = ReadByte(in);
  Lv_ = ReadInt(in);
  exp_ = ReadInt(in);
  racialLv_ = ReadInt(in);
  equipMax_ = ReadInt(in);
  // Without this, loading into a used creature would add to its old pieces. A count of 0 or less
  // reads none.
  equip_.Clear();
  for (int left = ReadInt(in); left > 0; --left) equip_.Add(ReadInt(in));
  addParam_ = Lib::OrEmpty(Lib::ReadIntArray(in));
  personality_ = ReadInt(in);
  skill_.Clear();
  for (int left = ReadInt(in); left > 0; --left) {
    const Vector<int> known = Lib::OrEmpty(Lib::ReadIntArray(in));
    skill_.Add({known[0], known[1]});
  }
  captureIsland_ = ReadInt(in);
  captureArea_ = ReadInt(in);
  originParam = Lib::OrEmpty(Lib::ReadIntArray(in));
  addWise_ = ReadInt(in);
  battleGetExp_ = ReadInt(in);
  battleAI_ = ReadByte(in);
}

}  // namespace orvanta::data
