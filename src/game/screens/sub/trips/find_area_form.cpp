// The discovery of an area: its fog cells fall into place one after another, flash in a sweep, its figures pop out
// of smoke, and a plate with its name and level rises over its parent cell. Afterwards the area shows on the map.

#include <algorithm>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/island.h"
#include "game/gameutil/arrays.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/random.h"
#include "game/gameutil/windows.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/sub_forms.h"
#include "game/screens/sub/trips/area_animation.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

// Plays the discovery of an area as a chain of steps in processStep_: Process hands each update to
// the method of the current step, which sets the next step when its part is over. BuildCells fills
// cells_, which Fall and Flash animate and DrawCells paints; Flash then sets up figures_ or goes
// straight to the title. The area's hide_ flag stays set during the animation, because Process
// closes the form once it is cleared, except while the scale returns. Show therefore decides
// whether the area can appear at once or only after a fade back to the earlier map.
enum Step : int {
  FIND_AREA_STEP_CHANGE_MAP_FADE_IN = AreaAnimationForm::STEP_FADE_IN,
  FIND_AREA_STEP_CHANGE_MAP_FADE_OUT = AreaAnimationForm::STEP_FADE_OUT,
  FIND_AREA_STEP_MOVE_CAMERA = AreaAnimationForm::STEP_MOVE_CAMERA,
  FIND_AREA_STEP_FALL_CHIP,
  FIND_AREA_STEP_CHIP_FLASH,
  FIND_AREA_STEP_EVENT_CHAR,
  FIND_AREA_STEP_RISE_TITLE,
  FIND_AREA_STEP_END_FADE_IN,
  FIND_AREA_STEP_END_FADE_OUT,
  FIND_AREA_STEP_RETURN_SCALE,
};
constexpr int FALL_HEIGHT = 200;
// The level at which the fog cells are drawn outside the flash step; during the flash each cell
// uses its own brightness.
constexpr int DIM = 55;
// The smoke frame after which a figure or the plate may appear behind it. The smoke sequence needs
// at least 17 frames, since a shorter one would wrap before passing 15 and leave the animation
// waiting for ever.
constexpr int SMOKE_SHOWS = 15;
constexpr int TITLE_FRAMES = 40;

int FrameCount(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }
int SmokeFrames() { return FrameCount(*apdat().resEffect_, RESEFFECT_SEB_CHANGE_SMOKE_CENTER); }

/// A fog cell on its way into place.
struct Cell {
  // Passed through in this order; each cell moves on by itself, except that all turn to FLASHING
  // together.
  enum State : int { WAITING, FALLING, SETTLING, PLACED, FLASHING };
  // x, y and targetY are map drawing coordinates; ax is the column by which the flash sweeps.
  int x = 0, y = 0, delay = 0, state = WAITING, counter = 0, startY = 0, targetY = 0, height = 0, ax = 0, ay = 0;
  int brightness = DIM;
};

/// One of the area's figures, popping out of smoke.
struct Figure {
  enum State : int { WAITING, SMOKE, APPEARING, HOPPING, STANDING };
  // A smoke of -1 means that none is drawn. The counter times the hop first and, once the figure
  // stands, serves as its animation frame.
  int x = 0, y = 0, delay = 0, smoke = -1, counter = 0, index = 0, state = WAITING;
};

class FindAreaForm final : public AreaAnimationForm {
 public:
  explicit FindAreaForm(data::Area& area) : AreaAnimationForm(TYPE_FIND_AREA, area) {}

 private:
  void SetUp() override { PrepareMap(area_.GetIsLand().mapIndex_); }
  bool Process() override;
  void Paint(Graphics& g) override;

  bool BuildCells(MapChip& parent);
  bool Fall();
  bool Flash();
  bool Figures();
  void StartTitle();
  bool Title();
  bool Show();

  void DrawCells(Graphics& g);
  void DrawFigures(Graphics& g) const;
  void DrawTitle(Graphics& g) const;

