// A tour vehicle's life: where it starts, how it moves and turns, each update, and its saved block.

#include "game/world/vehicle.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "framework/core/exceptions.h"
#include "framework/core/stream_util.h"
#include "game/gamedata/vehicle_model.h"
#include "game/gamedata/world_chip_model.h"
#include "game/gameutil/save_arrays.h"
#include "game/island/map.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"

namespace orvanta {

using namespace StreamUtil;
using data::VehicleModel;

namespace {

// Also the map speed of road and rail vehicles above level 1 and of level 1 aircraft, so a change
// here reaches further than ships.
constexpr float SEA_SPEED = 0.5575f;
// Compared with |dx| + |dy|, not with the straight distance.
constexpr int BRAKE_DISTANCE = 90;
constexpr float ACCELE_STEP = 0.025f;

}  // namespace

// The player must have a home map, as the pointer is followed untested.
Map& Vehicle::HomeMap() { return *player().GetHomeMap(); }

// Returns false when the world has no fitting start. The ids are already set and the main position
// zeroed by then, but the map position, home cell and state keep their former values.
bool Vehicle::Init(int modelID, int islandID) {
  modelID_ = modelID;
  islandID_ = islandID;
  mainX_ = mainY_ = 0;
  WorldMap& world = *apdat().worldMap_;
  const int moveType = GetModel().moveType_;
  WorldChip* start = nullptr;
  if (moveType == VehicleModel::MOVE_TYPE_ROAD) {
    const Vector<WorldChip*> roads = world.GetRoadChip(true);
    // Road vehicles start at the last road chip and trains at the first rail chip; the rest,
    // aircraft included, start at the island's port.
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
  // A ship's home is the water beside the port, not the port's own cell.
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

// Each state counts its steps and frames from 0, so both are reset together with it.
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

// accele_ scales road and rail vehicles only, so the braking in Move does not slow ships or
// aircraft.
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

// Speed on the island map, used in STATE_GO_PORT. It is 4 times the world map speed for ships,
// road and rail vehicles, but 2 times for level 2 aircraft.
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

// Sets the velocity for one update and leaves the position to Updata, so a command has to call it
// again on each update until it returns true. That happens within half a unit of the target, and
// no velocity is set then.
bool Vehicle::Move(float x, float y, int mode) {
  float dx;
  float dy;
  if (state_ == STATE_GO_PORT) {
    dx = x - mainX_;
    dy = y - mainY_;
    if (mode == 1) {
      // Mode 1 brakes near the target, from 1 down to 0.5 in about 20 updates, and runs at full
      // speed further out. Mode 0 gathers speed by the same step, and other modes go straight to
      // full speed.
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
  // Read after accele_ has changed, so braking takes effect in the same update.
  const float speed = state_ == STATE_GO_PORT ? GetMainMoveSpeed() : GetMapMoveSpeed();
  const float squared = dx * dx + dy * dy;
  if (squared < 0.25f) return true;
  const float length = std::sqrt(squared);
  // Never steps past the target: with 1 unit left and a speed of 2.23, the step is 1.
  const float step = std::min(speed, length);
  const float vx = dx / length * step;
  const float vy = dy / length * step;
  if (state_ == STATE_GO_PORT) {
    // Updata zeroes the current velocity after each move; the old pair keeps the last one set.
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
  // Below half the current speed the direction stays, so a standstill or a short last step does
  // not turn the vehicle.
  if (vx * vx + vy * vy < speed * speed * 0.25f) return;
  // Turns screen movement into the map's slanted axes, where a cell is twice as wide as high.
  // Velocity (2, 1) gives b 4 and e 0, so right; (2, -1) gives b 0 and e -2, so up. Equal sizes
  // keep the old direction.
  const float b = vx + vy * 10 / 5;
  const float e = vy - vx * 5 / 10;
  if (std::abs(b) > std::abs(e)) {
    dir_ = b < 0 ? VehicleModel::ANGLE_LEFT : VehicleModel::ANGLE_RIGHT;
  } else if (std::abs(b) < std::abs(e)) {
    dir_ = e < 0 ? VehicleModel::ANGLE_UP : VehicleModel::ANGLE_DOWN;
  }
}

// Takes the first sea or beach neighbour in the order listed, so that order decides when several
// touch the port. Cells without a chip or model are passed over, and with no match the result is
// cell 0, 0.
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

// ---- Each update.

void Vehicle::Updata(int /*index*/) {
  // The script runs first because its commands set the velocity that SetAngle and the move below
  // use.
  Script();
  const int head = GetScriptID();
  switch (GetModel().vehicleType_) {
    case VehicleModel::TYPE_CAR:
    case VehicleModel::TYPE_TRAIN:
      // Counts in thousandths, so the animation follows the acceleration: 1000 per update at full
      // speed, 500 at half.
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
        // Old tracks age before a new one is added, so a track with life 5 goes on the fifth
        // update after its own. The backward loop keeps the indexes valid through removals.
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
  // Has to come before the velocities are zeroed, as it reads the direction from them.
  SetAngle();
  mainX_ += mainVx_;
  mainY_ += mainVy_;
  mapX_ += mapVx_;
  mapY_ += mapVy_;
  // Without this a vehicle would drift on whenever its script makes no Move call.
  mainVx_ = mainVy_ = mapVx_ = mapVy_ = 0;
}

// Smooths drawing by averaging the last two positions, kept in two slots written in turn. A move
// from 100 to 104 draws at 102.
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
  // An average this far off means a jump, so the true position is drawn: from 100 to 120 the
  // average 110 is 10 away, and 120 is used.
  if (std::abs(x - mainX_) > 6) x = mainX_;
  if (std::abs(y - mainY_) > 3) y = mainY_;
  drawX_ = static_cast<int>(std::lround(x));
  drawY_ = static_cast<int>(std::lround(y));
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
  // Checked before anything can call GetModel, which uses the id as an index untested. A failure
  // throws with the vehicle partly filled in.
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
