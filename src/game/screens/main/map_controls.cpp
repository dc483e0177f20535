/*
 * Turns keys and touches into moves of the camera, a person in focus, and new forms. MeasureFrame
 * supplies the frame time from which MoveCursor derives its speed, so it belongs before the key
 * methods. Touch events arrive through OnTouchCamera and leave marks, flags and a coasting speed
 * on the camera and in this class, which the key methods pick up. Many clicks are only turned into
 * a press of the select key, so keyboard and finger share one path for opening things. KeyMain
 * serves the island, KeyMap the world map, and KeyMapSelect the choice between maps.
 */
#include "game/screens/main/map_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/core/jsystem.h"
#include "framework/host/canvas.h"
#include "framework/host/touch_event.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/island.h"
#include "game/gamedata/talk.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/view/touch_effect.h"
#include "game/world/world_map.h"

namespace orvanta {
namespace {

constexpr int64_t LONGEST_FRAME_MS = 1000;
constexpr float FRAME_MS = 50.0F;
constexpr float INERTIA_DECAY = 1.75F;
constexpr float INERTIA_STOP = 0.5F;
/// Edge scrolling starts this near the view's edges.
constexpr int EDGE = 24;
constexpr int BOTTOM_EDGE = 46;
/// A touch must move further than this before it drags.
constexpr int DRAG_LOCK = 3;
constexpr int SKIP_DISTANCE_SQUARED = 625;
// Lies above the camera's limit of 200 because Pinch takes a padding off values above 100.
constexpr int PINCH_MAX = 240;

constexpr char PURSUIT_HINT[] = "人の追跡を開始します。<br>このあと、もう一回人をタッチすると詳しい情報も見れます。";

Canvas& canvas() { return Canvas::GetInstance(); }

int Truncate(float value) { return static_cast<int>(value); }

}  // namespace

MapCamera& MapControls::camera() const { return form_.camera_; }

MapControls::Directions MapControls::GetTouchedEdges() {
  const GameView& gameView = GameView::GetInstance();
  const int tx = gameView.GetLastTouchX();
  const int ty = gameView.GetLastTouchY();
  return {.up = ty<GameForm::VIEW_Y + EDGE, .right = tx> GameForm::VIEW_X + GameForm::VIEW_W - EDGE,
          .down = ty > GameForm::VIEW_Y + GameForm::VIEW_H - BOTTOM_EDGE,
          .left = tx < GameForm::VIEW_X + EDGE};
}

bool MapControls::IsDraggingBuilding() const { return !isBuildTrack_ && touchBuildDrag_; }

void MapControls::MeasureFrame() {
  const int64_t now = JSystem::CurrentTimeMillis();
  // A long pause counts as one second at most, and a clock that was set back counts as 0.
  diffKeyTime_ = std::clamp<int64_t>(now - lastKeyTime_, 0, LONGEST_FRAME_MS);
  lastKeyTime_ = now;
}

Point MapControls::GetStep(const Directions& held) const {
  const float a = cursorAccel_;
  float diagonal = 10 * a;
  float straight = 12 * a;
  // The count is that of the frames before this one. With an acceleration of 1, counts 0 to 3 give
  // 3 pixels straight, 4 to 20 give 6, and later ones 12. With 2, the stages end at counts 1 and
  // 10 and the steps are doubled.
  if (cursorPressCnt_ <= static_cast<int>(3 / a)) {
    diagonal = 4 * a;
    straight = 3 * a;
  } else if (cursorPressCnt_ <= static_cast<int>(20 / a)) {
    diagonal = 8 * a;
    straight = 6 * a;
  }
  const int d = Truncate(diagonal);
  const int s = Truncate(straight);
  // Diagonals go two across for one down, as with (10, 5), along the slope of the cells. When
  // opposite keys are held, up beats down and right beats left.
  if (held.up && held.right) return {d, -d / 2};
  if (held.down && held.right) return {d, d / 2};
  if (held.up && held.left) return {-d, -d / 2};
  if (held.down && held.left) return {-d, d / 2};
  if (held.up) return {0, -s};
  if (held.down) return {0, s};
  if (held.right) return {s, 0};
  if (held.left) return {-s, 0};
  return {0, 0};
}

bool MapControls::MoveCursor() {
  MapCamera& cam = camera();
  // Frames of up to 50 ms count as 1 and those from 100 ms as 2, so slow frames move the cursor
  // further.
  cursorAccel_ = std::clamp(static_cast<float>(diffKeyTime_) / FRAME_MS, 1.0F, 2.0F);
  Directions held = {.up = canvas().CheckKeyState(KEY_UP),
                     .right = canvas().CheckKeyState(KEY_RIGHT),
                     .down = canvas().CheckKeyState(KEY_DOWN),
                     .left = canvas().CheckKeyState(KEY_LEFT)};
  if (held.Any()) cam.drugEndPos_.reset();
  bool edge = false;
  // Edge scrolling is only for a building held under the finger, and a held key takes precedence
  // over it.
  if (!held.Any() && form_.IsBuildState() && GameView::GetInstance().CheckFirstTouch(GameView::ID_CAMERA) &&
      IsDraggingBuilding()) {
    held = GetTouchedEdges();
    edge = held.Any();
  }
  const Point step = GetStep(held);
  // Read before ReviseCursor can recentre the cursor, so that this jump counts as movement too.
  const Point base = cam.GetCursor();
  if (step != Point{0, 0}) {
    ++cursorPressCnt_;
    if (edge) {
      ScrollAtEdge(step);
    } else {
      ReviseCursor();
      const Point from = cam.GetCursor();
      cam.SetCursor(from.x + step.x, from.y + step.y, true);
    }
    // A key or an edge takes over from a coasting view at once.
    touchCameraSpeed_ = {};
  } else {
    cursorPressCnt_ = 0;
    if (touchCameraSpeed_.x != 0 || touchCameraSpeed_.y != 0) {
      Coast();
      return true;
    }
  }
  // A step that the map's edge has swallowed is no movement: the result is false, and KeyMain does
  // not drop the focus for it.
  if (cam.GetCursor() != base) {
    cam.cursorHideWait_ = MapCamera::CURSOR_HIDE_WAIT;
    return true;
  }
  cam.cursorHideWait_ = std::max(cam.cursorHideWait_ - 1, 0);
  return false;
}

void MapControls::ReviseCursor() {
  // A touch puts the cursor under the finger, away from the view's centre. Since SetCursor centres
  // the view on the cursor, moving on from there would make the view jump, so the cursor goes back
  // to the centre first.
  if (!touchCursorRevision_) return;
  camera().CentreCursor();
  touchCursorRevision_ = false;
}

void MapControls::ScrollAtEdge(Point step) {
  MapCamera& cam = camera();
  const Map& map = *player().GetCurrentMap();
  const Box land = map.bbox_;
  const Box view = map.view_;
  const Point cursor = player().GetCursor();
  // Cursor and view are each moved by the same step, which keeps the building under the finger.
  // MapCamera::SetCursor would centre the view on it instead.
  player().SetCursor(Clamp(cursor.x + step.x, land.x, land.x + land.width),
                     Clamp(cursor.y + step.y, land.y, land.y + land.height));
  cam.camX_ = Clamp(cam.camX_ + step.x, view.x, land.x + land.width - cam.GetGameWidth());
  cam.camY_ = ClampMax(ClampMin(cam.camY_ + step.y, view.y), land.y + land.height - cam.GetGameHeight());
}

void MapControls::Coast() {
  touchCameraDecimal_.x += touchCameraSpeed_.x;
  touchCameraDecimal_.y += touchCameraSpeed_.y;
  touchCameraSpeed_.x /= INERTIA_DECAY;
  touchCameraSpeed_.y /= INERTIA_DECAY;
  if (std::abs(touchCameraSpeed_.x) < INERTIA_STOP) touchCameraSpeed_.x = 0;
  if (std::abs(touchCameraSpeed_.y) < INERTIA_STOP) touchCameraSpeed_.y = 0;
  // Whole pixels are moved and the rest is carried over. A speed of 10 runs through 5.71, 3.27,
  // 1.87, 1.07 and 0.61 before it stops, and moves 22 pixels in all; truncating each frame by
  // itself would give 20.
  const int ix = Truncate(touchCameraDecimal_.x);
  const int iy = Truncate(touchCameraDecimal_.y);
  touchCameraDecimal_.x -= static_cast<float>(ix);
  touchCameraDecimal_.y -= static_cast<float>(iy);
  MapCamera& cam = camera();
  if (form_.IsBuildState()) {
    const Point cursor = player().GetCursor();
    // In the build state the cursor carries the view along, so the coast goes through the cursor
    // and not the camera's corner.
    const Point move = BuildTool::AddBuildCursor(cursor.x, cursor.y, ix, iy);
    cam.SetCursor(cursor.x + move.x, cursor.y + move.y, true);
  } else {
    cam.SetCameraPosition(cam.camX_ + ix, cam.camY_ + iy);
  }
}

// ---- Keys.

void MapControls::KeyMain() {
  MapCamera& cam = camera();
  // The point is taken before the move, so UpdateFocus looks for a person where the cursor stood
  // at the start of the frame.
  const Point before = cam.GetDrugPos();
  const bool moved = MoveCursor();
  cam.UpdateFocus(before, moved);
  if (!canvas().CheckKeyPulse(KEY_SELECT)) {
    form_.SetStateSoftLabel();
    return;
  }
  if (cam.focus_) return SelectPerson(*cam.focus_);
  SelectCell();
}

void MapControls::SelectPerson(const Human& human) {
  MapCamera& cam = camera();
  Player& me = player();
  // Comes before the test of the camera mode, so a single press on the leader is enough on the
  // search island.
  if (&human == me.human_.get() && me.IsCharSearchMap() && me.state_ == Player::STATE_NORMAL) {
    form_.Push(CreateReturnHome(true));
    return;
  }
  // The first press starts the pursuit and a second one opens the details.
  if (cam.cameraMode_ == GameForm::CAMERA_MODE_NORMAL) {
    cam.cameraMode_ = GameForm::CAMERA_MODE_PURSUIT;
    return;
  }
  if (human.type_ == Human::TYPE_RESIDENT) {
    if (MapChip* house = human.GetHouseChip()) form_.Push(CreateChipInfo(*house));
  } else if (human.type_ == Human::TYPE_ENEMY) {
    Vector<int> list;
    int focus = 0;
    // The form gets the indices of the whole box and the position of this enemy's model. If the
    // model is not in the box, the position stays 0.
    for (int i = 0; i < me.enemyBox_.Size(); ++i) {
      list.Add(i);
      if (me.enemyBox_[i] == human.enemyModel_) focus = i;
    }
    form_.Push(CreateEnemyState(std::move(list), focus, false));
  }
}

void MapControls::SelectCell() {
  MapChip* chip = form_.GetCursorChip();
  Player& me = player();
  Map& map = *me.GetCurrentMap();
  MapChip* parent = chip != nullptr ? map.GetParentChip(chip) : nullptr;
  // This also runs when there is no cell under the point, since a thicket can rise beyond the
  // map's back edge.
  if (parent == nullptr || parent->GetArea() == nullptr) {
    // The thicket of an unexplored area rises over the cells behind it, and a click on it means that area.
    if (const MapChip* thicket = MapCamera::GetThicketAt(camera().GetDrugPos())) parent = map.GetParentChip(thicket);
  }
  if (parent != nullptr && parent->GetArea() != nullptr) {
    // Areas can be chosen only on the island being searched; elsewhere a dialog names the island
    // where the search is under way.
    if (map.id_ == me.searchIslandIndex_) {
      form_.Push(CreateAreaSelect(*parent));
    } else {
      form_.Push(MakeDialog(LT("<0>を\n探検中です", apdat().islandList_[me.searchIslandIndex_].GetName())));
    }
    return;
  }
  if (chip == nullptr) return form_.SetStateSoftLabel();
  // Reached only when no area was found, so an unexplored area takes precedence over a building.
  if (chip->IsSelectChip() && me.IsCurrentMapIsHome() && chip->building_) {
    if (chip->GetModel().CheckType(data::ChipModel::TYPE_DOJO)) {
      form_.Push(CreateMasterHouse(*chip));
    } else {
      form_.Push(CreateChipInfo(*chip));
    }
    return;
  }
  form_.SetStateSoftLabel();
}

void MapControls::KeyMapSelect() {
  // A stored old choice is used once. If it differs from the present one, this frame counts as a
  // change even without a key.
  const int previous = form_.mapChangeSelectOld_.value_or(form_.mapChangeSelect_);
  form_.mapChangeSelectOld_.reset();
  const int count = std::max(form_.mapSelectCount_, 1);
  // Adding count - 1 steps back without a negative remainder: with three maps, 0 becomes (0 + 2) %
  // 3 = 2. The lower limit of 1 on count prevents a division by zero.
  if (canvas().CheckKeyRepeat(KEY_LEFT)) form_.mapChangeSelect_ = (form_.mapChangeSelect_ + count - 1) % count;
  if (canvas().CheckKeyRepeat(KEY_RIGHT) || IsPushSoftLabel(SOFT_MIGIHE)) {
    form_.mapChangeSelect_ = (form_.mapChangeSelect_ + 1) % count;
  }
  const bool changed = form_.mapChangeSelect_ != previous;
  ShowChosenMap(changed);
  if (changed) GameForm::ViewChange();
  if (IsPushSoftLabel(SOFT_MODORU) || canvas().CheckKeyPulse(KEY_UP) || canvas().CheckKeyPulse(KEY_DOWN) ||
      canvas().CheckKeyPulse(KEY_SELECT)) {
    // ShowChosenMap has already set mode_ for the chosen map, so the next state can be read from
    // it.
    form_.ChangeState(form_.mode_ == GameForm::MODE_MAP ? GameForm::STATE_MAP : GameForm::STATE_MAIN);
    return;
  }
  form_.SetStateSoftLabel();
}

void MapControls::ShowChosenMap(bool changed) {
  Player& me = player();
  switch (form_.mapChangeSelect_) {
    case Player::MAP_TYPE_SEARCH:
      me.currentMapIndex_ = Player::MAP_SEARCH;
      form_.mode_ = GameForm::MODE_MAIN;
      if (changed) form_.SetPlayerCursor(true);
      break;
    case Player::MAP_TYPE_WORLD: {
      form_.mode_ = GameForm::MODE_MAP;
      if (changed) form_.SetPlayerCursor(true);
      const int island = me.searchIslandIndex_ != -1 ? me.searchIslandIndex_ : me.GetHomeMap()->id_;
      // Runs on each call, not only after a change, and follows SetPlayerCursor so that the
      // island's position is the last one set. The first parent cell with a matching id is used.
      for (const WorldChip* chip : apdat().worldMap_->parentChips_) {
        if (chip->islandID_ == island) {
          form_.SetCursor(chip->drawX_, chip->drawY_, true);
          break;
        }
      }
      break;
    }
    default:
      me.currentMapIndex_ = Player::MAP_HOME;
      form_.mode_ = GameForm::MODE_MAIN;
      if (changed) form_.SetPlayerCursor(true);
      break;
  }
}

void MapControls::KeyMap() {
  MoveCursor();
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    WorldChip* chip = form_.GetCursorWorldChip();
    WorldChip* parent = chip != nullptr ? apdat().worldMap_->GetParentChip(chip) : nullptr;
    if (parent == nullptr) return form_.SetStateSoftLabel();
    if (parent->IsSelect(false)) form_.Push(CreateIslnadInfo(*parent));
    return;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) {
    Player& me = player();
    me.currentMapIndex_ = Player::MAP_HOME;
    const Point home = GetCellCenter(me.human_->homeX_, me.human_->homeY_);
    me.SetCursor(Player::MAP_HOME, home.x, home.y);
    // Has to be set before the cursor, because MapCamera takes its cursor, scale and bounds from
    // the mode.
    form_.mode_ = GameForm::MODE_MAIN;
    form_.SetCursor(home.x, home.y, true);
    form_.ChangeState(GameForm::STATE_MAIN);
    return;
  }
  form_.SetStateSoftLabel();
}