  // Null until BuildCells has run. Flash dereferences it unchecked, as its step can only be
  // reached after that.
  MapChip* parent_ = nullptr;
  Vector<Cell> cells_;
  Vector<Figure> figures_;
  int smokeFrame_ = 0;
  int titleFrame_ = 0;
  bool smokeDone_ = false;
  bool titleHidden_ = true;
};

bool FindAreaForm::Process() {
  // An area that is already visible has nothing to discover. The scale step is exempt because Show
  // clears hide_ just before entering it.
  if (processStep_ != FIND_AREA_STEP_RETURN_SCALE && !area_.IsHide()) return Pop();
  formMan().DrawAllForms();
  switch (processStep_) {
    case FIND_AREA_STEP_CHANGE_MAP_FADE_IN:
      if (FadeToMap(reserveMapType_)) processStep_ = FIND_AREA_STEP_CHANGE_MAP_FADE_OUT;
      return true;
    case FIND_AREA_STEP_CHANGE_MAP_FADE_OUT:
      if (FadeBack()) processStep_ = FIND_AREA_STEP_MOVE_CAMERA;
      return true;
    case FIND_AREA_STEP_MOVE_CAMERA: {
      bool ended = false;
      MapChip* parent = MoveCamera(ended);
      // The camera gives up without a parent cell: the area is made visible without any animation.
      if (ended) {
        area_.hide_ = NO;
        player().UpdataMapInfo();
        if (Config::DEBUG) Log::Info("エリア解禁エラー終了");
        return Pop();
      }
      // On success BuildCells has already set the next step. When it finds no chips the form
      // closes and leaves the area's flags as they were.
      if (parent != nullptr && !BuildCells(*parent)) return Pop();
      return true;
    }
    case FIND_AREA_STEP_FALL_CHIP:
      return Fall();
    case FIND_AREA_STEP_CHIP_FLASH:
      return Flash();
    case FIND_AREA_STEP_EVENT_CHAR:
      return Figures();
    case FIND_AREA_STEP_RISE_TITLE:
      return Title();
    case FIND_AREA_STEP_END_FADE_IN:
      if (FadeToMap(oldCurrentMapIndex_)) processStep_ = FIND_AREA_STEP_END_FADE_OUT;
      return true;
    case FIND_AREA_STEP_END_FADE_OUT:
      if (!FadeBack()) return true;
      // Cleared only once the fade is over, since an earlier change would make the check at the
      // top of Process close the form halfway through.
      area_.hide_ = NO;
      area_.drawObject_ = YES;
      player().UpdataMapInfo();
      return Pop();
    // The return to the old scale is handled here.
    default:
      return ReturnScale() ? Pop() : true;
  }
}

/// The cells fall in a random order, one every half update.
bool FindAreaForm::BuildCells(MapChip& parent) {
  parent_ = &parent;
  ChipList left = player().GetCurrentMap()->GetAreChips(&parent);
  if (left.IsEmpty()) {
    if (Config::DEBUG) Log::Info("エリア解禁済");
    return false;
  }
  cells_.Clear();
  // Fall takes 20 off each delay per update. The first update releases the delays 0, 10 and 20,
  // the second 30 and 40, and so on, two at a time.
  for (int delay = 0; !left.IsEmpty(); delay += 10) {
    const int pick = GetRandInt(left.Size());
    const MapChip& chip = *left[pick];
    // Removing the entry makes sure that no chip is picked twice. The reference above is to the
    // chip itself and not to the list's slot, so it stays usable.
    left.RemoveElementAt(pick);
    const int y = chip.GetDrawY();
    cells_.Add({.x = chip.GetDrawX(),
                .y = y - FALL_HEIGHT,
                .delay = delay,
                .startY = y - FALL_HEIGHT,
                .targetY = y,
                .height = chip.GetHeight(),
                .ax = chip.GetAX(),
                .ay = chip.GetAY()});
  }
  processStep_ = FIND_AREA_STEP_FALL_CHIP;
  return true;
}

