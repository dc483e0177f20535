// What residents and creatures do of their own accord whenever their queue runs empty.

#include <exception>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "game/gamedata/base_data.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/arrays.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/maths.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/constants.h"
#include "game/state/player.h"
#include "game/state/player_records.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_enemy.h"

namespace orvanta {
namespace {

using data::ChipModel;

constexpr int BALLOON_TIME = 40;
// The balloon in the tired cases shows for 40 of these 80, so the character stands on a while
// after it closes.
constexpr int TIRED_WAIT = 80;
constexpr int NO_WORK_WAIT = 60;
constexpr int HOME_WAIT = 10;
constexpr int WORK_TIME = 50;
constexpr int SEARCH_STEPS = 50;
// Compared with a strict greater-than in WorkRules, so stamina at exactly 20 percent already
// counts as tired.
constexpr int TIRED_PERCENT = 20;
// House parameters are divided by this in whole numbers before they are added to a figure: a
// parameter of 27 gives 27 / 5 = 5.
constexpr int HOUSE_PARAM_SHARE = 5;
constexpr int NO_HOUSE_HEAL = 10;
/// The turns of the work search, as (column, row) steps.
constexpr Point workDir[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};

// Creatures and everyone else are matched against different chip types. A null chip answers false,
// so the result of a failed map lookup can be passed straight in.
bool IsHomeOf(const Human& human, const MapChip* chip) {
  if (chip == nullptr) return false;
  const int type = human.type_ == Human::TYPE_ENEMY ? ChipModel::TYPE_ENEMY_HOUSE : ChipModel::TYPE_HOME;
  return chip->GetModel().CheckType(type);
}

/// Whether someone else, resident or creature, works on that cell.
bool IsHeldByOther(const Human& self, int x, int y) {
  // Guests are not looked at, because the work search is run for residents and creatures alone.
  for (const HumanKind kind : {HUMAN_RESIDENT, HUMAN_ENEMY}) {
    for (const HumanPtr& human : apdat().humans_[kind]) {
      // The searcher is skipped, since its own earlier work position must not block it from taking
      // the same cell again.
      if (human.get() != &self && human->HasWorkPos() && human->workX_ == x && human->workY_ == y) return true;
    }
  }
  return false;
}

// Looks at the eight cells around the home and leaves out the home cell itself. It ignores whether
// a cell is already held, which lets SetWorkPos tell "nothing to harvest" from "all taken".
bool HasHarvestAroundHome(const Human& human) {
  for (int y = human.homeY_ - 1; y <= human.homeY_ + 1; ++y) {
    for (int x = human.homeX_ - 1; x <= human.homeX_ + 1; ++x) {
      if (x == human.homeX_ && y == human.homeY_) continue;
      const MapChip* chip = human.map_->GetAryMapChip(x, y);
      if (chip != nullptr && chip->building_ && chip->building_->CheckHarvest()) return true;
    }
  }
  return false;
}

}  // namespace

// Picks the rules by type first and by state second, because residents and creatures have separate
// sets of state numbers. Most branches only queue commands; a state without a case queues nothing.
void Human::ControlChar() {
  if (type_ == TYPE_RESIDENT) {
    switch (state_) {
      case STATE_HOME:
        return HomeRules();
      case STATE_WORK:
        // The mode is reset before CheckBuildChip, which sets it to WORK_MODE_BUILD when it takes
        // a site. Building therefore goes before harvesting, and WorkRules runs only when no free
        // site was found.
        workMode_ = WORK_MODE_NORMAL;
        if (!CheckBuildChip()) WorkRules();
        return;
      case STATE_GO_AREA:
        return GoArea();
      case STATE_GO_ISLAND:
        // The whole voyage is queued in one go, so the order of these calls is the order of the
        // journey: to the port, meeting there, out, sailing, in.
        AddCommandGoPort();
        AddCommandMeetPort();
        AddCommandIslandOut();
        AddCommandSailing();
        AddCommandIslandIn();
        return;
      case STATE_SEARCH_ISLAND:
        player().state_ = Player::STATE_NORMAL;
        return;
      default:
        return;
    }
  }
  if (type_ != TYPE_ENEMY) return;
  switch (state_) {
    case ENEMY_STATE_HOME:
      if (JoinParty()) return;
      return HomeRules();
    case ENEMY_STATE_WORK:
      return WorkRules();
    case ENEMY_STATE_GO_AREA:
      return GoArea();
    case ENEMY_STATE_GO_ISLAND:
      // A creature does not sail by these commands: it walks to the port, is hidden and is then
      // marked as being in port.
      AddCommandGoPort();
      AddCommandHide(0);
      AddCommandState(ENEMY_STATE_IN_PORT);
      return;
    default:
      return;
  }
}

bool Human::JoinParty() {
  // A creature without a model, or one whose model is not in the force, does not follow the leader
  // and goes on with its home rules.
  if (!enemyModel_ || !enemyModel_->IsForce()) return false;
  const Human& leader = *player().human_;
  if (leader.state_ == STATE_GO_ISLAND) {
    // Work, script and balloon are dropped before the new state is queued, so nothing left from
    // the old task runs ahead of it. ClearWork also releases a building site the creature held.
    ClearWork();
    ClearScript();
    ClearFukidashi();
    AddCommandState(ENEMY_STATE_GO_ISLAND);
    return true;
  }
  if (player().IsCurrentMapIsHome(leader.map_.get()) && leader.state_ == STATE_GO_AREA) {
    ClearWork();
    ClearScript();
    ClearFukidashi();
    AddCommandState(ENEMY_STATE_GO_AREA);
  }
  return false;
}

// Tries one thing after another and stops at the first that applies: rest, the homeless case for
// creatures, tool repair for the leader, building for residents, then harvesting. NoWork handles
// what is left.
void Human::HomeRules() {
  // A hurt creature with a den rests there before anything else: its wounds heal only while it rests, and one that
  // came home with its stamina whole and finds no work would otherwise never rest at all.
  const bool hurt =
      type_ == TYPE_ENEMY && enemyModel_ && HasHome() && (!enemyModel_->IsLifeMax() || enemyModel_->battleHP_ < 1);
  if (moveHP_ < GetMoveHPMax() || hurt) return RestWhenTired();
  if (type_ == TYPE_ENEMY) {
    if (homeX_ == -1 || homeY_ == -1) {
      // Half of the maximum is below the maximum even at the lowest value, 1 / 2 = 0, so unless
      // the stamina is filled up meanwhile, the next pass through HomeRules ends in RestWhenTired.
      moveHP_ = GetMoveHPMax() / 2;
      AddCommandFukidashi(BALLOON_BOKUJOU_NAI, BALLOON_TIME);
      AddCommandWait(BALLOON_TIME);
      AddCommandSearchHouseOrRest();
      return;
    }
  } else {
    workMode_ = WORK_MODE_NORMAL;
    if (IsLeader()) {
      const data::Table<data::Survival>& tools = apdat().survivalList_;
      for (int i = 0; i < tools.Size(); ++i) {
        const data::Survival* tool = tools.Find(i);
        // Skipped are empty table slots, tools not yet found and those for which IsNotLife holds.
        // The loop returns at the first tool in need, so one repair is queued per pass and lower
        // indices go first.
        if (tool == nullptr || !tool->IsFound() || tool->IsNotLife()) continue;
        if (tool->GetLifeRatio() < 100 || tool->IsBroken()) {
          AddCommandRepairSurvival(i);
          return;
        }
      }
    }
    // The return value is not needed here: the mode was set to normal above, so WORK_MODE_BUILD
    // afterwards can only mean that a site was taken and its commands are queued.
    CheckBuildChip();
    if (workMode_ == WORK_MODE_BUILD) return;
  }
  // This start value stands when a work position is already held and no search is run. Should that
  // position then have no chip, NoWork treats it as all taken and gives no harvest hint.
  WorkSearch result = WorkSearch::AllTaken;
  if (!HasWorkPos()) result = SetWorkPos();
  if (MapChip* chip = map_->GetAryMapChip(workX_, workY_)) {
    // The model is remembered so that CheckWorkChip can later notice that the cell was changed
    // while the character was on its way or at work.
    workChipModelID_ = chip->GetModelID();
    AddCommandState(type_ == TYPE_ENEMY ? int{ENEMY_STATE_WORK} : int{STATE_WORK});
    AddCommandMoveRoute(chip->GetCenter());
    AddCommandWork(WORK_TIME);
    return;
  }
  NoWork(result);
}

// Three cases: a finished house is rested in, a house still under construction gives a balloon and
// a rest without it, and no house at all leads to a search for one. GetHouseChip returns only
// chips that have a building, so building_ needs no further check.
void Human::RestWhenTired() {
  const MapChip* house = GetHouseChip();
  if (house != nullptr && !house->building_->IsBuild()) {
    AddCommandRestHouse();
    return;
  }
  if (house != nullptr) {
    AddCommandFukidashi(BALLOON_KOUJI_MATI, BALLOON_TIME);
    AddCommandWait(TIRED_WAIT);
    AddCommandNoHouseRest();
    return;
  }
  AddCommandFukidashi(type_ == TYPE_ENEMY ? BALLOON_BOKUJOU_NAI : BALLOON_IE_GA_NAI, BALLOON_TIME);
  AddCommandWait(TIRED_WAIT);
  AddCommandSearchHouseOrRest();
}

// Sends the character home and lets it wait there before the next try. The balloon and the hint
// are kept for the case where nothing around the home can be harvested, as opposed to cells that
// others hold.
void Human::NoWork(WorkSearch result) {
  if (result == WorkSearch::Found) return;
  GoHome(false);
  if (result == WorkSearch::NothingToHarvest && firstGetHouse_ == 0) {
    AddCommandFukidashi(BALLOON_SYUUKAKU_DEKINAI, BALLOON_TIME);
    data::FixEvent* hint = apdat().eventList_.Find(data::EV_NO_HARVEST);
    // The event runs only while its count is below 1. The camera move to the character is pushed
    // first, before the event is executed.
    if (hint != nullptr && hint->exeNum_ < 1) {
      apdat().Push(CreateMoveCamera(static_cast<int>(x_), static_cast<int>(y_)));
      hint->ExeEvent();
    }
  }
  AddCommandWait(NO_WORK_WAIT);
}

void Human::WorkRules() {
  // The percentage is cut to a whole number: with a maximum of 30, stamina 7 gives 23 and work
  // goes on, while 6 gives 20 and it stops. GetMoveHPMax never returns less than 1, so the
  // division cannot be by zero.
  if (moveHP_ * 100 / GetMoveHPMax() > TIRED_PERCENT) {
    SetWorkPos();
    if (MapChip* chip = map_->GetAryMapChip(workX_, workY_)) {
      workChipModelID_ = chip->GetModelID();
      AddCommandMoveRoute(chip->GetCenter());
      AddCommandWork(WORK_TIME);
      return;
    }
  }
  // Reached when tired or when no work chip was found. Without a house, or with a finished one,
  // the character heads home; while its house is being built it waits where it stands and rests
  // without it.
  const MapChip* house = GetHouseChip();
  if (house == nullptr || !house->building_->IsBuild()) {
    GoHome(false);
    return;
  }
  AddCommandFukidashi(BALLOON_KOUJI_MATI, BALLOON_TIME);
  AddCommandWait(TIRED_WAIT);
  AddCommandNoHouseRest();
}

// Walks round the 3x3 block about the home and takes the first suitable cell. In workArea_, 1
// marks a cell not yet tried in this round and 0 a tried one, and the marks last between calls, so
// successive searches move on to other cells.
Human::WorkSearch Human::SetWorkPos() {
  try {
    if (!HasHarvestAroundHome(*this)) return WorkSearch::NothingToHarvest;
    bool untried = false;
    for (const auto& row : workArea_) {
      for (const int8_t mark : row) untried = untried || mark == 1;
    }
    // Once all cells have been tried a new round begins. The centre is cleared again just below,
    // because it is the home cell and must not count as untried.
    if (!untried) {
      for (auto& row : workArea_) row.fill(1);
    }
    constexpr int centre = 1;
    workArea_[centre][centre] = 0;
    Point p = {centre, centre};
    int ring = 1;
    int turn = 0;
    // The walk circles until the step limit ends it. A lap takes 12 steps, 8 moves and 4 turns, so
    // 50 steps give about four laps, and cells already marked as tried come up again within the
    // same call.
    for (int steps = 0; steps < SEARCH_STEPS && ring <= centre;) {
      ++steps;
      const Point q = {p.x + workDir[turn].x, p.y + workDir[turn].y};
      if (q.x < 0 || q.x > 2 || q.y < 0 || q.y > 2) {
        turn = (turn + 1) % 4;
        continue;
      }
      if (std::abs(q.x - centre) > ring || std::abs(q.y - centre) > ring) {
        turn = (turn + 1) % 4;
        if (turn == 0) ++ring;
        continue;
      }
      p = q;
      // Grid to map: with the home at (10, 10), the first cell visited is p = (1, 2), which gives
      // (10, 11); after a turn follows p = (0, 2), which gives (9, 11).
      const int cx = homeX_ + p.x - centre;
      const int cy = homeY_ + p.y - centre;
      MapChip* chip = map_->GetAryMapChip(cx, cy);
      Building* building = chip != nullptr ? chip->building_.get() : nullptr;
      // A tried cell is still accepted if its building has a harvest and a harvest icon and nobody
      // else holds it. The dojo rule does not apply on this path.
      if (workArea_[p.y][p.x] != 1) {
        if (building != nullptr && building->CheckHarvest() && chip->CheckSearchEnd() && building->harvestIcon_ != -1 &&
            !IsHeldByOther(*this, cx, cy)) {
          workX_ = static_cast<int16_t>(cx);
          workY_ = static_cast<int16_t>(cy);
          return WorkSearch::Found;
        }
        continue;
      }
      // The mark is cleared before the cell is judged, so an unsuitable cell also counts as tried
      // in this round.
      workArea_[p.y][p.x] = 0;
      if (building == nullptr) continue;
      // A dojo is a workplace for creatures alone. It needs no harvest, but a master must be
      // present at that cell.
      const bool dojo = type_ == TYPE_ENEMY && building->GetModel().CheckType(ChipModel::TYPE_DOJO);
      if ((!building->CheckHarvest() && !dojo) || !chip->CheckSearchEnd()) continue;
      if ((dojo && player().GetMaster(cx, cy) == nullptr) || IsHeldByOther(*this, cx, cy)) {
        // Moves one cell further in the current direction without judging that cell. This can put
        // p outside the grid, but workArea_ is indexed only after a new q has passed the bounds
        // check.
        p = {p.x + workDir[turn].x, p.y + workDir[turn].y};
        continue;
      }
      workX_ = static_cast<int16_t>(cx);
      workY_ = static_cast<int16_t>(cy);
      return WorkSearch::Found;
    }
  } catch (const std::exception& error) {
    if (Config::DEBUG) Log::Info(String("errline=") + error.what());
  }
  // Also reached after an exception. The position is cleared so that the callers' chip lookup does
  // not pick up an earlier workplace.
  workX_ = workY_ = -1;
  return WorkSearch::AllTaken;
}

// Claims a building site that has no worker and queues the way there and the building itself.
// Returns false, with nothing changed or queued, when there is no such site.
bool Human::CheckBuildChip() {
  if (map_->buildPos_.IsEmpty()) return false;
  Vector<MapChip*> sites;
  for (MapChip* chip : map_->buildPos_) {
    if (chip->building_ && !chip->building_->HasWorker()) sites.Add(chip);
  }
  if (sites.IsEmpty()) return false;
  const auto distance = [&](const MapChip* chip) {
    const int dx = chip->GetDrawX() - drawX_;
    const int dy = chip->GetDrawY() - drawY_;
    // The squared distance is enough, since it is used for ordering only and needs no root.
    return dx * dx + dy * dy;
  };
  // The order of this selection decides which of equally near sites is taken: the later one.
  Lib::Sort(false, sites, distance);
  MapChip& site = *sites[0];
  // The site is claimed at the moment of choice, not on arrival, so others choosing meanwhile can
  // see it. ClearWork finds the site through workX_ and workY_ and gives it back, so those two
  // must be set along with the claim.
  site.building_->buildWorker_ = YES;
  workMode_ = WORK_MODE_BUILD;
  workX_ = static_cast<int16_t>(site.GetAX());
  workY_ = static_cast<int16_t>(site.GetAY());
  workChipModelID_ = site.GetModelID();
  AddCommandState(STATE_BUILD);
  AddCommandMoveRoute(site.GetCenter());
  AddCommandBuild(WORK_TIME);
  return true;
}

// Gives up the work and returns home, either by queued walking or, with atOnce, by being placed
// there directly. Guests are not handled here.
void Human::GoHome(bool atOnce) {
  if (type_ != TYPE_RESIDENT && type_ != TYPE_ENEMY) return;
  ClearWork();
  AddCommandState(type_ == TYPE_ENEMY ? int{ENEMY_STATE_HOME} : int{STATE_HOME});
  const MapChip* home = map_ ? map_->GetAryMapChip(homeX_, homeY_) : nullptr;
  // Without a home the state change above stays queued, but no way is set and the character
  // remains where it is.
  if (!IsHomeOf(*this, home) && !HasHome()) return;
  const Point centre = GetCellCenter(homeX_, homeY_);
  if (atOnce) {
    // Stamina zero is below any maximum, so the next HomeRules begins with a rest.
    moveHP_ = 0;
    hide_ = NO;
    SetPosition(centre, DIR_DOWN);
    map_ = player().GetHomeMap();
  } else {
    const Point here = GetCellLocation(static_cast<int>(x_), static_cast<int>(y_));
    // Already in the home cell: neither the walk nor the wait and the house command below are
    // queued.
    if (here == Point{homeX_, homeY_}) return;
    const Point standing = GetCellCenter(here.x, here.y);
    // First to the middle of the present cell, shifted by the character's own offset, then along
    // the route, and last exactly onto the centre of the home cell.
    AddCommandMove({standing.x, standing.y + humanMoveOffset_});
    AddCommandMoveRoute(centre);
    AddCommandMove(centre);
  }
  AddCommandWait(HOME_WAIT);
  AddCommandFirstGetHouse();
}

void Human::GoArea() {
  Player& me = player();
  if (type_ == TYPE_ENEMY) {
    // Creatures act only at step 0 and only on the island being searched. The step queued at the
    // end of this branch becomes 1, so the way to the gate is not queued a second time.
    if (processStep_ != 0 || !map_ || map_->id_ != me.searchIslandIndex_) return;
    const data::Course* course = me.GetSearchCourse();
    const data::Area* area = course != nullptr ? course->GetArea() : nullptr;
    if (area == nullptr) {
      if (Config::DEBUG && enemyModel_) Log::Info(String("err enemy=") + enemyModel_->name_);
      GoHome(false);
      return;
    }
    // Without a gate near the area the creature is hidden where it stands.
    if (MapChip* gate = map_->GetNearAreaChip(*area, static_cast<int>(x_), static_cast<int>(y_))) {
      AddCommandMoveRoute(gate->GetCenter());
    }
    AddCommandHide(0);
    AddCommandSetProcessStep(processStep_ + 1);
    return;
  }
  // A resident first queues the walk at step 0; when called again at step 1, the player is
  // switched to searching. Other steps do nothing.
  if (processStep_ == 1) {
    me.state_ = Player::STATE_SEARCH;
  } else if (processStep_ == 0) {
    AddCommandGoArea();
  }
}

// ---- Figures.

MapChip* Human::GetHouseChip() const {
  // The lookup uses the home map even when the character is on another one, so the house still
  // counts while it is away. A building is its house only if humanHouseID_ equals its id.
  if (!map_) return nullptr;
  MapChip* chip = player().GetHomeMap()->GetAryMapChip(homeX_, homeY_);
  return chip != nullptr && chip->building_ && chip->building_->humanHouseID_ == id_ ? chip : nullptr;
}

// A guest's figure returns early, without a house share, and is 100 if the character is unknown or
// its value is below 1. For others the house adds a fifth of its parameter 1: 40 with a parameter
// of 27 becomes 45.
int Human::GetMoveHPMax() const {
  int most = 0;
  if (type_ == TYPE_GUEST) {
    const data::Character* character = GetCharacter();
    most = character == nullptr || character->workPowDef_ < 1 ? 100 : character->workPowDef_;
    return most;
  }
  if (type_ == TYPE_RESIDENT) {
    most = player().GetCharacter().workPowDef_;
  } else if (enemyModel_) {
    most = enemyModel_->GetParam(data::Enemy::PARAM_WORK_HP_MAX);
  }
  if (const MapChip* house = GetHouseChip()) most += house->building_->GetParam(1) / HOUSE_PARAM_SHARE;
  // At least 1, because WorkRules divides by this value.
  return std::max(most, 1);
}

int Human::GetWorkPow() const {
  int power = 0;
  if (type_ == TYPE_ENEMY && enemyModel_) {
    power = enemyModel_->GetParam(data::Enemy::PARAM_WORK_MAX);
  } else if (type_ == TYPE_RESIDENT) {
    if (const data::Character* character = GetCharacter()) power = character->GetWorkPow();
  }
  if (const MapChip* house = GetHouseChip()) {
    // Work power draws on house parameter 0, while stamina and healing use parameter 1; the house
    // model's own bonus is added undivided.
    power += house->building_->GetParam(0) / HOUSE_PARAM_SHARE + house->building_->GetModel().houseAddWorkPow_;
  }
  return std::max(power, 1);
}

int Human::GetHealPow() const {
  const MapChip* house = GetHouseChip();
  if (house == nullptr) return NO_HOUSE_HEAL;
  // Stated balance: the house's own healing counts twice.
  return house->GetModel().houseHealPow_ + house->building_->GetModel().houseHealPow_ +
         house->building_->GetParam(1) / HOUSE_PARAM_SHARE;
}

// Answers true when the workplace can no longer be used: no chip, no building, one under
// construction, or a model other than the one remembered when the work was chosen. In that case
// the worker animation is reset as well.
bool Human::CheckWorkChip() {
  const MapChip* chip = map_ ? map_->GetAryMapChip(workX_, workY_) : nullptr;
  const bool changed =
      chip == nullptr || !chip->building_ || chip->building_->IsBuild() || chip->GetModelID() != workChipModelID_;
  if (changed) workerSeb_ = workerFrame_ = -1;
  return changed;
}

void Human::ClearWork() {
  // The claim must be released before the position is cleared in the next lines, because
  // GetWorkChip finds the building through that position.
  if (MapChip* chip = GetWorkChip(); chip != nullptr && chip->building_) chip->building_->buildWorker_ = NO;
  shopHarvest_ = workX_ = workY_ = -1;
  workerSeb_ = workerFrame_ = workChipModelID_ = -1;
  workGetEffect_.reset();
  workMode_ = WORK_MODE_NORMAL;
  overwriteSeb_ = -1;
  frame_ = 0;
}

MapChip* Human::GetWorkChip() const { return map_ ? map_->GetAryMapChip(workX_, workY_) : nullptr; }

MapChip* Human::GetCircleShop() {
  // The call to CheckWorkChip also ensures that map_ is set and the work position has a chip
  // before the neighbours are read.
  if (!player().CheckEventFlag(Player::FLAG_SHOP_HARVEST_OK) || type_ != TYPE_RESIDENT || CheckWorkChip()) {
    return nullptr;
  }
  MapChip* best = nullptr;
  for (int y = workY_ - 1; y <= workY_ + 1; ++y) {
    for (int x = workX_ - 1; x <= workX_ + 1; ++x) {
      if (x == workX_ && y == workY_) continue;
      MapChip* chip = map_->GetAryMapChip(x, y);
      const Building* shop = chip != nullptr ? chip->building_.get() : nullptr;
      if (shop == nullptr || shop->IsBuild() || shop->HasWorker() || !shop->IsShopChip() ||
          !shop->IsShopHarvestEmpty()) {
        continue;
      }
      // The comparison is strict, so of equally priced shops the first one wins, going row by row
      // from the upper left.
      if (best == nullptr || shop->GetGuestPrice() > best->building_->GetGuestPrice()) best = chip;
    }
  }
  return best;
}

data::Range Human::GetHarvestAdd(int place) const {
  if (type_ != TYPE_RESIDENT || place == -1) return {};
  const data::Survival* tool = apdat().survivalList_.Find(place);
  return tool == nullptr ? data::Range{} : tool->GetHarvestAdd();
}

int Human::GetHarvetstSeb(int place) const {
  if (type_ == TYPE_ENEMY) return RESENEMY_SEB_HARVEST;
  if (type_ != TYPE_RESIDENT) return -1;
  if (place == -1) return RESBODY_SEB_HARVEST;
  const data::Survival* tool = apdat().survivalList_.Find(place);
  // A missing, unfound or broken tool, or one without its own animation, falls back to the same
  // harvesting animation as working without a tool.
  if (tool == nullptr || !tool->IsFound() || tool->mainSeb_ == -1 || tool->IsBroken()) return RESBODY_SEB_HARVEST;
  return tool->mainSeb_;
}

}  // namespace orvanta
