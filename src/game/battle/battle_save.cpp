// The block of a battle that the game save keeps while it runs in the background.
#include "framework/core/stream_util.h"
#include "framework/core/streams.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/course.h"
#include "game/gamedata/group.h"
#include "game/gamedata/skill_effect.h"
#include "game/gameutil/save_arrays.h"
#include "game/state/app_data.h"

namespace orvanta {

using namespace StreamUtil;

namespace {

// Finds a fighter by address, not by content. Load depends on -1 meaning that the fighter is not
// in the list.
int IndexIn(const Vector<Fighter*>& list, const Fighter* f) { return list.IndexOf(const_cast<Fighter*>(f)); }

// Matches the row by address but returns its id, which Load uses to look the course up in the same
// table.
int IndexOfRow(const data::Table<data::Course>& table, const data::Course* row) {
  for (const data::Course& each : table) {
    if (&each == row) return each.id_;
  }
  return -1;
}

}  // namespace

// The order and width of these writes are the format: Load reads them back one by one, so a field
// added, dropped or moved here must change there too. Fighters are written before the lists that
// refer to them by position.
void BattleForm::Save(OutputStream& os) const {
  const bool noArea = course_->GetArea() == nullptr;
  WriteByte(os, noArea ? 1 : 0);
  // A course without an area is stored as its four values and rebuilt by Load; any other is stored
  // as a reference to the course table.
  if (noArea) {
    for (int v : {course_->areaTmpLv_, course_->attribute_, course_->battleBack_, course_->areaIndex_}) WriteInt(os, v);
  } else {
    WriteInt(os, IndexOfRow(apdat().courseList_, course_.get()));
  }
  WriteInt(os, group_->id_);
  WriteInt(os, playerAllForce_.Size());
  for (const Fighter* f : playerAllForce_) f->Save(os);
  WriteInt(os, force_[0].Size());
  // The line-up is stored as positions in the whole party, so that after loading both lists point
  // at the same fighter objects.
  for (const Fighter* f : force_[0]) WriteInt(os, IndexIn(playerAllForce_, f));
  WriteInt(os, force_[1].Size());
  for (const Fighter* f : force_[1]) f->Save(os);
  WriteInt(os, process_.Size());
  // Each entry of the acting order is a pair of positions, one for each side, with -1 for the side
  // the fighter is not on. The second enemy is written as -1, 1.
  for (const Fighter* f : process_) {
    WriteInt(os, IndexIn(force_[0], f));
    WriteInt(os, IndexIn(force_[1], f));
  }
  for (int v : {state_, processStep_, farPos_, groundPos_, nearPos_}) WriteInt(os, v);
  WriteInt(os, telop_.Size());
  for (const Telop& t : telop_) {
    WriteString(os, t.text);
    WriteInt(os, t.y);
  }
  for (int v : {loopFrame_, totalExp_, fadeFrame_, fadeType_}) WriteInt(os, v);
  WriteBoolean(os, autoBattle_);
  WriteBoolean(os, drawRefreshCansel_);
  WriteInt(os, endState_);
  Lib::WriteIntArray(os, sound_);
  WriteBoolean(os, battleIntroBgm_);
  WriteInt(os, effect_.Size());
  for (const Command& e : effect_) Lib::WriteIntArray(os, e);
  WriteInt(os, enemyNumbar_.Size());
  for (int id : enemyNumbar_) WriteInt(os, id);
  WriteInt(os, script_.InsertIndex());
  WriteInt(os, script_.Size());
  for (int i = 0; i < script_.Size(); ++i) Lib::WriteIntArray(os, script_[i]);
  WriteInt(os, skillEffect_.Size());
  for (const std::shared_ptr<data::SkillEffect>& e : skillEffect_) e->Save(os);
  WriteInt(os, captureBox_.Size());
  for (const Fighter* f : captureBox_) {
    // A captured fighter may still stand in the enemy line or may already have been taken out by
    // ScrCheckEndScript. In the first case its position is enough; in the second, -1 is followed
    // by the whole fighter, as no other list here stores it.
    const int index = IndexIn(force_[1], f);
    WriteInt(os, index);
    if (index == -1) f->Save(os);
  }
  WriteBoolean(os, friend_);
  WriteInt(os, firstActionState_);
  WriteBoolean(os, frameSkip_);
  WriteInt(os, flash_);
  for (int v : {timeZone_, stageFadeMode_, stageFadeFrame_, stateErrReturnchar_}) WriteInt(os, v);
  Lib::WriteIntArray(os, battleIn_);
  WriteInt(os, battleInFrame_);
}

// fighters_ owns the new fighter, while the battle's lists hold plain pointers to it. Each fighter
// has its own allocation, so the returned reference stays valid as fighters_ grows.
Fighter& BattleForm::LoadFighter(InputStream& in, const Vector<EnemyPtr>& box) {
  fighters_.Add(std::make_unique<Fighter>());
  Fighter& f = *fighters_[fighters_.Size() - 1];
  f.Load(in, *this, box);
  return f;
}

void BattleForm::Load(InputStream& in, const Vector<EnemyPtr>& box) {
  // Only the address is kept, so the caller's box has to outlive its use through box_.
  box_ = &box;
  if (ReadByte(in) != 0) {
    course_ = std::make_shared<data::Course>();
    course_->areaTmpLv_ = ReadInt(in);
    course_->attribute_ = ReadInt(in);
    course_->battleBack_ = ReadInt(in);
    course_->areaIndex_ = ReadInt(in);
  } else {
    data::Course& row = apdat().courseList_[ReadInt(in)];
    // A shared pointer with no owner: it points at the table's row, and dropping it deletes
    // nothing. The row must stay in place while the battle uses it.
    course_ = std::shared_ptr<data::Course>(std::shared_ptr<data::Course>(), &row);
  }
  group_ = &apdat().groupList_[ReadInt(in)];
  force_ = {};
  // This destroys the previous fighters. playerAllForce_, process_ and captureBox_ still point at
  // them until each is cleared below, so nothing may read those lists before then.
  fighters_.Clear();
  playerAllForce_.Clear();
  const int party = Lib::ReadCount(in, 4);
  for (int i = 0; i < party; ++i) playerAllForce_.Add(&LoadFighter(in, box));
  const int line = Lib::ReadCount(in, 4);
  for (int i = 0; i < line; ++i) force_[0].Add(playerAllForce_[ReadInt(in)]);
  const int enemies = Lib::ReadCount(in, 4);
  for (int i = 0; i < enemies; ++i) force_[1].Add(&LoadFighter(in, box));
  process_.Clear();
  const int order = Lib::ReadCount(in, 8);
  for (int i = 0; i < order; ++i) {
    const int player = ReadInt(in);
    const int enemy = ReadInt(in);
    // Both positions are read first, whichever is used, to keep the stream in step.
    process_.Add(player >= 0 ? force_[0][player] : force_[1][enemy]);
  }
  state_ = ReadInt(in);
  processStep_ = ReadInt(in);
  farPos_ = ReadInt(in);
  groundPos_ = ReadInt(in);
  nearPos_ = ReadInt(in);
  telop_.Clear();
  const int telops = Lib::ReadCount(in, 8);
  for (int i = 0; i < telops; ++i) {
    Telop t;
    t.text = ReadString(in);
    t.y = ReadInt(in);
    telop_.Add(t);
  }
  loopFrame_ = ReadInt(in);
  totalExp_ = ReadInt(in);
  fadeFrame_ = ReadInt(in);
  fadeType_ = ReadInt(in);
  autoBattle_ = ReadBoolean(in);
  drawRefreshCansel_ = ReadBoolean(in);
  endState_ = ReadInt(in);
  sound_ = Lib::OrEmpty(Lib::ReadIntArray(in));
  battleIntroBgm_ = ReadBoolean(in);
  effect_.Clear();
  const int effects = Lib::ReadCount(in, 4);
  for (int i = 0; i < effects; ++i) effect_.Add(Lib::OrEmpty(Lib::ReadIntArray(in)));
  enemyNumbar_.Clear();
  const int letters = Lib::ReadCount(in, 4);
  for (int i = 0; i < letters; ++i) enemyNumbar_.Add(ReadInt(in));
  ReadInt(in);  // The insertion point, which is always the end between frames.
  script_.Clear();
  const int rows = Lib::ReadCount(in, 4);
  for (int i = 0; i < rows; ++i) script_.Add(Lib::OrEmpty(Lib::ReadIntArray(in)));
  skillEffect_.Clear();
  const int skills = Lib::ReadCount(in, 4);
  for (int i = 0; i < skills; ++i) {
    auto effect = std::make_shared<data::SkillEffect>();
    effect->Load(in);
    skillEffect_.Add(effect);
  }
  captureBox_.Clear();
  const int captures = Lib::ReadCount(in, 4);
  for (int i = 0; i < captures; ++i) {
    const int index = ReadInt(in);
    // For -1 the fighter's data follows at once in the stream and becomes a new owned fighter;
    // otherwise the one in the enemy line is shared.
    captureBox_.Add(index == -1 ? &LoadFighter(in, box) : force_[1][index]);
  }
  friend_ = ReadBoolean(in);
  firstActionState_ = ReadInt(in);
  frameSkip_ = ReadBoolean(in);
  flash_ = ReadInt(in);
  timeZone_ = ReadInt(in);
  stageFadeMode_ = ReadInt(in);
  stageFadeFrame_ = ReadInt(in);
  stateErrReturnchar_ = ReadInt(in);
  battleIn_ = Lib::OrEmpty(Lib::ReadIntArray(in));
  battleInFrame_ = ReadInt(in);
  // Done only now, when both lines are complete. Going through fighters_ also reaches party
  // members outside the line-up and captured fighters no longer in the enemy line.
  for (const std::unique_ptr<Fighter>& f : fighters_) f->SetForce(force_[0], force_[1]);
  // Comes last, with the course, the group and the fighters in place.
  LoadResource();
}

}  // namespace orvanta
