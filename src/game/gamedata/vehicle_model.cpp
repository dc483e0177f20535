/*
 * Reads the vehicle models and draws them in two views, DrawMap and DrawMain, which both choose
 * the drawing by vehicleType_ and share DrawWheeled for cars and trains. GetPortType goes by
 * moveType_ instead. The point (x, y) is on the ground: helicopters, balloons and TYPE_VOMELMAN
 * are drawn `height` above it, while ships and wheeled vehicles ignore the height.
 */
#include "game/gamedata/vehicle_model.h"

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/row_fields.h"
#include "game/state/app_data.h"
#include "generated/res_body.h"
#include "generated/res_game.h"

namespace orvanta::data {
namespace {

bool FacesViewer(int dir) { return dir == VehicleModel::ANGLE_RIGHT || dir == VehicleModel::ANGLE_DOWN; }

/// Cars and trains have two frames seen from behind, then two from the front.
int WheeledFrame(int frame, int dir) { return (FacesViewer(dir) ? 2 : 0) + frame % 2; }

/// The pictures of a car or a train head up and down, along one axis of the cells; along the other, right and left,
/// they are drawn mirrored about the vehicle's middle, so that it never drives sideways.
void DrawWheeled(Graphics& g, int x, int y, int seb, int frame, int dir) {
  const ResourceManager& res = *apdat().resVehicle_;
  if (dir != VehicleModel::ANGLE_RIGHT && dir != VehicleModel::ANGLE_LEFT) {
    // Frame 5 heading down gives 2 + 5 % 2 = 3; heading up it gives 1.
    res.DrawSeb(g, x, y, seb, WheeledFrame(frame, dir));
    return;
  }
  const Seb& animation = *res.seb[seb];
  // Must come before the modulo below, which would divide by zero, and before the flip mode is
  // set, which this return would leave on.
  if (animation.GetMaxFrame() == 0) return;
  g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
  for (const Sprite& part : animation.GetSprites(WheeledFrame(frame, dir) % animation.GetMaxFrame())) {
    if (part.texId < 0 || !res.img.HasIndex(part.texId) || !res.img[part.texId]) continue;
    // A part that spans transX to transX + w to the right of x is mirrored to span -transX - w to
    // -transX. With transX -10 and w 16, -10 to 6 becomes -6 to 10.
    g.DrawImage(res.img[part.texId].get(), static_cast<float>(x - part.transX - part.w),
                static_cast<float>(y + part.transY), part.u, part.v, part.w, part.h);
  }
  // The flip mode stays set on `g`, so without this whatever is drawn next would be mirrored too.
  g.SetFlipMode(Graphics::FLIP_NONE);
}

void DrawBalloon(Graphics& g, int seb, int x, int y, int height, int rider) {
  constexpr int SHADOW_LINE = 0;
  constexpr int BALLOON_LINE = 1;
  const ResourceManager& res = *apdat().resVehicle_;
  // The shadow stays on the ground while the balloon rises by `height`.
  res.DrawSeb(g, x, y, seb, 0, SHADOW_LINE);
  res.DrawSeb(g, x, y - height, seb, 0, BALLOON_LINE);
  if (rider == -1) return;
  // Lets through a strip 24 wide around x, from 28 to 8 above the balloon's point, so the rider's
  // lower part is cut off. The clip lasts as long as this variable, so it needs a name.
  const auto aboveBasket = g.ScopedImageClip(x - 12, y - height - 28, 24, 20);
  apdat().charList_[rider].Draw(g, x, y - height, RESBODY_SEB_WALK_RIGHT, 0);
}

}  // namespace

std::shared_ptr<VehicleModel> VehicleModel::UnPack(const String& dat) {
  StringArrayStream fields(dat);
  auto row = std::make_shared<VehicleModel>();
  row->id_ = fields.GetInt();
  row->name_ = fields.GetString();
  row->moveType_ = fields.GetInt();
  row->lv_ = fields.GetInt();
  row->vehicleType_ = fields.GetInt();
  row->seb_ = fields.GetInt();
  return row;
}

int VehicleModel::GetPortType() const {
  switch (moveType_) {
    case MOVE_TYPE_SKY:
      return ChipModel::VEHICLE_PORT_HELIPORT;
    case MOVE_TYPE_RAILROAD:
      return ChipModel::VEHICLE_PORT_STATION;
    case MOVE_TYPE_ROAD:
      return ChipModel::VEHICLE_PORT_BUSSTOP;
    // Any other way of moving ends at a wharf.
    default:
      return ChipModel::VEHICLE_PORT_WHARF;
  }
}

// `res` is a function so that resGame_ is touched only by the cases that call it.
void VehicleModel::DrawMap(Graphics& g, int x, int y, int height, int frame, int dir, int layer) const {
  // Cars and trains are drawn from the vehicles' pictures, the rest from the game's.
  const auto res = []() -> const ResourceManager& { return *apdat().resGame_; };
  switch (vehicleType_) {
    case TYPE_SHIP:
      // Up and right share a picture here, unlike the grouping of FacesViewer.
      res().DrawSeb(g, x, y, RESGAME_SEB_MAP_SHIP, dir == ANGLE_UP || dir == ANGLE_RIGHT ? 1 : 0);
      break;
    case TYPE_CAR:
    case TYPE_TRAIN:
      DrawWheeled(g, x, y, seb_, frame, dir);
      break;
    case TYPE_HELI:
      res().DrawSeb(g, x, y - height, FacesViewer(dir) ? RESGAME_SEB_MINI_HELI_RIGHT : RESGAME_SEB_MINI_HELI_LEFT,
                    frame, layer);
      break;
    case TYPE_BALLOON:
      res().DrawSeb(g, x, y - height, RESGAME_SEB_MINI_BALLOON, 0, layer);
      break;
    case TYPE_VOMELMAN:
      res().DrawSeb(g, x, y - height, RESGAME_SEB_MINI_VOMEL, FacesViewer(dir) ? frame + 1 : frame);
      break;
    default:
      break;
  }
}

// `opt` depends on the type: for a balloon the rider's index in charList_, or -1 for none; for
// TYPE_VOMELMAN the strength of additive drawing, where 0 or less draws normally. The other types
// ignore it.
void VehicleModel::DrawMain(Graphics& g, int x, int y, int height, int frame, int dir, int opt) const {
  const ResourceManager& res = *apdat().resVehicle_;
  switch (vehicleType_) {
    case TYPE_SHIP:
      // The direction itself is the frame number, so the frames must follow the order of the ANGLE
      // values.
      res.DrawSeb(g, x, y, seb_, dir);
      break;
    case TYPE_CAR:
    case TYPE_TRAIN:
      DrawWheeled(g, x, y, seb_, frame, dir);
      break;
    case TYPE_HELI:
      res.DrawSeb(g, x, y - height, seb_, frame % 2);
      break;
    case TYPE_BALLOON:
      DrawBalloon(g, seb_, x, y, height, opt);
      break;
    case TYPE_VOMELMAN: {
      // The scope is held in a variable so that the render mode lasts until the drawing below is
      // done.
      const auto faded = opt > 0 ? g.ScopedRenderMode(Graphics::OP_ADD, opt) : Graphics::Scope();
      res.DrawSeb(g, x, y - height, seb_, dir);
      break;
    }
    default:
      break;
  }
}

}  // namespace orvanta::data
