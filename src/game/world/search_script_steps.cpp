// The pieces that the expedition's commands of several updates share, and the steps that pass an event by or clear
// it, and the growth of the party. Each keeps its step in its own slots, so a saved game resumes it where it stood.

#include <algorithm>
#include <cstdlib>

#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/survival.h"
#include "game/island/human.h"
#include "game/screens/main/popups.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/res_body.h"

namespace orvanta {

using R = CommandResult;
using Object = data::SearchEvent::Object;

// ---- Shared pieces.

data::SearchEvent& SearchCourse::GetSearchEvent() const { return apdat().searchEventList_[event_[0].index]; }
// Needs a current event that holds at least one object.
Object& SearchCourse::FirstObject() { return event_[0].objects[0]; }

// The result serves as a modulus, so it is held at 1 or more; a count of zero would divide by
// zero.
int SearchCourse::BodyFrames(int seb) const { return std::max(apdat().resBody_->seb[seb]->GetMaxFrame(), 1); }

// ProSearch sets the frame to 0 while a script runs with the overwrite at -1, so the walking
// animation is written there too; without it the figure would slide along on one frame.
void SearchCourse::WalkStep() {
  playerPosX_ += data::Course::GetMoveSpeed();
  playerOverwriteSeb_ = playerSeb_;
  playerFrame_ = (playerFrame_ + 1) % BodyFrames(playerSeb_);
}

// Needs an animation in playerOverwriteSeb_, as -1 is no index. The frame returns to 0 once per
// loop, which EventAllClear and Grow use to see that a loop has ended.
void SearchCourse::Animate() { playerFrame_ = (playerFrame_ + 1) % BodyFrames(playerOverwriteSeb_); }
// Stays on the last frame, so the next Animate wraps to 0.
void SearchCourse::Hold() { playerFrame_ = BodyFrames(playerOverwriteSeb_) - 1; }
// The -1 hands the frame back to ProSearch, which animates the plain walk.
void SearchCourse::Release() {
  playerFrame_ = 0;
  playerOverwriteSeb_ = -1;
}

void SearchCourse::ReserveCasket(int type, const Vector<int>& info) { player().AddReserveCasket(type, info); }

void SearchCourse::PayPoints(int kind, int amount) {
  player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, kind, amount, GET_COIN_TYPE::IN_GAME);
}

// CheckGrow clears script_ before calling this, so the refusal's commands replace what was queued
// instead of following it.
void SearchCourse::QueueFalseScript() {
  GetSearchEvent().AddCommandFalse(*this);
  AddCommandEventEnd();
}

// ---- Step lists.

CommandResult SearchCourse::EventAllClear(Command& c) {
  switch (c[1]) {
    case 0:
      GetArea().drawObject_ = NO;
      for (Object& object : event_[0].objects) object.hidden = true;
      playerFrame_ = 0;
      c[1] = 1;
      c[2] = 0;
      return R::Waiting;
    case 1:
      // c[2] counts updates within a step and goes back to 0 at each change: 21 updates here, then
      // 11 before the jump starts.
      if (++c[2] >= 21) {
        clearFlag_ = YES;
        AddEffectClearFlag(static_cast<int>(playerPosX_) + 16, 0);
        c[2] = 0;
        c[1] = 2;
        apdat().Push(CreateSearchEnd(player().searchCourse_));
      }
      return R::Waiting;
    case 2:
      if (++c[2] > 10) {
        playerFrame_ = 0;
        playerOverwriteSeb_ = RESBODY_SEB_JOY_JUMP_RIGHT;
        c[1] = 3;
        c[2] = 0;
      }
      return R::Waiting;
    default:
      Animate();
      // Counts whole loops of the jump, not frames; the third return to frame 0 ends the course.
      if (playerFrame_ == 0 && ++c[2] >= 3) {
        // ProSearch resets this flag before it runs the script, so the value set here lasts
        // through the closing of the panel.
        courseClear_ = YES;
        event_.Clear();
        script_.Clear();
        stepOver_ = true;
        return R::FinishedAndWait;
      }
      return R::Waiting;
  }
}

CommandResult SearchCourse::Ignore(Command&) {
  WalkStep();
  // The distance is signed, so the wait lasts until the player is 16 past the object: one at 100
  // lets go at 116. UpdataEventObj then starts sinking it from height 0.
  if (playerPosX_ - static_cast<float>(FirstObject().x) < 16) return R::Waiting;
  dummyEvObj_.Add(event_[0].objects);
  ClearEffect();
  return R::Finished;
}

