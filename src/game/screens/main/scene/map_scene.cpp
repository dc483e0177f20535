/*
 * Paints the world map for the main screen, and the flat ground that lies behind either the
 * current island or the chart. A frame of the world map goes through DrawOffscreenMap:
 * UpdateOffscreen lays the background colour, water and flat tiles, DrawWorldScene draws what
 * stands on them in depth order, and the sky's tint comes last. DrawWorldScene clears, fills,
 * sorts and draws the shared scene list within one call, so nothing else may use that list
 * meanwhile. With drawExMapFlag_ set, the chart is painted directly and the scene list is left
 * alone.
 */
#include "game/screens/main/scene/map_scene.h"

#include <utility>

#include "framework/draw/graphics.h"
#include "game/gameutil/arrays.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/scene/scene_list.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/vehicle.h"
#include "game/world/world_map.h"

namespace orvanta {
namespace {

/// The choice of the world map in the picker of maps.
constexpr int PICKED_WORLD_MAP = Player::MAP_TYPE_WORLD;
/// The helicopter's position counts in this fraction of a pixel.
constexpr int HELI_UNIT = 4096;

void FillWithBackColor(Graphics& g, const Box& view) {
  g.SetColor(GetBackColor());
  g.FillRect(view.x, view.y, view.width, view.height);
}

/// The list stays in this order, which is also the one in which the vehicles move.
void SortBackToFront(Vector<std::unique_ptr<Vehicle>>& vehicles) {
  // The key adds the height to the map's y, so a vehicle at y 100 and height 30 ranks with one at
  // y 130 and height 0.
  Lib::Sort(false, vehicles, [](const std::unique_ptr<Vehicle>& v) { return v->mapY_ + v->mapH_; });
}

}  // namespace

int GetWorldShadowDepth(Point pixel, int ofY) {
  // The pixel carries no view offset. ofY goes into the result because the scene's other depths
  // are measured on the shifted map too.
  const Point cell = WorldMap::GetCellLocation(pixel.x, pixel.y);
  const WorldChip* chip = apdat().worldMap_->GetAryMapChip(cell.x, cell.y);
  return chip == nullptr ? 0 : ofY + chip->drawY_ + chip->height_ - WorldMap::heightList.at(chip->height_) + 5;
}

Box MapScene::ViewBox() const {
  return {GameForm::VIEW_X, GameForm::VIEW_Y, form_.GetGameWidth(), form_.GetGameHeight()};
}

void MapScene::DrawSky(Graphics& g, int scale) {
  // The overlay starts at the top of the layer, above the view, and must still reach the view's bottom.
  sky_.DrawSky(g, scale, GameForm::VIEW_Y + form_.GetGameHeight());
}

Box MapScene::UpdateOffscreen(Graphics& g) {
  const Box view = ViewBox();
  FillWithBackColor(g, view);
  const auto clip = g.ScopedImageClip(view.x, view.y, view.width, view.height);
  const int ofX = form_.GetViewOffsetX();
  const int ofY = form_.GetViewOffsetY();
  // The view in map pixels, where the water goes on past the map's edges.
  const Box pixels = {view.x - ofX, view.y - ofY, view.width, view.height};
  if (form_.mode_ == GameForm::MODE_MAIN) {
    const Map& map = *player().GetCurrentMap();
    map.DrawOpenSea(g, ofX, ofY, pixels);
    map.DrawOffScreen(g, ofX, ofY);
  } else {
    apdat().worldMap_->DrawOpenSea(g, ofX, ofY, pixels);
    // With `offscreen` true this paints the sea and flat tiles and adds no records to the scene
    // list.
    apdat().worldMap_->Draw(g, ofX, ofY, nullptr, true, false);
  }
  return view;
}

bool MapScene::DrawOffscreenMap(Graphics& g) {
  const bool previewed = form_.state_ == GameForm::STATE_MAP_SELECT && form_.mapChangeSelect_ == PICKED_WORLD_MAP;
  if (form_.mode_ != GameForm::MODE_MAP && !previewed) return false;
  const Box view = ViewBox();
  // Set after the early return, so a call that draws nothing leaves this shared size as it was.
  GameForm::VIEW_W = view.width;
  GameForm::VIEW_H = view.height;
  const auto clip = g.ScopedImageClip(view.x, view.y, view.width, view.height);
  if (drawExMapFlag_) {
    FillWithBackColor(g, view);
    // The shake moves the water's area as well: shaken 3 pixels right, the view starts 3 map
    // pixels further left, and the uncovered strip still gets sea.
    const int ofX = form_.GetViewOffsetX() + shakeX_;
    const int ofY = form_.GetViewOffsetY() + shakeY_;
    apdat().worldMap_->DrawOpenSea(g, ofX, ofY, {view.x - ofX, view.y - ofY, view.width, view.height});
    apdat().worldMap_->DrawAll(g, ofX, ofY);
  } else {
    UpdateOffscreen(g);
    DrawWorldScene(g);
  }
  DrawSky(g, form_.GetScale());
  return true;
}

void MapScene::DrawWorldScene(Graphics& g) {
  Player& me = player();
  WorldMap& world = *apdat().worldMap_;
  SceneList& scene = sceneList();
  const int ofX = form_.GetViewOffsetX();
  const int ofY = form_.GetViewOffsetY();

  scene.ClearZSortObjects();
  const WorldChip* cursor = form_.GetCursorWorldChip();
  // This pass only registers records; nothing is painted before DrawZSortObjects.
  world.Draw(g, ofX, ofY, cursor, false, world.GetParentChip(cursor) != nullptr);
  const int leader = apdat().humans_[HUMAN_RESIDENT].IndexOf(me.human_);
  if (leader >= 0 && me.human_->mapMoveMode_ != Human::MAP_MOVE_MODE_NONE) me.human_->RegistZSort(leader, ofX, ofY);
  const int heliDepth = GetWorldShadowDepth({me.heliPosX_ / HELI_UNIT, me.heliPosY_ / HELI_UNIT}, ofY);
  scene.InsertGameObject({.type = GOBJTYPE_INVEST_HELI, .depth = heliDepth, .x = ofX, .y = ofY});
  for (const auto& vehicle : me.tourVehicle_) vehicle->RegistMapZSort(ofX, ofY);
  scene.Zsort();
  scene.DrawZSortObjects(g);

  // Painted over the finished scene, after every record. Ships draw nothing here, as their scene
  // record already shows them.
  SortBackToFront(me.tourVehicle_);
  for (const auto& vehicle : me.tourVehicle_) vehicle->DrawMap(g, ofX, ofY);
}

}  // namespace orvanta
