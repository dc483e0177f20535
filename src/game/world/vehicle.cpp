// A tour vehicle's life: where it starts, how it plans each leg of its tour, how it moves and turns, the line at its
// stop, the guests it lets off, and its saved block.

#include "game/world/vehicle.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/stream_util.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gamedata/world_chip_model.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/random.h"
#include "game/gameutil/save_arrays.h"
#include "game/gameutil/visit_queue.h"
#include "game/island/building.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/island/route_grid.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"
#include "generated/events.h"

namespace orvanta {

using namespace StreamUtil;
using data::VehicleModel;

namespace {

constexpr float SEA_SPEED = 0.5575f;
constexpr float HELI_MAIN_HEIGHT = 120;
constexpr int BRAKE_DISTANCE = 90;
constexpr float ACCELE_STEP = 0.025f;
constexpr int EV_FIRST_GUEST = data::EV_FIRST_VISIT_GUEST;
constexpr int GUEST_LINE_ROOM = 4;

Map& HomeMap() { return *player().GetHomeMap(); }

Point MapCentre(const WorldChip& chip) { return WorldMap::GetCellCenter(chip.GetAX(), chip.GetAY()); }

/// A random stop of that kind on the home island, or null.
MapChip* RandomPort(int kind) {
  const ChipList& ports = HomeMap().ports_[kind];
  return ports.IsEmpty() ? nullptr : ports[GetRandInt(ports.Size())];
}

MapChip* FirstRailOfTopRow() {
  Map& map = HomeMap();
  for (int x = 0; x < map.GetWidthNum(); ++x) {
    MapChip* chip = map.GetAryMapChip(x, 0, true);
    if (chip != nullptr && chip->GetModel().CheckOriginalType(data::ChipModel::TYPE_RAIL_ROAD)) return chip;
  }
  throw InvalidOperationException("the island's top row has no rail");
}

/// The building's model at a cell, or the cell's own.
int StandingModel(const MapChip& chip) { return chip.GetModelID(); }

}  // namespace

bool Vehicle::Init(int modelID, int islandID) {
  modelID_ = modelID;
  islandID_ = islandID;
  mainX_ = mainY_ = 0;
  WorldMap& world = *apdat().worldMap_;
  const int moveType = GetModel().moveType_;
  WorldChip* start = nullptr;
  if (moveType == VehicleModel::MOVE_TYPE_ROAD) {
    const Vector<WorldChip*> roads = world.GetRoadChip(true);
    if (!roads.IsEmpty()) start = roads[roads.Size() - 1];
  } else if (moveType == VehicleModel::MOVE_TYPE_RAILROAD) {
    const Vector<WorldChip*> rails = world.GetRoadChip(false);
    if (!rails.IsEmpty()) start = rails[0];
  } else {
    start = world.GetPortChip(islandID_);
  }
  if (start == nullptr) return false;
  mapX_ = static_cast<float>(start->drawX_ + WorldMap::STEP_X);
  mapY_ = static_cast<float>(start->drawY_ + WorldMap::STEP_Y);
  const Point home =
      moveType == VehicleModel::MOVE_TYPE_SEA ? GetPortCircleSea(*start) : Point{start->GetAX(), start->GetAY()};
  homeX_ = home.x;
  homeY_ = home.y;
  ChangeState(STATE_GO_TOUR_ISLAND);
  return true;
}

data::VehicleModel& Vehicle::GetModel() const { return apdat().vehicleList_[modelID_]; }

MapChip* Vehicle::GetUnderChip() const {
  const Point cell = GetCellLocation(mainX_, mainY_);
  return HomeMap().GetAryMapChip(cell.x, cell.y, true);
}

void Vehicle::ChangeState(int state) {
  state_ = state;
  processStep_ = 0;
  frame_ = 0;
}

int Vehicle::GetMapMoveType() const {
  switch (GetModel().moveType_) {
    case VehicleModel::MOVE_TYPE_SEA:
      return C3TYPE_SEA;
    case VehicleModel::MOVE_TYPE_ROAD:
      return C3TYPE_ROAD;
    case VehicleModel::MOVE_TYPE_RAILROAD:
      return C3TYPE_RAIL;
    case VehicleModel::MOVE_TYPE_SKY:
      return C3TYPE_SKY;
    default:
      return C3TYPE_FORCE;
  }
}

float Vehicle::GetMapMoveSpeed() const {
  const VehicleModel& model = GetModel();
  switch (model.moveType_) {
    case VehicleModel::MOVE_TYPE_SEA:
      return SEA_SPEED;
    case VehicleModel::MOVE_TYPE_ROAD:
    case VehicleModel::MOVE_TYPE_RAILROAD:
      return accele_ * (model.lv_ == 1 ? 1.115f : SEA_SPEED);
    case VehicleModel::MOVE_TYPE_SKY:
      return model.lv_ == 1 ? SEA_SPEED : model.lv_ == 2 ? 4.46f : 0.27875f;
    default:
      return 2.23f;
  }
}

float Vehicle::GetMainMoveSpeed() const {
  const VehicleModel& model = GetModel();
  switch (model.moveType_) {
    case VehicleModel::MOVE_TYPE_SEA:
      return 2.23f;
    case VehicleModel::MOVE_TYPE_ROAD:
    case VehicleModel::MOVE_TYPE_RAILROAD:
      return accele_ * (model.lv_ == 1 ? 4.46f : 2.23f);
    case VehicleModel::MOVE_TYPE_SKY:
      return model.lv_ == 1 ? 2.23f : model.lv_ == 2 ? 8.92f : 1.784f;
    default:
      return 2.23f;
  }
}

bool Vehicle::Move(float x, float y, int mode) {
  float dx;
  float dy;
  if (state_ == STATE_GO_PORT) {
    dx = x - mainX_;
    dy = y - mainY_;
    if (mode == 1) {
      accele_ = std::abs(dx) + std::abs(dy) < BRAKE_DISTANCE ? std::max(accele_ - ACCELE_STEP, 0.5f) : 1;
    } else if (mode == 0) {
      accele_ = std::min(accele_ + ACCELE_STEP, 1.0f);
    } else {
      accele_ = 1;
    }
  } else {
    dx = x - mapX_;
    dy = y - mapY_;
    accele_ = 1;
  }
  const float speed = state_ == STATE_GO_PORT ? GetMainMoveSpeed() : GetMapMoveSpeed();
  const float squared = dx * dx + dy * dy;
  if (squared < 0.25f) return true;
  const float length = std::sqrt(squared);
  const float step = std::min(speed, length);
  const float vx = dx / length * step;
  const float vy = dy / length * step;
  if (state_ == STATE_GO_PORT) {
    mainVx_ = oldMainVx_ = vx;
    mainVy_ = oldMainVy_ = vy;
  } else {
    mapVx_ = vx;
    mapVy_ = vy;
  }
  return false;
}

void Vehicle::SetAngle() {
  const bool main = state_ == STATE_GO_PORT;
  const float speed = main ? GetMainMoveSpeed() : GetMapMoveSpeed();
  const float vx = main ? mainVx_ : mapVx_;
  const float vy = main ? mainVy_ : mapVy_;
  if (main && GetModel().vehicleType_ == VehicleModel::TYPE_SHIP && GetScriptID() == SCR_QUEUE_WAIT) {
    dir_ = VehicleModel::ANGLE_UP;
    return;
  }
  if (vx * vx + vy * vy < speed * speed * 0.25f) return;
  const float b = vx + vy * 10 / 5;
  const float e = vy - vx * 5 / 10;
  if (std::abs(b) > std::abs(e)) {
    dir_ = b < 0 ? VehicleModel::ANGLE_LEFT : VehicleModel::ANGLE_RIGHT;
  } else if (std::abs(b) < std::abs(e)) {
    dir_ = e < 0 ? VehicleModel::ANGLE_UP : VehicleModel::ANGLE_DOWN;
  }
}

Point Vehicle::GetPortCircleSea(const WorldChip& port) {
  WorldMap& world = *apdat().worldMap_;
  static constexpr std::array<Point, 4> around = {{{1, 0}, {0, -1}, {0, 1}, {-1, 0}}};
  for (const Point step : around) {
    const WorldChip* chip = world.GetAryMapChip(port.GetAX() + step.x, port.GetAY() + step.y);
    const data::WorldChipModel* model = chip != nullptr ? chip->GetModel() : nullptr;
    if (model != nullptr && (model->IsSea() || model->IsBeach())) return {chip->GetAX(), chip->GetAY()};
  }
  return {0, 0};
}

// ---- Planning.

void Vehicle::Control() {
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
  Map& map = HomeMap();
  const data::Island* home = player().GetHomeIsland();
  if (home == nullptr) throw InvalidOperationException("there is no home island");
  const auto homePort = [&]() -> WorldChip& {
    WorldChip* port = world.GetPortChip(home->id_);
    if (port == nullptr) throw InvalidOperationException("the home island has no port");
    return *port;
  };
  switch (GetModel().vehicleType_) {
    case VehicleModel::TYPE_SHIP: {
      const Point sea = GetPortCircleSea(homePort());
      const Point to = WorldMap::GetCellCenter(sea.x, sea.y);
      AddCommandMapMoveRoute(to.x, to.y);
      const Point pos = GetCellCenter(map.GetWidthNum() - 2, map.GetHeightNum() - 2);
      AddCommandsetMainPos(pos.x, pos.y, 0);
      break;
    }
    case VehicleModel::TYPE_CAR: {
      const Vector<WorldChip*> roads = world.GetRoadChip(true);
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
      MapChip* pad = RandomPort(data::ChipModel::VEHICLE_PORT_HELIPORT);
      if (pad == nullptr) pad = RandomPort(data::ChipModel::VEHICLE_PORT_WHARF);
      if (pad != nullptr) {
        const Point pos = pad->GetCenter();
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
      const Point pos = seas.IsEmpty() ? Point{30, 15} : seas[GetRandInt(seas.Size())]->GetCenter();
      AddCommandsetMainPos(pos.x, pos.y, SKY_HEIGHT);
      const Vector<data::Character*> riders = apdat().islandList_[islandID_].GetGuest();
      rideChar_ = riders.IsEmpty() ? -1 : riders[GetRandInt(riders.Size())]->id_;
      break;
    }
  }
  AddCommandChangeState(STATE_GO_PORT);
}

void Vehicle::PlanGoPort() {
  Map& map = HomeMap();
  switch (GetModel().vehicleType_) {
    case VehicleModel::TYPE_SHIP: {
      MapChip* wharf = RandomPort(data::ChipModel::VEHICLE_PORT_WHARF);
      if (wharf == nullptr) {
        Log::Info("港がないので帰る");
        break;
      }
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
  if (GetModel().moveType_ == VehicleModel::MOVE_TYPE_SKY) {
    AddCommandFloatBalloon();
    AddCommandMapMove(to.x, to.y, 1);
    AddCommandDownBalloon();
  } else {
    AddCommandMapMoveRoute(to.x, to.y);
  }
  AddCommandLvupCheck();
  AddCommandWait(20);
  AddCommandChangeState(STATE_GO_TOUR_ISLAND);
}

// ---- Each update.

void Vehicle::Updata(int /*index*/) {
  Script();
  const int head = GetScriptID();
  switch (GetModel().vehicleType_) {
    case VehicleModel::TYPE_CAR:
    case VehicleModel::TYPE_TRAIN:
      frame_ += static_cast<int>(accele_ * 1000);
      break;
    case VehicleModel::TYPE_HELI:
      frame_ = (frame_ + 1) % 2;
      break;
    case VehicleModel::TYPE_BALLOON:
      frame_ = head == SCR_BALLOON_STOP ? 0 : frame_ + 1;
      break;
    case VehicleModel::TYPE_VOMELMAN: {
      for (Vector<Track>* trail : {&mapTrack_, &mainTrack_}) {
        for (int i = trail->Size() - 1; i >= 0; --i) {
          if (--(*trail)[i].life <= 0) trail->RemoveElementAt(i);
        }
      }
      if (mapVx_ != 0 || mapVy_ != 0) mapTrack_.Add({mapX_, mapY_, mapH_, dir_, 5, mapVx_, mapVy_});
      if (mainVx_ != 0 || mainVy_ != 0) mainTrack_.Add({mainX_, mainY_, mainH_, dir_, 5, mainVx_, mainVy_});
      break;
    }
    default:
      break;
  }
  SetAngle();
  mainX_ += mainVx_;
  mainY_ += mainVy_;
  mapX_ += mapVx_;
  mapY_ += mapVy_;
  mainVx_ = mainVy_ = mapVx_ = mapVy_ = 0;
}

void Vehicle::RecordPosition() {
  positionList_[positionIndex_] = {mainX_, mainY_};
  positionListNum_ = std::min(positionListNum_ + 1, 2);
  positionIndex_ = (positionIndex_ + 1) % 2;
  float x = 0;
  float y = 0;
  for (int i = 0; i < positionListNum_; ++i) {
    x += positionList_[i][0];
    y += positionList_[i][1];
  }
  x /= static_cast<float>(positionListNum_);
  y /= static_cast<float>(positionListNum_);
  if (std::abs(x - mainX_) > 6) x = mainX_;
  if (std::abs(y - mainY_) > 3) y = mainY_;
  drawX_ = static_cast<int>(std::lround(x));
  drawY_ = static_cast<int>(std::lround(y));
}

// ---- The line at a stop.

void Vehicle::SetQueue(int ax, int ay, int dir) {
  ClearQueue();
  queueX_ = ax;
  queueY_ = ay;
  Map& map = HomeMap();
  const MapChip* stop = map.GetAryMapChip(ax, ay, true);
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
    const int mode = i == points.Size() - 1 ? 1 : i == 0 ? 0 : -1;
    if (world) {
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
  int last = -1;
  for (const auto& vehicle : player().tourVehicle_) {
    if (vehicle->queueX_ == ax && vehicle->queueY_ == ay) last = std::max(last, vehicle->queueIndex_);
  }
  return last;
}

Point Vehicle::GetOrderPosition(int ax, int ay, int index) {
  const Point centre = GetCellCenter(ax, ay);
  return {centre.x - 48 * index, centre.y + 24 * index};
}

void Vehicle::ArriveQueue() {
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

void Vehicle::ClearQueue() { queueIndex_ = queueX_ = queueY_ = queueModelID_ = -1; }

void Vehicle::ReturnQueue() {
  ClearQueue();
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
  if (room == 0) return;
  guest->AddCommandState(0);
  Player& me = player();
  ++me.allGuestVisitNum_;
  for (int& count : me.guestNum_) ++count;
  data::FixEvent& first = apdat().eventList_[EV_FIRST_GUEST];
  if (!first.CheckEvent()) {
    apdat().Push(CreateMoveCamera(static_cast<int>(guest->x_), static_cast<int>(guest->y_), 0));
    first.ExeEvent();
  }
  me.EventFlagOn(Player::FLAG_SHOP_HARVEST_OK);
  apdat().humans_[HUMAN_GUEST].Add(guest);
}

// ---- Saving.

void Vehicle::Save(OutputStream& os) const {
  WriteInt(os, modelID_);
  WriteInt(os, islandID_);
  WriteInt(os, humanNum_);
  WriteInt(os, state_);
  for (float value : {mainX_, mainY_, mainH_, mapX_, mapY_, mapH_, mainVx_, mainVy_, mapVx_, mapVy_}) {
    WriteFloat(os, value);
  }
  WriteInt(os, dir_);
  WriteInt(os, frame_);
  WriteByte(os, hide_);
  Lib::WriteCommands(os, script_);
  WriteInt(os, script_.InsertIndex());
  WriteInt(os, processStep_);
  WriteInt(os, homeX_);
  WriteInt(os, homeY_);
  WriteFloat(os, accele_);
  for (int value : {queueIndex_, queueX_, queueY_, queueModelID_, rideChar_}) WriteInt(os, value);
}

void Vehicle::Load(InputStream& stream) {
  modelID_ = ReadInt(stream);
  if (!apdat().vehicleList_.Has(modelID_)) throw IOException("the vehicle's model is not in the table");
  islandID_ = ReadInt(stream);
  if (!apdat().islandList_.Has(islandID_)) throw IOException("the vehicle's island is not in the table");
  humanNum_ = ReadInt(stream);
  state_ = ReadInt(stream);
  for (float* value : {&mainX_, &mainY_, &mainH_, &mapX_, &mapY_, &mapH_, &mainVx_, &mainVy_, &mapVx_, &mapVy_}) {
    *value = Lib::ReadSavedFloat(stream);
  }
  dir_ = ReadInt(stream);
  frame_ = ReadInt(stream);
  hide_ = ReadByte(stream);
  script_ = Lib::ReadCommands(stream);
  ReadInt(stream);  // Where a running command inserted; none runs between updates.
  processStep_ = ReadInt(stream);
  homeX_ = ReadInt(stream);
  homeY_ = ReadInt(stream);
  accele_ = Lib::ReadSavedFloat(stream);
  for (int* value : {&queueIndex_, &queueX_, &queueY_, &queueModelID_, &rideChar_}) *value = ReadInt(stream);
}

}  // namespace orvanta