CommandResult SearchCourse::Detour(Command& c) {
  playerOverwriteSeb_ = playerSeb_;
  playerFrame_ = (playerFrame_ + 1) % BodyFrames(playerSeb_);
  // CheckHungry has inserted a meal or a suspend command, so leave at once; the slots still hold
  // the point reached on the curve.
  if (CheckHungry()) return R::Waiting;
  switch (c[3]) {
    case 0:
      // The curve is computed from its start on each update while the position is overwritten, so
      // the start has to be kept.
      c[4] = static_cast<int>(playerPosX_);
      c[5] = static_cast<int>(playerPosY_);
      c[2] = 0;
      c[6] = 0;
      c[3] = 1;
      return R::Waiting;
    case 1: {
      // A higher rank gives a smaller step and a slower detour. Rank 0 adds 42 per update, passes
      // 4096 on the 98th and is cut back to it.
      c[2] += 4096 / (96 * (GetArea().GetRankLv() + 1));
      if (c[2] > 4096) {
        c[2] = 4096;
        c[3] = 2;
      }
      const Graph::Point p = Graph::Bezier(c[4], c[5], c[4] + 16, c[5] + 10, c[4] + 36, c[5], c[2]);
      playerPosX_ = static_cast<float>(p.x);
      playerPosY_ = static_cast<float>(p.y);
      return R::Waiting;
    }
    default:
      dummyEvObj_.Add(event_[0].objects);
      ClearEffect();
      return R::Finished;
  }
}

CommandResult SearchCourse::Grow(Command& c) {
  switch (c[1]) {
    case 0: {
      const data::Survival* tool = player().GetSurvival(data::Survival::TYPE_GROW);
      if (tool == nullptr) return R::Finished;
      c[3] = tool->GetSearchEffectValue();
      playerFrame_ = 0;
      playerOverwriteSeb_ = RESBODY_SEB_WATER_RIGHT;
      c[1] = 1;
      return R::Waiting;
    }
    case 1:
      Animate();
      if (playerFrame_ == 0) {
        c[2] = 0;
        c[1] = 2;
      }
      return R::Waiting;
    default:
      while (true) {
        ++c[2];
        if (c[2] > 30) {
          Release();
          return R::Finished;
        }
        // Adds the difference between two points of the eased total, so rounding does not pile up
        // over the updates. A negative share is skipped without using up an update.
        const int d = Graph::Easing(0, c[3], 20, c[2], 80) - Graph::Easing(0, c[3], 20, c[2] - 1, 80);
        if (d < 0) continue;
        // AddExp stands first so that it runs whether or not the effect is still due; clearing
        // c[4] limits the effect to one.
        if (GetArea().AddExp(d) && c[4] == 1) {
          c[4] = 0;
          AddEffectLvUp(FirstObject().x, FirstObject().y - 20);
        }
        return R::Waiting;
      }
  }
}

CommandResult SearchCourse::CheckGrow(Command& c) {
  data::Area& area = GetArea();
  const int cost = 4 * area.lv_;
  const int leader = player().human_ ? player().human_->characterIndex_ : 0;
  if (c[1] == 0) {
    if (area.lv_ >= data::Area::LV_MAX) {
      AddPopup(Language::LT("<0>のLvは最大です", area.name_), leader);
      script_.Clear();
      AddCommandEventEnd();
      return R::Finished;
    }
    const String food = Player::GetPointName(Player::POINT_FOOD);
    if (player().GetResearchPoint(Player::POINT_FOOD) < cost) {
      AddPopup(Language::LT("成長に必要な<0>が足りません", food), leader);
      script_.Clear();
      QueueFalseScript();
      return R::Finished;
    }
    dialog_ = MakeDialog(Language::LT("<co=255,50,50><0></co>個の<1>を消費して\n<2>を成長しますか",
                                      String() + cost + "\t" + food + "\t" + area.name_),
                         Language::LT("はい\tいいえ"));
    apdat().Push(dialog_);
    c[1] = 1;
    return R::Waiting;
  }
  // The dialog is not saved: a game loaded at this step asks again.
  if (!dialog_) {
    // Step 0 also repeats the level and food tests before asking.
    c[1] = 0;
    return R::Waiting;
  }
  const int answer = dialog_->result_;
  dialog_.reset();
  // 0 is the first choice, yes. Food is paid here and not when asking, so a refusal costs nothing.
  if (answer == 0) {
    PayPoints(Player::POINT_FOOD, -cost);
    AddCommandGrow();
    return R::Finished;
  }
  script_.Clear();
  QueueFalseScript();
  return R::Finished;
}

}  // namespace orvanta
