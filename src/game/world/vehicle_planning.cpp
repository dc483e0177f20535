// How a tour vehicle plans each leg of its tour: to the island it visits, to its port, and home.

#include <cmath>
#include <cstdlib>
#include <exception>

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/island.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gameutil/random.h"
#include "game/island/map.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/vehicle.h"
#include "game/world/world_map.h"

namespace orvanta {

using data::VehicleModel;

namespace {

// Fills an empty script with the commands for one whole leg, picked by state_ and the model's
// vehicle type. Control runs one planner, and a planner that succeeds ends by queuing the change
// to the next state, so the tour circles through visiting the island, going to port and returning
// home. Apart from rideChar_, planning changes nothing but the queue; the vehicle moves when
// Script works the commands off. The outward leg also queues where the vehicle appears on the
// island, and the port leg starts from there.
constexpr float HELI_MAIN_HEIGHT = 120;

Point MapCentre(const WorldChip& chip) { return WorldMap::GetCellCenter(chip.GetAX(), chip.GetAY()); }

/// A random stop of that kind on the home island, or null.
MapChip* RandomPort(int kind) {
  // An empty list is answered before GetRandInt, so no index is ever drawn from zero stops.
  // Callers treat null as "try another kind" or "skip the stop".
  const ChipList& ports = Vehicle::HomeMap().ports_[kind];
  return ports.IsEmpty() ? nullptr : ports[GetRandInt(ports.Size())];
}

// Scans row 0 from x = 0 and takes the first rail, so with rails at x = 3 and x = 7 the train
// enters at 3. Having none counts as a failed plan and throws, whereas Unload falls back to the
// corner cell when it looks for the way out.
MapChip* FirstRailOfTopRow() {
  Map& map = Vehicle::HomeMap();
  for (int x = 0; x < map.GetWidthNum(); ++x) {
    MapChip* chip = map.GetAryMapChip(x, 0, true);
    if (chip != nullptr && chip->GetModel().CheckOriginalType(data::ChipModel::TYPE_RAIL_ROAD)) return chip;
  }
  throw InvalidOperationException("the island's top row has no rail");
}

}  // namespace

void Vehicle::Control() {
  // A leg is planned just once: while any of its commands remain, the state they were planned for
  // still holds.
  if (!script_.IsEmpty()) return;
  try {
    switch (state_) {
      case STATE_GO_TOUR_ISLAND:
        PlanGoTourIsland();
        break;
      case STATE_GO_PORT:
        PlanGoPort();
        break;
      case STATE_RETURN_HOME_ISLAND:
        PlanReturnHome();
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    // What was queued before the failure still runs, and the next empty queue plans again.
    Log::Info(String("state=") + state_ + " model=" + GetModel().name_);
    ReportCaught(e, "Vehicle::Control");
  }
}

void Vehicle::PlanGoTourIsland() {
  WorldMap& world = *apdat().worldMap_;
  Map& map = Vehicle::HomeMap();
  const data::Island* home = player().GetHomeIsland();
  if (home == nullptr) throw InvalidOperationException("there is no home island");
  // Looked up only when called, so cars and trains, which steer by road and rail cells, can tour
  // without a port on the home island.
  const auto homePort = [&]() -> WorldChip& {
    WorldChip* port = world.GetPortChip(home->id_);
    if (port == nullptr) throw InvalidOperationException("the home island has no port");
    return *port;
  };
  switch (GetModel().vehicleType_) {
    case VehicleModel::TYPE_SHIP: {
      // The route ends on the water beside the port, since the port's own cell is not one a ship
      // can wait on.
      const Point sea = GetPortCircleSea(homePort());
      const Point to = WorldMap::GetCellCenter(sea.x, sea.y);
      AddCommandMapMoveRoute(to.x, to.y);
      const Point pos = GetCellCenter(map.GetWidthNum() - 2, map.GetHeightNum() - 2);
      AddCommandsetMainPos(pos.x, pos.y, 0);
      break;
    }
    case VehicleModel::TYPE_CAR: {
      const Vector<WorldChip*> roads = world.GetRoadChip(true);
      // Without roads neither move nor position is queued, and the vehicle goes straight on to the
      // change of state.
      if (roads.IsEmpty()) break;
      const Point to = MapCentre(*roads[0]);
      AddCommandMapMoveRoute(to.x, to.y);
      const Point pos = GetCellCenter(map.GetWidthNum() - 1, map.GetHeightNum() - 1);
      AddCommandsetMainPos(pos.x, pos.y, 0);
      break;
    }
    case VehicleModel::TYPE_TRAIN: {
      const Vector<WorldChip*> rails = world.GetRoadChip(false);
      if (rails.Size() < 2) throw InvalidOperationException("the chart has too few rails");
      // The goal is the last rail but one, hence the check for at least two: with 10 rails it is
      // index 8.
      const Point to = MapCentre(*rails[rails.Size() - 2]);
      AddCommandMapMoveRoute(to.x, to.y);
      const Point pos = FirstRailOfTopRow()->GetCenter();
      AddCommandsetMainPos(pos.x, pos.y, 0);
      break;
    }
    case VehicleModel::TYPE_HELI: {
      const Point to = MapCentre(homePort());
      AddCommandFloatBalloon();
      AddCommandMapMove(to.x, to.y, 1);
      AddCommandDownBalloon();
      // A heliport is preferred and a wharf is the substitute. The cell chosen here is also the
      // stop, because PlanGoPort queues a helicopter at whatever cell lies under its island
      // position.
      MapChip* pad = RandomPort(data::ChipModel::VEHICLE_PORT_HELIPORT);
      if (pad == nullptr) pad = RandomPort(data::ChipModel::VEHICLE_PORT_WHARF);
      if (pad != nullptr) {
        const Point pos = pad->GetCenter();
        // ArriveHeli eases its descent from a literal 120, so this height and that one have to
        // agree or the helicopter jumps on its first frame.
        AddCommandsetMainPos(pos.x, pos.y, static_cast<int>(HELI_MAIN_HEIGHT));
      }
      break;
    }
    default: {
      const Point to = MapCentre(homePort());
      AddCommandFloatBalloon();
      AddCommandMapMove(to.x, to.y, 1);
      AddCommandDownBalloon();
      const ChipList seas = map.GetCircleSea();
      // Enters over a random cell of the surrounding sea, or at pixel (30, 15) when there is none.
      const Point pos = seas.IsEmpty() ? Point{30, 15} : seas[GetRandInt(seas.Size())]->GetCenter();
      AddCommandsetMainPos(pos.x, pos.y, SKY_HEIGHT);
      const Vector<data::Character*> riders = apdat().islandList_[islandID_].GetGuest();
      // Chosen now but let off only in BalloonStop, which clears it again. An island without
      // guests leaves -1, and then a random found character is used there instead.
      rideChar_ = riders.IsEmpty() ? -1 : riders[GetRandInt(riders.Size())]->id_;
      break;
    }
  }
  AddCommandChangeState(STATE_GO_PORT);
}

void Vehicle::PlanGoPort() {
  Map& map = Vehicle::HomeMap();
  switch (GetModel().vehicleType_) {
    case VehicleModel::TYPE_SHIP: {
      MapChip* wharf = RandomPort(data::ChipModel::VEHICLE_PORT_WHARF);
      // Nothing is queued but the change of state below, so the ship turns back without having
      // docked.
      if (wharf == nullptr) {
        Log::Info("港がないので帰る");
        break;
      }
      // The ship stops beside the wharf, on the side opposite its bridge: a bridge at step (1, 0)
      // gives side (-1, 0). Without a bridge it takes the cell at y - 1. ShipInQuay later searches
      // around this cell to find the wharf again.
      Point side = {0, -1};
      for (const Point step : VehicleModel::angle) {
        const MapChip* next = map.GetAryMapChip(wharf->GetAX() + step.x, wharf->GetAY() + step.y, true);
        if (next != nullptr && next->GetModel().CheckOriginalType(data::ChipModel::TYPE_BRIDGE)) {
          side = {-step.x, -step.y};
          break;
        }
      }
      AddCommandQueue(wharf->GetAX() + side.x, wharf->GetAY() + side.y, VehicleModel::ANGLE_UP);
      break;
    }
    case VehicleModel::TYPE_CAR:
    case VehicleModel::TYPE_TRAIN: {
      const int kind = GetModel().vehicleType_ == VehicleModel::TYPE_CAR ? data::ChipModel::VEHICLE_PORT_BUSSTOP
                                                                         : data::ChipModel::VEHICLE_PORT_STATION;
      const ChipList& stops = map.ports_[kind];
      if (!stops.IsEmpty()) AddCommandQueue(stops[0]->GetAX(), stops[0]->GetAY(), VehicleModel::ANGLE_UP);
      break;
    }
    case VehicleModel::TYPE_HELI: {
      const Point cell = GetCellLocation(mainX_, mainY_);
      AddCommandQueue(cell.x, cell.y, VehicleModel::ANGLE_LEFT);
      break;
    }
    default: {
      MapChip* pad = RandomPort(data::ChipModel::VEHICLE_PORT_HELIPORT);
      if (pad == nullptr) pad = RandomPort(data::ChipModel::VEHICLE_PORT_WHARF);
      if (pad != nullptr) AddCommandQueue(pad->GetAX(), pad->GetAY(), VehicleModel::ANGLE_UP);
      break;
    }
  }
  AddCommandChangeState(STATE_RETURN_HOME_ISLAND);
}

void Vehicle::PlanReturnHome() {
  const Point to = WorldMap::GetCellCenter(homeX_, homeY_);
  // Sky vehicles rise, fly one straight line and come down; the others need a route, as they are
  // bound to their kind of cell.
  if (GetModel().moveType_ == VehicleModel::MOVE_TYPE_SKY) {
    AddCommandFloatBalloon();
    AddCommandMapMove(to.x, to.y, 1);
    AddCommandDownBalloon();
  } else {
    AddCommandMapMoveRoute(to.x, to.y);
  }
  // The level check comes after the journey, so the vehicle travels home as its old model and
  // starts the next tour as the new one.
  AddCommandLvupCheck();
  AddCommandWait(20);
  AddCommandChangeState(STATE_GO_TOUR_ISLAND);
}

}  // namespace orvanta
