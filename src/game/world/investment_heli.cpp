// The investment helicopter, which flies from the home island to an island invested in and back, and the sailing
// speed that a survival skill gives.

#include "framework/core/exceptions.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "framework/render/vomel_math.h"
#include "game/gamedata/island.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/world_chip_model.h"
#include "game/screens/main/popups.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

// Positions and heights are fixed-point numbers with 4096 to one unit of the chart, so a call can
// move the helicopter by a fraction of a unit.
constexpr int ONE = 4096;
constexpr int SPIN_FRAMES = 50;
constexpr int LIFT_FRAMES = 40;
constexpr int LAND_FRAMES = 80;
// Heights count downwards, so this is 40 units up.
constexpr int CRUISE_HEIGHT = -40 * ONE;
enum HeliStep : int { STEP_SPIN_UP, STEP_LIFT, STEP_FLY, STEP_LAND, STEP_SPIN_DOWN };

struct Pad {
  int x;
  int y;
  int height;
};

/// Where a helicopter stands on a cell: its centre, lifted so that it sits on the cell's picture.
Pad LandingOn(const WorldChip& chip) {
  // Stays 0 for a cell without a model. A cell drawn at (100, 60) with a picture 12 high gives
  // 110, 65 and a height of -7, each times ONE.
  int h = 0;
  if (const data::WorldChipModel* model = chip.GetModel()) {
    const SpriteBounds b = apdat().resWorldChip_->seb[model->seb_]->GetBoundingRect();
    h = b.h;
  }
  return {(chip.drawX_ + 10) * ONE, (chip.drawY_ + 5) * ONE, (5 - h) * ONE};
}

const WorldChip& HomeChip() {
  const WorldChip* home = apdat().worldMap_->homeIslandChip_;
  if (home == nullptr) throw InvalidOperationException("the chart has no home island");
  return *home;
}

}  // namespace

void Player::InitHeli() {
  heliState_ = HELI_STATE_NONE;
  heliGoIsland_ = -1;
  heliStep_ = heliPosX_ = heliPosY_ = heliHeight_ = heliFrame_ = heliWait_ = 0;
  heliGoalX_ = heliGoalY_ = heliGoalHeight_ = heliInvestType_ = 0;
}

// The island and both landing places are worked out before the first field is set, so a throw
// leaves the helicopter as it was.
void Player::GoInvestHeli(const WorldChip& chip, int investType) {
  const data::Island* island = chip.GetIsland();
  if (island == nullptr) throw InvalidOperationException("the helicopter flies only to an island");
  const Pad from = LandingOn(HomeChip());
  const Pad to = LandingOn(chip);
  heliState_ = HELI_STATE_GO_ISLAND;
  heliGoIsland_ = island->id_;
  heliStep_ = STEP_SPIN_UP;
  heliPosX_ = from.x;
  heliPosY_ = from.y;
  heliHeight_ = from.height;
  heliFrame_ = 0;
  heliWait_ = 0;
  heliGoalX_ = to.x;
  heliGoalY_ = to.y;
  heliGoalHeight_ = to.height;
  heliInvestType_ = investType;
}

void Player::ReturnInvestHeli() {
  const Pad home = LandingOn(HomeChip());
  heliState_ = HELI_STATE_RETURN_HOME;
  heliGoIsland_ = -1;
  heliStep_ = STEP_SPIN_UP;
  // The way back starts at the last goal, so these copies must come before the goal becomes home.
  heliPosX_ = heliGoalX_;
  heliPosY_ = heliGoalY_;
  heliHeight_ = heliGoalHeight_;
  heliFrame_ = 0;
  heliWait_ = 0;
  heliGoalX_ = home.x;
  heliGoalY_ = home.y;
  heliGoalHeight_ = home.height;
}

// Carries the current step on by one call. The result is true only in the call that opens the
// investment screen, not when the helicopter is back home.
bool Player::ProHeli() {
  if (heliState_ != HELI_STATE_GO_ISLAND && heliState_ != HELI_STATE_RETURN_HOME) return false;
  // At least 1, because spin takes the remainder by it.
  const int frames = std::max(apdat().resGame_->seb[RESGAME_SEB_MINI_HELI_LEFT]->GetMaxFrame(), 1);
  const auto spin = [&] { heliFrame_ = (heliFrame_ + 1) % frames; };
  switch (heliStep_) {
    case STEP_SPIN_UP: {
      const int n = ++heliWait_;
      if (n <= SPIN_FRAMES) {
        // The rotor speeds up, from a new frame every 6 calls to one every 2 from n = 40. The
        // divisor is 1 at n = 50 and would be 0 at 60, so SPIN_FRAMES must stay below 60.
        if (n % (6 - n / 10) == 0) spin();
      } else {
        heliWait_ = 0;
        heliStep_ = STEP_LIFT;
      }
      return false;
    }
    case STEP_LIFT: {
      spin();
      const int n = ++heliWait_;
      if (n <= LIFT_FRAMES) {
        heliHeight_ = Graph::Easing(heliHeight_, CRUISE_HEIGHT, LIFT_FRAMES, n, 30);
      } else {
        heliWait_ = 0;
        heliStep_ = STEP_FLY;
      }
      return false;
    }
    case STEP_FLY: {
      spin();
      // Arrival is judged in whole units, so the helicopter may land a fraction of a unit off the
      // goal.
      const int64_t dx = heliGoalX_ / ONE - heliPosX_ / ONE;
      const int64_t dy = heliGoalY_ / ONE - heliPosY_ / ONE;
      const int64_t d = VomelMath::Sqrt(dx * dx + dy * dy);
      if (d >= 1) {
        // Half a unit a call, straight towards the goal: with dx 3 and dy 4, d is 5 and the steps
        // are 1228 and 1638.
        heliPosX_ += static_cast<int>(dx * (ONE / 2) / d);
        heliPosY_ += static_cast<int>(dy * (ONE / 2) / d);
      } else {
        heliStep_ = STEP_LAND;
      }
      return false;
    }
    case STEP_LAND: {
      spin();
      const int n = ++heliWait_;
      if (n <= LAND_FRAMES) {
        heliHeight_ = Graph::Easing(heliHeight_, heliGoalHeight_, LAND_FRAMES, n, 30);
      } else {
        heliWait_ = 0;
        heliStep_ = STEP_SPIN_DOWN;
      }
      return false;
    }
    case STEP_SPIN_DOWN: {
      const int n = ++heliWait_;
      if (n <= SPIN_FRAMES) {
        // The rotor slows down: a new frame at each call below n = 10, but only every 5 calls from
        // n = 40.
        if (n % (n / 10 + 1) == 0) spin();
        return false;
      }
      heliWait_ = 0;
      if (heliState_ == HELI_STATE_GO_ISLAND) {
        apdat().Push(CreateInvestIsland());
        return true;
      }
      heliState_ = HELI_STATE_NONE;
      AddPopup(Language::LT("投資先から帰還しました"));
      return false;
    }
    default:
      return false;
  }
}

int Player::GetMeetingSpeed() const {
  const data::Survival* skill = GetSurvival(data::Survival::TYPE_HIGH_SPEED_MEETING);
  if (skill == nullptr) return 0;
  const int lv = skill->GetLv();
  // Levels 0, 1 and 2 give 1, 2 and 3; any other level counts like a missing skill.
  return lv >= 0 && lv <= 2 ? lv + 1 : 0;
}

}  // namespace orvanta
