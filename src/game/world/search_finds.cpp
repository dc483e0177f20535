// What the leader finds on the expedition's way: objects to break, points to pick up, places to dig and caskets to
// open. Each keeps its step in its command's slots, so a saved game resumes it where it stood.

#include <algorithm>
#include <cstdlib>

#include "game/gamedata/course.h"
#include "game/gamedata/island.h"
#include "game/gameutil/random.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/res_body.h"
#include "generated/res_effect.h"

namespace orvanta {

using R = CommandResult;
using Object = data::SearchEvent::Object;

namespace {

// Full swings of the tool before the object gives way.
constexpr int DESTRUCT_HITS = 3;

bool IsCasket(const Object& o) {
  return o.type == data::SearchEvent::SHOW_CASKET || o.type == data::SearchEvent::SHOW_WOOD_CASKET;
}

bool IsBreakable(const Object& o) {
  return o.type == data::SearchEvent::SHOW_OBJ_ROCK || o.type == data::SearchEvent::SHOW_OBJ_WOOD ||
         o.type == data::SearchEvent::SHOW_OBJ_GRASS;
}

}  // namespace

// Slot 2 is the tool's animation, 3 a step counter, 4 the hits, and 5 to 7 the kind of find and
// its values. The find is drawn once and kept there, so later steps don't draw again.
CommandResult SearchCourse::DestructObj(Command& c) {
  switch (c[1]) {
    case 0:
      DeleteEffect(EFF_TYPE_EMOTION);
      playerFrame_ = 0;
      playerOverwriteSeb_ = c[2];
      c[1] = 1;
      return R::Waiting;
    case 1: {
      // A hit counts when the animation has looped, with its spark scattered up to 8 pixels around
      // the object.
      const LoopFrame next = Player::GetNextLoopFrame(c[2], playerFrame_);
      playerFrame_ = next.frame;
      if (!next.looped) return R::Waiting;
      AddEffect(RESEFFECT_SEB_SEARCH_HIT, FirstObject().x + GetRand(-8, 8), GetRand(-8, 8) - 8);
      if (++c[4] >= DESTRUCT_HITS) c[1] = 2;
      return R::Waiting;
    }
    case 2: {
      Animate();
      // The object flies off two frames before the swing ends, so the blow and the break fall
      // together. The first breakable object of the event is taken, or object 0 if there is none.
      if (playerFrame_ == BodyFrames(playerOverwriteSeb_) - 2) {
        int target = 0;
        for (int i = 0; i < event_[0].objects.Size(); ++i) {
          if (IsBreakable(event_[0].objects[i])) {
            target = i;
            break;
          }
        }
        AddEffectPopEventObj(0, target);
        AddEffect(RESEFFECT_SEB_HIT_L, FirstObject().x, -8);
      }
      if (playerFrame_ != 0) return R::Waiting;
      Hold();
      c[3] = 0;
      c[1] = 3;
      std::optional<Vector<int>> info;
      switch (FirstObject().type) {
        case data::SearchEvent::SHOW_OBJ_ROCK:
          info = course_->GetRockInfo();
          AddAchievePoint(data::Island::COL_BREAK_ROCK);
          break;
        case data::SearchEvent::SHOW_OBJ_WOOD:
          info = course_->GetWoodInfo();
          AddAchievePoint(data::Island::COL_BREAK_WOOD);
          break;
        case data::SearchEvent::SHOW_OBJ_GRASS:
          info = course_->GetGrassInfo();
          AddAchievePoint(data::Island::COL_BREAK_GRASS);
          break;
        default:
          break;
      }
      if (!info) return R::Finished;
      // The first value of the info is the kind of find: for points the type and amount follow,
      // for a creature its group.
      c[5] = (*info)[0];
      if (c[5] == data::Course::GET_EVENT_TYPE_POINT) {
        c[6] = (*info)[1];
        c[7] = (*info)[2];
        // What rises from the find is what the store takes of it; the whole find is paid, and counted in the records.
        AddEffectGetPoint(c[6], player().ResearchPointsThatFit(c[6], c[7]), FirstObject().x, 0);
      } else if (c[5] == data::Course::GET_EVENT_TYPE_ENEMY) {
        c[6] = (*info)[1];
        CreatureInTheWay(c[6]);
      } else {
        ReserveCasket(Player::CASKET_TYPE_WOOD, *info);
        AddEffectgetCasket(FirstObject().x, 0, data::SearchEvent::SHOW_CASKET);
      }
      return R::Waiting;
    }
    case 3:
      ++c[3];
      if (c[5] == data::Course::GET_EVENT_TYPE_POINT) {
        if (CheckEffectNum(EFF_TYPE_GET_POINT) > 0) return R::Waiting;
        // Paid only after the number has left the screen; moving to step 4 at once keeps it from
        // being paid twice.
        PayPoints(c[6], c[7]);
        c[1] = 4;
      } else if (c[5] == data::Course::GET_EVENT_TYPE_ENEMY) {
        // This step counts its own updates instead of reading the smoke's age: alarm on the 22nd,
        // battle on the 25th.
        if (c[3] == 22) AddEffectEmotion(data::SearchEvent::EMOTION_ICON_BIKKURI);
        if (c[3] == 25) {
          // Unlike SearchBattle, this command doesn't come back after the fight, so the leader is
          // released before the battle is queued.
          Release();
          InsertCommandBattle(c[6], -1);
          return R::Finished;
        }
      } else {
        if (CheckEffectNum(EFF_TYPE_GET_CASKET) > 0) return R::Waiting;
        c[1] = 4;
      }
      return R::Waiting;
    default:
      Release();
      return R::Finished;
  }
}

// Draws type and amount in the first step and keeps them in slots 2 and 3, so that the number
// shown and the payment come from the same draw.
CommandResult SearchCourse::GetPoint(Command& c) {
  switch (c[1]) {
    case 0: {
      const data::Course::Finds& table = course_->getPoint_;
      if (table.IsEmpty()) return R::Finished;
      while (true) {
        const Vector<int>& row = table[GetRandInt(table.Size())];
        // A row is picked evenly and kept with a chance set by its first value, otherwise the draw
        // starts over. With rows of 100 and 30 the odds are 101 to 31. At least one row needs a
        // value of 0 or more, or the loop would not end.
        if (GetRandInt(101) > row[0]) continue;
        c[2] = row[1];
        c[3] = GetRand(row[2], row[3]);
        break;
      }
      playerFrame_ = 0;
      playerOverwriteSeb_ = RESBODY_SEB_HARVEST_RIGHT;
      c[1] = 1;
      return R::Waiting;
    }
    case 1:
      Animate();
      if (playerFrame_ == SEARCH_FRAME) {
        FirstObject().hidden = true;
        AddEffectGetPoint(c[2], player().ResearchPointsThatFit(c[2], c[3]), FirstObject().x, 0);
      }
      if (playerFrame_ != 0) return R::Waiting;
      Hold();
      c[1] = 2;
      return R::Waiting;
    default:
      if (CheckEffectNum(EFF_TYPE_GET_POINT) > 0) return R::Waiting;
      // Pays the amount drawn, not the smaller one that may have been shown.
      PayPoints(c[2], c[3]);
      Release();
      return R::Finished;
  }
}

// Slot 2 is a counter and slot 3 the creature's group, with -1 for a find without a creature.
CommandResult SearchCourse::Shovel(Command& c) {
  switch (c[1]) {
    case 0:
      // A casket already lying there needs no digging, so the opening command takes over.
      if (IsCasket(FirstObject())) {
        DeleteEffect(EFF_TYPE_EMOTION);
        AddCommandOpenCasket();
        return R::Finished;
      }
      playerFrame_ = 0;
      playerOverwriteSeb_ = RESBODY_SEB_SHOVEL_RIGHT;
      c[1] = 1;
      return R::Waiting;
    case 1: {
      Animate();
      // The find comes up three frames before the animation's end, and the leader stops in that
      // pose.
      if (playerFrame_ != BodyFrames(playerOverwriteSeb_) - 3) return R::Waiting;
      c[2] = 10;
      FirstObject().hidden = true;
      const std::optional<Vector<int>> info = course_->GetCasketInfo();
      if (!info) return R::Finished;
      const bool creature = (*info)[0] == data::Course::GET_EVENT_TYPE_ENEMY;
      if (creature) {
        c[3] = (*info)[1];
      } else {
        // The casket is reserved before its effect is shown; the last steps then have nothing left
        // to hand out.
        ReserveCasket(Player::CASKET_TYPE_WOOD, *info);
        c[3] = -1;
      }
      AddEffectFindCasket(FirstObject().x, 0, creature);
      Hold();
      c[1] = 2;
      return R::Waiting;
    }
    case 2:
      // The counter comes in at 10, so the first call already passes the test. It then restarts at
      // 0 for the creature's timing in the last step.
      if (++c[2] > 5) {
        c[2] = 0;
        c[1] = 3;
      }
      return R::Waiting;
    case 3:
      if (CheckEffectNum(EFF_TYPE_FIND_CASKET) > 0) return R::Waiting;
      if (c[3] == -1) {
        Release();
        return R::Finished;
      }
      FirstObject().hidden = true;
      // Only a creature gets this far; the opened casket is shown with the group's leader jumping
      // out.
      AddEffectOpenCasket(FirstObject().x, 0, {data::Course::GET_EVENT_TYPE_ENEMY, c[3]});
      c[1] = 4;
      return R::Waiting;
    default:
      ++c[2];
      // The alarm comes on the 14th update and the battle on the 15th, with the leader released
      // first because the command ends here.
      if (c[2] == 14) AddEffectEmotion(data::SearchEvent::EMOTION_ICON_BIKKURI);
      if (c[2] != 15) return R::Waiting;
      Release();
      InsertCommandBattle(c[3], -1);
      return R::Finished;
  }
}

// Slot 6 chooses where the content comes from, slot 7 is the pause before opening, slot 3 the kind
// of content and slot 5 a creature's group.
CommandResult SearchCourse::OpenCasket(Command& c) {
  switch (c[1]) {
    case 0: {
      int found = -1;
      for (int i = 0; i < event_[0].objects.Size() && found == -1; ++i) {
        if (IsCasket(event_[0].objects[i])) found = i;
      }
      if (found == -1) return R::Finished;
      const Object& casket = event_[0].objects[found];
      // The leader first walks up to the casket; the pause of ten steps starts only when he is
      // within REACH.
      if (std::abs(playerPosX_ - static_cast<float>(casket.x)) > REACH) {
        WalkStep();
        return R::Waiting;
      }
      if (++c[7] < 10) return R::Waiting;
      playerFrame_ = 0;
      playerOverwriteSeb_ = RESBODY_SEB_CASKET_OPEN_RIGHT;
      // With 1 in slot 6 the content is drawn from the course; with 0 it is what casketInfo_
      // already holds, as AddCommandOpenExCasket asks.
      const std::optional<Vector<int>> info = c[6] == 1 ? course_->GetCasketInfo() : casketInfo_;
      if (!info) return R::Finished;
      c[3] = (*info)[0];
      if (c[3] == data::Course::GET_EVENT_TYPE_ENEMY) {
        c[5] = (*info)[1];
        CreatureInTheWay(c[5]);
      } else {
        const bool wooden = FirstObject().type == data::SearchEvent::SHOW_WOOD_CASKET;
        ReserveCasket(wooden ? Player::CASKET_TYPE_WOOD : Player::CASKET_TYPE_RED, *info);
        AddEffectgetCasket(FirstObject().x, 0, FirstObject().type);
      }
      c[2] = 0;
      c[1] = 1;
      FirstObject().hidden = true;
      return R::Waiting;
    }
    case 1:
      // Counts for the creature's timing only; a casket without one waits for its effect to end
      // instead.
      ++c[2];
      if (c[3] != data::Course::GET_EVENT_TYPE_ENEMY) {
        if (CheckEffectNum(EFF_TYPE_GET_CASKET) > 0) return R::Waiting;
        c[1] = 2;
        return R::Waiting;
      }
      if (c[2] == 14) AddEffectEmotion(data::SearchEvent::EMOTION_ICON_BIKKURI);
      if (c[2] != 15) return R::Waiting;
      // The battle runs before this command's last step, so the leader is released after the
      // fight.
      InsertCommandBattle(c[5], -1);
      c[1] = 2;
      return R::Continuing;
    default:
      Release();
      return R::Finished;
  }
}

}  // namespace orvanta