// Each cell drops past its place by 5 and then settles back. One with a target of 300 starts at
// 100, reaches 305 after ten updates and eases back to 300 over five more.
bool FindAreaForm::Fall() {
  bool placed = true;
  for (Cell& cell : cells_) {
    // Read before the cell moves, so the flash begins one update after the last cell has been
    // placed.
    if (cell.state != Cell::PLACED) placed = false;
    switch (cell.state) {
      case Cell::WAITING:
        cell.delay -= 20;
        if (cell.delay <= 0) {
          cell.counter = 0;
          cell.state = Cell::FALLING;
        }
        break;
      case Cell::FALLING:
        if (++cell.counter <= 10) {
          cell.y = Graph::Easing(cell.startY, cell.targetY + 5, 10, cell.counter, 80);
        } else {
          // Sets the exact end point, so the settling starts from there whatever the easing
          // returned last.
          cell.y = cell.targetY + 5;
          cell.counter = 0;
          cell.state = Cell::SETTLING;
        }
        break;
      case Cell::SETTLING:
        if (++cell.counter <= 5) {
          cell.y = Graph::Easing(cell.targetY + 5, cell.targetY, 5, cell.counter, 80);
        } else {
          cell.y = cell.targetY;
          cell.counter = 0;
          cell.state = Cell::PLACED;
        }
        break;
      default:
        break;
    }
  }
  if (!placed) return true;
  for (Cell& cell : cells_) {
    cell.state = Cell::FLASHING;
    // Flash counts with the same field and needs it to start from zero.
    cell.counter = 0;
  }
  processStep_ = FIND_AREA_STEP_CHIP_FLASH;
  return true;
}

/// The flash sweeps across by the cells' column, equal columns together.
bool FindAreaForm::Flash() {
  const auto column = [](const Cell& c) { return c.ax; };
  Lib::Sort(false, cells_, column);
  // BuildCells refuses an empty list, so there is a first cell; after the sort it holds the lowest
  // column.
  int front = cells_[0].ax;
  for (int i = 0; i < cells_.Size(); ++i) {
    Cell& cell = cells_[i];
    if (cell.ax > front) continue;
    ++cell.counter;
    cell.brightness = Easing2(DIM, 255, 2, cell.counter, 80);
    // A column opens the next on its second update, and that one is stepped in the same pass.
    // Three columns start on updates 1, 2 and 3.
    if (cell.counter > 1) front = NextKey(cells_, i, column);
  }
  // The last cell belongs to the last column. With three columns it reaches counter 3 on update 5,
  // which ends the flash.
  if (cells_[cells_.Size() - 1].counter <= 2) return true;
  // Without figures there is no smoke to wait for, and the plate follows directly.
  if (area_.eventObj_.IsEmpty()) {
    StartTitle();
    return true;
  }
  figures_.Clear();
  for (int i = 0; i < area_.eventObj_.Size(); ++i) {
    // All figures share one spot by the parent cell and are told apart by index; their starts are
    // 10 updates apart.
    figures_.Add({.x = parent_->GetDrawX() + 30, .y = parent_->GetDrawHeightY() + 15, .delay = 10 * i, .index = i});
  }
  processStep_ = FIND_AREA_STEP_EVENT_CHAR;
  return true;
}

bool FindAreaForm::Figures() {
  bool standing = true;
  const int smokeFrames = SmokeFrames();
  for (Figure& figure : figures_) {
    if (figure.state != Figure::STANDING) standing = false;
    // The smoke plays once: when the frame wraps to 0 it is switched off. This runs before the
    // state switch, so that the 0 set under SMOKE is still drawn before it moves on.
    if (figure.smoke >= 0 && (figure.smoke = (figure.smoke + 1) % smokeFrames) == 0) figure.smoke = -1;
    switch (figure.state) {
      case Figure::WAITING:
        // A delay of 0 passes on the first update, one of 10 on the eleventh.
        if (--figure.delay < 0) figure.state = Figure::SMOKE;
        break;
      case Figure::SMOKE:
        figure.smoke = 0;
        figure.state = Figure::APPEARING;
        break;
      case Figure::APPEARING:
        // The figure waits until the smoke is thick enough to hide its appearance.
        if (figure.smoke > SMOKE_SHOWS) figure.state = Figure::HOPPING;
        break;
      case Figure::HOPPING:
        if (++figure.counter > 30) {
          figure.counter = 0;
          figure.state = Figure::STANDING;
        }
        break;
      default:
        // Keeps the animation of a standing figure running while later ones are still arriving.
        ++figure.counter;
        break;
    }
  }
  if (standing) StartTitle();
  return true;
}

