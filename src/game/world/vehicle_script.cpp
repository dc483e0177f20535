// A tour vehicle's commands: moves on either map, docking and unloading at its stop, the line there, and the upgrade
// on its return. Each keeps its progress in its own slots, so a saved vehicle resumes where it stood.

#include <cstdlib>

#include "framework/core/log.h"
#include "framework/render/graph.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/island.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/random.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/vehicle.h"
#include "generated/res_body.h"

namespace orvanta {

using data::VehicleModel;

namespace {

// Runs the head command one step at a time until it reports that it has finished. Simple commands
// finish at once, and route commands replace themselves with single moves. The stop commands are
// small state machines: c[1] holds the phase, and further slots hold counters, guests still to
// land and saved positions. Since nothing about their progress lives outside the command and the
// vehicle's fields, slot numbers and phase numbers are part of the saved data. A stop command ends
// by giving up the place in the line and, except for the helicopter, queuing the way out.
constexpr float BALLOON_TOP = 40;
constexpr int BALLOON_FRAMES = 40;
constexpr int DOCK_FRAMES = 20;
// The counters using this act when they drop below zero, so 10 lets a guest off on every 11th run.
constexpr int GUEST_GAP = 10;
constexpr int HOVER_FRAMES = 30;

/// A random found character of the island, or null.
const data::Character* RandomFoundGuest(int islandID) {
  const Vector<data::Character*> found = apdat().islandList_[islandID].GetFindGuest();
  return found.IsEmpty() ? nullptr : found[GetRandInt(found.Size())];
}

/// The ground's lift at the cell under the vehicle.
int GroundUnder(const MapChip* chip) { return chip == nullptr ? 0 : data::ChipModel::heightList[chip->GetHeight()]; }

}  // namespace

// A leg of no length is left out: if the crossing point is the start, only the second move is
// queued, and if it is the end, only the first. Both legs carry the same type.
void Vehicle::AddMainMoveCommand(int x1, int y1, int x2, int y2, int /*rapid*/, bool side, int type) {
  const Point cross = GetCrossPoint(x1, y1, x2, y2, side);
  if (cross != Point{x1, y1}) AddCommandMainMove(cross.x, cross.y, type);
  if (Point{x2, y2} != cross) AddCommandMainMove(x2, y2, type);
}

void Vehicle::Script() {
  script_.Run([this](Command& c) {
    try {
      return Step(c) ? CommandResult::Finished : CommandResult::Waiting;
    } catch (...) {
      // Writes out the opcode and all slots before passing the exception on, since they show the
      // phase in which a command failed.
      String line = "script=";
      for (int value : c) line = line + value + ",";
      Log::Info(line);
      throw;
    }
  });
}

bool Vehicle::Step(Command& c) {
  switch (c[0]) {
    case SCR_MAP_MOVE_ROUTE: {
      // The path is searched when the command runs, not when it was planned, so it starts from
      // wherever the vehicle is by then.
      const Point start = {static_cast<int>(mapX_), static_cast<int>(mapY_)};
      QueueMoves(start, Human::MoveStartWorld(start, {c[1], c[2]}, 0, GetMapMoveType()), true);
      return true;
    }
    case SCR_MAP_MOVE:
    case SCR_MAIN_MOVE:
      // Both opcodes share Move, which acts on the map the vehicle is on. A change of state that
      // switches maps must therefore stand between moves meant for different maps.
      return Move(static_cast<float>(c[1]), static_cast<float>(c[2]), c[3]);
    case SCR_CHANGE_STATE:
      ChangeState(c[1]);
      return true;
    case SCR_SET_MAIN_POS:
      mainX_ = static_cast<float>(c[1]);
      mainY_ = static_cast<float>(c[2]);
      mainH_ = static_cast<float>(c[3]);
      return true;
    case SCR_FLOAT_BALLOON:
    case SCR_DOWN_BALLOON: {
      const float goal = c[0] == SCR_FLOAT_BALLOON ? BALLOON_TOP : 0;
      // Eases for 39 runs and sets the exact goal on the 40th. Each easing starts from the current
      // height, not from a stored one, so the command works from any height.
      if (++c[1] < BALLOON_FRAMES) {
        mapH_ = Graph::Easing(mapH_, goal, static_cast<float>(BALLOON_FRAMES), static_cast<float>(c[1]), 0.0f);
        return false;
      }
      mapH_ = goal;
      return true;
    }
    case SCR_MAIN_MOVE_ROUTE: {
      const Point start = {static_cast<int>(mainX_), static_cast<int>(mainY_)};
      Vector<Point> path = Human::MoveStart(HomeMap(), false, GetMainMoveType(), start, {c[1], c[2]}, dir_, 0);
      QueueMoves(start, path, false);
      return true;
    }
    case SCR_MAIN_MOVE_STEP: {
      // The crossing point depends on the facing at the moment the command runs, which the moves
      // before it have set.
      const bool side = dir_ == VehicleModel::ANGLE_RIGHT || dir_ == VehicleModel::ANGLE_LEFT;
      AddMainMoveCommand(static_cast<int>(mainX_), static_cast<int>(mainY_), c[1], c[2],
                         static_cast<int>(GetMainMoveSpeed()), side, c[3]);
      return true;
    }
    case SCR_SHIP_IN_QUAY:
      return ShipInQuay(c);
    case SCR_WAIT:
      // Compares before it decrements: a wait of 20 finishes on its 20th run, and 1, 0 or less
      // finishes on the first.
      return c[1]-- <= 1;
    case SCR_QUEUE:
      SetQueue(c[1], c[2], c[3]);
      return true;
    case SCR_QUEUE_WAIT:
      return QueueWait();
    case SCR_CLEAR_QUEUE:
      ClearQueue();
      return true;
    case SCR_CAR_STOP:
    case SCR_STATION:
      return Unload(c);
    case SCR_BALLOON_STOP:
      return BalloonStop(c);
    case SCR_LV_UP_CHECK:
      LvUpCheck();
      return true;
    case SCR_ARRIVE_HELI:
      return ArriveHeli(c);
    default:
      return false;  // Stalls, as an unknown command always has.
  }
}

// Slides the ship to the wharf, lands its guests and slides it back. The slots are c[1] phase,
// c[2] counter, c[3] and c[4] starting position, c[5] guests left, c[6] and c[7] docked position,
// c[8] facing and c[9] side of the wharf. Positions are held as ten times the pixels.
bool Vehicle::ShipInQuay(Command& c) {
  // Facing is put back on every run, so the ship keeps the direction it arrived in. -1 means that
  // it has not been recorded yet.
  if (c[8] != -1) dir_ = c[8];
  switch (c[1]) {
    case 0: {
      c[8] = dir_;
      c[3] = static_cast<int>(mainX_) * 10;
      c[4] = static_cast<int>(mainY_) * 10;
      c[5] = apdat().islandList_[islandID_].GetVehicleGuestNum();
      // In tenths of a pixel, in the order of VehicleModel::angle: side 0 moves the ship by 8 in x
      // and -4 in y, so from x = 300 the slots go from 3000 to 3080.
      static constexpr std::array<Point, 4> dock = {{{80, -40}, {80, 40}, {-80, 40}, {-80, -40}}};
      bool found = false;
      for (int side = 0; side < 4 && !found; ++side) {
        const Point step = VehicleModel::angle[side];
        const MapChip* next = HomeMap().GetAryMapChip(queueX_ + step.x, queueY_ + step.y, true);
        // The first wharf found wins. Its side is kept in c[9] because the guests are put down one
        // cell that way.
        if (next == nullptr || !next->GetModel().CheckOriginalType(data::ChipModel::TYPE_WHARF)) continue;
        c[9] = side;
        c[6] = c[3] + dock[side].x;
        c[7] = c[4] + dock[side].y;
        found = true;
      }
      // The wharf is gone: rather than sliding to the corner of the map, the ship gives up its stop and goes home.
      if (!found) {
        ReturnQueue();
        return false;
      }
      c[2] = 0;
      c[1] = 1;
      return false;
    }
    case 1:
      // Frames 1 to 20 slide the ship, and run 21 only changes the phase.
      if (++c[2] <= DOCK_FRAMES) {
        mainX_ = static_cast<float>(Graph::Easing(c[3], c[6], DOCK_FRAMES, c[2], 0) / 10);
        mainY_ = static_cast<float>(Graph::Easing(c[4], c[7], DOCK_FRAMES, c[2], 0) / 10);
        return false;
      }
      c[2] = 0;
      c[1] = 2;
      return false;
    case 2: {
      // The counter enters at 0, so the first guest lands at once. After the last one a full gap
      // still passes before the phase ends.
      if (--c[2] >= 0) return false;
      c[2] = GUEST_GAP;
      if (c[5] == 0) {
        c[2] = 0;
        c[1] = 3;
        return false;
      }
      // Counted down even when no found character exists, so an island with none found still
      // empties the count and the ship can leave.
      --c[5];
      if (const data::Character* guest = RandomFoundGuest(islandID_)) {
        const Point under = GetCellLocation(mainX_, mainY_);
        const Point step = VehicleModel::angle[c[9]];
        AddGuest(*guest, under.x + step.x, under.y + step.y, 0, 0, modelID_);
      }
      return false;
    }
    case 3:
      // Leaves c[2] at -1, so the slide back begins with frame 0, exactly at the docked position.
      if (--c[2] < 0) c[1] = 4;
      return false;
    default: {
      if (++c[2] <= DOCK_FRAMES) {
        mainX_ = static_cast<float>(Graph::Easing(c[6], c[3], DOCK_FRAMES, c[2], 0) / 10);
        mainY_ = static_cast<float>(Graph::Easing(c[7], c[4], DOCK_FRAMES, c[2], 0) / 10);
        return false;
      }
      Map& map = HomeMap();
      // Leaves by the right-hand column: in the last row but one if it arrived facing 1 to 3,
      // otherwise in row 0.
      const int row = c[8] >= 1 && c[8] <= 3 ? map.GetHeightNum() - 2 : 0;
      const Point exit = GetCellCenter(map.GetWidthNum() - 1, row);
      // The place is given up before the drive out, so the line behind can move up while the ship
      // is still leaving.
      AddCommandClearQueue();
      AddCommandMainMoveRoute(exit.x, exit.y);
      return true;
    }
  }
}

// Holds the vehicle in the line until it stands at place 0 and ArriveQueue has queued its
// unloading. The stop is checked again on every run, because the player's island can change while
// vehicles wait.
bool Vehicle::QueueWait() {
  const MapChip* stop = HomeMap().GetAryMapChip(queueX_, queueY_, true);
  if (stop == nullptr || stop->GetModelID() != queueModelID_ || (stop->building_ && stop->building_->IsBuild())) {
    ClearQueue();
    // The script has to be cleared before the change of state is added, or that would be wiped too
    // and the vehicle would plan the port leg again.
    ClearScript();
    AddCommandChangeState(STATE_RETURN_HOME_ISLAND);
    return false;
  }
  // The place is taken on the first run here, after the drive, so order goes by arrival and not by
  // departure. With nobody waiting, the last index is -1 and this vehicle gets 0.
  if (queueIndex_ == -1) queueIndex_ = GetLastLineQueueIndex(queueX_, queueY_) + 1;
  const Point place = GetOrderPosition(queueX_, queueY_, queueIndex_);
  if (!Move(static_cast<float>(place.x), static_cast<float>(place.y), 0)) return false;
  if (queueIndex_ == 0) {
    ArriveQueue();
    return true;
  }
  bool ahead = false;
  for (const auto& other : player().tourVehicle_) {
    ahead = ahead || (other->queueX_ == queueX_ && other->queueY_ == queueY_ && other->queueIndex_ == queueIndex_ - 1);
  }
  // Nobody holds the place in front, so the gap is closed for the whole line. With places 1 and 2
  // left after 0 has gone, vehicle 1 finds the gap, makes 2 into 1 and takes 0 itself. The next
  // runs drive them to their new positions.
  if (!ahead) {
    for (const auto& other : player().tourVehicle_) {
      if (other.get() != this && other->queueX_ == queueX_ && other->queueY_ == queueY_ &&
          other->queueIndex_ > queueIndex_) {
        --other->queueIndex_;
      }
    }
    --queueIndex_;
  }
  return false;
}

// Serves both cars and trains, told apart by c[0]. Here c[2] counts the guests left and c[3] the
// gap between them.
bool Vehicle::Unload(Command& c) {
  switch (c[1]) {
    case 0:
      c[2] = apdat().islandList_[islandID_].GetVehicleGuestNum();
      c[3] = 0;
      c[1] = 1;
      return false;
    case 1: {
      // c[3] starts at 0, so the first guest steps out on the first run of this phase.
      if (--c[3] >= 0) return false;
      c[3] = GUEST_GAP;
      if (c[2] == 0) {
        c[3] = 0;
        c[1] = 2;
        return false;
      }
      --c[2];
      if (const data::Character* guest = RandomFoundGuest(islandID_)) {
        const Point under = GetCellLocation(mainX_, mainY_);
        const bool train = c[0] == SCR_STATION;
        AddGuest(*guest, under.x, under.y, train ? 4 : 0, train ? 2 : 0, modelID_);
      }
      return false;
    }
    case 2:
      c[1] = 3;
      return false;
    default: {
      Map& map = HomeMap();
      Point exit;
      if (c[0] == SCR_CAR_STOP) {
        exit = GetCellCenter(map.GetWidthNum() - 1, map.GetHeightNum() - 1);
      } else {
        // An x of -1 marks "no rail found yet" and also ends the loop at the first hit. If the top
        // row has no rail any more, the right-hand corner cell serves as the exit.
        exit = {-1, -1};
        for (int x = 0; x < map.GetWidthNum() && exit.x == -1; ++x) {
          const MapChip* chip = map.GetAryMapChip(x, 0, true);
          if (chip != nullptr && chip->GetModel().CheckOriginalType(data::ChipModel::TYPE_RAIL_ROAD)) {
            exit = chip->GetCenter();
          }
        }
        if (exit.x == -1) exit = GetCellCenter(map.GetWidthNum() - 1, 0);
      }
      AddCommandClearQueue();
      AddCommandMainMoveRoute(exit.x, exit.y);
      return true;
    }
  }
}

// Comes down, lands the guests and rises again. The ground height is read anew on each run, and a
// vehicle that is over no cell counts the ground as 0.
bool Vehicle::BalloonStop(Command& c) {
  const int ground = GroundUnder(GetUnderChip());
  switch (c[1]) {
    case 0:
      c[2] = apdat().islandList_[islandID_].GetVehicleGuestNum();
      c[3] = 0;
      c[1] = 1;
      return false;
    case 1:
      if (++c[3] < HOVER_FRAMES) {
        mainH_ = static_cast<float>(Graph::Easing(SKY_HEIGHT, ground, HOVER_FRAMES, c[3], 30));
        return false;
      }
      // The counter is set to 30 rather than 0, so the vehicle rests for 30 runs before the first
      // guest gets off.
      c[3] = HOVER_FRAMES;
      c[1] = 2;
      return false;
    case 2: {
      if (--c[3] >= 0) return false;
      c[3] = GUEST_GAP;
      if (c[2] == 0) {
        c[3] = 0;
        c[1] = 3;
        return false;
      }
      --c[2];
      const Point under = GetCellLocation(mainX_, mainY_);
      // The rider picked when the tour was planned goes first and counts as one of the c[2]
      // guests. Clearing the field makes all later ones random.
      if (rideChar_ != -1) {
        if (const data::Character* rider = apdat().charList_.Find(rideChar_))
          AddGuest(*rider, under.x, under.y, 0, 0, modelID_);
        rideChar_ = -1;
      } else if (const data::Character* guest = RandomFoundGuest(islandID_)) {
        AddGuest(*guest, under.x, under.y, 0, 0, modelID_);
      }
      return false;
    }
    default: {
      if (++c[3] < HOVER_FRAMES) {
        mainH_ = static_cast<float>(Graph::Easing(ground, SKY_HEIGHT, HOVER_FRAMES, c[3], 30));
        return false;
      }
      const ChipList seas = HomeMap().GetCircleSea();
      const Point exit = seas.IsEmpty() ? Point{30, 15} : seas[GetRandInt(seas.Size())]->GetCenter();
      AddCommandClearQueue();
      AddCommandMainMoveRoute(exit.x, exit.y);
      return true;
    }
  }
}

// Raises the model by one level at most per return: with lv_ 1 and an island visit level of 3 it
// becomes 2 now and 3 after the next tour. If the table has no model of the next level, the old
// one stays.
void Vehicle::LvUpCheck() {
  const data::Island& island = apdat().islandList_[islandID_];
  const VehicleModel& model = GetModel();
  // Stays -1 for any other move type, which keeps such a model from being raised.
  int visit = -1;
  switch (model.moveType_) {
    case VehicleModel::MOVE_TYPE_SEA:
      visit = island.visitShipLv_;
      break;
    case VehicleModel::MOVE_TYPE_ROAD:
      visit = island.visitCarLv_;
      break;
    case VehicleModel::MOVE_TYPE_RAILROAD:
      visit = island.visitTrainLv_;
      break;
    case VehicleModel::MOVE_TYPE_SKY:
      visit = island.visitSkyLv_;
      break;
    default:
      break;
  }
  if (model.lv_ >= visit) return;
  for (const VehicleModel& next : apdat().vehicleList_) {
    if (next.moveType_ == model.moveType_ && next.lv_ == model.lv_ + 1) {
      modelID_ = next.id_;
      return;
    }
  }
}

// Sinks from 120 to SKY_HEIGHT, lowers the guests one by one and climbs back. c[2] counts the
// guests left and c[3] the frames. c[4] to c[9] describe the guest being lowered: id, picture, a
// zero, then x, y and height.
bool Vehicle::ArriveHeli(Command& c) {
  switch (c[1]) {
    case 0:
      ++c[3];
      // Shifts the helicopter by (4, 2) in all, over its first two frames.
      if (c[3] == 1 || c[3] == 2) {
        mainX_ += 2;
        mainY_ += 1;
      }
      if (c[3] >= HOVER_FRAMES) {
        c[2] = apdat().islandList_[islandID_].GetVehicleGuestNum();
        c[1] = 1;
      } else {
        mainH_ = static_cast<float>(Graph::Easing(120, SKY_HEIGHT, HOVER_FRAMES, c[3], 30));
      }
      return false;
    case 1: {
      if (c[2] == 0) {
        c[1] = 4;
        c[3] = 0;
        return false;
      }
      --c[2];
      if (const data::Character* guest = RandomFoundGuest(islandID_)) {
        // Only the id is kept, as a command holds nothing but integers; phase 3 looks the
        // character up again before adding the guest.
        c[4] = guest->id_;
        c[5] = RESBODY_SEB_WALK_DOWN;
        c[6] = 0;
        c[7] = static_cast<int>(mainX_) - 4;
        c[8] = static_cast<int>(mainY_);
        c[9] = static_cast<int>(mainH_);
        c[3] = 0;
        c[1] = 2;
      }
      return false;
    }
    case 2:
      if (c[3]++ < GUEST_GAP) return false;
      c[5] = RESBODY_SEB_HANG;
      c[3] = 0;
      c[1] = 3;
      return false;
    case 3: {
      const int h = static_cast<int>(mainH_);
      // c[3] is raised before it is used below, so 20 frames run with the curve's parameter going
      // from 204 to 4080. The real guest is created on the run after that.
      if (c[3]++ <= 19) {
        c[9] = Graph::Bezier(0, 0, 0, h + 60, 0, h - 60, c[3] * 204).y;
        return false;
      }
      if (const data::Character* guest = apdat().charList_.Find(c[4])) {
        const Point under = GetCellLocation(mainX_, mainY_);
        AddGuest(*guest, under.x, under.y, 0, 0, modelID_);
      }
      c[1] = 1;
      return false;
    }
    default: {
      // Climbs during runs 1 to 29 and finishes on run 30. No exit route is queued: the helicopter
      // leaves the island from where it hovers, through the commands that ArriveQueue added.
      const int before = c[3]++;
      if (c[3] <= 29) mainH_ = static_cast<float>(Graph::Easing(SKY_HEIGHT, 120, HOVER_FRAMES, c[3], 30));
      return before >= 29;
    }
  }
}

}  // namespace orvanta