// ---- Touches.

void MapControls::OnTouchCamera(const TouchEvent& e) {
  MapCamera& cam = camera();
  const int scale = cam.GetScale();
  // Screen distances shrink as the zoom grows: at 200 percent, 100 screen pixels from the left
  // edge are 50 map pixels from camX_.
  const Point at = {cam.camX_ + e.x * 100 / scale, cam.camY_ + (e.y - GameForm::VIEW_Y) * 100 / scale};
  const Point delta = {e.dx * 100 / scale, e.dy * 100 / scale};
  switch (e.type) {
    case TouchEvent::TYPE_DOWN:
      TouchDown(e, at);
      break;
    case TouchEvent::TYPE_UP:
      TouchUp(delta);
      break;
    case TouchEvent::TYPE_CLICK:
      // lastDrag_ outlives the lifting of the finger and is cleared by the next touch, so a click
      // that belongs to a drag opens nothing.
      if (lastDrag_) break;
      if (form_.state_ == GameForm::STATE_MAP) {
        canvas().KeyClick(KEY_SELECT);
      } else if (form_.state_ == GameForm::STATE_MAIN) {
        ClickIsland(at);
      } else if (form_.IsBuildState()) {
        ClickBuilding(at);
      }
      break;
    case TouchEvent::TYPE_GRID_DRAG:
      Drag(e, at, delta);
      break;
    case TouchEvent::TYPE_PINCH_START:
      pinching_ = true;
      break;
    case TouchEvent::TYPE_PINCH:
      pinching_ = true;
      Pinch(e.pinch);
      break;
    default:
      break;
  }
}

