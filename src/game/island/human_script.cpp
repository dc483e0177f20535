// The command queue of a person: its builders, the interpreter, and the handlers of the plain commands. The handlers
// of work, rest, travel and visits are in human_work.cpp, human_rest.cpp, human_travel.cpp and human_visit.cpp.

#include "game/island/human_script.h"

#include <exception>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/draw/resource_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/talk.h"
#include "game/gameutil/maths.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/events.h"

namespace orvanta {
namespace {

using Result = CommandResult;
// How long a guest shows the balloon that says the shop or the inn is too far away.
constexpr int GIVE_UP_BALLOON_TIME = 40;
constexpr int OFF_MAP_COST = 1000;
constexpr int PLAIN_COST = 2;
// First sequence of each looking-around set; the direction is added to it, so a walking resident
// facing 2 uses sequence 6.
constexpr int LOOK_BODY = 4;
constexpr int LOOK_SWIM = 21;
constexpr int LOOK_CREATURE = 5;
constexpr int LOOK_FRAME_TIME = 10;

Result Done(bool finished) { return finished ? Result::Finished : Result::Waiting; }

/// A guest on its way tires with every step, and gives up once it has no strength left.
Result TireOnTheWay(Human& h) {
  // Only guests on their way to a visit or a hotel tire. For others the answer is just to go on
  // walking.
  if (h.type_ != Human::TYPE_GUEST ||
      (h.state_ != Human::GUEST_STATE_GO_VISIT && h.state_ != Human::GUEST_STATE_GO_HOTEL)) {
    return Result::Waiting;
  }
  const MapChip* chip = h.GetUnderChip();
  if (chip == nullptr) {
    h.moveHP_ -= OFF_MAP_COST;
  } else if (!h.IsVisiting(chip->GetAX(), chip->GetAY())) {
    const int cost = chip->GetModel().walkCost_;
    // Ground without a cost of its own, zero or below, still takes 2.
    h.moveHP_ -= cost > 0 ? cost : PLAIN_COST;
  }
  // Strength of exactly 0 is still enough to go on. A guest with 3 on plain ground goes to 1, then
  // to -1, and gives up on the second call.
  if (h.moveHP_ >= 0) return Result::Waiting;
  data::FixEvent* hint = apdat().eventList_.Find(data::EV_FIRST_GUEST_FAR);
  // The hint for the player plays only if it has not run before. The camera move is pushed ahead
  // of it, aimed at the guest.
  if (hint != nullptr && hint->exeNum_ < 1) {
    apdat().Push(CreateMoveCamera(static_cast<int>(h.x_), static_cast<int>(h.y_)));
    hint->ExeTutorial(data::Talk::TYPE_CHARACTER, h.characterIndex_, "");
  }
  h.SetFukidashi(h.state_ == Human::GUEST_STATE_GO_VISIT ? BALLOON_MISEGA_TOOI : BALLOON_YADO_GA_TOOI,
                 GIVE_UP_BALLOON_TIME);
  // Giving up also leaves the visit queue; finishing then drops the move, so the guest stops
  // heading for the target.
  h.ReturnVisitQueue();
  return Result::Finished;
}

Result RunMove(Human& h, Command& c) {
  // The leader stands still while the battle form is open; the move stays in the queue and
  // continues afterwards.
  if (h.IsLeader() && player().frmBattle_) return Result::Waiting;
  // Arrival is tested before tiring, so the call that reaches the target costs a guest nothing.
  if (h.Move(static_cast<float>(c[1]), static_cast<float>(c[2]), static_cast<float>(c[3]))) return Result::Finished;
  return TireOnTheWay(h);
}

Result RunMoveStep(Human& h, Command& c) {
  // With -1 the caller left the choice open, and the direction faced decides it now, when the
  // command runs, and not when it was queued. 1 and 0 fix it in advance.
  const bool side = c[4] == -1 ? h.dir_ == DIR_RIGHT || h.dir_ == DIR_LEFT : c[4] == 1;
  h.AddMoveCommand(static_cast<int>(h.x_), static_cast<int>(h.y_), c[1], c[2], c[3], side);
  return Result::Finished;
}

Result RunRotate(Human& h, Command& c) {
  // Counts down the short stop that a half turn makes at its quarter.
  if (c[2] > 0) {
    --c[2];
    return Result::Waiting;
  }
  // Adding 4 keeps the remainder from going negative; a result of 2 means the target lies directly
  // behind. From 0 to 2 gives (0 - 2 + 4) % 4 = 2. Such a turn passes through a sideways
  // direction, waits one call and completes on the third, while other turns finish at once.
  if ((h.dir_ - c[1] + 4) % 4 == 2) {
    h.dir_ = h.dir_ == DIR_UP || h.dir_ == DIR_DOWN ? DIR_RIGHT : DIR_DOWN;
    c[2] = 1;
    return Result::Waiting;
  }
  h.dir_ = c[1];
  return Result::Finished;
}

Result RunState(Human& h, Command& c) {
  // With the init flag the change goes through ChangeState; without it only the field is set.
  if (c[2] == 1) {
    h.ChangeState(c[1]);
  } else {
    h.state_ = c[1];
  }
  return Result::Finished;
}

Result RunWait(Human& h, Command& c) {
  // Holding frame 0 on each call is what keeps the person still for the whole wait.
  if (c[2] == 1) h.frame_ = 0;
  // The count drops before the test, so a wait of 1 ends on its first call, and so does a wait of
  // 0.
  return Done(--c[1] <= 0);
}

Result RunAnimation(Human& h, Command& c) {
  h.overwriteSeb_ = c[1];
  // The frame advances before it is shown: with a start of 0 and a count of 5, frames 1 to 5
  // appear. To begin on frame 0 a caller has to pass -1. Nothing wraps here, so the count should
  // fit the pose.
  h.frame_ = ++c[2];
  return Done(--c[3] <= 0);
}

Result RunKyoroKyoro(Human& h, Command& c) {
  // c[2] marks the start as done and c[3] counts the calls, so the look begins at its first frame
  // whatever pose came before.
  if (c[2] == 0) {
    h.frame_ = 0;
    c[3] = 0;
    c[2] = 1;
  }
  // Guests keep -1 and with it their present pose; the command is then a plain wait for them.
  int seb = -1;
  if (h.type_ == Human::TYPE_ENEMY) {
    seb = LOOK_CREATURE + h.dir_;
  } else if (h.type_ == Human::TYPE_RESIDENT) {
    seb = (h.CheckOnWater() ? LOOK_SWIM : LOOK_BODY) + h.dir_;
  }
  if (seb != -1) {
    h.overwriteSeb_ = seb;
    const int frames = h.GetMaxFrame(seb);
    // Each frame stays for 10 calls. With 3 frames, call count 25 shows frame 2 and count 30 comes
    // back to frame 0. A sequence without frames shows 0 instead of dividing by zero.
    h.frame_ = frames > 0 ? c[3] / LOOK_FRAME_TIME % frames : 0;
  }
  ++c[3];
  return Done(--c[1] <= 0);
}

/// The handlers of the commands that only set a field, or do one thing and finish.
std::optional<Result> RunPlain(Human& h, Command& c) {
  switch (c[0]) {
    case Human::SCR_MOVE:
      return RunMove(h, c);
    case Human::SCR_MOVE_STEP:
      return RunMoveStep(h, c);
    case Human::SCR_MOVE_ROUTE:
      h.MoveStart(c[1], c[2], c[3], c[4]);
      return Result::Finished;
    case Human::SCR_ROTATE:
      return RunRotate(h, c);
    case Human::SCR_STATE:
      return RunState(h, c);
    case Human::SCR_WAIT:
      return RunWait(h, c);
    case Human::SCR_ANIMATION:
      return RunAnimation(h, c);
    case Human::SCR_FUKIDASHI:
      h.SetFukidashi(c[1], c[2]);
      return Result::Finished;
    case Human::SCR_RESET_WORKER_SEB:
      h.workerSeb_ = h.workerFrame_ = -1;
      return Result::Finished;
    case Human::SCR_HIDE:
      h.hide_ = static_cast<Flag>(c[1]);
      return Result::Finished;
    case Human::SCR_KYORO_KYORO:
      return RunKyoroKyoro(h, c);
    case Human::SCR_CHANGE_MOVE_STATE:
      h.moveState_ = c[1];
      return Result::Finished;
    case Human::SCR_SET_PROCESS_STEP:
      h.processStep_ = c[1];
      return Result::Finished;
    case Human::SCR_SET_MAP_MOVE_MODE:
      h.mapMoveMode_ = static_cast<int8_t>(c[1]);
      return Result::Finished;
    case Human::SCR_SET_VEHICLE:
      h.vehicleType_ = static_cast<int8_t>(c[1]);
      return Result::Finished;
    default:
      // An empty answer is not a failure: it lets Script offer the command to the next group of
      // handlers.
      return std::nullopt;
  }
}

}  // namespace

// Returns false once the queue reaches the remove command, which tells the caller that this person
// is to go; the object does not delete itself here. thisIndex is handed on for the first-house
// event.
bool Human::Script(int thisIndex) {
  bool removed = false;
  try {
    script_.Run([&](Command& command) {
      // Handled ahead of the groups because it needs the local flag. Waiting keeps the command at
      // the head, so nothing queued behind it runs.
      if (command[0] == SCR_REMOVE) {
        removed = true;
        return Result::Waiting;
      }
      // The groups are asked in turn and the first that answers wins, so an opcode must belong to
      // one group only. A new command needs a case in one of them, or it blocks the queue below.
      if (const std::optional<Result> plain = RunPlain(*this, command)) return *plain;
      if (const std::optional<Result> work = human_script::RunWork(*this, command)) return *work;
      if (const std::optional<Result> rest = human_script::RunRest(*this, command, thisIndex)) return *rest;
      if (const std::optional<Result> travel = human_script::RunTravel(*this, command)) return *travel;
      if (const std::optional<Result> visit = human_script::RunVisit(*this, command)) return *visit;
      // Nothing handles it, so it holds the queue.
      return Result::Waiting;
    });
  } catch (const std::exception&) {
    // Writes the command at the head as comma-separated numbers, in debug builds only and after
    // checking that there is one. The exception goes on to the caller either way.
    if (Config::DEBUG && !script_.IsEmpty()) {
      String text = "script=";
      const Command& head = *script_.Head();
      for (int i = 0; i < head.Size(); ++i) text += String(i == 0 ? "" : ",") + head[i];
      Log::Info(text);
    }
    throw;
  }
  return !removed;
}

// ---- Builders.

void Human::AddCommandMove(Point pos, int rapid) { AddCommand({SCR_MOVE, pos.x, pos.y, rapid}); }

void Human::AddCommandMoveStep(Point pos, int rapid, std::optional<bool> side) {
  // Packs the optional side into one number: -1 for unset, otherwise 1 or 0, as RunMoveStep reads
  // it.
  AddCommand({SCR_MOVE_STEP, pos.x, pos.y, rapid, side ? (*side ? 1 : 0) : -1});
}

void Human::AddCommandMoveRoute(Point pos, int rapid, int offset) {
  AddCommand({SCR_MOVE_ROUTE, pos.x, pos.y, rapid, offset});
}

// Goes in front of what is already queued, so the detour is made first and the earlier commands
// follow.
void Human::InsertCommandMoveRoute(Point pos) { script_.InsertFirst({SCR_MOVE_ROUTE, pos.x, pos.y, 0, 0}); }
void Human::AddCommandRotate(int dir) { AddCommand({SCR_ROTATE, dir, 0}); }
void Human::AddCommandState(int state, bool init) { AddCommand({SCR_STATE, state, init ? 1 : 0}); }
void Human::AddCommandRemove() { AddCommand({SCR_REMOVE}); }
void Human::AddCommandWait(int wait, bool stopAnimation) { AddCommand({SCR_WAIT, wait, stopAnimation ? 1 : 0}); }
// Unlike AddCommandWait this one has no choice about the animation: it stops for the whole pause.
void Human::InsertCommandwait(int wait) { script_.InsertFirst({SCR_WAIT, wait, 1}); }
void Human::AddCommandAnimation(int seb, int frame, int count) { AddCommand({SCR_ANIMATION, seb, frame, count}); }
void Human::AddCommandFukidashi(int fukidashiNo, int time) { AddCommand({SCR_FUKIDASHI, fukidashiNo, time}); }
void Human::AddCommandHide(int flag) { AddCommand({SCR_HIDE, flag}); }
// The trailing zeros are the handler's started flag and call counter, and both have to begin at 0.
// The same holds for the other builders with spare zeros: they make room for a handler's working
// values.
void Human::AddCommandKyoroKyoro(int frame) { AddCommand({SCR_KYORO_KYORO, frame, 0, 0}); }
void Human::AddCommandChangeMoveState(int state) { AddCommand({SCR_CHANGE_MOVE_STATE, state}); }
void Human::AddCommandSetProcessStep(int step) { AddCommand({SCR_SET_PROCESS_STEP, step}); }
void Human::AddCommandSetMapMoveMode(int mode) { AddCommand({SCR_SET_MAP_MOVE_MODE, mode}); }
void Human::AddCommandSetVehicle(int type) { AddCommand({SCR_SET_VEHICLE, type}); }
void Human::AddCommandResetWorkerseb() { AddCommand({SCR_RESET_WORKER_SEB}); }

void Human::AddCommandWork(int time) { AddCommand({SCR_WORK, time, 0}); }
// The reserve sits behind three working values, so the handler finds it at index 4.
void Human::AddCommandFindHarvestIcon(int reserve) { AddCommand({SCR_FIND_HARVEST_ICON, 0, 0, 0, reserve}); }
void Human::AddCommandPlaceAnime(int place) { AddCommand({SCR_PLACE_ANIME, place, 0, 1, 0}); }
void Human::AddCommandHarvest(int type, int num, int itemIndex, int height) {
  AddCommand({SCR_HARVEST, type, num, itemIndex, height, 0});
}
void Human::AddCommandWorkChipFrameReset() { AddCommand({SCR_WORK_CHIP_FRAME_RESET}); }
void Human::AddCommandHarvestAllEnd() { AddCommand({SCR_HARVEST_ALL_END_CHECK}); }
void Human::AddCommandCarryHarvest(int harvest, int orgX, int orgY) {
  // The place of origin goes to indexes 4 and 5, leaving 2 and 3 to start at zero.
  AddCommand({SCR_CARRY_HARVEST, harvest, 0, 0, orgX, orgY});
}
void Human::AddCommandBuild(int time) { AddCommand({SCR_BUILD, time, 0}); }

void Human::AddCommandSearchHouseOrRest() { AddCommand({SCR_SEARCH_HOUSE_OR_REST}); }
// Six numbers, since the handler keeps the pose at index 5. A shorter command would leave no place
// for it.
void Human::AddCommandNoHouseRest() { AddCommand({SCR_NO_HOUSE_REST, 0, 0, 0, 0, 0}); }
void Human::AddCommandRestHouse() { AddCommand({SCR_REST_HOUSE, 0, 0, 0}); }
// Indexes 1 to 8 all serve the treatment. The one at 6 is added to without being set first, so it
// must start at 0.
void Human::AddCommandEnemyRestHeal() { AddCommand({SCR_ENEMY_REST_HEAL, 0, 0, 0, 0, 0, 0, 0, 0}); }
// The index names the tool to repair; phase, progress and pause follow it and start at zero.
void Human::AddCommandRepairSurvival(int index) { AddCommand({SCR_REPAIR_SURVIVAL, index, 0, 0, 0}); }
void Human::AddCommandFirstGetHouse() { AddCommand({SCR_FIRST_GET_HOUSE}); }
void Human::AddCommandDojo() { AddCommand({SCR_DOJO, 0, 0, 0}); }

void Human::AddCommandGoPort() { AddCommand({SCR_GO_PORT, 0}); }
void Human::AddCommandMeetPort() { AddCommand({SCR_MEET_PORT}); }
// The 0 is the phase OUT_CHOOSE, so leaving begins with the choice of vehicle.
void Human::AddCommandIslandOut() { AddCommand({SCR_ISLAND_OUT, 0}); }
// The target comes first, then phase, time and height. The other balloon and flight commands use
// the same layout.
void Human::AddCommandBalloonFloatToMove(Point pos) { AddCommand({SCR_BALLOON_FLOAT_TO_MOVE, pos.x, pos.y, 0, 0, 0}); }
void Human::AddComamndVomelManFloatToMove(Point pos) {
  AddCommand({SCR_VOMELMAN_FLOAT_TO_MOVE, pos.x, pos.y, 0, 0, 0});
}
void Human::AddCommandSailing() { AddCommand({SCR_SAILING}); }
void Human::AddCommandMapMoveBalloon(Point pos) { AddCommand({SCR_MAP_MOVE_BALLOON, pos.x, pos.y, 0, 0, 0}); }
void Human::AddCommandIslandIn() { AddCommand({SCR_ISLAND_IN}); }
void Human::AddCommandBalloonArriveDown(Point pos) { AddCommand({SCR_BALLOON_ARRIVE_DOWN, pos.x, pos.y, 0, 0, 0}); }
void Human::AddCommandGoArea() { AddCommand({SCR_GO_AREA}); }
void Human::AddCommandStartSearch(int areaID) { AddCommand({SCR_START_SEARCH, areaID}); }

void Human::AddCommandVisitQueue(int ax, int ay) { AddCommand({SCR_VISIT_QUEUE, ax, ay}); }
void Human::AddCommandVisitQueueWait() { AddCommand({SCR_VISIT_QUEUE_WAIT}); }
void Human::AddCommandVisitAction() { AddCommand({SCR_VISIT_ACTION, 0, 0, 0, 0}); }
void Human::AddCommandVisitHotel() { AddCommand({SCR_VISIT_HOTEL, 0, 0}); }
// Put at the front, so the money is dealt with before the rest of the visit goes on.
void Human::InsertCommandAddMoney(int money) { script_.InsertFirst({SCR_ADD_MONEY, money}); }
void Human::InsertCommandHarvestMoney(int harvestModelID) {
  script_.InsertFirst({SCR_ADD_HARVEST_MONEY, harvestModelID});
}

}  // namespace orvanta
