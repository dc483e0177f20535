// The sea chart: its flat ground, its raised cells and the cursor's island in the scene, the whole chart at once, one
// island as a picture, and the investment helicopter over it. A cell shows as sea while what it holds is not yet open.

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/gamedata/island.h"
#include "game/gamedata/world_chip_model.h"
#include "game/screens/main/scene/open_sea.h"
#include "game/screens/main/scene/scene_list.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

// The picture set for raised ground; a cell's height serves as its frame.
constexpr int HEIGHT_BLOCK = 0;
// The flat pass paints tiles of exactly this height, and the scene pass skips those below 10. The
// two limits must be changed together, or a tile is painted twice or not at all.
constexpr int FLAT_TILE = 9;
constexpr int ROAD_LIFT = 8;
constexpr int FIXED_POINT = 4096;
// Of the helicopter's sprites, this one is the body; the others are treated as its shadow.
constexpr int BODY_PART = 1;

// Roads and railroads look like water until the player's matching event flag is set. This differs
// from an island with IsHide, whose cells the callers skip before asking.
bool DrawnAsSea(const data::WorldChipModel& m, const data::Island* island) {
  const Player& me = player();
  return m.IsSea() || (island != nullptr && island->IsHideSea()) ||
         (m.IsRoad() && !me.CheckEventFlag(Player::FLAG_ROAD_OK)) ||
         (m.IsRailroad() && !me.CheckEventFlag(Player::FLAG_RAIL_ROAD_OK));
}

// A box with y -6 and height 15 gives 21, so a picture that rises above its origin counts as
// taller.
int TileHeight(const data::WorldChipModel& m) {
  const SpriteBounds b = apdat().resWorldChip_->seb[m.seb_]->GetBoundingRect();
  return b.h - b.y;
}

void DrawSea(Graphics& g, int x, int y) {
  const data::WorldChipModel* sea = apdat().worldChipModelList_.Find(data::WorldChipModel::SEA_INDEX);
  if (sea != nullptr) apdat().resWorldChip_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), sea->seb_);
}

// Marks the cell if it belongs to the cursor's island. The island's parent cell gets a different
// picture from the rest.
void RegisterMarker(const WorldChip& chip, const WorldChip& cursor, int depth, int x, int y) {
  if (chip.islandID_ != cursor.islandID_) return;
  const int seb = chip.IsAreaParent() ? RESGAME_SEB_MAP_AREA_PAR_CUR : RESGAME_SEB_MAP_AREA_CURSOR;
  sceneList().InsertGameObject({.type = GOBJTYPE_GAME,
                                .id = 0,
                                .depth = depth,
                                .seb = seb,
                                .frame = apdat().resGame_->seb[seb]->GetCurFrame(),
                                .x = x,
                                .y = y});
}

}  // namespace

