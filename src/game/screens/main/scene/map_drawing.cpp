// An island's cells on the screen: the flat layer, their records in the scene, and their lights.

#include <algorithm>
#include <climits>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "game/app/my_config.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gameutil/lights.h"
#include "game/gameutil/time_of_day.h"
#include "game/gameutil/windows.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/scene/open_sea.h"
#include "game/screens/main/scene/scene_list.h"
#include "game/state/app_data.h"
#include "generated/chip_models.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

using data::ChipModel;

/// The cells around those in view that may still reach into it.
constexpr int VIEW_MARGIN = 2;

// Depths below the top of a cell's box. Someone standing at its centre has 15.
constexpr int GROUND_DEPTH = 9;
// One more than the ground, so that the bank sorts after the sea that ModelPieces puts under it in
// the same cell.
constexpr int RIVER_BANK_DEPTH = 10;
// Above the ground (9) and a river's bank (10), but still behind someone standing at the centre
// (15).
constexpr int MARK_DEPTH = 14;

/// The texture id of a line that marks a light.
constexpr int LIGHT_MARKER = -99;

/// One picture of a cell.
struct Piece {
  // Picks the sheet: RegistZSort passes it on as the object's type, while DrawAt takes the game's
  // sheet for GOBJTYPE_GAME and the chip sheet for anything else.
  GameObjectType set;
  int seb;
  int frame;
  int id = -1;
  int depth = GROUND_DEPTH;
};

Piece ModelPiece(const ChipModel& model, int frame, int depth = GROUND_DEPTH) {
  return {GOBJTYPE_MAPCHIP, model.seb_, frame, model.id_, depth};
}

// The side below a raised cell comes from another model, the one named by `heightType_`, and its
// frame is the height. Callers leave it out at height 0.
Piece CliffPiece(const ChipModel& model, int height) {
  return ModelPiece(apdat().chipModel_[model.heightType_], height);
}

const ChipModel& SeaModel() { return apdat().chipModel_[ChipModel::SEA_INDEX]; }

// Gives the pieces of a cell that hasn't been explored. The side comes before the cover, which
// matters when `show` draws at once, since the later piece then lies on top.
void UnexploredPieces(const MapChip& chip, const auto& show) {
  if (chip.GetHeight() != 0) show(Piece{GOBJTYPE_GAME, RESGAME_SEB_HIDE_HEIGHT, chip.GetHeight()});
  show(Piece{GOBJTYPE_GAME, RESGAME_SEB_HIDE_CHIP, 0, chip.GetModelID()});
}

bool IsSite(const MapChip& chip) { return chip.building_ && chip.building_->IsBuild(); }

// A plant's site has a single picture, the others one that advances with the building's progress.
Piece SitePiece(const Building& building) {
  if (building.GetModel().GetBuildType() == ChipModel::BUILD_TYPE_PLANT) {
    return {GOBJTYPE_GAME, RESGAME_SEB_BUILD_PLANT, 0};
  }
  return {GOBJTYPE_GAME, RESGAME_SEB_KOUJI, building.GetBuildFrame()};
}

// A river is two pieces: the moving sea, then the banks over it. `wave` affects the sea alone; the
// model's own frame is passed separately.
void ModelPieces(const ChipModel& model, int frame, int wave, const auto& show) {
  const bool river = model.CheckOriginalType(ChipModel::TYPE_RIVER);
  if (river) show(ModelPiece(SeaModel(), wave));
  show(ModelPiece(model, frame, river ? RIVER_BANK_DEPTH : GROUND_DEPTH));
}

/// Something that draws pieces at once.
auto DrawAt(Graphics& g, int x, int y) {
  // Ignores the id and depth of a piece, so the order of the calls decides what covers what. Holds
  // a reference to `g` and must not outlive it.
  return [&g, x, y](const Piece& piece) {
    (piece.set == GOBJTYPE_GAME ? apdat().resGame_ : apdat().resChip_)->DrawSeb(g, x, y, piece.seb, piece.frame);
  };
}

