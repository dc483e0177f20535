// A tour vehicle at its stop on the island: the line it waits in, and the guests it lets off.

#include <cmath>
#include <cstdlib>
#include <exception>

#include "game/gamedata/character.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/visit_queue.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/vehicle.h"
#include "generated/events.h"

namespace orvanta {

using data::VehicleModel;

namespace {

// Keeps each vehicle's place in the line as a stop cell and an index in its own fields, so a line
// exists only as the player's vehicles that share a cell. SetQueue records the stop and queues the
// drive there, QueueWait then hands out and advances the places, and ArriveQueue queues the
// unloading that suits the vehicle type. Those unloading commands call AddGuest for each guest,
// which may turn the guest away.
constexpr int EV_FIRST_GUEST = data::EV_FIRST_VISIT_GUEST;

constexpr int GUEST_LINE_ROOM = 4;

/// The building's model at a cell, or the cell's own.
int StandingModel(const MapChip& chip) { return chip.GetModelID(); }

}  // namespace

void Vehicle::SetQueue(int ax, int ay, int dir) {
  // Resets the index to -1, which QueueWait reads as "no place taken yet".
  ClearQueue();
  queueX_ = ax;
  queueY_ = ay;
  Map& map = HomeMap();
  const MapChip* stop = map.GetAryMapChip(ax, ay, true);
  // Remembered so that QueueWait notices when something else has been built there. A cell off the
  // map gives -1, and QueueWait then gives up the stop.
  queueModelID_ = stop != nullptr ? StandingModel(*stop) : -1;
  const Point start = {static_cast<int>(mainX_), static_cast<int>(mainY_)};
  Vector<Point> path = Human::MoveStart(map, false, GetMainMoveType(), start, GetCellCenter(ax, ay), -1, 0);
  Human::Smooth(path, start.x, start.y);
  QueueMoves(start, path, false);
  AddCommandQueueWait(dir);
}

void Vehicle::QueueMoves(Point start, const Vector<Point>& points, bool world) {
  Point previous = start;
  for (int i = 0; i < points.Size(); ++i) {
    const Point p = points[i];
    // The last point is tested first, so a path of one point gets 1, while three points get 0, -1
    // and 1. An empty path queues nothing.
    const int mode = i == points.Size() - 1 ? 1 : i == 0 ? 0 : -1;
    if (world) {
      // On the island a straight move must follow a cell axis, where x changes twice as much as y,
      // within 5 pixels. A step of (48, 24) gives 0 and goes direct; (48, 0) gives 24 and is split
      // into two axis moves.
      AddCommandMapMove(p.x, p.y, mode);
    } else if (std::abs(std::abs((p.x - previous.x) / 2) - std::abs(p.y - previous.y)) < 5) {
      AddCommandMainMove(p.x, p.y, mode);
    } else {
      AddCommandMainMoveStep(p.x, p.y, mode);
    }
    previous = p;
  }
}

int Vehicle::GetLastLineQueueIndex(int ax, int ay) {
  // Also the answer for an empty line. Vehicles still driving to the stop hold -1 and so do not
  // count.
  int last = -1;
  for (const auto& vehicle : player().tourVehicle_) {
    if (vehicle->queueX_ == ax && vehicle->queueY_ == ay) last = std::max(last, vehicle->queueIndex_);
  }
  return last;
}

Point Vehicle::GetOrderPosition(int ax, int ay, int index) {
  const Point centre = GetCellCenter(ax, ay);
  // Each place lies 48 pixels left and 24 down from the one before, along a cell axis: place 2 is
  // at (-96, +48) from the centre.
  return {centre.x - 48 * index, centre.y + 24 * index};
}

void Vehicle::ClearQueue() { queueIndex_ = queueX_ = queueY_ = queueModelID_ = -1; }

void Vehicle::ArriveQueue() {
  // Unloading belongs to the port leg alone, so in any other state nothing is queued.
  if (state_ != STATE_GO_PORT) return;
  switch (GetModel().vehicleType_) {
    case VehicleModel::TYPE_SHIP:
      AddCommandShipInQuay();
      break;
    case VehicleModel::TYPE_CAR:
      AddCommandCarStop();
      break;
    case VehicleModel::TYPE_TRAIN:
      AddCommandStation();
      break;
    case VehicleModel::TYPE_HELI:
      AddCommandArriveHeli();
      break;
    default:
      AddCommandBalloonStop();
      break;
  }
  AddCommandClearQueue();
  AddCommandChangeState(STATE_RETURN_HOME_ISLAND);
}

void Vehicle::ReturnQueue() {
  ClearQueue();
  // Must come before the change of state is added, as it empties the whole queue.
  ClearScript();
  AddCommandChangeState(STATE_RETURN_HOME_ISLAND);
}

void Vehicle::AddGuest(const data::Character& model, int ax, int ay, int ofsX, int ofsY, int vehicleType) {
  Map& map = HomeMap();
  const auto guest = std::make_shared<Human>(Human::TYPE_GUEST, model.id_);
  guest->homeX_ = static_cast<int16_t>(ax);
  guest->homeY_ = static_cast<int16_t>(ay);
  guest->SetMap(player().GetHomeMap());
  const Point centre = GetCellCenter(ax, ay);
  const bool road = GetModel().moveType_ == VehicleModel::MOVE_TYPE_ROAD;
  guest->SetPosition(static_cast<float>(centre.x + ofsX), static_cast<float>(centre.y + ofsY + (road ? -8 : 8)),
                     road ? DIR_UP : DIR_DOWN);
  guest->guestVehicleModelID_ = vehicleType;
  guest->guestMoveCount_ = static_cast<int16_t>(apdat().islandList_[islandID_].GetGuestMoveCount());
  int room = 0;
  for (const MapChip* spot : map.tourPos_) {
    if (GetVisitLastLineQueueIndex(HUMAN_GUEST, spot->GetAX(), spot->GetAY()) <= GUEST_LINE_ROOM) ++room;
  }
  // With no tour spot that has room, the guest is dropped here, before any visit is counted and
  // before it joins the island's people.
  if (room == 0) return;
  guest->AddCommandState(0);
  Player& me = player();
  ++me.allGuestVisitNum_;
  for (int& count : me.guestNum_) ++count;
  data::FixEvent& first = apdat().eventList_[EV_FIRST_GUEST];
  if (!first.CheckEvent()) {
    // The camera is given the guest's position as it stands now, before the event runs.
    apdat().Push(CreateMoveCamera(static_cast<int>(guest->x_), static_cast<int>(guest->y_)));
    first.ExeEvent();
  }
  me.EventFlagOn(Player::FLAG_SHOP_HARVEST_OK);
  apdat().humans_[HUMAN_GUEST].Add(guest);
}

}  // namespace orvanta
