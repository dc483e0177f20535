// One frame of the island: the scene, then the marks, previews and cursors that lie above it.

#include <exception>

#include "framework/core/caught_errors.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sprites.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/main/scene/map_scene.h"
#include "game/screens/main/scene/scene_list.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/vehicle.h"
#include "generated/res_com.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

using data::ChipModel;

/// The frames in which a preview blinks once, and in which the cursor pulses once.
constexpr int BLINK_PERIOD = 20;
// Ticks of the form's loop counter for which one frame of the cell cursor lasts.
constexpr int CURSOR_FRAME_LENGTH = 8;

/// Whether people work there from the home next door.
bool IsWorkedFromHome(const ChipModel& model) {
  // For these models DrawPlannedBuilding marks the cells beside people's homes.
  return model.IsExHarvestChip() || model.CheckType(ChipModel::TYPE_MINE) || model.CheckType(ChipModel::TYPE_DOJO);
}

}  // namespace

// Made anew for each frame. The cursor's cell and the view offsets are read once, on construction,
// so the layers drawn with them line up even if the form changes during the pass. Being nested, it
// may use the private members of MapScene.
class MapScene::IslandPass {
 public:
  // The player must have a current map, which is dereferenced here. `cursor_` may be null, so each
  // step that needs a cell has to check it.
  IslandPass(MapScene& scene, Graphics& g)
      : scene_(scene),
        form_(scene.form_),
        g_(g),
        map_(*player().GetCurrentMap()),
        game_(*apdat().resGame_),
        com_(*apdat().resCom_),
        cursor_(form_.GetCursorChip()),
        ofX_(form_.GetViewOffsetX()),
        ofY_(form_.GetViewOffsetY()) {}

  void Draw() {
    // Cleared first and set again by DrawCursors only when the mark is drawn, so a mark of the
    // previous frame can't linger.
    scene_.touchMark_.reset();
    const Box view = scene_.ViewBox();
    GameForm::VIEW_W = view.width;
    GameForm::VIEW_H = view.height;
    // Has to precede DrawScene, which registers just the cells within the view area computed here.
    // The offsets change sign because the map wants its own coordinates: an offset of -100 means
    // that the view begins at 100 on the map.
    map_.SetDrawArea(-ofX_, -ofY_, view.width, view.height);
    scene_.UpdateOffscreen(g_);
    DrawScene();
    scene_.DrawSky(g_, form_.GetScale());
    map_.DrawLight(g_, ofX_, ofY_);

    // Holds until the end of Draw, so the marks, previews and cursors below are all cut off at the
    // edge of the view.
    const auto clip = g_.ScopedImageClip(view.x, view.y, view.width, view.height);
    // Empties the list of placed balloons. It belongs before both loops, because people of
    // different lists must avoid each other's balloons as well.
    Human::BeginOverlays();
    for (const Vector<HumanPtr>& list : apdat().humans_) {
      for (const HumanPtr& human : list) human->DrawOpt(g_, ofX_, ofY_);
    }
    // The marks over buildings are limited to the home map, and so is the countdown that
    // DrawBuildingMarks runs.
    if (player().IsCurrentMapIsHome()) DrawBuildingMarks();
    DrawAreaObjects();
    if (player().currentMapIndex_ == Player::MAP_HOME) DrawMainAreaEffect(g_, ofX_, ofY_);
    if (cursor_ != nullptr) DrawPreview();
    DrawRoadLine();
    if (form_.IsTop()) DrawCursors();
    if (Is(GameForm::STATE_MAIN)) DrawExploredAreaMarks();
    if (form_.camera_.focus_) DrawFocusMark(*form_.camera_.focus_);
  }

 private:
  // True if the form is in one of the given states.
  bool Is(auto... states) const { return ((form_.state_ == states) || ...); }
  bool IsPointing() const { return form_.camera_.cursorHideWait_ > 0 || form_.HasDrugPos(); }
  // -1 in the start column means that no first cell has been chosen.
  bool HasRoadStart() const { return form_.build_.buildRoadStartX_ != -1; }
  // The cell's place on the screen with its height taken into account, so that marks lie on top of
  // raised ground.
  Point PositionOf(const MapChip& chip) const { return {ofX_ + chip.GetDrawX(), ofY_ + chip.GetDrawHeightY()}; }