/// Whether one of the two sides that face us is not covered by a neighbour.
bool ShowsCliff(const Map& map, const MapChip& chip) {
  // A neighbour that doesn't exist counts as lower, so a raised cell shows its side along the edge
  // of the map.
  const auto isLower = [&](const MapChip* next) { return next == nullptr || next->GetHeight() < chip.GetHeight(); };
  return isLower(map.GetAryMapChip(chip.GetAX() + 1, chip.GetAY())) ||
         isLower(map.GetAryMapChip(chip.GetAX(), chip.GetAY() + 1));
}

/// `height` is the level at which the cell is drawn.
void ExploredPieces(const Map& map, const MapChip& chip, int height, const auto& show) {
  const ChipModel& model = chip.GetModel();
  const bool sand = model.CheckOriginalType(ChipModel::TYPE_BEACH);
  // Water and beaches at sea level are left to Map::DrawOffScreen, which puts them in the flat
  // layer beneath the sorted scene. A beach that is raised goes on and shows its cliff.
  if (model.IsWater() || (sand && chip.GetHeight() == 0)) return;
  // `height` can be 0 for a raised cell, when the caller draws the map flat; it then needs no
  // side.
  if (height != 0 && ShowsCliff(map, chip)) show(CliffPiece(model, height));
  if (IsSite(chip)) {
    show(SitePiece(*chip.building_));
  } else if (!sand) {
    ModelPieces(model, chip.GetFrame(), map.seaAddFrame_, show);
  }
}

// Takes the sheet's current frame, so all the marks of an area move together.
Piece AreaCursorPiece(const MapChip& chip) {
  const int seb = chip.IsAreaParent() ? RESGAME_SEB_AREA_PARENT_CUR : RESGAME_SEB_AREA_CURSOR;
  return {GOBJTYPE_GAME, seb, apdat().resGame_->seb[seb]->GetCurFrame(), chip.GetModelID(), MARK_DEPTH};
}

void ForEachInView(const Map& map, const auto& visit) {
  // The right and bottom bounds are exclusive, so an empty view area visits nothing.
  for (int y = map.viewArea_.top; y < map.viewArea_.bottom; ++y) {
    for (int x = map.viewArea_.left; x < map.viewArea_.right; ++x) {
      const MapChip* chip = map.GetAryMapChip(x, y);
      if (chip != nullptr && !chip->IsHidden()) visit(*chip);
    }
  }
}

}  // namespace

// Finds the columns and rows that the view touches. Does nothing when the box is the same as last
// time, so whatever else should renew `viewArea_` has to change `oldViewArea_` first.
void Map::SetDrawArea(int x, int y, int w, int h) {
  if (oldViewArea_ == Box{x, y, w, h}) return;
  oldViewArea_ = Box{x, y, w, h};
  // Starts inside out, so the first cell sets all four bounds; if no cell is near, left stays
  // greater than right and the area is left empty below.
  Rectangle cells = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const MapChip& chip : mapchips_) {
    // Allows one cell's size around the box, for cells whose origin lies outside but whose picture
    // reaches in.
    const bool near = chip.GetDrawX() >= x - CHIP_W && chip.GetDrawX() <= x + w + CHIP_W &&
                      chip.GetDrawY() >= y - CHIP_H && chip.GetDrawY() <= y + h + CHIP_H;
    if (!near || chip.IsInHiddenArea()) continue;
    cells.Set(std::min(cells.left, chip.GetAX()), std::min(cells.top, chip.GetAY()),
              std::max(cells.right, chip.GetAX()), std::max(cells.bottom, chip.GetAY()));
  }
  viewArea_ = {};
  if (cells.left > cells.right) return;
  // Kept within the map. As right and bottom are exclusive, the margin there is one cell less:
  // columns 5 to 12 give the bounds 3 and 14, so 3 to 13 are visited.
  viewArea_ = {std::max(cells.left - VIEW_MARGIN, 0), std::max(cells.top - VIEW_MARGIN, 0),
               std::min(cells.right + VIEW_MARGIN, columns_), std::min(cells.bottom + VIEW_MARGIN, rows_)};
}

