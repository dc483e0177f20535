// The commands of work: working a field, taking and paying its harvest, carrying goods to shops, and building.

#include <algorithm>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/harvest.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/event_queue.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/island/human.h"
#include "game/island/human_script.h"
#include "game/island/map.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/player_records.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_effect.h"

namespace orvanta::human_script {
namespace {

using data::ChipModel;
using Result = CommandResult;

constexpr int RIPE_PERCENT = 80;
constexpr int LOOK_AROUND = 50;
constexpr int HOLD_BEFORE_HARVEST = 5;
constexpr int WORK_POSE_FRAME_TIME = 10;
// The look constants are the first of a run of poses; the direction is added to choose one.
constexpr int LOOK_BODY = 4;
constexpr int LOOK_SWIM = 21;
constexpr int LOOK_CREATURE = 5;
constexpr int ICON_RISE_STEPS = 21;
// Added to a row's counter on each call of the harvest effect, so a ROW_DELAY of 20 starts a row
// two calls after the one before.
constexpr int EFFECT_STEP = 10;
constexpr int ROW_DELAY = 20;
constexpr int PASS_STEPS = 10;
// The hint comes one call before SHOP_DONE, so the tutorial is queued before the goods are put in
// the shop.
constexpr int HINT_AT = 40;
constexpr int SHOP_DONE = 41;
constexpr int BUILD_PAUSE_END = 20;
constexpr int BUILD_TIME = 50;
constexpr int FINISHED_BALLOON_TIME = 20;
constexpr int PLANTING_TOOL = data::Survival::TYPE_GROW;
constexpr int BUILDING_TOOL = data::Survival::TYPE_BREAK_ROCK;

// Dereferences without a test, so call it only after CheckWorkChip() has returned false in the
// same step.
MapChip& WorkChip(Human& h) { return *h.GetWorkChip(); }
Point Centre(const MapChip& chip) { return chip.GetCenter(); }

// Ends the job as a whole: pose, work place and queued commands go together, so no later command
// runs against a place the worker has given up.
void EndWork(Human& h) {
  h.workerSeb_ = h.workerFrame_ = -1;
  h.ClearWork();
  h.ClearScript();
}

// A pose of -1 means none and counts as zero frames, so callers must guard before dividing by the
// result.
int PoseFrames(const Human& h, int seb) { return seb < 0 ? 0 : h.GetMaxFrame(seb); }

/// Ripe: the worker steps aside, and the harvest's icon appears.
void QueueFindHarvest(Human& h, const MapChip& chip) {
  const Point centre = Centre(chip);
  h.AddCommandMove({centre.x + 16, centre.y});
  h.AddCommandRotate(DIR_DOWN);
  h.AddCommandWait(HOLD_BEFORE_HARVEST);
  h.AddCommandFindHarvestIcon(chip.GetModel().GetHarvestReserve());
  h.AddCommandMove({centre.x, centre.y + Human::humanMoveOffset_});
  h.AddCommandKyoroKyoro(LOOK_AROUND);
}

/// Overgrown and no shop to take it: the worker takes the harvest and is paid its points.
void QueueTakeHarvest(Human& h, const MapChip& chip) {
  const ChipModel& model = chip.GetModel();
  const Building& building = *chip.building_;
  const Point centre = Centre(chip);
  h.AddCommandMove({centre.x + 16, centre.y});
  h.AddCommandRotate(DIR_DOWN);
  h.AddCommandWait(HOLD_BEFORE_HARVEST);
  h.AddCommandPlaceAnime(model.useSurvivalItem_);
  // With no icon on the field the index is -1 and no harvest is queued, but the rest of the
  // sequence still runs and returns the worker to the field.
  if (model.harvest_.HasIndex(building.harvestIcon_)) {
    const data::Harvest& harvest = apdat().harvestList_[model.harvest_[building.harvestIcon_].harvest];
    const data::Range bonus = h.GetHarvestAdd(model.useSurvivalItem_);
    // The amounts are fixed while queuing, because the place animation queued above clears the
    // building's icon when it runs.
    const Vector<data::Amount> amounts = harvest.GetHarvest(building.reserveHarvest_);
    for (int i = 0; i < amounts.Size(); ++i) {
      // The survival item's bonus is drawn anew for each kind of harvest, so two amounts from one
      // field can get different additions.
      h.AddCommandHarvest(amounts[i].kind, amounts[i].amount + GetRand(bonus.min, bonus.max), -1, i);
    }
  }
  h.AddCommandWorkChipFrameReset();
  h.AddCommandResetWorkerseb();
  h.AddCommandMove({centre.x, centre.y + Human::humanMoveOffset_});
  h.AddCommandKyoroKyoro(LOOK_AROUND);
  h.AddCommandHarvestAllEnd();
}

// One call is one tick of work. It checks that the job still stands, sets the pose, adds progress,
// and then ends in one of three ways: the field turns ripe, the harvest is complete, or time or
// strength runs out.
Result RunWorkCommand(Human& h, Command& c) {
  if (h.CheckWorkChip()) {
    if (Config::DEBUG) Log::Info("仕事中断");
    h.ClearWork();
    h.ClearScript();
    return Result::Waiting;
  }
  MapChip& chip = WorkChip(h);
  Building& building = *chip.building_;
  // Counts down the time left. The command waits while this is 0 or more, so a start value of 1
  // gives two ticks.
  --c[1];
  if (building.GetModel().CheckType(ChipModel::TYPE_DOJO)) {
    h.AddCommandDojo();
    return Result::Finished;
  }
  if (!building.CheckHarvest()) {
    if (Config::DEBUG) Log::Info("仕事中断:収穫できない");
    EndWork(h);
    return Result::Waiting;
  }
  if (h.type_ == Human::TYPE_ENEMY) {
    h.workerSeb_ = LOOK_CREATURE + h.dir_;
  } else {
    h.workerSeb_ = (h.CheckOnWater() ? LOOK_SWIM : LOOK_BODY) + h.dir_;
  }
  const int frames = PoseFrames(h, h.workerSeb_);
  // The pose changes every ten ticks. With 37 ticks left and 2 frames, 37 / 10 = 3 and 3 % 2 = 1.
  // The test on frames avoids a modulo by zero.
  h.workerFrame_ = frames > 0 ? c[1] / WORK_POSE_FRAME_TIME % frames : 0;
  building.AddWorkProgress(h.GetWorkPow());

  // Tested before completion, so a field first gets its icon and only then can be harvested, even
  // if one large gain takes progress past the maximum. Once RunFindHarvestIcon() has set the icon,
  // this branch stays closed until the icon is cleared.
  if (building.harvestIcon_ == -1 &&
      GetRatio(building.workProgressNow_, building.GetWorkProgressMax()) >= RIPE_PERCENT) {
    QueueFindHarvest(h, chip);
    h.workerSeb_ = h.workerFrame_ = -1;
    return Result::Finished;
  }
  // Progress must pass the maximum, not just meet it. It restarts from 0, and any surplus is lost.
  if (building.workProgressNow_ > building.GetWorkProgressMax()) {
    building.workProgressNow_ = 0;
    MapChip* shop = h.GetCircleShop();
    h.workerSeb_ = h.workerFrame_ = -1;
    if (shop == nullptr) {
      QueueTakeHarvest(h, chip);
      return Result::Finished;
    }
    const ChipModel& field = chip.GetModel();
    // Read before the icon is cleared below, since the icon is the index that tells which goods
    // the field bears.
    const int goods =
        field.harvest_.HasIndex(building.harvestIcon_) ? field.harvest_[building.harvestIcon_].harvest : -1;
    building.harvestIcon_ = -1;
    // The work place now becomes the shop, so the checks in RunCarryHarvest() watch the shop. The
    // field is remembered only by the cell passed to the carry command.
    h.workX_ = static_cast<int16_t>(shop->GetAX());
    h.workY_ = static_cast<int16_t>(shop->GetAY());
    h.workChipModelID_ = shop->GetModelID();
    // Marks the shop as having a worker on the way; RunCarryHarvest() clears the mark on delivery.
    shop->building_->buildWorker_ = YES;
    h.AddCommandCarryHarvest(goods, chip.GetAX(), chip.GetAY());
    return Result::Finished;
  }
  // Strength falls by one on every second tick and stops at 0, which ends the command even with
  // time left.
  if (c[1] % 2 == 0) h.moveHP_ = std::max(h.moveHP_ - 1, 0);
  if (c[1] >= 0 && h.moveHP_ != 0) return Result::Waiting;
  h.workerSeb_ = h.workerFrame_ = -1;
  return Result::Finished;
}

// Plays the sparkle once, then lets the icon rise, and only at the end writes it to the building.
// c[1] holds the phase and c[2] the step within it.
Result RunFindHarvestIcon(Human& h, Command& c) {
  ++c[3];
  MapChip* chip = h.GetWorkChip();
  // The cell is checked on each call, because the building may be replaced or go under
  // construction while the effect plays. The icon is then not set.
  if (chip == nullptr || chip->GetModelID() != h.workChipModelID_ || !chip->building_ || chip->building_->IsBuild()) {
    h.workerSeb_ = h.workerFrame_ = -1;
    return Result::Finished;
  }
  if (c[1] == 0) {
    const int frames = std::max(GetEffectMaxFrame(RESEFFECT_SEB_KIRAMEKI), 1);
    // The counter returning to 0 marks the end of one full loop: with 8 frames that is the eighth
    // call. The frame count is held at 1 or more so the modulo is valid.
    c[2] = (c[2] + 1) % frames;
    if (c[2] == 0) c[1] = 1;
    return Result::Waiting;
  }
  if (++c[2] < ICON_RISE_STEPS) return Result::Waiting;
  // The icon and the reserved harvest are set together, as QueueTakeHarvest() later uses the one
  // to find the harvest and the other to work out its amounts.
  chip->building_->harvestIcon_ = static_cast<int8_t>(c[4]);
  chip->building_->reserveHarvest_ = static_cast<int8_t>(chip->GetModel().GetHarvest(c[4]));
  return Result::Finished;
}

// Runs in phases held in c[2]: choose the pose, play it once, take the icon off the field, then
// play the pick-up effect once. If the work place no longer holds, it just finishes and leaves the
// queue alone.
Result RunPlaceAnime(Human& h, Command& c) {
  if (h.CheckWorkChip()) return Result::Finished;
  Building& building = *WorkChip(h).building_;
  switch (c[2]) {
    case 0:
      h.workerSeb_ = h.GetHarvetstSeb(c[1]);
      h.workerFrame_ = 0;
      c[2] = 1;
      return Result::Waiting;
    case 1: {
      const int frames = PoseFrames(h, h.workerSeb_);
      if (++h.workerFrame_ < frames) return Result::Waiting;
      // Stays on the last frame while the later phases run, instead of pointing one past the end.
      h.workerFrame_ = std::max(frames - 1, 0);
      if (building.harvestIcon_ == -1) return Result::Finished;
      // The icon is copied into the command because the next phase clears it on the building.
      c[4] = building.harvestIcon_;
      c[3] = 0;
      c[2] = 2;
      return Result::Waiting;
    }
    case 2:
      // With the icon back at -1 the field can ripen again. The phase lasts eleven calls, as the
      // counter must exceed 10.
      building.harvestIcon_ = -1;
      if (++c[3] > 10) {
        c[3] = 0;
        c[2] = 3;
      }
      return Result::Waiting;
    default: {
      const int frames = std::max(GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT), 1);
      c[3] = (c[3] + 1) % frames;
      return c[3] == 0 ? Result::Finished : Result::Waiting;
    }
  }
}

// First builds the rows of rising figures, then moves them until the last has finished, and only
// then pays. Kinds outside the research point range show their amount but add no points here.
Result RunHarvest(Human& h, Command& c) {
  const bool points = c[1] >= Player::POINT_FOOD && c[1] < Player::POINT_END;
  switch (c[5]) {
    case 0: {
      // What rises from the harvest is what the store takes of it; the whole harvest is paid, and counted in the
      // records, as it was gathered.
      const String digits = String() + (points ? player().ResearchPointsThatFit(c[1], c[2]) : c[2]);
      Vector<Vector<int>> rows;
      rows.Add({0, c[1], c[3], c[4]});
      rows.Add({-ROW_DELAY, 0, c[3], c[4]});
      // Each digit becomes its own row with a later start. An amount of 15 gives counters 0 and
      // -20 for the two leading rows, then -40 for the 1 and -60 for the 5.
      for (int i = 0; i < digits.Length(); ++i) rows.Add({-ROW_DELAY * (i + 2), digits[i] - u'0', c[3], c[4]});
      h.workGetEffect_ = std::move(rows);
      c[5] = 1;
      return Result::Waiting;
    }
    case 1: {
      if (!h.workGetEffect_) return Result::Finished;
      bool done = true;
      for (Vector<int>& row : *h.workGetEffect_) {
        row[0] += EFFECT_STEP;
        // Every row moves on each call, and the effect is over when the last one has run the
        // length of the jump table. A row starting at -60 needs six calls more than the first.
        done = done && row[0] >= EFFECT_STEP * static_cast<int>(Human::TJumpTable.size());
      }
      if (!done) return Result::Waiting;
      // Paid in the one call where the effect ends; the phase then moves on, so the points cannot
      // be added twice.
      if (points) player().AddResearchPoint(Player::RESEARCH_ADD_HARVEST, c[1], c[2]);
      h.workGetEffect_.reset();
      c[5] = 2;
      return Result::Waiting;
    }
    case 2:
      return Result::Finished;
    default:
      return Result::Waiting;
  }
}

// Brings goods from the field to the shop. c[2] is the phase, c[3] a counter, c[1] the goods, and
// c[4] and c[5] the field's cell. The worker fetches the goods, walks the route, hands them over
// and waits for the delivery to count.
Result RunCarryHarvest(Human& h, Command& c) {
  // The work place is the shop by now, so losing it ends the delivery: the goods in hand are
  // dropped, the queue is cleared and the worker goes home.
  if (h.CheckWorkChip()) {
    h.shopHarvest_ = -1;
    h.ClearWork();
    h.ClearScript();
    h.ClearFukidashi();
    h.GoHome(false);
    return Result::Finished;
  }
  const Point field = GetCellCenter(c[4], c[5]);
  switch (c[2]) {
    case 0:
      if (h.Move(field)) {
        c[2] = 1;
        h.shopHarvest_ = static_cast<int16_t>(c[1]);
        c[3] = 0;
      }
      return Result::Waiting;
    case 1:
      if (h.Move({field.x, field.y + Human::humanMoveOffset_})) {
        // The phase moves on before the route is inserted, so when this command resumes it begins
        // with handing over.
        c[2] = 2;
        h.InsertCommandMoveRoute(Centre(WorkChip(h)));
      }
      return Result::Waiting;
    case 2:
      h.frame_ = 0;
      h.dir_ = DIR_LEFT;
      h.overwriteSeb_ = RESBODY_SEB_PASS;
      if (++c[3] > PASS_STEPS) {
        h.shopHarvest_ = -1;
        c[2] = 3;
        c[3] = 0;
      }
      return Result::Waiting;
    default: {
      MapChip& shop = WorkChip(h);
      // Tested for equality, so the hint is considered once per delivery, and CheckEvent() keeps
      // it from being shown again after it has run.
      if (++c[3] == HINT_AT) {
        data::FixEvent* hint = apdat().eventList_.Find(data::EV_FIRST_SHOP_HARVEST);
        if (hint != nullptr && !hint->CheckEvent()) {
          apdat().Push(CreateMoveCamera(static_cast<int>(h.x_), static_cast<int>(h.y_)));
          const data::Character* character = h.GetCharacter();
          hint->ExeTutorial(data::FixEvent::NO_SPEAKER, 0,
                            (character != nullptr ? character->name_ : String()) + "\t" + shop.GetModel().name_);
        }
      }
      if (c[3] < SHOP_DONE) return Result::Waiting;
      // The goods reach the shop's list only at the end, and the shop is freed for another worker
      // in the same call.
      shop.building_->shopHarvest_.Add(static_cast<int16_t>(c[1]));
      shop.building_->buildWorker_ = NO;
      return Result::Finished;
    }
  }
}

// Carries out what follows a finished building: clears its flags, starts first-time events, shows
// how parameters changed, and rebuilds what the map derives from its cells.
void Complete(MapChip& chip) {
  Building& building = *chip.building_;
  building.buildWorker_ = NO;
  building.build_ = NO;
  Player& me = player();
  const ChipModel& model = chip.GetModel();
  if (model.CheckType(ChipModel::TYPE_ENEMY_HOUSE)) StartEvent(data::EV_BUILD_ENEMY_HOUSE);
  // The flag depends on StartEvent() returning true, so it is set by the call that starts the
  // event and not by later buildings of that type.
  if (model.CheckType(ChipModel::TYPE_RESEARCH) && StartEvent(data::EV_BUILD_RESEARCH_HOUSE)) {
    me.EventFlagOn(Player::FLAG_RESEARCH_OK);
  }
  if (model.CheckType(ChipModel::TYPE_ITEM_SHOP)) {
    data::FixEvent* first = apdat().eventList_.Find(data::EV_BUILD_ITEM_SHOP);
    // The event is handled by hand here, because its first run must also set the flag beforehand
    // and open the shop screen afterwards.
    if (first != nullptr && !first->CheckEvent()) {
      me.EventFlagOn(Player::FLAG_ITEM_SHOP_OK);
      first->ExeEvent();
      apdat().Push(CreateItemShop());
    }
  }
  if (model.CheckType(ChipModel::TYPE_GACHA_SHOP) && StartEvent(data::EV_BUILD_GACHA_SHOP)) {
    me.EventFlagOn(Player::FLAG_GACHA_OK);
  }
  if (model.CheckType(ChipModel::TYPE_GOLD_SHOP) && StartEvent(data::EV_BUILD_GOLD_SHOP)) {
    me.EventFlagOn(Player::FLAG_GOLD_SHOP_OK);
  }
  if (model.CheckType(ChipModel::TYPE_DOJO)) me.EventFlagOn(Player::FLAG_MASTER_OK);

  // Effects from an earlier change are removed first, so only the changes from this building are
  // shown.
  RemoveSetChipEffect();
  Map& home = *me.GetHomeMap();
  const Vector<ParamChange> changes = home.ColParam(building.GetModel().circleEffect_ == 1);
  for (int i = changes.Size() - 1; i >= 0; --i) {
    // Counts the shown changes of one cell, not the parameter number. If parameters 0 and 3
    // changed, their last arguments are 0 and 50, with no gap for those left out.
    int shown = 0;
    for (int p = 0; p < Building::PARAM_COUNT; ++p) {
      if (changes[i].change[p] == 0) continue;
      AddSetChipEffect(p, changes[i].change[p], changes[i].chip->GetDrawX() + 30,
                       changes[i].chip->GetDrawHeightY() + 15, shown++ * 50);
    }
  }
  home.RebuildCheck(&chip, true);
  me.UpdataMapInfo();
}

// Each phase in c[2] either waits or breaks out to the increment at the end: walk up, choose a
// pose, build, finish the pose, then pause.
Result RunBuild(Human& h, Command& c) {
  MapChip* chip = h.GetWorkChip();
  // Building goes on only while the same model stands there and is still under construction;
  // otherwise the worker drops the pose and goes home.
  if (chip == nullptr || !chip->building_ || chip->GetModelID() != h.workChipModelID_ || !chip->building_->IsBuild()) {
    h.workerSeb_ = h.workerFrame_ = -1;
    h.GoHome(false);
    return Result::Finished;
  }
  Building& building = *chip->building_;
  const Point centre = Centre(*chip);
  switch (c[2]) {
    case 0:
      if (!h.Move({centre.x + 16, centre.y})) return Result::Waiting;
      break;
    case 1: {
      const bool planting = chip->GetModel().CheckType(ChipModel::TYPE_NATURE);
      h.workerSeb_ = planting ? RESBODY_SEB_WATER : RESBODY_SEB_BUILD;
      // Without the matching survival tool the worker uses the harvest pose. This changes only the
      // look, not the speed of building.
      if (player().GetSurvival(planting ? PLANTING_TOOL : BUILDING_TOOL) == nullptr) h.workerSeb_ = RESBODY_SEB_HARVEST;
      h.workerFrame_ = 0;
      break;
    }
    case 2: {
      h.workerFrame_ = Player::GetNextLoopFrame(h.workerSeb_, h.workerFrame_).frame;
      if (c[1] % 2 == 0) h.moveHP_ = std::max(h.moveHP_ - 1, 0);
      const int time = building.buildTime_ + h.GetWorkPow();
      // Progress is stored in the building and capped at its maximum, so it outlasts this command.
      // Work stops when strength is gone or the maximum is reached.
      building.buildTime_ = std::min(time, building.GetBuildTimeMax());
      if (h.moveHP_ > 0 && time < building.GetBuildTimeMax() && building.IsBuild()) return Result::Waiting;
      break;
    }
    case 3: {
      if (++h.workerFrame_ < PoseFrames(h, h.workerSeb_)) return Result::Waiting;
      // The balloon appears only for a finished building, since this phase is also reached by a
      // worker who ran out of strength.
      if (building.buildTime_ >= building.GetBuildTimeMax()) h.SetFukidashi(BALLOON_KANSEI, FINISHED_BALLOON_TIME);
      h.dir_ = DIR_DOWN;
      h.workerSeb_ = h.workerFrame_ = -1;
      break;
    }
    default:
      // The phase number doubles as the pause counter. It enters at 4 and must reach 20, so the
      // sixteenth call goes on.
      if (++c[2] < BUILD_PAUSE_END) return Result::Waiting;
      if (building.buildTime_ < building.GetBuildTimeMax()) {
        // An unfinished building queues a rest and then a new build command, which carries on from
        // the stored build time.
        h.AddCommandNoHouseRest();
        h.AddCommandBuild(BUILD_TIME);
      } else {
        Complete(*chip);
        h.GoHome(false);
      }
      return Result::Finished;
  }
  ++c[2];
  return Result::Waiting;
}

}  // namespace