  void DrawScene() {
    SceneList& list = sceneList();
    // The list is shared and refilled each frame. The order is fixed: clear, register everything,
    // sort, draw; whatever is registered after the sort would not be in its place by depth.
    list.ClearZSortObjects();
    const bool marksArea = Is(GameForm::STATE_MAIN) && (form_.camera_.cursorHideWait_ > 0 || form_.camera_.drugPos_);
    // Without a cursor the map registers no marks for an area, so null is how the marks are turned
    // off outside the main state or while nobody points.
    map_.RegistZSort(ofX_, ofY_, marksArea ? cursor_ : nullptr);
    for (const Vector<HumanPtr>& people : apdat().humans_) {
      for (int i = 0; i < people.Size(); ++i) {
        // People in the middle of a map move are left out of the scene. `i` is the position within
        // their own list, so it repeats from one kind to the next.
        if (people[i]->mapMoveMode_ == Human::MAP_MOVE_MODE_NONE) people[i]->RegistZSort(i, ofX_, ofY_);
      }
    }
    for (const auto& vehicle : player().tourVehicle_) vehicle->RegistMainZSort(ofX_, ofY_);
    RegistZSortEffect(ofX_, ofY_);
    list.Zsort();
    const Box view = scene_.ViewBox();
    list.DrawZSortObjects(g_, GOBJTYPEBITS_ALL, &view);
    // Vehicles get a second turn after the sorted scene, for what they draw on top of it.
    for (const auto& vehicle : player().tourVehicle_) vehicle->DrawMain(g_, ofX_, ofY_);
  }

  // ---- Marks.

  void DrawBuildingMarks() {
    const data::Table<ChipModel>& models = apdat().chipModel_;
    for (const MapChip& chip : map_.mapchips_) {
      Building* building = chip.building_.get();
      if (building == nullptr) continue;
      const bool dojo = models[building->modelID_].CheckOriginalType(ChipModel::TYPE_DOJO);
      // Leaves early for the many buildings with nothing to show; a dojo goes on, since it may
      // lack a master.
      if (!dojo && !building->IsRebuildOk() && building->downGradeFrame_ < 1) continue;
      const auto [x, y] = PositionOf(chip);
      if (dojo && player().GetMaster(chip.GetAX(), chip.GetAY()) == nullptr) {
        game_.DrawSeb(g_, x + 6, y - 12, RESGAME_SEB_NO_MASTER);
      }
      if (building->IsRebuildOk()) {
        game_.DrawSeb(g_, x + 30, y, RESGAME_SEB_REBUILD_MARK, RESGAME_FRAME_REBUILD_MARK_UP);
      } else if (building->downGradeFrame_ > 0) {
        // Drawing runs the countdown, one per frame, and the mark sinks as it does: 20 draws it
        // ten pixels up, 19 nine. While the mark for rebuilding is shown instead, the count stands
        // still.
        const int lift = building->downGradeFrame_-- / 2;
        game_.DrawSeb(g_, x + 30, y - lift, RESGAME_SEB_REBUILD_MARK, RESGAME_FRAME_REBUILD_MARK_DOWN);
      }
    }
  }

  void DrawAreaObjects() {
    for (const MapChip* chip : map_.noLimitAreaParent_) {
      const data::Area* area = chip->GetArea();
      // An object stands for something still to be explored, so it goes once the cell has been
      // searched.
      if (area == nullptr || area->IsHide() || chip->CheckSearchEnd() || area->drawObject_ == NO) continue;
      const auto [x, y] = PositionOf(*chip);
      for (int i = 0; i < area->eventObj_.Size(); ++i) area->DrawObject(g_, i, x + 30, y + 15, form_.frame_);
    }
  }

  /// The areas that stay after exploring, and can be entered again.
  void DrawExploredAreaMarks() {
    const Seb& mark = *game_.seb[RESGAME_SEB_AREA_PARENT_CUR];
    for (const MapChip* chip : map_.areaParent_) {
      const data::Area* area = chip->GetArea();
      // The cell under the cursor is left out, so that the mark and the cursor don't lie on top of
      // each other.
      if (chip == cursor_ || area == nullptr || !chip->CheckSearchEnd() || area->IsRemovedWhenCleared()) continue;
      const auto [x, y] = PositionOf(*chip);
      // Draws just the sprite with index 1 of the current frame, not the whole picture as DrawSeb
      // would.
      DrawSprite(g_, x, y - 24, game_.img, mark.GetSprite(mark.GetCurFrame(), 1));
    }
  }