void MapControls::TouchDown(const TouchEvent& e, Point at) {
  MapCamera& cam = camera();
  lastDrag_.reset();
  pinching_ = false;
  // Putting a finger down stops a coasting view.
  touchCameraSpeed_ = {};
  touchDragCamera_ = true;
  touchBuildDrag_ = false;
  cam.cursorHideWait_ = MapCamera::CURSOR_HIDE_WAIT;
  buildDown_ = {e.x, e.y};
  isBuildTrack_ = false;
  buildLock_ = true;
  touchBuildDragFrame_ = 0;
  // Has to come before GetTouchHuman, because an old end mark would win over the new point in
  // GetDrugPos.
  cam.ClearTouchMarks();
  const int state = form_.state_;
  if (state == GameForm::STATE_MAIN || state == GameForm::STATE_MAP) {
    cam.PlaceCursor(at);
    touchCursorRevision_ = true;
    cam.drugPos_ = at;
    if (state != GameForm::STATE_MAIN) return;
    HumanPtr touched = cam.GetTouchHuman();
    if (touched) {
      // Without this mark, UpdateFocus keeps working while the finger rests on the person.
      cam.drugPos_.reset();
      // Leaves before SetFocus, which would end a pursuit; the click that follows can then open
      // the person's details.
      if (touched == cam.focus_) return;
      TouchEffectManager::GetInstance().AddEffect(GameView::GetInstance(), TouchEffect::ID_HUMAN,
                                                  static_cast<float>(e.x), static_cast<float>(e.y), e.component,
                                                  touched);
    }
    cam.SetFocus(std::move(touched));
  } else if (form_.IsBuildState()) {
    GrabBuilding(at);
  }
}

