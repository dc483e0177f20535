// Tour vehicles on the island and on the world map.

#include "framework/draw/graphics.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/vehicle_model.h"
#include "game/island/map_chip.h"
#include "game/screens/main/scene/map_scene.h"
#include "game/screens/main/scene/scene_list.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/vehicle.h"
#include "game/world/world_map.h"

namespace orvanta {
namespace {

using data::VehicleModel;

/// What runs on wheels counts its frames in these units.
constexpr int WHEEL_FRAME = 4000;
// A track with 3 left of its life is drawn at strength 120.
constexpr int TRACK_STRENGTH_PER_LIFE = 40;
constexpr int NO_OPTION = -1;
constexpr int UPPER_LAYER = 1;

// Cuts towards zero, so 3.9 gives 3 and -0.5 gives 0.
int Pixel(float value) { return static_cast<int>(value); }

/// The height of the ground under a vehicle that is on the island in view; nothing for any other.
std::optional<int> GroundInView(const Vehicle& vehicle) {
  // The chip is looked up only for a vehicle off the world map while the home island is shown. An
  // empty result tells the callers to draw nothing.
  const MapChip* chip = !vehicle.IsMap() && player().IsCurrentMapIsHome() ? vehicle.GetUnderChip() : nullptr;
  if (chip == nullptr) return std::nullopt;
  return data::ChipModel::heightList[chip->GetHeight()];
}

// `grounded` must not contain the vehicle's own flying height, because each ghost adds the height
// of its track.
void RegistTrail(const Vector<Vehicle::Track>& trail, const GameObject& grounded, int ofx, int ofy) {
  for (int i = 0; i < trail.Size(); ++i) {
    const Vehicle::Track& track = trail[i];
    if (track.life == 0) continue;
    GameObject ghost = grounded;
    // Each further track moves 5 back in depth, so the one at place 2 lies 10 behind what its
    // height alone would give.
    ghost.depth += Pixel(track.height) - 5 * i;
    ghost.x = ofx + Pixel(track.x);
    ghost.y = ofy + Pixel(track.y);
    ghost.flag = Pixel(track.height);
    ghost.layer = track.dir;
    ghost.alpha = track.life * TRACK_STRENGTH_PER_LIFE;
    sceneList().InsertGameObject(ghost);
  }
}

}  // namespace

// Starts from a record at the vehicle's ground position, adjusts it by vehicle type and inserts
// it. Types without a case below add nothing.
void Vehicle::RegistMainZSort(int ofx, int ofy) const {
  const std::optional<int> ground = GroundInView(*this);
  if (!ground) return;
  GameObject object = {.type = GOBJTYPE_MAIN_VEHICLE,
                       .id = modelID_,
                       .depth = ofy + *ground + Pixel(mainY_),
                       .frame = frame_,
                       .x = ofx + Pixel(mainX_),
                       .y = ofy + Pixel(mainY_),
                       .layer = dir_,
                       .alpha = NO_OPTION};
  // The flying height goes into the depth and `flag`, while y stays at the ground position.
  const auto fly = [&] {
    object.depth += Pixel(mainH_);
    object.flag = Pixel(mainH_);
  };
  switch (GetModel().vehicleType_) {
    case VehicleModel::TYPE_SHIP:
      break;
    case VehicleModel::TYPE_TRAIN:
      // A train gets its own small shift and then shares the car's steps.
      object.depth += 9;
      object.x += 6;
      object.y += 3;
      [[fallthrough]];
    case VehicleModel::TYPE_CAR:
      object.y -= *ground;
      // A counter of 9000 gives picture 2.
      object.frame /= WHEEL_FRAME;
      break;
    case VehicleModel::TYPE_HELI:
      fly();
      object.y -= *ground;
      break;
    case VehicleModel::TYPE_BALLOON:
      fly();
      // Must follow fly(), which overwrites `flag`. The wave moves on every 4 frames, so frame 9
      // reads entry 2, and wraps at the table's end.
      object.flag += 2 * balloonWave_[static_cast<size_t>(frame_ / 4) % balloonWave_.size()];
      object.frame = 0;
      object.alpha = rideChar_;
      break;
    case VehicleModel::TYPE_VOMELMAN:
      // Must come before fly(), while the record's depth is still that of the ground.
      RegistTrail(mainTrack_, object, ofx, ofy);
      fly();
      break;
    default:
      return;
  }
  sceneList().InsertGameObject(object);
}

// Registers fliers and ships. Cars, trains and the remaining types reach the world map through
// DrawMap alone.
void Vehicle::RegistMapZSort(int ofx, int ofy) const {
  if (!IsMap()) return;
  const int type = GetModel().vehicleType_;
  const bool flies = type == VehicleModel::TYPE_HELI || type == VehicleModel::TYPE_BALLOON;
  if (!flies && type != VehicleModel::TYPE_SHIP) return;
  const Point at = {Pixel(mapX_), Pixel(mapY_)};
  // `flag` stays 0, so a flier's record is drawn at height 0, and its depth comes from the cell
  // beneath it. A ship sorts by its own y.
  sceneList().InsertGameObject({.type = GOBJTYPE_MAP_VEHICLE,
                                .id = modelID_,
                                .depth = flies ? GetWorldShadowDepth(at, ofy) : ofy + at.y,
                                .x = ofx + at.x,
                                .y = ofy + at.y,
                                .layer = dir_});
}

// Draws the helicopter's passenger, not the vehicle, and only while the arrival command heads the
// script and its word 1 is 2 or 3.
void Vehicle::DrawMain(Graphics& g, int ofx, int ofy) const {
  if (!script_.IsHead(SCR_ARRIVE_HELI) || GetModel().vehicleType_ != VehicleModel::TYPE_HELI) return;
  const std::optional<int> ground = GroundInView(*this);
  const Command& command = script_[0];
  const bool passengerJumps = command[1] == 2 || command[1] == 3;
  if (!ground || !passengerJumps) return;
  // Places of the words in the command, from 4 for the character to 9 for the height.
  enum Slot { CHARACTER = 4, SEB, FRAME, X, Y, HEIGHT };
  const int y = ofy + command[Y] - *ground - command[HEIGHT];
  apdat().charList_[command[CHARACTER]].Draw(g, ofx + command[X], y, command[SEB], command[FRAME]);
}

// Runs after the sorted scene, so what it paints covers the chart. Helicopters and balloons are
// drawn here at their real height.
void Vehicle::DrawMap(Graphics& g, int ofx, int ofy) const {
  if (!IsMap()) return;
  const VehicleModel& model = GetModel();
  const int x = ofx + Pixel(mapX_);
  const int y = ofy + Pixel(mapY_);
  switch (model.vehicleType_) {
    case VehicleModel::TYPE_CAR:
      return model.DrawMap(g, x, y, 0, frame_ / WHEEL_FRAME, dir_);
    case VehicleModel::TYPE_TRAIN:
      return model.DrawMap(g, x, y - WorldMap::heightList.back() - 4, 0, frame_ / WHEEL_FRAME, dir_);
    case VehicleModel::TYPE_HELI:
      return model.DrawMap(g, x, y, Pixel(mapH_), frame_, dir_, UPPER_LAYER);
    case VehicleModel::TYPE_BALLOON:
      return model.DrawMap(g, x, y, Pixel(mapH_), 0, 0, UPPER_LAYER);
    case VehicleModel::TYPE_VOMELMAN:
      for (const Track& track : mapTrack_) {
        if (track.life == 0) continue;
        // The mode ends with each turn of the loop, so the vehicle drawn after its tracks isn't
        // faded.
        const auto faded = g.ScopedRenderMode(Graphics::OP_ADD, track.life * TRACK_STRENGTH_PER_LIFE);
        model.DrawMap(g, ofx + Pixel(track.x), ofy + Pixel(track.y), Pixel(track.height), 0, track.dir);
      }
      return model.DrawMap(g, x, y, Pixel(mapH_), 0, dir_);
    default:
      return;
  }
}

}  // namespace orvanta