// Resets all that Title counts with; both Flash and Figures enter the title step through here.
void FindAreaForm::StartTitle() {
  processStep_ = FIND_AREA_STEP_RISE_TITLE;
  smokeFrame_ = titleFrame_ = 0;
  smokeDone_ = false;
  titleHidden_ = true;
}

bool FindAreaForm::Title() {
  // Figures is no longer called in this step, so the standing figures are kept moving here.
  for (Figure& figure : figures_) ++figure.counter;
  if (!smokeDone_) {
    smokeFrame_ = (smokeFrame_ + 1) % SmokeFrames();
    if (smokeFrame_ > SMOKE_SHOWS) titleHidden_ = false;
    if (smokeFrame_ == 0) smokeDone_ = true;
  }
  // titleFrame_ does not count while the plate is hidden. The smoke reaches frame 16 on update 16,
  // which is also the plate's first frame, and Show is called on update 56.
  if (titleHidden_ || ++titleFrame_ <= TITLE_FRAMES) return true;
  return Show();
}

/// On the map that the leader is on the area shows at once; on another the view first goes back.
bool FindAreaForm::Show() {
  Player& me = player();
  // Both have to agree: where the leader is and which map is in view.
  const bool leaderHere = (me.IsCharHomeMap() && me.currentMapIndex_ == Player::MAP_HOME) ||
                          (me.IsCharSearchMap() && me.currentMapIndex_ == Player::MAP_SEARCH);
  if (!leaderHere) {
    // The fade back starts from its first frame; hide_ is left set until that fade has finished.
    fadeFrame_ = 0;
    processStep_ = FIND_AREA_STEP_END_FADE_IN;
    return true;
  }
  area_.hide_ = NO;
  area_.drawObject_ = YES;
  me.UpdataMapInfo();
  const GameForm* game = apdat().frmGame_.get();
  // With the scale unchanged, or no game form to ask, there is nothing to restore and the form can
  // close now.
  if (game == nullptr || game->GetScale() == orgScale_) return Pop();
  scaleFrame_ = 0;
  // Has to be set along with hide_ = NO, or the next Process would close the form before the scale
  // is back.
  processStep_ = FIND_AREA_STEP_RETURN_SCALE;
  return true;
}

// ---- Drawing.

void FindAreaForm::Paint(Graphics& g) {
  if (processStep_ == FIND_AREA_STEP_CHANGE_MAP_FADE_IN || processStep_ == FIND_AREA_STEP_CHANGE_MAP_FADE_OUT)
    return DrawFade(g, processStep_ == FIND_AREA_STEP_CHANGE_MAP_FADE_IN);
  // Relies on the order of the enum: nothing is painted while the camera moves or while the scale
  // returns, when the area is already shown by the map.
  if (processStep_ < FIND_AREA_STEP_FALL_CHIP || processStep_ > FIND_AREA_STEP_END_FADE_OUT) return;
  {
    const auto origin = g.ScopedOrigin(0, 0, false);
    DrawCells(g);
    DrawStoreCounters(g);
    if (processStep_ == FIND_AREA_STEP_EVENT_CHAR || processStep_ == FIND_AREA_STEP_RISE_TITLE) DrawFigures(g);
    if (processStep_ == FIND_AREA_STEP_RISE_TITLE) DrawTitle(g);
  }
  // Comes after the cells, so that the fade covers them too.
  if (processStep_ >= FIND_AREA_STEP_END_FADE_IN) DrawFade(g, processStep_ == FIND_AREA_STEP_END_FADE_IN);
}