// Serves two passes over the same cells. With `offscreen` true it paints sea and flat tiles at
// once; otherwise it paints nothing and fills the scene list with raised cells, paths, tall
// pictures and the cursor's marks. The caller has to clear the list before and to sort and draw it
// afterwards.
void WorldMap::Draw(Graphics& g, int ofX, int ofY, const WorldChip* cursor, bool offscreen, bool parentArea) {
  const data::Island* cursorIsland = cursor != nullptr ? cursor->GetIsland() : nullptr;
  // A hidden island gets no marks, so pointing at it doesn't give it away.
  const bool marks = cursorIsland != nullptr && !cursorIsland->IsHide() && !cursorIsland->IsHideSea();
  const ResourceManager& chips = *apdat().resWorldChip_;
  for (const Vector<WorldChip>& row : mapchips_) {
    for (const WorldChip& chip : row) {
      const data::WorldChipModel* m = chip.GetModel();
      const data::Island* island = chip.GetIsland();
      // DrawOpenSea covers the cells skipped here with water.
      if (m == nullptr || (island != nullptr && island->IsHide())) continue;
      const int x = ofX + chip.drawX_;
      int y = ofY + chip.drawY_;
      int h = 0;
      int r = 0;
      if (!offscreen && chip.height_ != 0) {
        // h is the height step and r the pixels it lifts the picture.
        h = chip.height_;
        r = heightList[h];
        y -= r;
      }
      const bool showMarker = marks && parentArea;
      if (DrawnAsSea(*m, island)) {
        if (offscreen) {
          DrawSea(g, x, y);
        } else if (showMarker) {
          RegisterMarker(chip, *cursor, r + h + y + 9, x, y);
        }
        continue;
      }
      const bool path = m->IsRoad() || m->IsRailroad();
      if (offscreen) {
        if (chip.height_ == 0 && !path && TileHeight(*m) == FLAT_TILE) {
          chips.DrawSeb(g, static_cast<float>(x), static_cast<float>(y), m->seb_);
        }
        continue;
      }
      // r cancels the lift in y, so raised ground sorts by its base. A cell at y 100 with step 2
      // and a lift of 16 has y 84 and depth 16 + 2 + 84 + 4 = 106; its mark gets 111.
      int depth = r + h + y + 4;
      if (chip.height_ != 0) {
        // A raised cell makes two records: the block of ground and, below, its own picture at the
        // same place and depth.
        sceneList().InsertGameObject({.type = GOBJTYPE_WORLD_CHIP,
                                      .id = 0,
                                      .depth = depth,
                                      .seb = HEIGHT_BLOCK,
                                      .frame = chip.height_,
                                      .x = x,
                                      .y = y});
      } else if (!path && TileHeight(*m) < 10) {
        // Low tiles belong to the flat pass, and the `continue` leaves them without a cursor mark.
        continue;
      } else if (path) {
        // The lift changes depths only, not the drawn position: the path sorts at y + 12 and its
        // mark at y + 17.
        depth = y + ROAD_LIFT + 4;
        r = ROAD_LIFT;
      }
      sceneList().InsertGameObject(
          {.type = GOBJTYPE_WORLD_CHIP, .id = m->id_, .depth = depth, .seb = m->seb_, .frame = 0, .x = x, .y = y});
      if (showMarker && !m->IsSea()) RegisterMarker(chip, *cursor, r + h + y + 9, x, y);
    }
  }
}

// Fills with water the places that the other passes leave bare. `view` is in map pixels, so the
// offset is added only when a cell is drawn.
void WorldMap::DrawOpenSea(Graphics& g, int ofX, int ofY, const Box& view) {
  const auto open = [this](int column, int row) {
    // An island not yet known hides under the sea too.
    const WorldChip* chip = GetAryMapChip(column, row);
    const data::Island* island = chip != nullptr ? chip->GetIsland() : nullptr;
    // The exact opposite of the test by which Draw and DrawAll skip a cell. Keep them in step, or
    // cells stay bare or are painted over.
    return chip == nullptr || chip->GetModel() == nullptr || (island != nullptr && island->IsHide());
  };
  const data::WorldChipModel* sea = apdat().worldChipModelList_.Find(data::WorldChipModel::SEA_INDEX);
  if (sea == nullptr) return;
  const SpriteBounds b = apdat().resWorldChip_->seb[sea->seb_]->GetBoundingRect();
  ForEachOpenSeaCell(view, GetCellLocation, GetIsometric, {b.x, b.y, b.w, b.h}, open, [&](int column, int row) {
    const Point at = GetIsometric(column, row);
    DrawSea(g, ofX + at.x, ofY + at.y);
  });
}

// Paints the chart directly in the order of its rows, without the scene list, so there is no
// sorting by depth and no cursor or vehicle.
void WorldMap::DrawAll(Graphics& g, int ofX, int ofY) {
  const ResourceManager& chips = *apdat().resWorldChip_;
  for (const Vector<WorldChip>& row : mapchips_) {
    for (const WorldChip& chip : row) {
      const data::WorldChipModel* m = chip.GetModel();
      const data::Island* island = chip.GetIsland();
      if (m == nullptr || (island != nullptr && island->IsHide())) continue;
      // Lives for one turn of the loop, so a cell's clip doesn't reach the next cell. Its four
      // numbers are x, y, width and height, the first two in map pixels.
      std::optional<Graphics::Scope> clip;
      if (chip.clip_) {
        const std::array<int, 4>& c = *chip.clip_;
        clip.emplace(g.ScopedClip(static_cast<float>(ofX + c[0]), static_cast<float>(ofY + c[1]),
                                  static_cast<float>(c[2]), static_cast<float>(c[3])));
      }
      const int x = ofX + chip.drawX_;
      if (DrawnAsSea(*m, island)) {
        // Sea is drawn at the cell's base even if the cell has a height, so a hidden island
        // doesn't show by its relief.
        DrawSea(g, x, ofY + chip.drawY_);
      } else if (chip.height_ != 0) {
        const float y = static_cast<float>(ofY + chip.drawY_ - heightList[chip.height_]);
        chips.DrawSeb(g, static_cast<float>(x), y, HEIGHT_BLOCK, chip.height_);
        chips.DrawSeb(g, static_cast<float>(x), y, m->seb_, chip.height_);
      } else {
        chips.DrawSeb(g, static_cast<float>(x), static_cast<float>(ofY + chip.drawY_), m->seb_, 0);
      }
    }
  }
}

