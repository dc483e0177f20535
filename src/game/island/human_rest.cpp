// The commands of rest: finding a house, resting and eating, healing, repairs, the first house and training.

#include <algorithm>

#include "game/gamedata/chip_model.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/talk.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/island/human.h"
#include "game/island/human_script.h"
#include "game/island/map.h"
#include "game/screens/main/map_effects.h"
#include "game/state/app_data.h"
#include "game/state/constants.h"
#include "game/state/player.h"
#include "game/state/player_records.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_effect.h"
#include "generated/res_enemy.h"

namespace orvanta::human_script {
namespace {

using data::ChipModel;
using data::Enemy;
using Result = CommandResult;

/// How a rest in the open goes.
enum RestMode : int { REST_PLAIN, REST_EAT, REST_EAT_WITH_TOOL, REST_SLEEP, REST_SLEEP_WITH_TOOL };
// Shown while treatment or a repair goes on; Revive and the last part of the repair replace it
// with a short balloon.
constexpr int LONG_BALLOON = 30000;
constexpr int HEALED_BALLOON = 20;
constexpr int REPAIRED_BALLOON = 30;
constexpr int NO_HOUSE_HEAL = 5;
// Repair progress is counted in units of 1/2000 of a life point, so that a small healing power
// still adds up over many calls.
constexpr int LIFE_UNIT = 2000;
constexpr int REPAIR_STEP_ASIDE = 12;
constexpr int REPAIR_PAUSE = 20;
constexpr int LEVEL_UP_SHOW = 20;

// Counts a creature as hurt on either ground, so one with no battle HP goes to healing whatever
// IsLifeMax answers.
bool IsHurt(const Enemy& e) { return !e.IsLifeMax() || e.battleHP_ < 1; }

/// Advances a pose that loops; true when it has come round to its first frame.
bool Loop(Human& h, int seb) {
  h.overwriteSeb_ = seb;
  // The lower bound of 1 keeps the remainder below from dividing by zero; a pose without frames
  // then comes round on each call. With 4 frames and a start at 0, the fourth call returns true.
  // The count goes on from whatever frame_ holds, so callers set it to 0 before a new pose.
  const int frames = std::max(h.GetMaxFrame(seb), 1);
  h.frame_ = (h.frame_ + 1) % frames;
  return h.frame_ == 0;
}

void EatOne() { player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_FOOD, -1); }

Result SearchHouseOrRest(Human& h) {
  MapChip* house = nullptr;
  if (h.type_ == Human::TYPE_ENEMY) {
    house = h.map_->GetNearEnemyHouse(static_cast<int>(h.x_), static_cast<int>(h.y_));
  } else if (h.type_ == Human::TYPE_RESIDENT) {
    house = h.map_->GetNearHumanHouse(static_cast<int>(h.x_), static_cast<int>(h.y_));
  }
  // No free house was found, or the type is neither creature nor resident: the rest takes place in
  // the open instead.
  if (house == nullptr) {
    h.AddCommandNoHouseRest();
    return Result::Finished;
  }
  h.homeX_ = static_cast<int16_t>(house->GetAX());
  h.homeY_ = static_cast<int16_t>(house->GetAY());
  // The link is kept on both sides: the person stores the tile of the house, and the building
  // stores the person's id.
  house->building_->humanHouseID_ = h.id_;
  const Point centre = house->GetCenter();
  // The queue runs in this order: the route brings the person to the house, the plain move ends on
  // its exact centre, and only then does the state change to being at home.
  h.AddCommandMoveRoute(centre);
  h.AddCommandMove(centre);
  h.AddCommandState(h.type_ == Human::TYPE_ENEMY ? int{Human::ENEMY_STATE_HOME} : int{Human::STATE_HOME});
  return Result::Finished;
}

// Settles the whole rest once, at its start: c[3] holds the mode, c[4] the loops done and c[5] the
// pose. Food decides between eating and sleeping, and for people a tool of the matching kind swaps
// in its own pose and a shorter rest. Creatures use no tools.
void BeginRest(Human& h, Command& c) {
  const bool food = player().GetResearchPoint(Player::POINT_FOOD) >= 1;
  c[3] = REST_PLAIN;
  h.frame_ = 0;
  if (h.type_ == Human::TYPE_ENEMY) {
    c[5] = food ? RESENEMY_SEB_MAP_EAT : RESENEMY_SEB_MAP_SLEEP;
    c[3] = food ? REST_EAT : REST_SLEEP;
  } else if (!food) {
    const data::Survival* tool = player().GetSurvival(data::Survival::TYPE_SLEEP);
    c[5] = tool != nullptr ? tool->mainSeb_ : RESBODY_SEB_NORMAL_SLEEP;
    c[3] = tool != nullptr ? REST_SLEEP_WITH_TOOL : REST_SLEEP;
  } else {
    const data::Survival* tool = player().GetSurvival(data::Survival::TYPE_EAT);
    c[5] = tool != nullptr ? tool->mainSeb_ : RESBODY_SEB_PLANE_EAT;
    c[3] = tool != nullptr ? REST_EAT_WITH_TOOL : REST_EAT;
  }
  // Phase 1 makes the next call of NoHouseRest go on to the loops instead of choosing again.
  c[1] = 1;
  c[4] = 0;
}

Result NoHouseRest(Human& h, Command& c) {
  if (c[1] == 0) {
    // A creature rests in the open only if it has a home, is tired but unhurt, and has no
    // first-house event pending. Otherwise the command ends at once, and a hurt one with a home is
    // sent to healing. People skip this test.
    if (h.type_ == Human::TYPE_ENEMY && h.enemyModel_) {
      const Enemy& e = *h.enemyModel_;
      const bool rests =
          h.firstGetHouse_ != 1 && h.moveHP_ < h.GetMoveHPMax() && h.HasHome() && e.IsLifeMax() && e.battleHP_ >= 1;
      if (!rests) {
        if (h.HasHome() && IsHurt(e)) h.AddCommandEnemyRestHeal();
        return Result::Finished;
      }
    }
    BeginRest(h, c);
    return Result::Waiting;
  }
  if (c[1] != 1) return Result::Waiting;
  if (!Loop(h, c[5])) return Result::Waiting;
  // Only whole loops of the pose count. Eating takes one food point a loop, so two loops without a
  // tool and one with it; sleeping takes three loops, or two with a tool.
  const int loops = ++c[4];
  bool done = false;
  switch (c[3]) {
    case REST_EAT:
      EatOne();
      done = loops >= 2;
      break;
    case REST_EAT_WITH_TOOL:
      EatOne();
      done = true;
      break;
    case REST_SLEEP:
      done = loops >= 3;
      break;
    case REST_SLEEP_WITH_TOOL:
      done = loops >= 2;
      break;
    default:
      break;
  }
  if (!done) return Result::Waiting;
  h.MoveHPMax();
  return Result::Finished;
}

Result RestHouse(Human& h, Command& c) {
  // Healing comes before ordinary rest, because resting here restores strength for walking and not
  // battle HP.
  if (h.type_ == Human::TYPE_ENEMY && h.enemyModel_ && h.HasHome() && IsHurt(*h.enemyModel_)) {
    h.AddCommandEnemyRestHeal();
    return Result::Finished;
  }
  MapChip* house = h.GetHouseChip();
  if (house == nullptr || !house->building_) return Result::Finished;
  // A house still being built gives no shelter, so the rest moves into the open.
  if (house->building_->IsBuild()) {
    h.AddCommandNoHouseRest();
    return Result::Finished;
  }
  const bool shop = house->GetModel().IsMenuShopChip();
  if (c[1] == 0) {
    // Strength is counted in hundredths so that healing power can be added on each call. From 30
    // of 50 the count runs from 3000 to 5000; with a power of 20 it stands at exactly 5000 after
    // 100 calls, which still waits, and the 101st ends the rest.
    c[2] = h.moveHP_ * 100;
    c[3] = h.GetMoveHPMax() * 100;
    h.frame_ = 0;
    if (shop) house->building_->frame_ = 1;
    c[1] = 1;
    return Result::Waiting;
  }
  Loop(h, h.type_ == Human::TYPE_ENEMY ? RESENEMY_SEB_MAP_SLEEP : RESBODY_SEB_NORMAL_SLEEP);
  c[2] += h.GetHealPow();
  if (c[2] <= c[3]) return Result::Waiting;
  // Undoes the frame set at the start, so the shop no longer looks occupied once the rest is over.
  if (shop) house->building_->frame_ = 0;
  h.map_->RebuildCheck(house, false);
  h.MoveHPMax();
  return Result::Finished;
}

void Revive(Human& h, Enemy& e) {
  // Drops the long treatment balloon first, then fills HP and MP and shows the short one for being
  // healed.
  h.fukidashiNo_ = -1;
  e.battleHP_ = e.GetParam(Enemy::PARAM_HP_MAX, true);
  e.battleMP_ = e.GetParam(Enemy::PARAM_MP_MAX, true);
  h.SetFukidashi(BALLOON_KAIHUKU, HEALED_BALLOON);
}

Result EnemyRestHeal(Human& h, Command& c) {
  if (h.type_ != Human::TYPE_ENEMY || !h.enemyModel_) return Result::Finished;
  Enemy& e = *h.enemyModel_;
  // Set on each call, the last included, so a creature leaves treatment with half its walking
  // strength.
  h.moveHP_ = h.GetMoveHPMax() / 2;
  if (c[1] == 0) {
    h.frame_ = 0;
    h.SetFukidashi(BALLOON_TIRYOUTYUU, LONG_BALLOON);
    if (e.battleHP_ < 1) {
      // A fallen creature has to build up 500 points for each point of its maximum HP and MP. With
      // 60 HP and 40 MP that is 50000. The sum gathers in c[6], which relies on the zero the
      // builder puts there.
      c[7] = (e.GetParam(Enemy::PARAM_HP_MAX, true) + e.GetParam(Enemy::PARAM_MP_MAX, true)) * 500;
      c[3] = 0;
      if (data::FixEvent* first = apdat().eventList_.Find(data::EV_FIRST_MAIN_HEAL_DEAD)) first->ExeEvent();
    } else {
      c[3] = 1;
      // A wounded creature heals in hundredths held in c[4] and c[5], while c[7] and c[8] remember
      // its HP and MP as they were at the start.
      c[4] = e.battleHP_ * 100;
      c[5] = e.battleMP_ * 100;
      c[7] = e.battleHP_;
      c[8] = e.battleMP_;
    }
    c[1] = 1;
    return Result::Waiting;
  }
  if (c[1] != 1) return Result::Waiting;
  Loop(h, RESENEMY_SEB_MAP_SLEEP);
  const int heal = h.GetHouseChip() != nullptr ? h.GetHealPow() : NO_HOUSE_HEAL;
  const int hpMax = e.GetParam(Enemy::PARAM_HP_MAX, true);
  const int mpMax = e.GetParam(Enemy::PARAM_MP_MAX, true);
  if (c[3] == 0) {
    c[6] += heal;
    if (c[6] > c[7]) {
      Revive(h, e);
      return Result::Finished;
    }
    // If something else has given the creature HP in the meantime, the treatment ends without
    // filling it up.
    return e.battleHP_ < 1 ? Result::Waiting : Result::Finished;
  }
  c[4] = std::min(c[4] + heal, hpMax * 100);
  // MP grows at a fifth of the speed of HP, rounded down: a power of 12 adds 12 and 2. Both sums
  // are capped at the maximum, since the one that fills first has to wait for the other.
  c[5] = std::min(c[5] + heal / 5, mpMax * 100);
  if (hpMax <= c[4] / 100 && mpMax <= c[5] / 100) {
    Revive(h, e);
    return Result::Finished;
  }
  // The creature's own HP and MP are not touched until Revive, so a difference from the remembered
  // values means that something else changed them, and the treatment stops.
  return e.battleHP_ == c[7] && e.battleMP_ == c[8] ? Result::Waiting : Result::Finished;
}

Result RepairSurvival(Human& h, Command& c) {
  data::Survival* tool = apdat().survivalList_.Find(c[1]);
  if (tool == nullptr) return Result::Finished;
  // The cell is worked out again from the person's position on each call, so the step aside must
  // stay inside the same cell; otherwise the centre to return to would shift.
  const Point cell = GetCellLocation(h.x_, h.y_);
  const Point centre = GetCellCenter(cell.x, cell.y);
  switch (c[2]) {
    case 0:
      h.SetFukidashi(BALLOON_SYUURI_TYU, LONG_BALLOON);
      // Starts from the life that is left. Life 3 gives 6000, and with a power of 10 the tool
      // reaches life 4 after 200 calls.
      c[3] = tool->life_ * LIFE_UNIT;
      c[2] = 1;
      return Result::Waiting;
    case 1:
      if (h.Move({centre.x + REPAIR_STEP_ASIDE, centre.y})) c[2] = 2;
      return Result::Waiting;
    case 2:
      h.overwriteSeb_ = RESBODY_SEB_HARVEST;
      h.frame_ = Player::GetNextLoopFrame(RESBODY_SEB_HARVEST, h.frame_).frame;
      c[3] += h.GetHealPow();
      if (tool->GetLifeMax() <= c[3] / LIFE_UNIT) {
        tool->life_ = tool->GetLifeMax();
        tool->break_ = NO;
        c[2] = 3;
      } else if (tool->life_ != c[3] / LIFE_UNIT) {
        tool->life_ = c[3] / LIFE_UNIT;
      }
      return Result::Waiting;
    case 3:
      h.SetFukidashi(BALLOON_SYUURI_KANRYOU, REPAIRED_BALLOON);
      if (Loop(h, RESBODY_SEB_HARVEST)) {
        // Loop has just wrapped to frame 0; going back to the last frame holds the end of the
        // movement during the pause. The bound covers a pose without frames.
        h.frame_ = std::max(h.GetMaxFrame(RESBODY_SEB_HARVEST) - 1, 0);
        c[4] = 0;
        c[2] = 4;
      }
      return Result::Waiting;
    case 4:
      h.overwriteSeb_ = RESBODY_SEB_HARVEST;
      if (++c[4] > REPAIR_PAUSE) c[2] = 5;
      return Result::Waiting;
    case 5:
      return h.Move(centre) ? Result::Finished : Result::Waiting;
    default:
      return Result::Waiting;
  }
}

Result FirstGetHouse(Human& h, int index) {
  const MapChip* house = h.GetHouseChip();
  const bool housed = house != nullptr && house->building_ && !house->building_->IsBuild();
  if (!housed || h.firstGetHouse_ != 1) return Result::Finished;
  // Cleared before the event is picked, so the welcome happens once for each setting of the flag.
  h.firstGetHouse_ = 0;
  if (h.type_ != Human::TYPE_ENEMY) return Result::Finished;
  const auto& events = data::FixEvent::liveHouseList;
  const int id = events[GetRandInt(static_cast<int>(events.size()))];
  if (data::FixEvent* event = apdat().eventList_.Find(id)) {
    event->ExeTutorial(data::Talk::TYPE_RESIDENT_ENEMY, index, "");
  }
  return Result::FinishedAndWait;
}

/// The experience that a session with the master gives.
int DojoExperience(const Master& master, const Enemy& creature) {
  const int lv = master.lv;
  // Level 10 gives 10 + 5 + 2 = 17. With a wisdom of 50 the next line makes 34 + 34 = 68, and a
  // different personality raises it to 10200.
  const int base = lv + lv / 2 + lv / 4;
  int v = base * master.wise * 4 / 100 + base * 2;
  v *= master.personality == creature.personality_ ? 80 : 150;
  const Enemy* model = apdat().enemyList_.Find(master.modelID);
  // A shared attribute helps while a shared personality, above, hinders. 10200 becomes 15300 with
  // the same attribute and 8160 without; a master whose model is not found counts as different.
  v = model != nullptr && model->attribute_ == creature.attribute_ ? v / 100 * 150 : v / 100 * 80;
  // Dividing before multiplying drops small amounts: 15300 gives 122 to 183, but anything below
  // 100 gives 0 and falls to the small draw below. A master of lower level than the creature ends
  // there too.
  v = GetRand(80, 120) * (v / 100) / 100;
  if (lv < creature.Lv_) v = 0;
  if (v < 1) v = GetRandInt(2);
  return v;
}

Result Dojo(Human& h, Command& c) {
  // Checked on each call, because the master or the workplace can go while the creature is on its
  // way or training. It is then sent home and the session ends.
  const Master* master = player().GetMaster(h.workX_, h.workY_);
  if (master == nullptr || h.CheckWorkChip() || !h.enemyModel_) {
    h.GoHome(false);
    return Result::Finished;
  }
  const Point centre = GetCellCenter(h.workX_, h.workY_);
  switch (c[1]) {
    case 0:
      if (h.Move(centre)) {
        c[2] = 0;
        c[1] = 1;
      }
      return Result::Waiting;
    case 1:
      // Training grows by 50 calls for each full ten levels of the master: level 25 gives 2 * 50 +
      // 50 = 150, so the 151st call ends it.
      if (++c[2] <= master->lv / 10 * 50 + 50) return Result::Waiting;
      h.moveHP_ = 0;
      // Drawn once and kept in c[3], because the result is random and later phases need the same
      // number.
      c[3] = DojoExperience(*master, *h.enemyModel_);
      c[1] = 2;
      c[2] = 0;
      h.dir_ = DIR_UP;
      return Result::Waiting;
    case 2:
      if (h.Move({centre.x, centre.y + Human::humanMoveOffset_})) {
        c[2] = 0;
        c[1] = c[3] < 1 ? 5 : 3;
      }
      return Result::Waiting;
    case 3:
      if (++c[2] <= 2 * GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT) + 30) return Result::Waiting;
      c[2] = 0;
      c[1] = 5;
      // Phase 5 is already set, so the level-up pose is an extra stop taken only when the
      // experience raises the level.
      if (h.enemyModel_->DojoLvup(c[3])) {
        h.overwriteSeb_ = RESENEMY_SEB_LVUP;
        h.frame_ = 0;
        c[1] = 4;
      }
      return Result::Waiting;
    case 4: {
      const bool round = Loop(h, RESENEMY_SEB_LVUP);
      // The pose ends on a whole loop after more than 20 calls; with 8 frames that is call 24.
      if (++c[2] > LEVEL_UP_SHOW && round) {
        h.overwriteSeb_ = -1;
        c[1] = 5;
      }
      return Result::Waiting;
    }
    case 5:
      return Result::Finished;
    default:
      return Result::Waiting;
  }
}

}  // namespace

std::optional<CommandResult> RunRest(Human& h, Command& c, int index) {
  switch (c[0]) {
    case Human::SCR_SEARCH_HOUSE_OR_REST:
      return SearchHouseOrRest(h);
    case Human::SCR_NO_HOUSE_REST:
      return NoHouseRest(h, c);
    case Human::SCR_REST_HOUSE:
      return RestHouse(h, c);
    case Human::SCR_ENEMY_REST_HEAL:
      return EnemyRestHeal(h, c);
    case Human::SCR_REPAIR_SURVIVAL:
      return RepairSurvival(h, c);
    case Human::SCR_FIRST_GET_HOUSE:
      return FirstGetHouse(h, index);
    case Human::SCR_DOJO:
      return Dojo(h, c);
    default:
      return std::nullopt;
  }
}

}  // namespace orvanta::human_script
