// One update of an expedition: the panel's steps, the walk, the events reached, hunger and the dash enemies.

#include <cstdlib>
#include <exception>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/render/graph.h"
#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/random.h"
#include "game/island/human.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_enemy.h"

namespace orvanta {

using Object = data::SearchEvent::Object;

namespace {

constexpr int OPEN_FRAMES = 20;
constexpr int SNAP = 3;
constexpr int EVENT_REACH = 16;
constexpr int FILLER_REACH = 50;
// Taken in percent of the course length: on a course of 1000, Control throws at 1200.
constexpr int OVERRUN_PERCENT = 120;
constexpr int DASH_STOP_PERCENT = 90;
constexpr int DASH_START_DISTANCE = 240;
constexpr int DASH_REACH = 16;
constexpr int HUNGRY_BASE = 300;
constexpr int SINK_GONE = 59;
constexpr int DIG_MARKER = -99;

int Frames(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }

/// Eases the panel's height towards `goal`; true on the update that ends the step.
bool Slide(int& frame, int& height, int goal) {
  // Calls with f from 0 to 18 ease the height, and the 20th call reports the end without touching
  // it. The caller has to set the frame back to 0 before another slide.
  const int f = frame++;
  if (f < OPEN_FRAMES - 1) {
    height = Graph::Easing(height, goal, OPEN_FRAMES, f + 1, 50);
    // Opening jumps the last two units or less, so that rounding cannot leave the panel just short
    // of its goal. Closing has no such jump.
    if (goal != 0 && std::abs(goal - height) < SNAP) height = goal;
    return false;
  }
  frame = OPEN_FRAMES;
  return true;
}

}  // namespace

// Returns true from STEP_END alone, once the panel is shut and the result is settled. An open
// battle or an inactive expedition holds everything, the panel included.
bool SearchCourse::ProSearch() {
  if (player().frmBattle_ || !IsActive()) return false;
  if (!IsForceEnd()) {
    UpdataEventObj();
    UpdataEffect();
  }
  switch (processStep_) {
    case STEP_OPEN:
      if (Slide(openFrame_, openHeight_, PANEL_HEIGHT)) processStep_ = STEP_RUN;
      return false;
    case STEP_RUN:
      if (IsForceEnd()) {
        processStep_ = STEP_CLOSE;
        // Slide left the frame at its end value when the panel opened; without this reset the
        // closing would finish on its first update.
        openFrame_ = 0;
        return false;
      }
      try {
        // While a dash enemy waits for its battle, Control is skipped and the player stands still,
        // but Script still runs so that the battle command can proceed.
        if (!UpdataDashEnemy()) Control();
        // Has to come before Script, where EventAllClear may set the flag for STEP_END to read.
        courseClear_ = NO;
        if (!Script()) {
          processStep_ = STEP_CLOSE;
          openFrame_ = 0;
        }
        if (playerOverwriteSeb_ == -1) {
          // The walk animates only between commands; a queued script without its own animation
          // shows frame 0.
          playerFrame_ = script_.IsEmpty() ? (playerFrame_ + 1) % Frames(*apdat().resBody_, playerSeb_) : 0;
        }
      } catch (const std::exception& e) {
        // Control's overrun error arrives here. Outside debug it is reported, and the expedition
        // is suspended and loses its events instead of passing the error on.
        if (Config::DEBUG) throw;
        ReportCaught(e, "SearchCourse::ProSearch");
        apdat().eventList_[data::EV_SEARCH_ERR_TALK].ExeEvent();
        Suspend(true);
        event_.Clear();
      }
      return false;
    case STEP_CLOSE:
      if (Slide(openFrame_, openHeight_, 0)) processStep_ = STEP_END;
      return false;
    case STEP_END: {
      Player& me = player();
      if (!IsCourseClear()) {
        Suspend(me.IsCharSearchMap());
      } else {
        data::Area& area = GetArea();
        if (!area.IsSearchEnd()) apdat().Push(CreateBreakArea(area));
        Suspend(false);
        if (me.IsCharSearchMap() && me.human_) me.human_->AddCommandState(Human::STATE_SEARCH_ISLAND);
      }
      courseClear_ = NO;
      return true;
    }
    default:
      return false;
  }
}

// Walks only while no command is queued and no effect is showing. Once an event is reached, its
// commands fill script_, which stops the walk and keeps the same event from being queued again.
void SearchCourse::Control() {
  if (!script_.IsEmpty() || event_.IsEmpty() || !effect_.IsEmpty()) return;
  playerPosX_ += data::Course::GetMoveSpeed();
  const int length = course_->GetLength();
  if (length > 0 && static_cast<int>(playerPosX_) * 100 / length >= OVERRUN_PERCENT) {
    throw InvalidOperationException("通り過ぎ");
  }
  if (CheckHungry()) return;
  Event& event = event_[0];
  if (event.objects.IsEmpty()) return;
  const int p = static_cast<int>(playerPosX_);
  // On equal distances the earlier object wins, because the comparison is strict.
  int nearest = 0;
  for (int i = 1; i < event.objects.Size(); ++i) {
    if (std::abs(p - event.objects[i].x) < std::abs(p - event.objects[nearest].x)) nearest = i;
  }
  const Object& object = event.objects[nearest];
  if (std::abs(playerPosX_ - static_cast<float>(object.x)) <= PLAYER_VIEW_AREA) {
    // Being near one object brings the whole event into view; UpdataEventObj turns this into a
    // lasting reveal for hidden objects.
    for (Object& each : event.objects) each.inView = true;
  }
  const int reach = event.index == 0 ? FILLER_REACH : EVENT_REACH;
  if (std::abs(playerPosX_ - static_cast<float>(object.x)) <= reach) {
    // The order matters: the find commands come first, then the check of terms, then the end of
    // the event.
    apdat().searchEventList_[event.index].AddCommandFind(*this);
    AddCommandCheckTerm();
    AddCommandEventEnd();
  }
}

int SearchCourse::GetHungryMax() const {
  const data::Survival* tool = player().GetSurvival(data::Survival::TYPE_HUNGRY);
  return HUNGRY_BASE + (tool != nullptr ? tool->GetSearchEffectValue() : 0);
}

// Each call uses up one unit, so call it at most once per update. A counter of 2 gives false twice
// and then true. On true a command has been inserted, and both callers return without doing more.
bool SearchCourse::CheckHungry() {
  if (playerHungry_-- > 0) return false;
  apdat().eventList_[data::EV_SEARCH_FIRST_EAT].ExeEvent();
  if (player().GetResearchPoint(Player::POINT_FOOD) < GetEatNum()) {
    apdat().eventList_[data::EV_SEARCH_NOT_FOOD].ExeEvent();
    InsertCommandSuspend();
  } else {
    // Undoes the step to -1 but does not refill, so another call before the counter is raised
    // reports hunger again.
    playerHungry_ = 0;
    InsertCommandDinner();
  }
  return true;
}

// One for the leader, then one per member below level 8 and a level's eighth above that: members
// at 5, 17 and 24 make 1 + 1 + 2 + 3 = 7.
int SearchCourse::GetEatNum() const {
  int n = 1;
  for (const EnemyPtr& member : player().GetForce()) n += member->Lv_ < 8 ? 1 : member->Lv_ / 8;
  return n;
}

// Not capped at 100 before the clear: position 1100 on a course of 1000 gives 110.
int SearchCourse::GetSearchRatio() const {
  if (clearFlag_ == YES) return 100;
  const int length = course_->GetLength();
  const int p = static_cast<int>(playerPosX_);
  if (length < 1 || p < 1) return 0;
  return p * 100 / length;
}

// A larger value shortens the wait: 1 gives bounds of 1000 and 2000, 4 gives 400 and 500. Zero is
// caught first, as it would divide by zero.
int SearchCourse::GetDashEnemyNextTime() const {
  const int s = course_->surpriseEnemy_;
  if (s == 0) return NEVER;
  return GetRand(2000 / (s + 1), 2000 / s);
}

bool SearchCourse::UpdataDashEnemy() {
  const int length = course_->GetLength();
  const int p = static_cast<int>(playerPosX_);
  // Dash enemies need at least two events left and less than 90 percent of the course covered;
  // otherwise those on their way are dropped too.
  if (event_.Size() < 2 || (length != 0 && p * 100 / length >= DASH_STOP_PERCENT)) {
    dashEnemy_.Clear();
    return false;
  }
  for (const Vector<int>& dash : dashEnemy_) {
    if (dash[DASH_BATTLE_IN] == 0) return true;
  }
  // The old value is compared, so a wait of 3 brings an enemy on the third call.
  if (course_->surpriseEnemy_ != 0 && dashEnemyWait_-- <= 1) {
    dashEnemyWait_ = GetDashEnemyNextTime();
    const int r = GetRandInt(100);
    const data::Course::GroupChoice group = course_->ChoiceEnemyGroupIndex();
    // An enemy from behind starts at 760 for a player at 1000 and runs right; one from ahead
    // starts at 1240 and runs left.
    const bool behind = r > 50;
    dashEnemy_.Add({behind ? 1 : 0, behind ? p - DASH_START_DISTANCE : p + DASH_START_DISTANCE, 0, group.group,
                    group.timeZone, 0, 1});
  }
  const int speed = static_cast<int>(data::Course::GetMoveSpeed() * 4);
  for (int i = dashEnemy_.Size() - 1; i >= 0; --i) {
    Vector<int>& dash = dashEnemy_[i];
    dash[DASH_X] += dash[DASH_ANGLE] == 1 ? speed : -speed;
    dash[DASH_FRAME] = dash[DASH_FRAME] == NEVER ? 0 : dash[DASH_FRAME] + 1;
    if (std::abs(playerPosX_ - static_cast<float>(dash[DASH_X])) <= DASH_REACH) {
      // This 0 is what the loop above looks for, so the other dash enemies and the walk stop until
      // it changes. The command gets the entry's place in the list, not a copy.
      dash[DASH_BATTLE_IN] = 0;
      InsertCommandDashBattle(i, dash[DASH_INDEX], dash[DASH_TIME_ZONE]);
      return true;
    }
  }
  return false;
}

// Objects left behind sink by a quarter of the distance walked past them: one at 100 has y 0 at
// position 116 and 60 at 356. A group goes when all its objects have passed 59, and the backward
// loop allows removal on the way.
void SearchCourse::UpdataEventObj() {
  const int p = static_cast<int>(playerPosX_);
  for (int i = dummyEvObj_.Size() - 1; i >= 0; --i) {
    bool gone = true;
    for (Object& object : dummyEvObj_[i]) {
      object.y = (p - 16 - object.x) / 4;
      gone = gone && object.y > SINK_GONE;
    }
    if (gone) dummyEvObj_.RemoveElementAt(i);
  }
  const AppData& app = apdat();
  for (Event& event : event_) {
    for (Object& object : event.objects) {
      switch (object.type) {
        case data::SearchEvent::SHOW_CAUGHT: {
          const int seb = object.freed ? RESBODY_SEB_TALK_WAIT : RESBODY_SEB_CAUGHT;
          object.frame = (object.frame + 1) % Frames(*app.resBody_, seb);
          break;
        }
        case data::SearchEvent::SHOW_ENEMY:
          object.frame = (object.frame + 1) % Frames(*app.resEnemy_, RESENEMY_SEB_WALK_DOWN);
          break;
        case data::SearchEvent::SHOW_OBJ_NAZO_ICON:
        case data::SearchEvent::SHOW_OBJ_BURIED:
          // Once revealed an object stays so, whatever inView does later.
          if (object.inView) object.revealed = true;
          if (!object.revealed) break;
          if (playerOverwriteSeb_ == RESBODY_SEB_SHOVEL_RIGHT) {
            const Seb& seb = *app.resBody_->seb[RESBODY_SEB_SHOVEL_RIGHT];
            // Each update on a marked shovel frame takes 5 off, so an object at 10 is fully
            // uncovered after two.
            if (seb.GetSprite(playerFrame_, 0).texId == DIG_MARKER) object.frame = std::max(object.frame - 5, 0);
          } else if (playerOverwriteSeb_ == RESBODY_SEB_HARVEST_RIGHT) {
            if (playerFrame_ % 4 == 0) object.frame = std::max(object.frame - 1, 0);
          } else if (playerOverwriteSeb_ == -1) {
            const int d = std::abs(p - object.x);
            // Distance 120 gives 0 percent and frame 20, 84 gives 50 and frame 15, 48 gives 100
            // and frame 10. Walking up stops at 10; only the shovel and harvest branches go lower.
            int percent = 100 - (100 * d - 4800) / 72;
            if (percent >= 95) percent = 100;
            object.frame = percent < 0 ? 20 : 20 - percent / 10;
          }
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace orvanta
