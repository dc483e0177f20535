// The commands of an expedition that take several updates: digging, breaking, caskets, meals, sleep, fights and
// growth. Each keeps its step in its own slots, so a saved game resumes it where it stood.

#include <algorithm>
#include <cstdlib>

#include "framework/core/log.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/area.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/group.h"
#include "game/gamedata/island.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/random.h"
#include "game/island/human.h"
#include "game/screens/main/popups.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_effect.h"

namespace orvanta {

using R = CommandResult;
using Object = data::SearchEvent::Object;

namespace {

constexpr int SEARCH_FRAME = 40;
constexpr int REACH = 16;
constexpr int EATING_BALLOON_WAIT = 30;
constexpr int LOW_MEAL_PERCENT = 30;
constexpr int NO_TOOL_SLEEP_HEAL = 5;
constexpr int DESTRUCT_HITS = 3;

bool IsCasket(const Object& o) {
  return o.type == data::SearchEvent::SHOW_CASKET || o.type == data::SearchEvent::SHOW_WOOD_CASKET;
}

bool IsBreakable(const Object& o) {
  return o.type == data::SearchEvent::SHOW_OBJ_ROCK || o.type == data::SearchEvent::SHOW_OBJ_WOOD ||
         o.type == data::SearchEvent::SHOW_OBJ_GRASS;
}

const data::Survival* UsableTool(int place) {
  const data::Survival* tool = player().GetSurvival(place);
  return tool != nullptr && !tool->IsBroken() ? tool : nullptr;
}

int GroupLeader(int group) { return apdat().groupList_[group].GetGroupLeader(); }

}  // namespace

// ---- Shared pieces.

data::SearchEvent& SearchCourse::GetSearchEvent() const { return apdat().searchEventList_[event_[0].index]; }
Object& SearchCourse::FirstObject() { return event_[0].objects[0]; }

int SearchCourse::BodyFrames(int seb) const { return std::max(apdat().resBody_->seb[seb]->GetMaxFrame(), 1); }

void SearchCourse::WalkStep() {
  playerPosX_ += data::Course::GetMoveSpeed();
  playerOverwriteSeb_ = playerSeb_;
  playerFrame_ = (playerFrame_ + 1) % BodyFrames(playerSeb_);
}

void SearchCourse::Animate() { playerFrame_ = (playerFrame_ + 1) % BodyFrames(playerOverwriteSeb_); }
void SearchCourse::Hold() { playerFrame_ = BodyFrames(playerOverwriteSeb_) - 1; }
void SearchCourse::Release() {
  playerFrame_ = 0;
  playerOverwriteSeb_ = -1;
}

void SearchCourse::CreatureInTheWay(int group) { AddEffectApperSmokeEnemy(GroupLeader(group), FirstObject().x, 0); }

void SearchCourse::ReserveCasket(int type, const Vector<int>& info) { player().AddReserveCasket(type, info); }

void SearchCourse::PayPoints(int kind, int amount) {
  player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, kind, amount, GET_COIN_TYPE::IN_GAME);
}

void SearchCourse::QueueFalseScript() {
  GetSearchEvent().AddCommandFalse(*this);
  AddCommandEventEnd();
}

// ---- Step lists.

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
      if (Vector<int>* smoke = GetFirstEffect(EFF_TYPE_APPER_SMOKE_ENEMY)) {
        if ((*smoke)[3] == 22) AddEffectEmotion(data::SearchEvent::EMOTION_ICON_BIKKURI);
        if ((*smoke)[3] != 25) return R::Waiting;
      }
      InsertCommandBattle(c[2], c[3]);
      c[1] = 3;
      return R::Continuing;
    default:
      Release();
      return R::Finished;
  }
}