// Draws the flat layer: explored sea and beaches at height 0, which nothing has to be sorted
// against. ExploredPieces skips these same cells.
void Map::DrawOffScreen(Graphics& g, int ofX, int ofY) const {
  const ResourceManager& chips = *apdat().resChip_;
  const ResourceManager& game = *apdat().resGame_;
  const int sea = SeaModel().seb_;
  ForEachInView(*this, [&](const MapChip& chip) {
    if (!chip.CheckSearchEnd()) return;
    const int x = ofX + chip.GetDrawX();
    const int y = ofY + chip.GetDrawY();
    if (chip.GetHeight() == 0) {
      const ChipModel& model = chip.GetModel();
      if (model.IsWater()) {
        chips.DrawSeb(g, x, y, sea, seaAddFrame_ + chip.GetFrame());
      } else if (model.CheckOriginalType(ChipModel::TYPE_BEACH)) {
        // Frame 0 of a beach stands still; the others move with the same wave offset as the sea.
        chips.DrawSeb(g, x, y, model.seb_, chip.GetFrame() == 0 ? 0 : seaAddFrame_ + chip.GetFrame());
      }
    }
    // The map's near edges, where its sea meets the open sea.
    if (chip.GetAY() == rows_ - 1) game.DrawSeb(g, x, y + 14, RESGAME_SEB_SEA_SIDE, RESGAME_FRAME_SEA_SIDE_LEFT);
    // Tested apart from the other edge, so the corner cell gets both sides.
    if (chip.GetAX() == columns_ - 1) game.DrawSeb(g, x, y + 14, RESGAME_SEB_SEA_SIDE, RESGAME_FRAME_SEA_SIDE_RIGHT);
  });
}

void Map::DrawOpenSea(Graphics& g, int ofX, int ofY, const Box& view) const {
  const ResourceManager& chips = *apdat().resChip_;
  const int sea = SeaModel().seb_;
  // The open sea also fills the map's hidden cells, which ForEachInView passes over.
  const auto outside = [&](int column, int row) {
    const MapChip* chip = GetAryMapChip(column, row);
    return chip == nullptr || chip->IsHidden();
  };
  const SpriteBounds b = chips.seb[sea]->GetBoundingRect();
  const auto place = [](int column, int row) { return Point{GetIsometricX(column, row), GetIsometricY(column, row)}; };
  ForEachOpenSeaCell(
      view, [](int x, int y) { return GetCellLocation(x, y); }, place, {b.x, b.y, b.w, b.h}, outside,
      [&](int column, int row) {
        // Uses the same picture and wave offset as the sea on the map, so the two move together.
        chips.DrawSeb(g, ofX + GetIsometricX(column, row), ofY + GetIsometricY(column, row), sea, seaAddFrame_);
      });
}

// Hands the cells in view to the scene as pieces, to be sorted with the people and vehicles.
// Nothing is drawn yet, so SceneList must be cleared before and sorted after.
void Map::RegistZSort(int ofX, int ofY, const MapChip* cursor) const {
  SceneList& scene = sceneList();
  const bool markArea = cursor != nullptr && cursor->GetArea() != nullptr && apdat().IsTopForm(apdat().frmGame_.get());
  const bool flat = Config::DEBUG && MyConfig::mapHeight_;
  ForEachInView(*this, [&](const MapChip& chip) {
    const int height = flat ? 0 : chip.GetHeight();
    // Sorts by the cell's place on the ground, not by the raised place where it is drawn;
    // otherwise a hill would slip behind what stands farther back. With y 200 and height 2 the
    // ground piece gets 200 + 2 + 9 = 211.
    const int depth = ofY + chip.GetDrawY() + height;
    const int x = ofX + chip.GetDrawX();
    const int y = ofY + chip.GetDrawY() - ChipModel::heightList[height];
    const auto show = [&](const Piece& piece) {
      scene.InsertGameObject({piece.set, piece.id, depth + piece.depth, piece.seb, piece.frame, x, y});
    };
    // Comes before the check for unexplored cells, which leaves the function, so that covered
    // cells of the area are marked as well.
    if (markArea && chip.areaID_ == cursor->areaID_) show(AreaCursorPiece(chip));
    if (!chip.CheckSearchEnd()) return UnexploredPieces(chip, show);
    if (chip.building_ && chip.building_->harvestIcon_ != -1) {
      // The model and the icon share one number: the icon is the remainder and the model the
      // quotient of a division by HARVEST_ICONS_PER_MODEL. The icon must stay below that constant.
      scene.InsertGameObject({.type = GOBJTYPE_HARVEST_ICON,
                              .id = chip.GetModelID() * HARVEST_ICONS_PER_MODEL + chip.building_->harvestIcon_,
                              .depth = depth + MARK_DEPTH,
                              .x = x + STEP_X,
                              .y = y + STEP_Y});
    }
    ExploredPieces(*this, chip, height, show);
  });
}

