// The unlock of an area whose course the party has completed: the fog fades away ring by ring from the parent cell
// outward while the real cells fade in, and the area counts as cleared.

#include <algorithm>
#include <cstdlib>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/gamedata/area.h"
#include "game/gamedata/character.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gameutil/arrays.h"
#include "game/gameutil/event_queue.h"
#include "game/gameutil/windows.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/screens/sub/trips/area_animation.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

// Plays the clearing of an area as a chain of steps in processStep_, which Process advances and
// Paint reads to decide what to draw. The view is faded to the area's map and the camera moved to
// the parent cell. BuildCells then hides the real chips and copies what is needed to draw them
// into cells_. Reveal drives the counters and alphas of those copies while DrawCells paints them
// in the chips' place. When the last ring is done, Reveal shows the chips again, marks the area
// and fires the events, and End closes the form, after a return to the old scale if that has
// changed.
enum Step : int {
  BREAK_AREA_STEP_CHANGE_MAP_FADE_IN = AreaAnimationForm::STEP_FADE_IN,
  BREAK_AREA_STEP_CHANGE_MAP_FADE_OUT = AreaAnimationForm::STEP_FADE_OUT,
  BREAK_AREA_STEP_MOVE_CAMERA = AreaAnimationForm::STEP_MOVE_CAMERA,
  // Numbered on from the base form's camera step, so the shared steps and these never collide in
  // processStep_.
  BREAK_AREA_STEP_ALPHA_ANIME,
  // Process has no case for this step; it falls to the default and idles.
  BREAK_AREA_STEP_END,
  BREAK_AREA_STEP_RETURN_SCALE,
};
constexpr int CELL_FRAMES = 12;
// A ring lets the next one start on its fourth update, well before its own CELL_FRAMES are over,
// so neighbouring rings overlap.
constexpr int RING_FRAMES = 3;
constexpr int FOG = 200;

/// A cell of the area as it is revealed.
struct Cell {
  // Points into the current map and must stay valid until Reveal has cleared hide_ through it.
  MapChip* chip;
  int modelId;
  int x, y, height, frame;
  int realAlpha = 0;
  int fogAlpha = FOG;
  int counter = 0;
  int distance = 0;  ///< In cells from the parent, along the axes.
};

class BreakAreaForm final : public AreaAnimationForm {
 public:
  explicit BreakAreaForm(data::Area& area) : AreaAnimationForm(TYPE_BREAK_AREA, area) {}

 private:
  void SetUp() override { PrepareMap(area_.GetIsLand().id_); }
  bool Process() override;
  void Paint(Graphics& g) override;

  void BuildCells(MapChip& parent);
  bool Reveal();
  bool End();
  void DrawCells(Graphics& g);

  // Null until BuildCells runs; drawFound checks for that.
  MapChip* parent_ = nullptr;
  Vector<Cell> cells_;
};

bool BreakAreaForm::Process() {
  switch (processStep_) {
    case BREAK_AREA_STEP_CHANGE_MAP_FADE_IN:
      if (FadeToMap(reserveMapType_)) processStep_ = BREAK_AREA_STEP_CHANGE_MAP_FADE_OUT;
      return true;
    case BREAK_AREA_STEP_CHANGE_MAP_FADE_OUT:
      if (!FadeBack()) return true;
      processStep_ = BREAK_AREA_STEP_MOVE_CAMERA;
      // The camera starts in the same update in which the fade ends.
      [[fallthrough]];
    case BREAK_AREA_STEP_MOVE_CAMERA: {
      bool ended = false;
      MapChip* parent = MoveCamera(ended);
      // There is nothing to animate: the area is marked and the form closes. No chip has been
      // hidden yet at this point, so none has to be shown again.
      if (ended) {
        area_.searchEnd_ = YES;
        return Pop();
      }
      // A null parent without ended means that the camera is still under way, and the step is
      // simply repeated.
      if (parent != nullptr) {
        BuildCells(*parent);
        processStep_ = BREAK_AREA_STEP_ALPHA_ANIME;
      }
      return true;
    }
    case BREAK_AREA_STEP_ALPHA_ANIME:
      return Reveal();
    case BREAK_AREA_STEP_RETURN_SCALE:
      return ReturnScale() ? End() : true;
    default:
      return true;
  }
}