CommandResult SearchCourse::DestructObj(Command& c) {
  switch (c[1]) {
    case 0:
      DeleteEffect(EFF_TYPE_EMOTION);
      playerFrame_ = 0;
      playerOverwriteSeb_ = c[2];
      c[1] = 1;
      return R::Waiting;
    case 1: {
      const LoopFrame next = Player::GetNextLoopFrame(c[2], playerFrame_);
      playerFrame_ = next.frame;
      if (!next.looped) return R::Waiting;
      AddEffect(RESEFFECT_SEB_SEARCH_HIT, FirstObject().x + GetRand(-8, 8), GetRand(-8, 8) - 8);
      if (++c[4] >= DESTRUCT_HITS) c[1] = 2;
      return R::Waiting;
    }
    case 2: {
      Animate();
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
      c[5] = (*info)[0];
      if (c[5] == data::Course::GET_EVENT_TYPE_POINT) {
        c[6] = (*info)[1];
        c[7] = (*info)[2];
        AddEffectGetPoint(c[6], c[7], FirstObject().x, 0);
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
        PayPoints(c[6], c[7]);
        c[1] = 4;
      } else if (c[5] == data::Course::GET_EVENT_TYPE_ENEMY) {
        if (c[3] == 22) AddEffectEmotion(data::SearchEvent::EMOTION_ICON_BIKKURI);
        if (c[3] == 25) {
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

CommandResult SearchCourse::GetPoint(Command& c) {
  switch (c[1]) {
    case 0: {
      const data::Course::Finds& table = course_->getPoint_;
      if (table.IsEmpty()) return R::Finished;
      while (true) {
        const Vector<int>& row = table[GetRandInt(table.Size())];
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
        AddEffectGetPoint(c[2], c[3], FirstObject().x, 0);
      }
      if (playerFrame_ != 0) return R::Waiting;
      Hold();
      c[1] = 2;
      return R::Waiting;
    default:
      if (CheckEffectNum(EFF_TYPE_GET_POINT) > 0) return R::Waiting;
      PayPoints(c[2], c[3]);
      Release();
      return R::Finished;
  }
}

CommandResult SearchCourse::Shovel(Command& c) {
  switch (c[1]) {
    case 0:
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
      if (playerFrame_ != BodyFrames(playerOverwriteSeb_) - 3) return R::Waiting;
      c[2] = 10;
      FirstObject().hidden = true;
      const std::optional<Vector<int>> info = course_->GetCasketInfo();
      if (!info) return R::Finished;
      const bool creature = (*info)[0] == data::Course::GET_EVENT_TYPE_ENEMY;
      if (creature) {
        c[3] = (*info)[1];
      } else {
        ReserveCasket(Player::CASKET_TYPE_WOOD, *info);
        c[3] = -1;
      }
      AddEffectFindCasket(FirstObject().x, 0, creature);
      Hold();
      c[1] = 2;
      return R::Waiting;
    }
    case 2:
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
      AddEffectOpenCasket(FirstObject().x, 0, {data::Course::GET_EVENT_TYPE_ENEMY, c[3]});
      c[1] = 4;
      return R::Waiting;
    default:
      ++c[2];
      if (c[2] == 14) AddEffectEmotion(data::SearchEvent::EMOTION_ICON_BIKKURI);
      if (c[2] != 15) return R::Waiting;
      Release();
      InsertCommandBattle(c[3], -1);
      return R::Finished;
  }
}

CommandResult SearchCourse::OpenCasket(Command& c) {
  switch (c[1]) {
    case 0: {
      int found = -1;
      for (int i = 0; i < event_[0].objects.Size() && found == -1; ++i) {
        if (IsCasket(event_[0].objects[i])) found = i;
      }
      if (found == -1) return R::Finished;
      const Object& casket = event_[0].objects[found];
      if (std::abs(playerPosX_ - static_cast<float>(casket.x)) > REACH) {
        WalkStep();
        return R::Waiting;
      }
      if (++c[7] < 10) return R::Waiting;
      playerFrame_ = 0;
      playerOverwriteSeb_ = RESBODY_SEB_CASKET_OPEN_RIGHT;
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
      ++c[2];
      if (c[3] != data::Course::GET_EVENT_TYPE_ENEMY) {
        if (CheckEffectNum(EFF_TYPE_GET_CASKET) > 0) return R::Waiting;
        c[1] = 2;
        return R::Waiting;
      }
      if (c[2] == 14) AddEffectEmotion(data::SearchEvent::EMOTION_ICON_BIKKURI);
      if (c[2] != 15) return R::Waiting;
      InsertCommandBattle(c[5], -1);
      c[1] = 2;
      return R::Continuing;
    default:
      Release();
      return R::Finished;
  }
}

CommandResult SearchCourse::DashBattle(Command& c) {
  const Vector<int>& dash = dashEnemy_[c[1]];
  const int x = dash[DASH_ANGLE] == 1 ? dash[DASH_X] + 8 : dash[DASH_X] - 8;
  switch (c[4]) {
    case 0:
      AddEffect(RESEFFECT_SEB_HIT_L, x, -8);
      c[4] = 1;
      return R::Waiting;
    case 1:
      if (CheckEffectNum(EFF_TYPE_EFFECT) > 0) return R::Waiting;
      AddEffectEmotion2(data::SearchEvent::EMOTION_ICON_IMPACT, x, -8, 5);
      c[4] = 2;
      return R::Waiting;
    default:
      dashEnemy_.RemoveElementAt(c[1]);
      InsertCommandBattle(c[2], c[3]);
      return R::Finished;
  }
}

CommandResult SearchCourse::Dinner(Command& c) {
  const data::Survival* tool = UsableTool(data::Survival::TYPE_EAT);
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
    playerHungry_ = GetHungryMax() * tool->GetSearchEffectValue() / 100;
    AddCommandUseItem(tool->id_, 1);
  } else {
    playerHungry_ = GetHungryMax() * LOW_MEAL_PERCENT / 100;
  }
  return R::Finished;
}

CommandResult SearchCourse::Battle(Command& c) {
  Player& me = player();
  if (c[3] == 0) {
    const data::Group& group = apdat().groupList_[c[1]];
    StartSearchBattle(*course_, c[1], c[2], !group.IsEventBattle() && me.IsAutoBattle());
    c[3] = 1;
    return R::Waiting;
  }
  if (me.IsAutoBattle() && me.frmBattle_) return R::Waiting;
  return R::Finished;
}

CommandResult SearchCourse::Sleep(Command& c) {
  switch (c[1]) {
    case 0: {
      bool allWell = true;
      for (const EnemyPtr& member : player().GetForce()) allWell = allWell && (member->IsDead() || member->IsLifeMax());
      if (allWell) {
        Log::Info("全員最大なので回復しない");
        return R::Finished;
      }
      c[3] = 0;
      if (std::abs(playerPosX_ - static_cast<float>(FirstObject().x)) > 1) {
        WalkStep();
        return R::Waiting;
      }
      playerFrame_ = 0;
      playerOverwriteSeb_ = RESBODY_SEB_SLEEP;
      c[1] = 1;
      return R::Waiting;
    }
    case 1:
      Animate();
      if (playerFrame_ == 0 && ++c[3] >= 2) c[1] = 2;
      return R::Waiting;
    default: {
      const data::Survival* tool = player().GetSurvival(data::Survival::TYPE_SLEEP);
      const int heal = tool != nullptr ? tool->GetSearchEffectValue() : NO_TOOL_SLEEP_HEAL;
      for (const EnemyPtr& member : player().GetForce()) {
        if (member->IsDead()) continue;
        member->battleHP_ = std::min(member->battleHP_ + heal, member->GetParam(data::Enemy::PARAM_HP_MAX));
        member->battleMP_ = std::min(member->battleMP_ + heal / 4, member->GetParam(data::Enemy::PARAM_MP_MAX));
      }
      return R::Finished;
    }
  }
}

CommandResult SearchCourse::UseItem(Command& c) {
  data::Survival& tool = apdat().survivalList_[c[1]];
  if (!tool.IsBroken() && tool.UseSubLife(c[2])) {
    apdat().eventList_[data::EV_FIRST_BREAK_SURVIVAL].ExeEvent();
    if (player().human_) AddPopup(Language::LT("<0>が壊れました", tool.name_), player().human_->characterIndex_);
  }
  return R::Finished;
}

CommandResult SearchCourse::NormalBattle(Command& c) {
  WalkStep();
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
      if (playerFrame_ == 0 && ++c[2] >= 3) {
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
  if (playerPosX_ - static_cast<float>(FirstObject().x) < 16) return R::Waiting;
  dummyEvObj_.Add(event_[0].objects);
  ClearEffect();
  return R::Finished;
}

CommandResult SearchCourse::Detour(Command& c) {
  playerOverwriteSeb_ = playerSeb_;
  playerFrame_ = (playerFrame_ + 1) % BodyFrames(playerSeb_);
  if (CheckHungry()) return R::Waiting;
  switch (c[3]) {
    case 0:
      c[4] = static_cast<int>(playerPosX_);
      c[5] = static_cast<int>(playerPosY_);
      c[2] = 0;
      c[6] = 0;
      c[3] = 1;
      return R::Waiting;
    case 1: {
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
        const int d = Graph::Easing(0, c[3], 20, c[2], 80) - Graph::Easing(0, c[3], 20, c[2] - 1, 80);
        if (d < 0) continue;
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
    c[1] = 0;
    return R::Waiting;
  }
  const int answer = dialog_->result_;
  dialog_.reset();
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