void MapControls::TouchUp(Point delta) {
  MapCamera& cam = camera();
  // A finger's drag coasts on after it lifts, as a flick does. The mouse leaves the island under the pointer where it
  // let go: its last move may be long past, and a coast would carry the view beyond where the hand put it.
  if (lastDrag_ && touchDragCamera_ && !GameView::GetInstance().IsMouseTouch()) {
    // Drag moves the view against its delta. After a last drag of 12 and a lift with delta 0, the
    // speed is -12, so the view coasts on in the same direction.
    touchCameraSpeed_ = {static_cast<float>(delta.x - lastDrag_->x), static_cast<float>(delta.y - lastDrag_->y)};
    touchCameraDecimal_ = {};
  }
  // The end mark keeps the touched point as the picking point for a while, so the select key of a
  // following click still finds it.
  if (cam.drugPos_) cam.drugEndPos_ = MapCamera::TouchMark{*cam.drugPos_, MapCamera::CURSOR_HIDE_WAIT};
  touchDragCamera_ = false;
  pinching_ = false;
  cam.drugPos_.reset();
}

void MapControls::ClickIsland(Point at) {
  MapCamera& cam = camera();
  cam.drugPos_.reset();
  if (!cam.focus_) {
    canvas().KeyClick(KEY_SELECT);
  } else if (cam.cameraMode_ == GameForm::CAMERA_MODE_PURSUIT) {
    // The person may have walked on since the finger came down, so the click counts only if it
    // still hits them.
    if (MapCamera::Touches(*cam.focus_, at)) canvas().KeyClick(KEY_SELECT);
  } else {
    cam.CentreCursor();
    // The mode is set directly, because SetFocus would put it back to normal. The hint appears
    // once, guarded by the event flag.
    cam.cameraMode_ = GameForm::CAMERA_MODE_PURSUIT;
    if (!player().CheckEventFlag(Player::FLAG_EXPL_CUSTOMER_FOLLOW)) {
      form_.Push(MakeTalkForm(data::Talk::TYPE_OPERATOR, PURSUIT_HINT, ""));
      player().EventFlagOn(Player::FLAG_EXPL_CUSTOMER_FOLLOW);
    }
  }
}

