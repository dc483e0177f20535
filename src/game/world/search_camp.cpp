// The expedition's camp: the meal, the night's sleep and an item used on the way.

#include <algorithm>
#include <cstdlib>

#include "framework/core/log.h"
#include "framework/lang/language.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/survival.h"
#include "game/island/human.h"
#include "game/screens/main/popups.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/events.h"
#include "generated/res_body.h"

namespace orvanta {

using R = CommandResult;
using Object = data::SearchEvent::Object;

namespace {

// Carries out the camp commands of an expedition: a meal that refills hunger, a sleep that heals
// the party, and the wear of a tool. Dinner and Sleep keep their step in slot 1 of the command and
// return Waiting until their last step, so one command spans many updates. A meal does not wear
// its tool itself but queues a command that UseItem carries out later.
constexpr int EATING_BALLOON_WAIT = 30;
constexpr int LOW_MEAL_PERCENT = 30;
constexpr int NO_TOOL_SLEEP_HEAL = 5;

// Gives null for an empty place and for a broken tool alike, so callers need one test.
const data::Survival* UsableTool(int place) {
  const data::Survival* tool = player().GetSurvival(place);
  return tool != nullptr && !tool->IsBroken() ? tool : nullptr;
}

}  // namespace

CommandResult SearchCourse::Dinner(Command& c) {
  const data::Survival* tool = UsableTool(data::Survival::TYPE_EAT);
  // The first pass only queues the show: meal balloon, wait, eating pose, heart, wait. The food is
  // paid for on the second pass.
  if (c[1] == 0) {
    // Inserted at the head, so they run in the reverse order of these calls.
    InsertCommandWait(EATING_BALLOON_WAIT);
    InsertCommandEmotion(data::SearchEvent::EMOTION_ICON_HEART);
    InsertCommandAnime(tool != nullptr ? RESBODY_SEB_EAT_RIGHT : RESBODY_SEB_PLANE_EAT_RIGHT);
    InsertCommandWait(EATING_BALLOON_WAIT);
    InsertCommandEmotion(EMOTION_MEAL);
    c[1] = 1;
    return R::Waiting;
  }
  PayPoints(Player::POINT_FOOD, -GetEatNum());
  if (tool != nullptr) {
    // Multiplied before dividing, to keep whole numbers exact: a maximum of 200 and an effect of
    // 80 give 160. Without a tool the same maximum gives 60.
    playerHungry_ = GetHungryMax() * tool->GetSearchEffectValue() / 100;
    AddCommandUseItem(tool->id_, 1);
  } else {
    playerHungry_ = GetHungryMax() * LOW_MEAL_PERCENT / 100;
  }
  return R::Finished;
}

CommandResult SearchCourse::Sleep(Command& c) {
  switch (c[1]) {
    case 0: {
      // The dead count as well here, since sleep does not revive them. A party of only dead and
      // unhurt members skips the night.
      bool allWell = true;
      for (const EnemyPtr& member : player().GetForce()) allWell = allWell && (member->IsDead() || member->IsLifeMax());
      if (allWell) {
        Log::Info("全員最大なので回復しない");
        return R::Finished;
      }
      c[3] = 0;
      // Walk on until the leader is within one pixel of the first object, and only then lie down.
      if (std::abs(playerPosX_ - static_cast<float>(FirstObject().x)) > 1) {
        WalkStep();
        return R::Waiting;
      }
      // The next step counts returns to frame 0, so the pose has to begin there.
      playerFrame_ = 0;
      playerOverwriteSeb_ = RESBODY_SEB_SLEEP;
      c[1] = 1;
      return R::Waiting;
    }
    case 1:
      Animate();
      // Slot 3 counts the times the animation is back at frame 0; the second one ends the sleep.
      if (playerFrame_ == 0 && ++c[3] >= 2) c[1] = 2;
      return R::Waiting;
    default: {
      const data::Survival* tool = player().GetSurvival(data::Survival::TYPE_SLEEP);
      const int heal = tool != nullptr ? tool->GetSearchEffectValue() : NO_TOOL_SLEEP_HEAL;
      for (const EnemyPtr& member : player().GetForce()) {
        if (member->IsDead()) continue;
        member->battleHP_ = std::min(member->battleHP_ + heal, member->GetParam(data::Enemy::PARAM_HP_MAX));
        // Magic recovers a quarter, rounded down: the 5 points without a tool give 1.
        member->battleMP_ = std::min(member->battleMP_ + heal / 4, member->GetParam(data::Enemy::PARAM_MP_MAX));
      }
      return R::Finished;
    }
  }
}

CommandResult SearchCourse::UseItem(Command& c) {
  data::Survival& tool = apdat().survivalList_[c[1]];
  // A tool that is already broken is not worn again, so its breaking is announced once.
  if (!tool.IsBroken() && tool.UseSubLife(c[2])) {
    apdat().eventList_[data::EV_FIRST_BREAK_SURVIVAL].ExeEvent();
    if (player().human_) AddPopup(Language::LT("<0>が壊れました", tool.name_), player().human_->characterIndex_);
  }
  return R::Finished;
}

}  // namespace orvanta