// Draws a single area on its own, placed so that `par` comes to lie at the given offset, less its
// height. Cells are drawn at once in the order of `mapchips_`, without the scene's sorting.
void Map::DrawArea(Graphics& g, const MapChip& par, int ofX, int ofY) const {
  for (const MapChip& chip : mapchips_) {
    if (chip.areaID_ != par.areaID_ || chip.IsInHiddenArea()) continue;
    const int x = ofX + chip.GetDrawX() - par.GetDrawX();
    const int y = ofY + chip.GetDrawY() - par.GetDrawY() - ChipModel::heightList[chip.GetHeight()];
    const auto show = DrawAt(g, x, y);
    if (!chip.CheckSearchEnd()) {
      UnexploredPieces(chip, show);
      continue;
    }
    // Unlike ExploredPieces, this draws the cliff without asking for the neighbours, and water and
    // beaches as well, because no flat layer lies beneath.
    if (chip.GetHeight() != 0) show(CliffPiece(chip.GetModel(), chip.GetHeight()));
    if (IsSite(chip)) {
      show(SitePiece(*chip.building_));
    } else {
      ModelPieces(chip.GetModel(), chip.GetFrame(), seaAddFrame_, show);
    }
  }
}

// Draws one cell by itself. With `unLock` it shows the cover of an unexplored cell and nothing
// else; otherwise the model, with the sea under a river held at wave 0.
void MapChip::Draw(Graphics& g, int ofX, int ofY, bool unLock) const {
  const auto show = DrawAt(g, ofX, ofY - ChipModel::heightList[GetHeight()]);
  if (unLock) return UnexploredPieces(*this, show);
  if (GetHeight() != 0) show(CliffPiece(GetModel(), GetHeight()));
  ModelPieces(GetModel(), GetFrame(), 0, show);
}

void Map::DrawLight(Graphics& g, int ofX, int ofY) const {
  if (GetTimeZone() == TIME_ZONE_DAY_TIME || !CheckQuality()) return;
  for (const MapChip* chip : lightChip_) {
    // A building site shows its own picture instead of the lamp, so it gives no light. Cells of a
    // hidden area do so only once they are explored.
    if (IsSite(*chip) || (chip->IsInHiddenArea() && !chip->CheckSearchEnd())) continue;
    const bool bonfire = chip->GetModelID() == data::CHIP_BONFIRE;
    // The marker is the sprite with index 2 in a bonfire and 1 in the other models. The count of
    // sprites is checked before reading it.
    const int line = bonfire ? 2 : 1;
    const Seb& seb = *apdat().resChip_->seb[chip->GetModel().seb_];
    if (line >= seb.GetLayersNum()) continue;
    const Sprite flame = seb.GetSprite(chip->GetFrame(), line);
    // The marker isn't a picture to draw: its offset and size say where the light goes and how
    // large it is. A sprite with another texture here means that this frame has no light.
    if (flame.texId != LIGHT_MARKER) continue;
    const int x = ofX + chip->GetDrawX() + flame.transX;
    const int y = ofY + chip->GetDrawHeightY() + flame.transY;
    DrawLampLight(g, {x, y, flame.w, flame.h}, !bonfire);
  }
}

}  // namespace orvanta