// Returns no value for commands that are not work, which lets the caller tell "not mine" from a
// result.
std::optional<CommandResult> RunWork(Human& h, Command& c) {
  switch (c[0]) {
    case Human::SCR_WORK:
      return RunWorkCommand(h, c);
    case Human::SCR_FIND_HARVEST_ICON:
      return RunFindHarvestIcon(h, c);
    case Human::SCR_PLACE_ANIME:
      return RunPlaceAnime(h, c);
    case Human::SCR_HARVEST:
      return RunHarvest(h, c);
    case Human::SCR_WORK_CHIP_FRAME_RESET:
      // The check on the work place must come first, as WorkChip() dereferences it.
      if (!h.CheckWorkChip() && WorkChip(h).GetModel().IsExHarvestChip()) WorkChip(h).SetFrame(0);
      return Result::Finished;
    case Human::SCR_HARVEST_ALL_END_CHECK: {
      bool untried = false;
      for (const auto& row : h.workArea_) {
        for (const int8_t mark : row) untried = untried || mark == 1;
      }
      // Ends the working day only when no cell of the work area is still marked 1. Strength is set
      // to 0 before going home.
      if (!untried) {
        h.moveHP_ = 0;
        h.GoHome(false);
      }
      return Result::Finished;
    }
    case Human::SCR_CARRY_HARVEST:
      return RunCarryHarvest(h, c);
    case Human::SCR_BUILD:
      return RunBuild(h, c);
    default:
      return std::nullopt;
  }
}

}  // namespace orvanta::human_script
