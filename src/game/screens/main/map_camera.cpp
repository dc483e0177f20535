/*
 * Keeps the visible part of an island or the world map, converts its size by the zoom, and works
 * out which cell or person a point means. Nearly everything depends on the form's mode, which
 * decides whose cursor, bounds and scale are used, so the mode must be right before a position is
 * set. Picking starts from GetDrugPos, where touch marks take precedence over the cursor.
 * UpdateFocus uses the same person boxes to choose whom to follow, and Pursue then draws cursor
 * and view towards that person.
 */
#include "game/screens/main/map_camera.h"

#include "framework/core/property.h"
#include "framework/render/vomel_math.h"
#include "game/gamedata/chip_model.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "game/world/world_map.h"

namespace orvanta {
namespace {

/// The cursor keeps this far from the right and bottom edges of the map.
constexpr int CURSOR_MARGIN = 6;
/// At the natural size, in map pixels.
constexpr int TOUCH_MARGIN = 1000;
constexpr int NARROW_SCREEN = 240;

bool InBox(Point p, int left, int top, int right, int bottom) {
  return left < p.x && p.x < right && top < p.y && p.y < bottom;
}

/// The top of a person's body, in map pixels.
int BodyTop(const Human& human) { return human.drawY_ - human.drawH_ / Human::HEIGHT_UNIT; }

bool InTriangle(Point p, Point a, Point b, Point c) {
  const auto flat = [](Point q) { return Vector3D(static_cast<float>(q.x), 0, static_cast<float>(q.y)); };
  return VomelMath::CheckHitPointTriangle(flat(p), flat(a), flat(b), flat(c));
}

int FaceHeight(int height) { return data::ChipModel::heightList[height]; }

/// How far the thicket of an unexplored cell rises above the top of its cell.
constexpr int THICKET_RISE = 8;

bool IsOnCurrentMap(const Human& human) { return human.map_ && human.map_ == player().GetCurrentMap(); }

/// Whether a tap or the cursor can find the person: one inside a building is not drawn, and a click there means the
/// building.
bool CanBePicked(const Human& human) { return IsOnCurrentMap(human) && human.Visible() && !human.IsIndoors(); }

}  // namespace

bool IsSelectModeNormal() { return apdat().sysSave_->ints[SYSSAVEI_CUR_SELECT_TYPE] == 0; }

bool MapCamera::OnWorldMap() const { return form_.mode_ == GameForm::MODE_MAP; }

int MapCamera::GetScale() const { return OnWorldMap() ? NATURAL_SCALE : scale_; }

int MapCamera::GetScaleMin() { return GameView::GetInstance().GetGameWidth() <= NARROW_SCREEN ? 60 : 75; }

void MapCamera::SetScale(int scale) {
  scale = Clamp(scale, GetScaleMin(), GetScaleMax());
  if (scale == GetScale()) return;
  // The size is taken before scale_ changes, so that half the difference can be moved into the
  // corner. Going from 100 to 200 percent, a view 200 wide becomes 100 wide and camX_ grows by 50,
  // which keeps the centre in place.
  const int width = GetGameWidth();
  const int height = GetGameHeight();
  scale_ = scale;
  SetCameraPosition(camX_ - (GetGameWidth() - width) / 2, camY_ - (GetGameHeight() - height) / 2);
  const_cast<GameForm&>(form_).ResetOffscreen();
}

int MapCamera::GetGameWidth() const {
  // Turns screen pixels into map pixels: 300 on the screen at 75 percent show 400 of the map.
  return (GameView::GetInstance().GetGameWidth() - GameForm::VIEW_X) * 100 / GetScale();
}

int MapCamera::GetGameHeight() const {
  return (GameView::GetInstance().GetGameHeight() - GameForm::VIEW_Y) * 100 / GetScale();
}

Box MapCamera::GetBounds() const {
  if (OnWorldMap()) {
    const WorldMap& world = *apdat().worldMap_;
    return {world.viewX_, world.viewY_, world.viewW_, world.viewH_};
  }
  return player().GetCurrentMap()->view_;
}

Point MapCamera::GetCursor() const { return OnWorldMap() ? Point{mapCursorX_, mapCursorY_} : player().GetCursor(); }

void MapCamera::PlaceCursor(Point position) {
  if (OnWorldMap()) {
    mapCursorX_ = position.x;
    mapCursorY_ = position.y;
  } else {
    player().SetCursor(position.x, position.y);
  }
}

void MapCamera::SetCursor(int x, int y, bool limit) {
  const int width = GetGameWidth();
  const int height = GetGameHeight();
  // Without the limit neither cursor nor view is clamped, so both may lie beyond the map.
  if (!limit) {
    PlaceCursor({x, y});
    camX_ = x - width / 2;
    camY_ = y - height / 2;
    return;
  }
  const Box view = GetBounds();
  const Point cursor = {Clamp(x, view.x, view.x + view.width - CURSOR_MARGIN),
                        Clamp(y, view.y, view.y + view.height - CURSOR_MARGIN)};
  PlaceCursor(cursor);
  // On a map smaller than the view the lower bounds win.
  camX_ = Clamp(cursor.x - width / 2, view.x, view.x + view.width - width);
  camY_ = Clamp(cursor.y - height / 2, view.y, view.y + view.height - height);
}

void MapCamera::SetCameraPosition(int x, int y) {
  const int width = GetGameWidth();
  const int height = GetGameHeight();
  const Box view = GetBounds();
  if (!OnWorldMap()) {
    player().SetCursor(Clamp(x, view.x, view.x + view.width - CURSOR_MARGIN),
                       Clamp(y, view.y, view.y + view.height - CURSOR_MARGIN));
  }
  camX_ = Clamp(x, view.x, view.x + view.width - width);
  // Here the upper bound wins on a map that is smaller than the view.
  camY_ = ClampMax(ClampMin(y, view.y), view.y + view.height - height);
  PlaceCursor({camX_ + width / 2, camY_ + height / 2});
}

void MapCamera::CentreCursor() { SetCursor(camX_ + GetGameWidth() / 2, camY_ + GetGameHeight() / 2, true); }

void MapCamera::SetPlayerCursor(bool sailing) {
  Player& me = player();
  if (!me.human_) return;
  const Human& leader = *me.human_;
  if (!sailing || !me.IsSailing()) {
    // A leader on the search island does not end the method here: the code goes on to put the home
    // island's cursor at the house. A leader at home returns at once, and one on neither island
    // changes nothing.
    if (me.IsCharSearchMap()) {
      me.SetCursor(Player::MAP_SEARCH, static_cast<int>(leader.x_), static_cast<int>(leader.y_));
      SetCursor(static_cast<int>(leader.x_), static_cast<int>(leader.y_), true);
    } else {
      if (me.IsCharHomeMap()) {
        me.SetCursor(Player::MAP_HOME, static_cast<int>(leader.x_), static_cast<int>(leader.y_));
        SetCursor(static_cast<int>(leader.x_), static_cast<int>(leader.y_), true);
      }
      return;
    }
  }
  const Point home = GetCellCenter(leader.homeX_, leader.homeY_);
  me.SetCursor(Player::MAP_HOME, home.x, home.y);
  // Comes last, so when the home island is on show the view ends at the house and not at the
  // leader's coordinates from the other island.
  if (me.currentMapIndex_ == Player::MAP_HOME) SetCursor(home.x, home.y, true);
}

Point MapCamera::GetDrugPos() const {
  // The mark of a lifted finger wins over a live one, so a new touch has to clear it before
  // anything is picked.
  if (drugEndPos_) return drugEndPos_->position;
  if (drugPos_) return *drugPos_;
  return player().GetCursor();
}

Point MapCamera::GetCurCellLocation() const {
  if (OnWorldMap()) return WorldMap::GetCellLocation(mapCursorX_, mapCursorY_);
  const Point at = GetDrugPos();
  return orvanta::GetCellLocation(at.x, at.y);
}

WorldChip* MapCamera::GetCursorWorldChip() const {
  const Point cell = GetCurCellLocation();
  return apdat().worldMap_->GetAryMapChip(cell.x, cell.y);
}

MapChip* MapCamera::GetChipAt(Point point) {
  Map& map = *player().GetCurrentMap();
  const Point cell = orvanta::GetCellLocation(point.x, point.y);
  // This mode goes by the ground grid alone and ignores how high a cell is drawn.
  if (IsSelectModeNormal()) return map.GetAryMapChip(cell.x, cell.y);
  // The nearer rows first, so that a tall cell in front wins.
  for (const Point step : {Point{1, 1}, Point{0, 1}, Point{1, 0}, Point{0, 0}}) {
    MapChip* chip = map.GetAryMapChip(cell.x + step.x, cell.y + step.y);
    if (chip == nullptr) continue;
    const int dx = chip->GetDrawX();
    const int dy = chip->GetDrawHeightY();
    // Two triangles form the cell's flat top and the rectangle its front face. With dx = 100 and
    // dy = 200 the top spans x 100 to 160 and y 199 to 229, and the face starts at y 214.
    if (InTriangle(point, {dx, dy + 14}, {dx + 30, dy - 1}, {dx + 60, dy + 14}) ||
        InTriangle(point, {dx, dy + 14}, {dx + 30, dy + 29}, {dx + 60, dy + 14}) ||
        VomelMath::CheckHitPointRect(point.x, point.y, dx, dy + 14, 60, FaceHeight(chip->GetHeight()))) {
      return chip;
    }
  }
  // No drawn shape was hit, so the ground grid decides; this is null outside the map.
  return map.GetAryMapChip(cell.x, cell.y);
}

MapChip* MapCamera::GetThicketAt(Point point) {
  Map& map = *player().GetCurrentMap();
  const Point cell = orvanta::GetCellLocation(point.x, point.y);
  // Only the cells in front reach up over the one under the point, the nearest first.
  for (const Point step : {Point{1, 1}, Point{0, 1}, Point{1, 0}}) {
    MapChip* chip = map.GetAryMapChip(cell.x + step.x, cell.y + step.y);
    // A cell without an area, or one whose search has ended, has no thicket to hit. The area is
    // tested for null first.
    if (chip == nullptr || chip->GetArea() == nullptr || chip->CheckSearchEnd()) continue;
    const int dx = chip->GetDrawX();
    const int top = chip->GetDrawHeightY() - THICKET_RISE;
    if (InTriangle(point, {dx, top + 14}, {dx + 30, top - 1}, {dx + 60, top + 14}) ||
        InTriangle(point, {dx, top + 14}, {dx + 30, top + 29}, {dx + 60, top + 14})) {
      return chip;
    }
  }
  return nullptr;
}

bool MapCamera::CheckTouchCell(int xi, int yi, int tx, int ty) const {
  // Dividing by the scale keeps the margin at about ten screen pixels: 10 map pixels at 100
  // percent, 5 at 200, 13 at 75.
  const int c = TOUCH_MARGIN / GetScale();
  Map& map = *player().GetCurrentMap();
  int a = GetIsometricX(xi, yi);
  int b = GetIsometricY(xi, yi);
  int height = 0;
  // A position with no cell keeps the plain grid coordinates and height 0, so it can still be
  // touched.
  if (const MapChip* chip = map.GetAryMapChip(xi, yi, true)) {
    a = chip->GetDrawX();
    b = chip->GetDrawHeightY();
    height = chip->GetHeight();
  }
  const Point p = {tx, ty};
  return InTriangle(p, {a - c, b + 13}, {a + 30, b - c / 2 - 2}, {a + c + 60, b + 13}) ||
         InTriangle(p, {a - c, b + 13}, {a + 30, b + c / 2 + 28}, {a + c + 60, b + 13}) ||
         VomelMath::CheckHitPointRect(tx, ty, a - c, b - c + 12, 2 * c + 60, FaceHeight(height) + 2 * c);
}

bool MapCamera::Touches(const Human& human, Point point) {
  const int top = BodyTop(human);
  // InBox leaves out its borders, so the box takes in 26 columns and the 30 rows above the level
  // that BodyTop returns.
  return InBox(point, human.drawX_ - 13, top - 31, human.drawX_ + 14, top);
}

HumanPtr MapCamera::GetTouchHuman() const {
  const Point at = GetDrugPos();
  for (const Vector<HumanPtr>& people : apdat().humans_) {
    for (const HumanPtr& human : people) {
      // List order decides between people who overlap, not the distance to the finger.
      if (CanBePicked(*human) && Touches(*human, at)) return human;
    }
  }
  return nullptr;
}

void MapCamera::SetFocus(HumanPtr human) {
  focus_ = std::move(human);
  // Any change of focus through here ends a pursuit, so callers that want one must set the mode
  // afterwards.
  cameraMode_ = GameForm::CAMERA_MODE_NORMAL;
}

void MapCamera::UpdateFocus(Point cursor, bool moved) {
  // Being indoors is not tested here, though CanBePicked tests it. A person can therefore keep a
  // focus that they could not newly gain.
  if (focus_ && (!focus_->Visible() || !IsOnCurrentMap(*focus_) || focus_->mapMoveMode_ != 0)) focus_.reset();
  if (moved) SetFocus(nullptr);
  // While a touch mark exists, no new focus is sought and the view does not follow; otherwise the
  // pursuit would pull against the finger.
  if (drugPos_ || drugEndPos_) return;

  if (focus_) {
    bool listed = false;
    // A person taken out of all the lists loses the focus even if they still count as visible on
    // this map.
    for (const Vector<HumanPtr>& people : apdat().humans_) listed = listed || people.Contains(focus_);
    if (!listed) focus_.reset();
  }
  if (!focus_) {
    for (const Vector<HumanPtr>& people : apdat().humans_) {
      for (const HumanPtr& human : people) {
        if (focus_ || !CanBePicked(*human)) continue;
        const int top = BodyTop(*human);
        // The cursor's box is narrower than the finger's in Touches: 14 columns by 24 rows. The
        // first match is kept.
        if (InBox(cursor, human->drawX_ - 7, top - 25, human->drawX_ + 8, top)) focus_ = human;
      }
    }
  }
  if (cameraMode_ != GameForm::CAMERA_MODE_PURSUIT) return;
  if (!focus_) {
    cameraMode_ = GameForm::CAMERA_MODE_NORMAL;
    return;
  }
  Pursue();
}

void MapCamera::Pursue() {
  const Point target = {static_cast<int>(focus_->x_),
                        static_cast<int>(focus_->y_) - focus_->drawH_ / Human::HEIGHT_UNIT};
  const Point at = GetDrugPos();
  const int dx = target.x - at.x;
  const int dy = target.y - at.y;
  // Covers half the distance each frame and jumps when within 8 pixels. A person standing 40
  // pixels to the right is reached by way of 20, 30, 35 and 40. Without the jump, integer halving
  // would stop one pixel short, since 1 / 2 is 0.
  const Point next = dx * dx + dy * dy > 64 ? Point{at.x + dx / 2, at.y + dy / 2} : target;
  player().SetCursor(next.x, next.y);
  const Point cursor = GetDrugPos();
  // Centres the view and clamps the cursor, so a person close to the map's edge may not end up in
  // the middle.
  SetCursor(cursor.x, cursor.y, true);
}

void MapCamera::ClearTouchMarks() {
  drugPos_.reset();
  drugEndPos_.reset();
}

void MapCamera::AgeTouchMark() {
  if (drugPos_) {
    drugEndPos_.reset();
  } else if (drugEndPos_ && --drugEndPos_->life < 0) {
    drugEndPos_.reset();
  }
}

}  // namespace orvanta