void FindAreaForm::DrawCells(Graphics& g) {
  const SearchCourse* run = player().searchCourse_.get();
  // The part of the view taken up by the open course panel is cut off the clip, so falling cells
  // do not paint over it.
  const int panel = run != nullptr ? run->openHeight_ : 0;
  const auto clip = g.ScopedImageClip(GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H - panel);
  // Sorted again for each paint, since y changes as the cells fall; the copy leaves the column
  // order of cells_ alone.
  Vector<Cell> order = cells_;
  Lib::Sort(false, order, [](const Cell& c) { return c.y; });
  const ResourceManager& game = *apdat().resGame_;
  for (const Cell& cell : order) {
    // A waiting cell is still at its starting height and would otherwise hang there in view.
    if (cell.state == Cell::WAITING) continue;
    const int dim = processStep_ == FIND_AREA_STEP_CHIP_FLASH ? cell.brightness : DIM;
    const auto blend = CheckQuality() ? g.ScopedRenderMode(Graphics::OP_ADD, 200, dim) : Graphics::Scope();
    const Point at = ViewOf(cell.x, cell.y);
    const int lift = cell.height > 0 && cell.height < data::ChipModel::heightList.Size()
                         ? data::ChipModel::heightList[cell.height]
                         : 0;
    if (cell.height > 0) game.DrawSeb(g, at.x, at.y, RESGAME_SEB_HIDE_HEIGHT, cell.height);
    game.DrawSeb(g, at.x, at.y - lift, RESGAME_SEB_HIDE_CHIP, 0);
  }
}

void FindAreaForm::DrawFigures(Graphics& g) const {
  for (const Figure& figure : figures_) {
    const Point at = ViewOf(figure.x, figure.y);
    if (figure.state == Figure::HOPPING) {
      // The curve starts and ends at 0, so the figure lands where it will stand. The cap holds it
      // at the end point when the counter runs beyond the curve.
      const int hop = Graph::Bezier(0, 0, 0, -40, 0, 0, std::min(figure.counter * 204, Graph::BEZIER_END)).y;
      area_.DrawObject(g, figure.index, at.x, at.y + hop, 0);
    } else if (figure.state == Figure::STANDING) {
      area_.DrawObject(g, figure.index, at.x, at.y, figure.counter);
    }
    // Painted after the figure, so the smoke covers it as it appears. Before the hop only the
    // smoke is drawn.
    if (figure.smoke >= 0) {
      apdat().resEffect_->DrawSeb(g, at.x + area_.eventObj_[figure.index].x, at.y, RESEFFECT_SEB_CHANGE_SMOKE_CENTER,
                                  figure.smoke);
    }
  }
}

void FindAreaForm::DrawTitle(Graphics& g) const {
  if (parent_ == nullptr) return;
  if (!titleHidden_) {
    // The plate rises along a curve that ends 42 above the parent cell and rests there once the
    // cap is reached.
    const int r = Graph::Bezier(0, 0, 0, -80, 0, -42, std::min(titleFrame_ * 204, Graph::BEZIER_END)).y;
    const Point at = ViewOf(parent_->GetDrawX(), parent_->GetDrawHeightY() + r);
    apdat().resGame_->DrawSeb(g, at.x - 31, at.y, RESGAME_SEB_AREA_INFO);
    const Box paper = NameBannerPaper(at.x - 31, at.y);
    g.NoteBox(paper.x, paper.y, paper.width, paper.height);
    DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, area_.lv_, at.x + 38, at.y + 21, 0, 2);
    g.SetColor(30, 30, 30);
    DrawFittedString(g, area_.name_, at.x + 30, at.y + 4, NAME_BANNER_ROOM, Graphics::ANCHOR_CENTER);
  }
  // Independent of the plate: the smoke is drawn alone at first, then over the rising plate until
  // its sequence has run once.
  if (!smokeDone_) {
    const Point centre = ViewOf(parent_->GetDrawX() + 30, parent_->GetDrawHeightY() + 15);
    apdat().resEffect_->DrawSeb(g, centre.x, centre.y, RESEFFECT_SEB_CHANGE_SMOKE_CENTER, smokeFrame_);
  }
}

}  // namespace

SubFormPtr CreateFindArea(data::Area& area) { return std::make_shared<FindAreaForm>(area); }

}  // namespace orvanta