// Takes over the drawing of the area's chips. Each chip hidden here gets an entry in cells_, and
// it is through that entry that Reveal shows it again, so cells_ must not lose entries in between.
void BreakAreaForm::BuildCells(MapChip& parent) {
  parent_ = &parent;
  cells_.Clear();
  for (MapChip* chip : player().GetCurrentMap()->GetAreChips(&parent)) {
    chip->hide_ = YES;
    cells_.Add({.chip = chip,
                .modelId = chip->GetModelID(),
                .x = chip->GetDrawX(),
                .y = chip->GetDrawY(),
                .height = chip->GetHeight(),
                .frame = chip->GetFrame(),
                .distance = std::abs(chip->GetAX() - parent.GetAX()) + std::abs(chip->GetAY() - parent.GetAY())});
  }
  Lib::Sort(false, cells_, [](const Cell& c) { return c.distance; });
}

/// Each ring starts once the one inside it has run for a few updates.
bool BreakAreaForm::Reveal() {
  formMan().DrawAllForms();
  const auto ring = [](const Cell& c) { return c.distance; };
  Lib::Sort(false, cells_, ring);
  // The front is worked out afresh on each update from distance 0, so a cell at that distance, the
  // parent's own, is needed to set the reveal going.
  int front = 0;
  for (int i = 0; i < cells_.Size(); ++i) {
    Cell& cell = cells_[i];
    if (cell.distance > front) continue;
    ++cell.counter;
    cell.realAlpha = Graph::Easing(0, 255, CELL_FRAMES, cell.counter, 80);
    cell.fogAlpha = Graph::Easing(FOG, 0, CELL_FRAMES, cell.counter, 80);
    // The front moves on inside the loop, so the next ring takes its first step in this same
    // update. With distances 0, 1 and 2 the rings start on updates 1, 4 and 7.
    if (cell.counter > RING_FRAMES) front = NextKey(cells_, i, ring);
  }
  // The sort puts the farthest ring last, so its last cell is the last to finish. An outermost
  // distance of 2 starts on update 7 and reaches counter 13 on update 19. An empty list counts as
  // finished at once.
  if (!cells_.IsEmpty() && cells_[cells_.Size() - 1].counter <= CELL_FRAMES) return true;
  for (Cell& cell : cells_) cell.chip->hide_ = NO;
  area_.searchEnd_ = YES;
  if (area_.break_ == YES) area_.forceBreak_ = YES;
  Player& me = player();
  // Refreshed after the flags above, so that it sees the area as cleared, and before the events
  // run.
  me.UpdataMapInfo();
  ExeEvent(GetId());
  data::FixEvent* port = apdat().eventList_.Find(data::EV_FIND_PORT);
  // The port event fires here only if it has never run, the area is on the home island and at
  // least one chip in ports_[1] belongs to no area. An empty list does not fire it.
  if (port != nullptr && port->exeNum_ < 1 && area_.GetIsLand().IsHome() && me.GetHomeMap()) {
    const ChipList& wharves = me.GetHomeMap()->ports_[1];
    if (std::any_of(wharves.begin(), wharves.end(), [](const MapChip* c) { return c->GetArea() == nullptr; })) {
      port->ExeEvent();
    }
  }
  // The area is already marked and its events have run, so the scale step has only to wait and
  // then call End. Without a game form there is no scale to restore.
  const GameForm* game = apdat().frmGame_.get();
  if (game != nullptr && game->GetScale() != orgScale_) {
    scaleFrame_ = 0;
    processStep_ = BREAK_AREA_STEP_RETURN_SCALE;
    return true;
  }
  return End();
}

bool BreakAreaForm::End() {
  processStep_ = BREAK_AREA_STEP_END;
  // Pop may drop the last other reference to this form; holding one keeps the object alive until
  // the function returns.
  const auto self = shared_from_this();
  Pop();
  if (player().IsCharSearchMap()) apdat().Push(CreateReturnHome(true));
  return true;
}