  void DrawFocusMark(const Human& human) {
    const Player& me = player();
    const int x = ofX_ + human.drawX_;
    const int y = ofY_ + human.drawY_ - human.drawH_ / Human::HEIGHT_UNIT;
    // Compares addresses: the mark for going home is meant for the player's own person, on a
    // search map and in the normal state. It bobs by 0 to 2 pixels, one every 12 frames; anyone
    // else in focus gets the plain mark.
    if (&human == me.human_.get() && me.IsCharSearchMap() && me.state_ == Player::STATE_NORMAL) {
      game_.DrawSeb(g_, x - 12, y - 54 + form_.frame_ / 12 % 3, RESGAME_SEB_MAPCHANGE, RESGAME_FRAME_MAPCHANGE_HOME);
    } else {
      com_.DrawSeb(g_, x, y - 30, RESCOM_SEB_FOCUS_MARK);
    }
  }

  // ---- Previews of building.

  void DrawPreview() {
    if (Is(GameForm::STATE_BUILD, GameForm::STATE_REPLACE)) {
      // Runs while building or replacing, whereas the counter for the pulse below also runs for
      // roads and demolition. Both stand still while the cursor is on no cell, because Draw then
      // skips this method.
      scene_.constructBlinkWait_ = (scene_.constructBlinkWait_ + 1) % BLINK_PERIOD;
    }
    if (IsBuilding()) scene_.buildTouchFrame_ = (scene_.buildTouchFrame_ + 1) % BLINK_PERIOD;
    // Visible for the first 10 of every 20 frames.
    const bool shown = scene_.constructBlinkWait_ < BLINK_PERIOD / 2;
    const auto [x, y] = PositionOf(*cursor_);
    if (Is(GameForm::STATE_BUILD) && form_.build_.buildNo_ != -1) {
      const ChipModel& model = apdat().chipModel_[form_.build_.buildNo_];
      // On the cell just built the preview stays away, or it would blink over the new building.
      if (shown && !OnBuiltCell()) DrawPlannedBuilding(model, x, y);
      if (model.IsLimited()) {
        // Outside the blink test, so the number left of a limited building can be read all the
        // time.
        DrawNumImage(g_, RESCOM_SEB_NUM4, ":", model.num_, "", x + 71, y - 14, 2, Graphics::ANCHOR_RIGHT);
      }
    } else if (Is(GameForm::STATE_REPLACE) && form_.build_.replaceModel_ != -1 && shown) {
      apdat().chipModel_[form_.build_.replaceModel_].Draw(g_, x, y);
    }
  }

  void DrawPlannedBuilding(const ChipModel& model, int x, int y) {
    model.Draw(g_, x, y);
    // A house marks all its existing neighbours, without asking what could be built there.
    if (model.IsHouseChip()) HighlightAround(cursor_->GetCell(), [](const MapChip&) { return true; });
    if (IsWorkedFromHome(model)) {
      // A dojo is marked beside the homes of creatures alone; the other models also beside those
      // of residents.
      if (!model.CheckType(ChipModel::TYPE_DOJO)) HighlightPlots(HUMAN_RESIDENT, model);
      HighlightPlots(HUMAN_ENEMY, model);
    }
    form_.DrawNoHouseInfo(g_, model, x + 6, y - 22);
  }

  /// The cells next to the homes of that kind of people on which `model` could stand.
  void HighlightPlots(HumanKind kind, const ChipModel& model) {
    for (const HumanPtr& human : apdat().humans_[kind]) {
      // -1 means that the person has no home.
      if (human->homeX_ == -1 || human->homeY_ == -1) continue;
      HighlightAround({human->homeX_, human->homeY_}, [&](const MapChip& chip) {
        // A cell that holds somebody's house is left out, even if CheckBuild would accept the
        // model there.
        return chip.CheckBuild(&model) && !(chip.building_ && chip.building_->GetHouseHuman() != nullptr);
      });
    }
  }