void MapControls::Drag(const TouchEvent& e, Point at, Point delta) {
  if (pinching_) return;
  // Measured in screen pixels, whatever the zoom. A move of 3 in both directions is still ignored
  // and 4 in either one starts the drag; buildLock_ then stays open until the next touch.
  if (buildLock_ && std::abs(e.x - buildDown_.x) <= DRAG_LOCK && std::abs(e.y - buildDown_.y) <= DRAG_LOCK) return;
  MapCamera& cam = camera();
  buildLock_ = false;
  cam.drugEndPos_.reset();
  if (touchDragCamera_) {
    ReviseCursor();
    if (delta.x * delta.x + delta.y * delta.y > SKIP_DISTANCE_SQUARED) touchSkip_ = true;
    cam.cursorHideWait_ = 0;
    if (form_.IsBuildState()) {
      const Box land = player().GetCurrentMap()->bbox_;
      const Point cursor = player().GetCursor();
      // A position past the land's edge goes one pixel inside it: for a range of 0 to 100, 104
      // becomes 99 and -3 becomes 1.
      const auto inside = [](int v, int low, int high) { return v > high ? high - 1 : v < low ? low + 1 : v; };
      cam.SetCursor(inside(cursor.x - delta.x, land.x, land.x + land.width),
                    inside(cursor.y - delta.y, land.y, land.y + land.height), true);
    } else {
      cam.SetCameraPosition(cam.camX_ - delta.x, cam.camY_ - delta.y);
    }
  }
  // Moves only the cursor, so the building follows the finger while the view stays. MoveCursor
  // scrolls the view when the finger nears an edge.
  if (touchBuildDrag_) player().SetCursor(at.x, at.y);
  if (form_.IsBuildState()) cam.cursorHideWait_ = MapCamera::CURSOR_HIDE_WAIT;
  lastDrag_ = delta;
}

void MapControls::Pinch(int change) {
  touchBuildDrag_ = false;
  // The raw sum is kept apart from the scale in use, so small changes still add up while the scale
  // rests at 100.
  pinchScaleValue_ = std::clamp(pinchScaleValue_ + change, MapCamera::GetScaleMin(), PINCH_MAX);
  int scale = pinchScaleValue_;
  // Values from 100 up to 100 plus the padding all give 100, which makes the natural size easy to
  // hit.
  if (scale > MapCamera::NATURAL_SCALE) scale = std::max(scale - PINCH_SACLE_PADDING, MapCamera::NATURAL_SCALE);
  camera().SetScale(scale);
  // Keeps TouchUp from starting a coast when the pinch ends.
  touchDragCamera_ = false;
}

}  // namespace orvanta
