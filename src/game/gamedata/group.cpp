/*
 * Builds battle groups from table rows and saves one flag for each: whether the opening talks have
 * been played.
 */
#include "game/gamedata/group.h"

#include "framework/core/stream_util.h"
#include "game/gamedata/row_fields.h"

namespace orvanta::data {
namespace {

// Each row is a talk, then its speaker, where -1 is the leader.
Vector<Group::Speech> ReadSpeeches(StringArrayStream& fields) {
  Vector<Group::Speech> speeches;
  for (const Vector<int>& speech : OrEmpty(fields.GetDoubleArray())) speeches.Add({speech[0], speech[1]});
  return speeches;
}

}  // namespace

std::shared_ptr<Group> Group::UnPack(const String& s) {
  StringArrayStream fields(s);
  auto row = std::make_shared<Group>();
  row->id_ = fields.GetInt();
  row->eventGroup_ = fields.GetByte();
  row->changeBgm_ = fields.GetByte();
  // A row {12, 1, 3} stands for one to three creatures of species 12.
  for (const Vector<int>& member : OrEmpty(fields.GetDoubleArray()))
    row->data_.Add({member[0], {member[1], member[2]}});
  // With -1, `GetGroupLeader` takes the first member, so `data_` must not be empty then.
  row->groupLeader_ = fields.GetInt();
  row->talkEvent_ = ReadSpeeches(fields);
  row->endTalkEvent_ = ReadSpeeches(fields);
  return row;
}

void Group::NewGame() { exeEvent_ = NO; }

void Group::Save(OutputStream& os) const { StreamUtil::WriteByte(os, exeEvent_); }

void Group::Load(InputStream& stream) { exeEvent_ = StreamUtil::ReadByte(stream); }

}  // namespace orvanta::data