  // Goes over the eight neighbours. For a centre of (5, 5) these are rows and columns 4 to 6
  // without the centre itself. `accept` is asked last, so it gets an existing cell and needs no
  // null check.
  void HighlightAround(Point centre, const auto& accept) {
    for (int row = centre.y - 1; row <= centre.y + 1; ++row) {
      for (int column = centre.x - 1; column <= centre.x + 1; ++column) {
        const MapChip* chip = map_.GetAryMapChip(column, row);
        if (chip == nullptr || chip->GetCell() == centre || !accept(*chip)) continue;
        const auto [x, y] = PositionOf(*chip);
        game_.DrawSeb(g_, x, y, RESGAME_SEB_AREA_CURSOR);
      }
    }
  }

  void DrawRoadLine() {
    // Roads and demolition share this line, and neither has one before its first cell is chosen.
    if (!Is(GameForm::STATE_BUILD_ROAD, GameForm::STATE_DESTRUCT) || !HasRoadStart()) return;
    for (const Point cell : form_.GetBuildRoadList()) {
      const MapChip* chip = map_.GetAryMapChip(cell.x, cell.y);
      if (chip == nullptr) continue;
      const auto [x, y] = PositionOf(*chip);
      game_.DrawSeb(g_, x, y, RESGAME_SEB_AREA_CURSOR, 0);
    }
  }

  // ---- Cursors.

  bool IsBuilding() const {
    // Covers all four states that change the ground, demolition and replacing among them, not just
    // the placing of a building.
    return Is(GameForm::STATE_BUILD, GameForm::STATE_DESTRUCT, GameForm::STATE_BUILD_ROAD, GameForm::STATE_REPLACE);
  }

  void DrawCursors() {
    // The flags set in this method are requests to the scene; the panels themselves are not drawn
    // here. This one comes before the return below, so it is set during a demolition effect too.
    if (form_.camera_.focus_) scene_.drawHumanInfoFlag_ = true;
    // While the effect of a demolition runs, neither the cell cursor nor the touch mark is shown.
    if (Is(GameForm::STATE_DESTRUCT) && SearchEffect(EFF_TYPE_DESTRUCT)) return;
    if (!form_.camera_.focus_ && cursor_ != nullptr && (Is(GameForm::STATE_MAIN) || IsBuilding())) {
      DrawCellCursor();
      scene_.drawBottomChipInfoFlag_ = true;
    }
    const bool playing = form_.fadeType_ == GameForm::FADE_NONE && !form_.sceneMode_;
    // While the camera follows someone, the touch mark is held back.
    const bool following = form_.camera_.trackingFocus_ ||
                           (form_.camera_.focus_ && form_.camera_.cameraMode_ != GameForm::CAMERA_MODE_NORMAL);
    // With no finger on the screen, the cursor itself points: where it stands, it tells what select would do.
    const bool refused = IsRefused();
    // The mark normally needs someone pointing. In a building state it appears without that too,
    // but just to tell that the cell is refused.
    if (playing && !following && (IsPointing() || (IsBuilding() && refused))) {
      const Point at = form_.GetDrugPos();
      com_.DrawSeb(g_, ofX_ + at.x, ofY_ + at.y, RESCOM_SEB_TOUCH_MARK,
                   refused ? RESCOM_FRAME_TOUCH_MARK_REFUSED : RESCOM_FRAME_TOUCH_MARK_PLAIN);
      // Kept in map coordinates, without the view offset that was added for drawing.
      scene_.touchMark_ = MapScene::TouchMark{at, refused};
    }
  }

  /// Whether the cursor still stands where it has just built.
  bool OnBuiltCell() const {
    // DrawPreview and IsRefused both rely on this: right after building, the cell is occupied, yet
    // it should show neither a preview nor a refusal.
    return Is(GameForm::STATE_BUILD) && cursor_ != nullptr && form_.build_.builtCell_ == cursor_->GetCell();
  }

