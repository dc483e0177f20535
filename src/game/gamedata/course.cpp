/*
 * Unpacks a course with its event, group and reward lists, keeps its progress in a game, and makes
 * the random draws of an expedition. Group and reward draws work alike: pick a row evenly, then
 * test its chance, and repeat until one passes or the draws run out. Time of day widens the choice
 * of groups, and the area is found through areaIndex_, which is not part of the packed row.
 */
#include "game/gamedata/course.h"

#include "framework/core/record_store.h"
#include "framework/core/stream_util.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/area.h"
#include "game/gamedata/row_fields.h"
#include "game/gameutil/random.h"
#include "game/gameutil/time_of_day.h"
#include "game/state/app_data.h"

namespace orvanta::data {
namespace {

/// A chance passes when it is at least a draw of 0 to 100, so that 0 still passes once in 101.
constexpr int CHANCE_DRAW = 101;
/// Where no row can ever pass, a roll gives up after this many draws instead of drawing for ever.
constexpr int MOST_DRAWS = 100000;

// Lets a row leave out its last values: an event row of two numbers gets a minLv of -1.
int Operand(const Vector<int>& row, int index, int otherwise) { return row.HasIndex(index) ? row[index] : otherwise; }

Vector<Course::GroupChance> ReadGroups(StringArrayStream& fields) {
  Vector<Course::GroupChance> groups;
  for (const Vector<int>& row : OrEmpty(fields.GetDoubleArray())) groups.Add({.group = row[0], .chance = row[1]});
  return groups;
}

// Pads 7 to "07" and leaves 12 as it is, to match the numbered resource names in LoadResource.
String TwoDigits(int number) { return number >= 0 && number < 10 ? String("0") + number : String() + number; }

}  // namespace

std::shared_ptr<Course> Course::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Course>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  // The flag is kept twice because hide_ can change and is saved, while defHide_ holds the table's
  // value for NewGame.
  row->defHide_ = row->hide_ = fields.GetByte();
  row->attribute_ = fields.GetInt();
  row->searchBackImg_ = fields.GetInt();
  row->searchBackMove_ = fields.GetInt();
  row->searchLength_ = fields.GetInt();
  row->surpriseEnemy_ = fields.GetInt();
  row->eventNum_ = ReadRange(fields);
  row->eventInterval_ = ReadRange(fields);
  for (const Vector<int>& event : OrEmpty(fields.GetDoubleArray())) {
    row->fixEvent_.Add({.position = event[0], .event = event[1], .minLv = Operand(event, 2, -1)});
  }
  for (const Vector<int>& event : OrEmpty(fields.GetDoubleArray())) {
    row->randomEvent_.Add({.chance = event[0], .event = event[1], .minLv = Operand(event, 2, -1)});
  }
  row->battleBack_ = fields.GetInt();
  row->battleGroup_ = ReadGroups(fields);
  for (const Vector<int>& group : OrEmpty(fields.GetDoubleArray())) {
    // These rows start with the time of day, so group and chance sit one place later than in
    // ReadGroups.
    row->battleExtGroup_.Add({.group = group[1], .chance = group[2], .timeZone = group[0]});
  }
  row->getPoint_ = OrEmpty(fields.GetDoubleArray());
  row->getCasket_ = OrEmpty(fields.GetDoubleArray());
  row->getRock_ = OrEmpty(fields.GetDoubleArray());
  row->getWood_ = OrEmpty(fields.GetDoubleArray());
  row->getGrass_ = OrEmpty(fields.GetDoubleArray());
  return row;
}

void Course::NewGame() {
  // A new game starts with the table's courses open, not with those that an earlier game of this run opened.
  hide_ = defHide_;
  clearNum_ = 0;
}

void Course::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, hide_);
  StreamUtil::WriteInt(os, clearNum_);
}

void Course::Load(InputStream& stream) {
  hide_ = StreamUtil::ReadByte(stream);
  clearNum_ = StreamUtil::ReadInt(stream);
}

Area* Course::GetArea() const { return areaIndex_ < 0 ? nullptr : &apdat().areaList_[areaIndex_]; }

std::shared_ptr<ResourceManager> Course::LoadResource() const {
  auto res = std::make_shared<ResourceManager>(String("img") + TwoDigits(searchBackImg_) + ".inf",
                                               String("seb") + TwoDigits(searchBackMove_) + ".inf", String(), String(),
                                               String(), String(), String());
  res->Load(RecordStore::ReadRecord(RS_RESOURCE, RSRES_SEARCH_BACK));
  return res;
}

Course::GroupChoice Course::ChoiceEnemyGroupIndex() const {
  // Works on a copy, so that adding the groups of this time of day leaves the course's own list
  // unchanged.
  Vector<GroupChance> candidates = battleGroup_;
  const int zone = GetTimeZone();
  for (const GroupChance& group : battleExtGroup_) {
    if (group.timeZone == zone) candidates.Add(group);
  }
  GroupChoice choice;
  for (int draw = 0; draw < MOST_DRAWS && choice.group == -1 && !candidates.IsEmpty(); ++draw) {
    const GroupChance& candidate = candidates[GetRandInt(candidates.Size())];
    // Chances are weights against each other, not shares of 100. With two groups at 100 and 50,
    // the first passes on any draw and the second on 51 of 101, so they come up about 2 to 1.
    if (candidate.chance >= GetRandInt(CHANCE_DRAW)) choice = {candidate.group, candidate.timeZone};
  }
  return choice;
}

std::optional<Vector<int>> Course::GetInfo(const Finds& info) {
  for (int draw = 0; draw < MOST_DRAWS && !info.IsEmpty(); ++draw) {
    const Vector<int>& row = info[GetRandInt(info.Size())];
    // The first row to pass settles the result. If its kind is unknown, the answer is nothing and
    // no other row is drawn.
    if (row[0] >= GetRandInt(CHANCE_DRAW)) return GetInfo(row);
  }
  return std::nullopt;
}

std::optional<Vector<int>> Course::GetInfo(const Vector<int>& dat) {
  const int kind = dat[1];
  // Points alone have a random amount: {30, GET_EVENT_TYPE_POINT, 2, 5, 10} gives point kind 2 and
  // an amount drawn from 5 to 10. For the other kinds dat[2] passes through, as an id or as the
  // money.
  if (kind == GET_EVENT_TYPE_POINT) return Vector<int>{GET_EVENT_TYPE_POINT, dat[2], GetRand(dat[3], dat[4])};
  if (kind > GET_EVENT_TYPE_POINT && kind <= GET_EVENT_TYPE_RESEARCH) return Vector<int>{kind, dat[2]};
  return std::nullopt;
}

}  // namespace orvanta::data