// Draws the cells that share the parent's island, placed relative to the parent, whose base lands
// on the given offset. With the parent at x 300 and ofX 50, a cell at x 332 is drawn at 82. Hidden
// islands and closed paths aren't filtered out here.
void WorldMap::DrawIslandGroup(Graphics& g, const WorldChip& par, int ofX, int ofY) {
  const ResourceManager& chips = *apdat().resWorldChip_;
  for (const Vector<WorldChip>& row : mapchips_) {
    for (const WorldChip& chip : row) {
      const data::WorldChipModel* m = chip.GetModel();
      if (m == nullptr || chip.GetIsland() == nullptr || chip.islandID_ != par.islandID_) continue;
      const float x = static_cast<float>(chip.drawX_ + ofX - par.drawX_);
      float y = static_cast<float>(chip.drawY_ + ofY - par.drawY_);
      if (chip.height_ != 0) {
        y -= static_cast<float>(heightList[chip.height_]);
        chips.DrawSeb(g, x, y, HEIGHT_BLOCK, chip.height_);
      }
      chips.DrawSeb(g, x, y, m->seb_);
    }
  }
}

// Draws either the shadow or the body, as `shadow` says, so that the two can go into different
// layers. Outside the two flying states it draws nothing.
void Player::DrawHeli(Graphics& g, int ofx, int ofy, bool shadow) const {
  if (heliState_ != HELI_STATE_GO_ISLAND && heliState_ != HELI_STATE_RETURN_HOME) return;
  const AppData& app = apdat();
  const bool left = heliGoalX_ < heliPosX_;
  const int sebID = left ? RESGAME_SEB_MINI_HELI_LEFT : RESGAME_SEB_MINI_HELI_RIGHT;
  const Seb& seb = *app.resGame_->seb[sebID];
  const int px = heliPosX_ / FIXED_POINT;
  const int py = heliPosY_ / FIXED_POINT;
  int groundShift = 0;
  const Point cell = WorldMap::GetCellLocation(px, py);
  if (const WorldChip* under = app.worldMap_->GetAryMapChip(cell.x, cell.y)) {
    if (const data::WorldChipModel* m = under->GetModel()) {
      // Moves the shadow up onto the cell's picture: one 20 pixels high gives -15. Off the chart,
      // or over a cell without a model, the shift stays 0.
      groundShift = 5 - apdat().resWorldChip_->seb[m->seb_]->GetBoundingRect().h;
    }
  }
  const Vector<Sprite> parts = seb.GetSprites(heliFrame_);
  for (int i = 0; i < parts.Size(); ++i) {
    const Sprite& part = parts[i];
    // The sign and range of texId are tested before it is used as an index; parts without a loaded
    // image are left out.
    if (part.texId < 0 || !app.resGame_->img.HasIndex(part.texId) || !app.resGame_->img[part.texId]) continue;
    const bool body = i == BODY_PART;
    // With `shadow` true this skips the body; with false it skips all the other parts.
    if (body == shadow) continue;
    // The body rises by its height in whole pixels: 40960 / 4096 moves it up 10.
    const int shift = body ? -heliHeight_ / FIXED_POINT : groundShift;
    if (left) g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
    g.DrawImage(app.resGame_->img[part.texId].get(), static_cast<float>(ofx + part.transX + px),
                static_cast<float>(ofy + shift + part.transY + py), part.u, part.v, part.w, part.h);
    // The flip is a state of the graphics context, so it is undone after each part, or later
    // pictures would come out mirrored.
    if (left) g.SetFlipMode(Graphics::FLIP_NONE);
  }
}

}  // namespace orvanta