  void DrawCellCursor() {
    const auto [x, y] = PositionOf(*cursor_);
    const int tick = form_.loopCounter_ / CURSOR_FRAME_LENGTH;
    if (Is(GameForm::STATE_DESTRUCT)) {
      if (HasRoadStart()) DrawPulse(RESGAME_SEB_FRM_DESTRUCT, 0, x, y);
      // Before the first cell is chosen the frame blinks, eight ticks on and eight off. Afterwards
      // it stays on and the pulse is added.
      if (HasRoadStart() || tick % 2 == 0) game_.DrawSeb(g_, x, y, RESGAME_SEB_FRM_DESTRUCT, 0);
      return;
    }
    // In the main state the cell is framed only while someone points; the building states keep the
    // frame at all times.
    if (Is(GameForm::STATE_MAIN) && !IsPointing()) return;
    const int frame = tick % game_.seb[RESGAME_SEB_FRM]->GetMaxFrame();
    game_.DrawSeb(g_, x, y, RESGAME_SEB_FRM, frame);
    if (IsBuilding()) DrawPulse(RESGAME_SEB_FRM, frame, x, y);
    if (Is(GameForm::STATE_REPLACE)) com_.DrawSeb(g_, x + 18, y - 20, RESCOM_SEB_REPLACE_MARK);
  }

  /// A copy of the cursor that grows as it fades.
  void DrawPulse(int sebId, int frame, int x, int y) {
    const Seb& seb = *game_.seb[sebId];
    const Sprite sprite = seb.GetSprite(frame, 0);
    // Shifted by 14, so a new pulse begins when the counter reaches 6 and not when it wraps to 0.
    const int age = (scene_.buildTouchFrame_ + 14) % BLINK_PERIOD;
    // Grows from 1.1 at age 0 to 1.48 at age 19, so even the youngest copy is larger than the
    // cursor itself.
    const float scale = static_cast<float>(age) * 0.02F + 1.1F;
    const int width = static_cast<int>(scale * static_cast<float>(sprite.w));
    const int height = static_cast<int>(scale * static_cast<float>(sprite.h));
    // Added to the picture below and fading from 128 towards 0 within one period. The mode is
    // given back when the method ends, so the object must live until after the draw.
    const auto faded = g_.ScopedRenderMode(Graphics::OP_ADD, Graph::Easing(128, 0, BLINK_PERIOD, age, 0));
    // Half of the growth goes to each side, which keeps the copy centred: a sprite 60 wide drawn
    // at 72 moves 6 to the left.
    DrawSebScale(g_, x + (sprite.w - width) / 2, y + (sprite.h - height) / 2, seb, frame, width, height);
  }

  /// Whether selecting would do nothing where the cursor is.
  bool IsRefused() const {
    // False without a cell under the cursor, so building and demolition are refused off the map.
    const auto takes = [&](int model) {
      return cursor_ != nullptr && cursor_->CheckBuild(apdat().chipModel_.Find(model));
    };
    if (Is(GameForm::STATE_BUILD)) {
      // Not refused while the effect of building is still waiting, nor on the cell just built.
      return form_.build_.buildEffectWait_ < 1 && !OnBuiltCell() && !takes(form_.build_.buildNo_);
    }
    if (Is(GameForm::STATE_DESTRUCT)) return !takes(form_.build_.buildNo_);
    if (!Is(GameForm::STATE_REPLACE)) return false;
    if (cursor_ == nullptr) return true;
    // Replacing has two steps. With nothing picked up yet, the cell must hold something that may
    // be removed; afterwards the new cell must accept the model and must not be the one it came
    // from.
    if (form_.build_.replaceModel_ == -1) return !cursor_->GetModel().CheckBuildInfo(ChipModel::BUILD_INFO_REMOVE);
    return !takes(form_.build_.replaceModel_) ||
           cursor_->GetCell() == Point{form_.build_.replaceX_, form_.build_.replaceY_};
  }

  MapScene& scene_;
  GameForm& form_;
  Graphics& g_;
  Map& map_;
  const ResourceManager& game_;
  const ResourceManager& com_;
  const MapChip* cursor_;
  int ofX_;
  int ofY_;
};

// Returns true even after an exception: the error is reported, what was drawn until then stays,
// and the scoped clip is released on the way out.
bool MapScene::DrawOffscreen(Graphics& g) {
  try {
    IslandPass(*this, g).Draw();
  } catch (const std::exception& error) {
    ReportCaught(error, "MapScene::DrawOffscreen");
  }
  return true;
}

}  // namespace orvanta
