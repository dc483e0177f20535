// The expedition's fights: a creature that jumps out of a find, one that runs at the leader, and the battles
// that follow.

#include <algorithm>
#include <cstdlib>

#include "game/battle/battle_form.h"
#include "game/gamedata/course.h"
#include "game/gamedata/group.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/res_body.h"
#include "generated/res_effect.h"

namespace orvanta {

using R = CommandResult;
using Object = data::SearchEvent::Object;

namespace {

int GroupLeader(int group) { return apdat().groupList_[group].GetGroupLeader(); }

}  // namespace

// The creature appears at the first object's place on the ground line; the caller must keep the
// group, since the effect knows only its leader.
void SearchCourse::CreatureInTheWay(int group) { AddEffectApperSmokeEnemy(GroupLeader(group), FirstObject().x, 0); }

// Slot 1 is the step, and slots 2 and 3 keep the chosen group and time zone until the battle is
// queued.
CommandResult SearchCourse::SearchBattle(Command& c) {
  switch (c[1]) {
    case 0:
      playerOverwriteSeb_ = RESBODY_SEB_HARVEST_RIGHT;
      c[4] = 0;
      playerFrame_ = 0;
      c[1] = 1;
      return R::Waiting;
    case 1:
      Animate();
      // The group is drawn once, at the moment the hand reaches the find, while the leader's
      // animation runs on until its frame returns to 0.
      if (playerFrame_ == SEARCH_FRAME) {
        c[4] = 0;
        const data::Course::GroupChoice group = course_->ChoiceEnemyGroupIndex();
        c[2] = group.group;
        c[3] = group.timeZone;
        FirstObject().hidden = true;
        CreatureInTheWay(c[2]);
      }
      if (playerFrame_ != 0) return R::Waiting;
      Hold();
      c[1] = 2;
      return R::Waiting;
    case 2:
      // The smoke effect's age serves as the clock: the alarm at 22, the battle at 25. If the
      // effect is already gone, the battle follows at once.
      if (const Vector<int>* smoke = GetFirstEffect(EFF_TYPE_APPER_SMOKE_ENEMY)) {
        // Read before the emotion joins the effects, which may move them.
        const int frame = (*smoke)[3];
        if (frame == 22) AddEffectEmotion(data::SearchEvent::EMOTION_ICON_BIKKURI);
        if (frame != 25) return R::Waiting;
      }
      // The battle goes to the front of the queue, and the leader is released when this command is
      // resumed at its last step.
      InsertCommandBattle(c[2], c[3]);
      c[1] = 3;
      return R::Continuing;
    default:
      Release();
      return R::Finished;
  }
}

// Slot 1 is an index into dashEnemy_ that is looked up on every call, so the entry must stay in
// place until the last step.
CommandResult SearchCourse::DashBattle(Command& c) {
  const Vector<int>& dash = dashEnemy_[c[1]];
  const int x = dash[DASH_ANGLE] == 1 ? dash[DASH_X] + 8 : dash[DASH_X] - 8;
  switch (c[4]) {
    case 0:
      AddEffect(RESEFFECT_SEB_HIT_L, x, -8);
      c[4] = 1;
      return R::Waiting;
    case 1:
      // Waits for any effect of this type, not just the hit added above.
      if (CheckEffectNum(EFF_TYPE_EFFECT) > 0) return R::Waiting;
      AddEffectEmotion2(data::SearchEvent::EMOTION_ICON_IMPACT, x, -8, 5);
      c[4] = 2;
      return R::Waiting;
    default:
      // The index is stale after this removal, so the command has to finish here.
      dashEnemy_.RemoveElementAt(c[1]);
      InsertCommandBattle(c[2], c[3]);
      return R::Finished;
  }
}

CommandResult SearchCourse::Battle(Command& c) {
  Player& me = player();
  if (c[3] == 0) {
    const data::Group& group = apdat().groupList_[c[1]];
    // Event battles are never fought automatically, whatever the player's setting.
    StartSearchBattle(*course_, c[1], c[2], !group.IsEventBattle() && me.IsAutoBattle());
    c[3] = 1;
    return R::Waiting;
  }
  // An automatic battle holds the queue as long as its form exists; otherwise the command finishes
  // on the step after the start.
  if (me.IsAutoBattle() && me.frmBattle_) return R::Waiting;
  return R::Finished;
}

CommandResult SearchCourse::NormalBattle(Command& c) {
  WalkStep();
  // Walking goes on in every step, so the position is put back each time to keep the leader REACH
  // short of the creature.
  if (std::abs(playerPosX_ - static_cast<float>(FirstObject().x)) <= REACH) {
    playerPosX_ = static_cast<float>(FirstObject().x - REACH);
    playerFrame_ = 0;
  }
  switch (c[1]) {
    case 0: {
      const data::Course::GroupChoice group = course_->ChoiceEnemyGroupIndex();
      c[3] = group.group;
      c[4] = group.timeZone;
      AddEffectApperEnemy(GroupLeader(c[3]), FirstObject().x, FirstObject().y);
      c[1] = 1;
      return R::Waiting;
    }
    case 1:
      ++c[2];
      // The creature's leap takes 25 updates, so the alarm and the battle at 22 both come before
      // it ends.
      if (c[2] == 20) AddEffectEmotion(data::SearchEvent::EMOTION_ICON_BIKKURI);
      if (c[2] != 22) return R::Waiting;
      InsertCommandBattle(c[3], c[4]);
      c[1] = 2;
      return R::Continuing;
    default:
      Release();
      return R::Finished;
  }
}

}  // namespace orvanta
