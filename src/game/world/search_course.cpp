// An expedition's record: how it starts, resumes, breaks off, and how it is saved.

#include "game/world/search_course.h"

#include <utility>

#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/stream_util.h"
#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/search_event.h"
#include "game/gameutil/arrays.h"
#include "game/gameutil/random.h"
#include "game/gameutil/save_arrays.h"
#include "game/island/human.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_body.h"

namespace orvanta {

using namespace StreamUtil;
using Object = data::SearchEvent::Object;

namespace {

// Creates, resumes, breaks off and saves one expedition. StartSearch draws a list of events and
// spreads their objects over the length of the course; ReStart keeps that list and resets only the
// leader, the panel and the running script. Suspend stops the run and sends everyone home but
// leaves the events alone, which is what makes resuming possible. Save and Load handle the same
// fields in the same order, so a change to one needs the matching change in the other.
constexpr float START_X = -40;
constexpr int RESTART_STEP_BACK = 20;
constexpr int SUSPEND_WAIT_STEP = 10;

// The position is only a sort key, on a scale where 10000 is the end of the course; the event is
// an index into the table of search events.
struct Candidate {
  int position = 0;
  int event = 0;
};

/// Walks the pool from its first row, taking a row when a roll of 0 to 99 is at most its chance. A row of event -1
/// is no event, and the whole pick is repeated.
int PickRandomEvent(const Vector<data::Course::RandomEvent>& pool) {
  while (true) {
    for (const data::Course::RandomEvent& row : pool) {
      // The order of the rows matters, as a later row is reached only when those before it have
      // missed. After a first row with chance 30, the second is tried for 69 of 100 rolls.
      if (GetRandInt(100) > row.chance) continue;
      // Leaves only the inner loop, so the pick starts over at the first row. The pool therefore
      // needs a row with a real event that can be hit.
      if (row.event == -1) break;
      return row.event;
    }
  }
}

/// The course's events in the order of their positions. The positions only decide that order.
Vector<Candidate> DrawEvents(const data::Course& course, const data::Area& area) {
  Vector<Candidate> candidates;
  for (const data::Course::FixedEvent& row : course.fixEvent_) {
    if (area.lv_ < row.minLv) continue;
    if (!apdat().searchEventList_[row.event].Check()) continue;
    // Brings the position to the scale of the random slots: 50 becomes 5000.
    candidates.Add({row.position * 100, row.event});
  }
  const int n = GetRand(course.eventNum_.min, course.eventNum_.max);
  // One part more than there are events keeps the slots short of the end: 4 events give a step of
  // 2000 and a last slot of at most 8000. It also avoids dividing by zero when none are wanted.
  const int step = 10000 / (n + 1);
  Vector<data::Course::RandomEvent> pool;
  for (const data::Course::RandomEvent& row : course.randomEvent_) {
    if (row.minLv <= area.lv_) pool.Add(row);
  }
  int slot = 1;
  // Fixed events count towards the number. If they already reach it, no random ones are added, but
  // none of the fixed ones is cut.
  while (candidates.Size() < n) {
    // Up to r picks in a row are followed by one event 0. With 5 wanted, no fixed ones and r
    // always 2, the slots hold pick, pick, 0, pick, pick.
    int r = GetRand(course.eventInterval_.min, course.eventInterval_.max);
    if (r == 0) r = 1;
    for (int i = 0; i < r; ++i) {
      if (candidates.Size() >= n || pool.IsEmpty()) break;
      candidates.Add({step * slot++, PickRandomEvent(pool)});
    }
    // This also lets the loop end when no random row suits the area's level: every slot then gets
    // event 0.
    if (candidates.Size() < n) candidates.Add({step * slot++, 0});
  }
  // The exchange sort decides the order of equal positions.
  Lib::Sort(false, candidates, [](const Candidate& c) { return c.position; });
  return candidates;
}

void WriteObjects(OutputStream& os, const Vector<Object>& objects) {
  Vector<Vector<int>> rows;
  for (const Object& object : objects) rows.Add(object.ToInts());
  Lib::WriteIntDoubleArray(os, rows);
}

Vector<Object> ReadObjects(InputStream& in) {
  Vector<Object> objects;
  for (const Vector<int>& row : Lib::OrEmpty(Lib::ReadIntDoubleArray(in))) objects.Add(Object::FromInts(row));
  return objects;
}

void WriteArrays(OutputStream& os, const Vector<Vector<int>>& arrays) {
  WriteInt(os, arrays.Size());
  for (const Vector<int>& array : arrays) Lib::WriteIntArray(os, array);
}

Vector<Vector<int>> ReadArrays(InputStream& in) {
  const int count = Lib::ReadCount(in);
  Vector<Vector<int>> arrays;
  for (int i = 0; i < count; ++i) arrays.Add(Lib::OrEmpty(Lib::ReadIntArray(in)));
  return arrays;
}

}  // namespace

SearchCourse::SearchCourse(data::Course& course) : course_(&course) {}

data::Course& SearchCourse::GetCourse() const { return *course_; }

data::Area& SearchCourse::GetArea() const {
  data::Area* area = course_->GetArea();
  // The result is a reference, so a course without an area has to stop here.
  if (area == nullptr) throw InvalidOperationException("the course lies in no area");
  return *area;
}

void SearchCourse::StartSearch() {
  achievePoint_.Clear();
  perfect_ = YES;
  clearFlag_ = NO;
  active_ = YES;
  courseClear_ = NO;
  if (course_->searchBackMove_ == data::Course::BACK_MOVE_TYPE_WATER) playerSeb_ = RESBODY_SEB_SWIM_WALK_RIGHT;
  if (course_->searchBackMove_ == data::Course::BACK_MOVE_TYPE_GROUND) playerSeb_ = RESBODY_SEB_WALK_RIGHT;
  // The leader sets out left of the course's beginning and walks in.
  playerPosX_ = START_X;
  playerPosY_ = 0;
  playerHungry_ = GetHungryMax();
  script_.Clear();
  event_.Clear();
  effect_.Clear();
  dashEnemy_.Clear();
  dashEnemyWait_ = GetDashEnemyNextTime();

  const Vector<Candidate> candidates = DrawEvents(*course_, GetArea());
  const int size = candidates.Size();
  for (int k = 1; k <= size; ++k) {
    // Evaluated from left to right in whole percents, so the spacing is even and the last event
    // lies at the very end. With 3 events on a length of 1000 they stand at 330, 660 and 1000. The
    // positions from the draw are no longer used.
    const int x = 100 * k / size * course_->GetLength() / 100;
    const int index = candidates[k - 1].event;
    event_.Add({index, apdat().searchEventList_[index].GetEventObj(x, 0)});
  }
}

void SearchCourse::ReStart() {
  active_ = YES;
  // Puts the leader back before the event, so that it is walked up to and met again. The perfect
  // flag is not restored, so a resumed run stays imperfect.
  playerPosX_ -= RESTART_STEP_BACK;
  playerPosY_ = 0;
  playerHungry_ = GetHungryMax();
  script_.Clear();
  effect_.Clear();
  processStep_ = STEP_OPEN;
  openFrame_ = 0;
  openHeight_ = 0;
  // With -1 the walking pose shows again instead of one left over from a step that was cut short.
  playerOverwriteSeb_ = -1;
  playerFrame_ = 0;
  dashEnemy_.Clear();
  dashEnemyWait_ = GetDashEnemyNextTime();
  // The script is gone and the events will be played from their beginning, so their objects have
  // to be visible again.
  for (Event& event : event_) {
    for (Object& object : event.objects) object.hidden = false;
  }
}

void SearchCourse::Suspend(bool force) {
  Player& me = player();
  perfect_ = NO;
  active_ = NO;
  // Clears what was under way but not the list of events, which tells Player::StartSearch to
  // resume.
  script_.Clear();
  effect_.Clear();
  if (me.human_) me.human_->AddCommandHide(1);
  if (me.IsCharSearchMap()) {
    // On the search map a screen takes over the return; elsewhere each figure gets its own
    // commands to go home.
    apdat().Push(CreateReturnHome(!force));
  } else {
    if (me.human_) me.human_->GoHome(force);
    int wait = SUSPEND_WAIT_STEP;
    const Vector<HumanPtr>& creatures = apdat().humans_[HUMAN_ENEMY];
    for (int i = 0; i < creatures.Size(); ++i) {
      const HumanPtr creature = creatures[i];
      if (creature->enemyModel_ && creature->enemyModel_->IsForce()) {
        creature->AddCommandWait(wait);
        creature->AddCommandHide(1);
        creature->GoHome(force);
      }
      // Grows for every creature in the list, also those outside the party. Members at places 0
      // and 3 wait 10 and 40, so they leave one after another.
      wait += SUSPEND_WAIT_STEP;
    }
  }
  dashEnemy_.Clear();
  dashEnemyWait_ = GetDashEnemyNextTime();
  me.state_ = Player::STATE_NORMAL;
  playerOverwriteSeb_ = -1;
  playerFrame_ = 0;
  processStep_ = STEP_OPEN;
  openFrame_ = 0;
  openHeight_ = 0;
}

// The loaded pictures, the scenery places and the open dialog are not written; the first two are
// made again when the panel is drawn.
void SearchCourse::Save(OutputStream& os) const {
  WriteInt(os, course_->id_);
  WriteByte(os, active_);
  WriteInt(os, event_.Size());
  for (const Event& event : event_) {
    WriteInt(os, event.index);
    WriteObjects(os, event.objects);
  }
  WriteFloat(os, playerPosX_);
  WriteFloat(os, playerPosY_);
  WriteInt(os, playerHungry_);
  WriteInt(os, processStep_);
  WriteInt(os, openFrame_);
  WriteInt(os, openHeight_);
  WriteInt(os, script_.InsertIndex());
  Lib::WriteCommands(os, script_);
  WriteArrays(os, effect_);
  WriteInt(os, playerSeb_);
  WriteInt(os, playerFrame_);
  WriteInt(os, playerOverwriteSeb_);
  Lib::WriteOptionalIntArray(os, casketInfo_);
  WriteArrays(os, dashEnemy_);
  WriteInt(os, dashEnemyWait_);
  WriteInt(os, dummyEvObj_.Size());
  for (const Vector<Object>& group : dummyEvObj_) WriteObjects(os, group);
  WriteByte(os, clearFlag_);
  WriteByte(os, forceEnd_);
  WriteInt(os, achievePoint_.Size());
  for (int type : achievePoint_) WriteInt(os, type);
  WriteByte(os, courseClear_);
  WriteByte(os, perfect_);
}

std::shared_ptr<SearchCourse> SearchCourse::Load(InputStream& in) {
  // The default constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<SearchCourse> run(new SearchCourse());
  const int id = ReadInt(in);
  Log::Info(String("ID=") + id);
  data::Course* course = apdat().courseList_.Find(id);
  // The other methods use the course without a test, so a run must not exist without one.
  if (course == nullptr) throw IOException("the expedition's course is not in the table");
  run->course_ = course;
  run->active_ = ReadByte(in);
  const int events = Lib::ReadCount(in, 4);
  for (int i = 0; i < events; ++i) {
    const int index = ReadInt(in);
    // Checked while loading, because the index is later used to look up the table directly.
    if (!apdat().searchEventList_.Has(index)) throw IOException("the expedition's event is not in the table");
    run->event_.Add({index, ReadObjects(in)});
  }
  run->playerPosX_ = Lib::ReadSavedFloat(in);
  run->playerPosY_ = Lib::ReadSavedFloat(in);
  run->playerHungry_ = ReadInt(in);
  run->processStep_ = ReadInt(in);
  run->openFrame_ = ReadInt(in);
  run->openHeight_ = ReadInt(in);
  ReadInt(in);  // Where a running command inserted; none runs between updates.
  run->script_ = Lib::ReadCommands(in);
  run->effect_ = ReadArrays(in);
  run->playerSeb_ = ReadInt(in);
  run->playerFrame_ = ReadInt(in);
  run->playerOverwriteSeb_ = ReadInt(in);
  run->casketInfo_ = Lib::ReadIntArray(in);
  run->dashEnemy_ = ReadArrays(in);
  for (const Vector<int>& dash : run->dashEnemy_) {
    // The slots are read by fixed index, for instance when drawing, so each row needs at least the
    // 7 before DASH_END.
    if (dash.Size() < DASH_END) throw IOException("a dash enemy is too short");
  }
  run->dashEnemyWait_ = ReadInt(in);
  const int groups = Lib::ReadCount(in);
  for (int i = 0; i < groups; ++i) run->dummyEvObj_.Add(ReadObjects(in));
  run->clearFlag_ = ReadByte(in);
  run->forceEnd_ = ReadByte(in);
  const int points = Lib::ReadCount(in, 4);
  for (int i = 0; i < points; ++i) run->achievePoint_.Add(ReadInt(in));
  run->courseClear_ = ReadByte(in);
  run->perfect_ = ReadByte(in);
  return run;
}

}  // namespace orvanta