void BreakAreaForm::Paint(Graphics& g) {
  if (processStep_ == BREAK_AREA_STEP_CHANGE_MAP_FADE_IN || processStep_ == BREAK_AREA_STEP_CHANGE_MAP_FADE_OUT)
    DrawFade(g, processStep_ == BREAK_AREA_STEP_CHANGE_MAP_FADE_IN);
  if (processStep_ == BREAK_AREA_STEP_ALPHA_ANIME) DrawCells(g);
}

void BreakAreaForm::DrawCells(Graphics& g) {
  const auto origin = g.ScopedOrigin(0, 0, false);
  const auto clip = g.ScopedImageClip(GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H);
  // Sorted by y on a copy, so that cells lower on the screen cover those behind them while cells_
  // stays in ring order for Reveal.
  Vector<Cell> order = cells_;
  Lib::Sort(false, order, [](const Cell& c) { return c.y; });
  const data::Character* found = area_.clearFindChar_ == -1 ? nullptr : apdat().charList_.Find(area_.clearFindChar_);
  const auto drawFound = [&](int frame) {
    if (found == nullptr || parent_ == nullptr) return;
    const Point at = ViewOf(parent_->GetDrawX() + 30, parent_->GetDrawHeightY() + 15);
    found->Draw(g, at.x, at.y, RESBODY_SEB_ACCIDENT_BODY, frame);
  };
  // Drawn before the cells, so they cover the figure until the parent cell comes in; from then on
  // it is drawn again on top of that cell in the loop.
  drawFound(3);
  const ResourceManager& chips = *apdat().resChip_;
  const ResourceManager& game = *apdat().resGame_;
  for (const Cell& cell : order) {
    const data::ChipModel* model = apdat().chipModel_.Find(cell.modelId);
    Point at = ViewOf(cell.x, cell.y);
    // A height of 0 or one outside the table gives no lift. The side piece stands at the unlifted
    // point and the surface is raised by the lift.
    const int lift = cell.height > 0 && cell.height < data::ChipModel::heightList.Size()
                         ? data::ChipModel::heightList[cell.height]
                         : 0;
    if (cell.realAlpha > 0 && model != nullptr) {
      const auto blend = g.ScopedRenderMode(Graphics::OP_ADD, cell.realAlpha);
      if (cell.height > 0) {
        if (const data::ChipModel* side = apdat().chipModel_.Find(model->heightType_)) {
          chips.DrawSeb(g, at.x, at.y, side->seb_, cell.height);
        }
      }
      // A river that is not also a beach gets the sea piece painted beneath its own.
      if (model->CheckType(data::ChipModel::TYPE_RIVER) && !model->CheckType(data::ChipModel::TYPE_BEACH)) {
        if (const data::ChipModel* sea = apdat().chipModel_.Find(data::ChipModel::SEA_INDEX)) {
          chips.DrawSeb(g, at.x, at.y - lift, sea->seb_, 0);
        }
      }
      chips.DrawSeb(g, at.x, at.y - lift, model->seb_, cell.frame);
    }
    // Follows the parent cell at once, so that its fog and the cells sorted after it still cover
    // the figure.
    if (cell.realAlpha > 0 && cell.distance == 0) drawFound(2);
    if (cell.fogAlpha > 0) {
      // Without the blend mode the fog is drawn plain, so it stays whole until fogAlpha reaches 0
      // and then vanishes in one go.
      const auto blend = CheckQuality() ? g.ScopedRenderMode(Graphics::OP_ADD, cell.fogAlpha) : Graphics::Scope();
      if (cell.height > 0) game.DrawSeb(g, at.x, at.y, RESGAME_SEB_HIDE_HEIGHT, cell.height);
      game.DrawSeb(g, at.x, at.y - lift, RESGAME_SEB_HIDE_CHIP, 0);
    }
  }
}

}  // namespace

SubFormPtr CreateBreakArea(data::Area& area) { return std::make_shared<BreakAreaForm>(area); }

}  // namespace orvanta
