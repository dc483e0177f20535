/*
 * Reads the areas of the islands from table lines and keeps the progress made in them. One object
 * holds both: UnPack fills the table's columns, then NewGame or Load sets the state that play
 * changes and Save writes. Level and experience are stored separately, and AddExp raises the one
 * from the other. Courses, people and creatures are held as ids and looked up in the app data at
 * each call, so those lists must be filled first.
 */
#include "game/gamedata/area.h"

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/gamedata/character.h"
#include "game/gamedata/client.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gamedata/row_fields.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/res_body.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"

namespace orvanta::data {
namespace {

// The cap is where the last level begins: level 99 starts at 3 * (98 * 97 / 2) + 6 * 99 - 3 =
// 14850.
constexpr int EXP_MAX = Area::GetLvExp(Area::LV_MAX);
/// A map object is its kind, its offset, its id and, for a resident, an optional mark of captivity.
constexpr int MAP_OBJECT_FIELDS = 4;

Area::MapObject ReadMapObject(const Vector<int>& row) {
  if (row.Size() < MAP_OBJECT_FIELDS) throw FormatException(String("a map object needs 4 values, not ") + row.Size());
  // A fifth value marks captivity by being there at all, even if it is 0.
  return {.kind = row[0], .x = row[1], .y = row[2], .id = row[3], .captive = row.Size() > MAP_OBJECT_FIELDS};
}

/// The level that `exp` gives: level L spans from LvExp(L) up to LvExp(L + 1), and every total below LvExp(2) is 1.
int LevelOf(int exp) {
  // The loop stops at 98, so the result stays within 1 to 99. Level 2 begins at 9 and level 3 at
  // 18, so 17 gives 2 and 18 gives 3.
  int i = 0;
  while (i < Area::LV_MAX - 1 && exp >= Area::GetLvExp(i + 2)) ++i;
  return i + 1;
}

// Wraps a running frame count into the pose's length: 10 in a pose of 8 frames gives 2. A pose
// without frames gives 0 instead of dividing by zero.
int FrameIn(const ResourceManager& res, int seb, int frame) {
  const int frames = res.seb[seb]->GetMaxFrame();
  return frames > 0 ? frame % frames : 0;
}

}  // namespace

std::shared_ptr<Area> Area::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Area>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->defHide_ = fields.GetByte();
  row->break_ = fields.GetByte();
  row->cost_ = fields.GetInt();
  row->defLv_ = fields.GetInt();
  row->course_ = OrEmpty(fields.GetIntArray());
  row->beforeTxt_ = fields.GetString();
  row->beforeClient_ = fields.GetInt();
  row->afterTxt_ = fields.GetString();
  row->afterClient_ = fields.GetInt();
  row->clearFindChar_ = fields.GetInt();
  for (const Vector<int>& object : OrEmpty(fields.GetDoubleArray())) row->eventObj_.Add(ReadMapObject(object));
  return row;
}

void Area::NewGame() {
  hide_ = defHide_;
  lv_ = static_cast<int8_t>(defLv_);
  searchEnd_ = NO;
  new_ = YES;
  // Starting on the level's own threshold makes GetNowExp begin at 0.
  exp_ = GetLvExp(defLv_);
  forceBreak_ = NO;
  drawObject_ = NO;
  perfect_ = NO;
}

// The values carry no tags, so Load must read the same fields in the same order and widths.
void Area::Save(OutputStream& os) const {
  for (const Flag flag : {hide_, break_, lv_, searchEnd_, new_}) StreamUtil::WriteByte(os, flag);
  StreamUtil::WriteInt(os, exp_);
  for (const Flag flag : {forceBreak_, drawObject_, perfect_}) StreamUtil::WriteByte(os, flag);
}

void Area::Load(InputStream& stream) {
  for (int8_t* flag : {&hide_, &break_, &lv_, &searchEnd_, &new_}) *flag = StreamUtil::ReadByte(stream);
  exp_ = StreamUtil::ReadInt(stream);
  for (int8_t* flag : {&forceBreak_, &drawObject_, &perfect_}) *flag = StreamUtil::ReadByte(stream);
}

bool Area::AddExp(int add) {
  if (lv_ >= LV_MAX) {
    lv_ = LV_MAX;
    exp_ = EXP_MAX;
    return false;
  }
  // The sum is made in 64 bits so that a huge gain cannot overflow before it is capped. One gain
  // may cross several levels: 3 plus 15 is 18, which takes level 1 straight to 3.
  exp_ = static_cast<int>(std::min<int64_t>(int64_t{exp_} + add, EXP_MAX));
  const int level = LevelOf(exp_);
  if (lv_ >= level) return false;
  lv_ = static_cast<int8_t>(level);
  return true;
}

int Area::GetExpLv() const { return LevelOf(exp_); }

// Levels up to 7 give 0, 8 gives 1, and from 32 on it stays at 4.
int Area::GetRankLv() const { return std::min(std::max(int{lv_}, 0) / 8, 4); }

bool Area::IsClearCourse() const {
  if (IsSearchEnd()) return true;
  for (const int course : course_) {
    if (apdat().courseList_[course].clearNum_ > 0) return true;
  }
  return false;
}

Island& Area::GetIsLand() const { return apdat().islandList_[islandIndex_]; }

// The pointers lead to the app data's own courses, so the caller does not own them.
Vector<Course*> Area::GetOpenCourse() const {
  Vector<Course*> open;
  for (const int id : course_) {
    Course& course = apdat().courseList_[id];
    if (!course.IsHide()) open.Add(&course);
  }
  return open;
}

bool Area::CheckSearchCourse(const SearchCourse* course) const {
  return course != nullptr && course->GetCourse().GetArea() == this;
}

int Area::GetDepartureCost() const { return cost_ + player().GetForce().Size() + 1; }

void Area::DrawObject(Graphics& g, int index, int x, int y, int frame) const {
  if (!eventObj_.HasIndex(index)) return;
  const MapObject& object = eventObj_[index];
  const AppData& app = apdat();
  const int X = x + object.x;
  const int Y = y + object.y;
  // The kind decides which list the id indexes. A casket ignores its id, and an unknown kind draws
  // nothing.
  switch (object.kind) {
    case MapObject::RESIDENT: {
      const int seb = object.captive ? RESBODY_SEB_CAUGHT : RESBODY_SEB_TALK_WAIT;
      app.charList_[object.id].Draw(g, X, Y, seb, FrameIn(*app.resBody_, seb, frame));
      if (object.captive) app.resGame_->DrawSeb(g, X, Y - 18, RESGAME_SEB_HELP_MARK);
      break;
    }
    case MapObject::CLIENT:
      app.clientList_[object.id].Draw(g, X, Y);
      break;
    case MapObject::CASKET:
      app.resGame_->DrawSeb(g, X, Y, RESGAME_SEB_CASKET);
      break;
    case MapObject::CREATURE: {
      Enemy& species = app.enemyList_[object.id];
      // The shadow belongs under the creature, so it is drawn at the creature's own place and height.
      species.Draw(g, X, Y, 0, RESENEMY_SEB_WALK_DOWN, FrameIn(*app.resEnemy_, RESENEMY_SEB_WALK_DOWN, frame),
                   species.workFlash_ > 0, true, false);
      app.resGame_->DrawSeb(g, X - 12, Y, RESGAME_SEB_CREATURE_MARK);
      break;
    }
    default:
      break;
  }
}

}  // namespace orvanta::data
