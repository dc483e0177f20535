// What changes on an island by itself: animations, the influence of neighbours, and renovations.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/rebuild.h"
#include "game/gamedata/talk.h"
#include "game/gameutil/time_of_day.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/chip_models.h"
#include "generated/events.h"

namespace orvanta {
namespace {

using data::ChipModel;
using data::FixEvent;
using data::Talk;

/// The share of its parameters, in percent, that a building gives to one so many steps away.
constexpr std::array<int, 4> INFLUENCE = {0, 100, 50, 25};
// Follows from the table: four entries give a reach of three steps, and a longer table would widen
// it.
constexpr int INFLUENCE_RADIUS = INFLUENCE.size() - 1;

constexpr int REBUILD_RADIUS = 4;
// The updates until a renovation is announced, after a check of a neighbourhood and of one building.
constexpr int8_t REBUILD_WAIT = 127;
constexpr int8_t REBUILD_WAIT_ALONE = 5;
constexpr int8_t DOWN_GRADE_FRAMES = 20;

// In `frameCounts_`.
constexpr int NOT_LOOKED_UP = -1;
// A sprite that reports 0 frames also counts as still, so NextFrame is not called with a divisor
// of 0.
constexpr int STILL = 0;

int AnimatedFrameCount(const ChipModel& model) {
  // Pirate ships are let through even without an animation, because NextFrame ties their frame to
  // the waves.
  if (model.IsNoAnimeModel() && !model.CheckType(ChipModel::TYPE_PIRATE_SHIP)) return STILL;
  return apdat().resChip_->seb[model.seb_]->GetMaxFrame();
}

int NextFrame(const ChipModel& model, int frame, int frames, int wave) {
  if (model.CheckOriginalType(ChipModel::TYPE_PIRATE_SHIP)) {
    frame = wave % frames;
    if (model.IsNoAnimeModel()) return frame;
  }
  // The remainder also brings back a frame left over from a longer animation: frame 9 with 4
  // frames becomes 10 % 4 = 2.
  const int next = frame + 1 < frames ? frame + 1 : (frame + 1) % frames;
  // By day the bonfire stays on frame 0. At other times a wrap to 0 is lifted to 1, which exists
  // because Updata handles single-frame models itself.
  if (model.id_ != data::CHIP_BONFIRE) return next;
  // Its first frame shows it unlit.
  return GetTimeZone() == TIME_ZONE_DAY_TIME ? 0 : std::max(next, 1);
}

/// Neighbours count one after another, and a sum never goes below 0 on the way.
Building::Params GatherInfluence(Map& map, const MapChip& receiver) {
  Building::Params gain{};
  map.ForEachAround(receiver, INFLUENCE_RADIUS, [&](const MapChip& chip) {
    // Steps are counted along columns and rows, which cuts the visited square down to a diamond.
    // The receiver itself is at distance 0 and gives 0 percent.
    const int distance = std::abs(chip.GetAX() - receiver.GetAX()) + std::abs(chip.GetAY() - receiver.GetAY());
    if (distance > INFLUENCE_RADIUS || !chip.building_ || chip.building_->IsBuild()) return;
    const ChipModel& model = chip.GetModel();
    if (!model.SpreadsParams()) return;
    for (int i = 0; i < std::min(model.param_.Size(), Building::PARAM_COUNT); ++i) {
      // A parameter of 15 two steps away adds 50 * 15 / 100 = 7, the fraction being dropped.
      // Because of the clamp at each step, order matters: -10 and then +5 ends at 5, but +5 and
      // then -10 ends at 0.
      gain[i] = static_cast<int16_t>(std::clamp(gain[i] + INFLUENCE[distance] * model.param_[i] / 100, 0, INT16_MAX));
    }
  });
  return gain;
}

/// The player discovers every rule that holds for the building. Says whether any does.
bool FindRules(Map& map, MapChip& chip) {
  Human* resident = chip.building_->GetHouseHuman();
  bool any = false;
  for (data::Rebuild& rule : apdat().rebuildList_) {
    // Does not stop at the first match, since each rule that holds is to be marked. The resident
    // may be null.
    if (!rule.CheckRebuild(resident, map, &chip, chip.GetModelID())) continue;
    rule.MarkFound();
    if (Config::DEBUG) Log::Println(String("改築:") + rule.id_ + "番");
    any = true;
  }
  return any;
}

void WithdrawRebuild(Building& building) {
  building.rebuild_ = building.rebuildOk_ = NO;
  building.rebuildWait_ = 0;
}

void Recheck(Map& map, MapChip& chip, bool circle) {
  Building& building = *chip.building_;
  // State is noted before RebuildCheckOne, which clears all three fields.
  const bool metBefore = building.MeetsRebuildRule();
  const Flag okBefore = building.rebuildOk_;
  const int8_t waitBefore = building.rebuildWait_;
  map.RebuildCheckOne(chip);
  if (!building.MeetsRebuildRule()) return;
  if (building.IsBuild()) {
    WithdrawRebuild(building);
  } else if (metBefore) {
    // A building that already met a rule does not start its countdown again: with 40 updates left
    // it keeps 40. A check of the neighbourhood also sets rebuildOk_ at once, while a single check
    // restores its former value.
    building.rebuildOk_ = circle ? YES : okBefore;
    building.rebuildWait_ = waitBefore;
  } else if (!circle) {
    // Newly eligible after a single check, it gets the short wait; after a neighbourhood check the
    // long one set by RebuildCheckOne stands.
    building.rebuildWait_ = REBUILD_WAIT_ALONE;
  }
}

void StartRebuildTalk(const Building& building) {
  AppData& data = apdat();
  const Human* resident = building.GetHouseHuman();
  if (resident == nullptr) {
    data.eventList_[data::EV_NATURE_REBUILD].StartEvent(Talk::TYPE_OPERATOR, 0, building.GetModel().name_);
  } else if (resident->type_ == Human::TYPE_ENEMY) {
    // A creature is identified by its place in the list of creatures, other residents by their
    // character index.
    data.eventList_[data::EV_REBUILD_OK].StartEvent(Talk::TYPE_RESIDENT_ENEMY,
                                                    data.humans_[HUMAN_ENEMY].IndexOf(resident), "");
  } else {
    data.eventList_[data::EV_REBUILD_OK].StartEvent(Talk::TYPE_CHARACTER, resident->characterIndex_, "");
  }
}

}  // namespace

void Map::Updata() {
  if (CheckQuality()) {
    seaFrame_ = (seaFrame_ + 1) % SEA_WAT;
    // The phase is 1 while seaFrame_ is 0 to 29 and 0 from 30 to 59.
    seaAddFrame_ = seaFrame_ < SEA_WAT / 2 ? 1 : 0;
  }
  const data::Table<ChipModel>& models = apdat().chipModel_;
  frameCounts_.Resize(models.Size());
  // Cleared on each update, so a model's frame count is looked up at most once per update however
  // many cells share it.
  frameCounts_.Fill(NOT_LOOKED_UP);
  for (MapChip& chip : mapchips_) {
    Building* building = chip.building_.get();
    if (building != nullptr && building->MeetsRebuildRule() && building->rebuildWait_ > 0) {
      // Fires on the step from 1 to 0; a countdown resting at 0 is not announced again.
      if (--building->rebuildWait_ == 0) AnnounceRebuild(chip);
    }
    const int model = chip.GetModelID();
    int& frames = frameCounts_[model];
    if (frames == NOT_LOOKED_UP) frames = AnimatedFrameCount(models[model]);
    if (frames != STILL)
      chip.SetFrame(frames == 1 ? 0 : NextFrame(models[model], chip.GetFrame(), frames, seaAddFrame_));
  }
}

void Map::AnnounceRebuild(MapChip& chip) {
  chip.building_->rebuildOk_ = YES;
  StartRebuildTalk(*chip.building_);
  // Run again for its marking of rules, as the surroundings may have changed during the countdown;
  // its answer is not used.
  FindRules(*this, chip);
  FixEvent& first = apdat().eventList_[data::EV_FIRST_REBUILD_OK];
  if (first.CheckEvent()) return;
  apdat().Push(CreateMoveCamera(chip.GetDrawX() + STEP_X, chip.GetDrawHeightY() + STEP_Y));
  first.StartEvent(Talk::TALK_DEFAULT, 0, "");
}

Vector<ParamChange> Map::ColParam(bool effect) {
  Vector<ParamChange> changes;
  for (MapChip& chip : mapchips_) {
    if (!chip.building_ || !chip.building_->param_) continue;
    Building::Params& param = *chip.building_->param_;
    // Stores the new gain and hands back the old one. GatherInfluence reads the models' own
    // parameters and not these gains, so the order in which cells are visited does not affect the
    // result.
    const Building::Params old = std::exchange(param, GatherInfluence(*this, chip));
    if (!effect) continue;
    // Added even if nothing changed. A gain that falls from 12 to 7 is reported as -5.
    changes.Add({.chip = &chip});
    for (int i = 0; i < Building::PARAM_COUNT; ++i) changes.LastElement().change[i] = param[i] - old[i];
  }
  return changes;
}

void Map::RebuildCheck(MapChip* target, bool circle) {
  if (target == nullptr || !target->building_) return;
  // All downgrades come before the first recheck, because each may change what stands around
  // another cell. They may also replace buildings, so the second pass looks at building_ afresh.
  if (circle) ForEachAround(*target, REBUILD_RADIUS, [&](MapChip& chip) { DownGradeCheck(chip); });
  // Radius 0 visits the target alone.
  ForEachAround(*target, circle ? REBUILD_RADIUS : 0, [&](MapChip& chip) {
    if (chip.building_) Recheck(*this, chip, circle);
  });
}

void Map::RebuildCheckOne(MapChip& chip) {
  if (!chip.building_) return;
  WithdrawRebuild(*chip.building_);
  if (!FindRules(*this, chip)) return;
  chip.building_->rebuild_ = YES;
  // rebuildOk_ stays NO after the withdrawal above; Recheck may still change it and the wait.
  chip.building_->rebuildWait_ = REBUILD_WAIT;
}

bool Map::CheckReBuild(MapChip& chip, int srcModelID, int dstModelID) {
  if (!chip.building_) return false;
  Human* resident = chip.building_->GetHouseHuman();
  for (const data::Rebuild& rule : apdat().rebuildList_) {
    // Unlike FindRules it marks nothing as found, so it can be asked about models that do not
    // stand there.
    if (rule.dstChip_ == dstModelID && rule.CheckRebuild(resident, *this, &chip, srcModelID)) return true;
  }
  return false;
}

void Map::DownGradeCheck(MapChip& chip) {
  // Each round takes one entry off the history. With A, B in the history and C standing, it asks
  // whether B may still become C; if not, B returns with history A, and the next round asks about
  // A and B.
  while (chip.building_ && chip.building_->IsRebuild()) {
    const int earlier = chip.building_->buildHistory_.LastElement();
    if (CheckReBuild(chip, earlier, chip.GetModelID())) return;
    // Resident and history are fetched before Build, which destroys the building that holds them.
    const Human* resident = chip.building_->GetHouseHuman();
    Vector<int16_t> history = chip.building_->buildHistory_;
    history.Resize(history.Size() - 1);

    chip.Build(earlier);
    // No building comes back if the earlier model is water.
    if (!chip.building_) return;
    Building& building = *chip.building_;
    building.buildHistory_ = std::move(history);
    // Build begins a construction; clearing the flag makes the earlier building finished at once.
    building.build_ = NO;
    building.humanHouseID_ = resident != nullptr ? resident->id_ : -1;
    building.downGradeFrame_ = DOWN_GRADE_FRAMES;
    // Neighbours gain from the model that has just been swapped, so the gains are worked out again
    // before the next round.
    ColParam(false);
    apdat().eventList_[data::EV_FIRST_DOWN_GRADE].ExeEvent();
  }
}

}  // namespace orvanta
