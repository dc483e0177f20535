// The discovery of an island hidden on the sea chart: the view goes to the world map and pans to the island, the sea
// parts, the island rises from below while the screen shakes, and its name plate appears.

#include <algorithm>
#include <array>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/form_manager_base.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/gamedata/island.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

// Paint compares these by order: values up to FIND_ISLAND_STEP_FADE_OUT draw the fade,
// FIND_ISLAND_TITLE draws the name plate, and the steps between draw nothing of their own.
enum Step : int {
  FIND_ISLAND_STEP_FADE_IN,
  FIND_ISLAND_STEP_FADE_OUT,
  FIND_ISLAND_ZOOM,
  FIND_ISLAND_OPEN,
  FIND_ISLAND_RISE,
  FIND_ISLAND_TITLE,
};
constexpr int FADE_FRAMES = 10;
constexpr int PAN_FRAMES = 30;
constexpr int PART_FRAMES = 40;
constexpr int RISE_FRAMES = 60;
// Thirteen updates past RISE_FRAMES: the sideways shake stops at frame 60, and the vertical jolt
// fills frames 60 to 72.
constexpr int RISE_END = 73;
constexpr int DEPTH = 80;
constexpr int TITLE_SHOWS = 15;
constexpr int TITLE_FRAMES = 40;
constexpr std::array<int, 2> shakeListX = {-1, 1};
constexpr std::array<int, 6> shakeListY = {0, -1, -2, 0, 1, 2};

// At least 1, because Title uses the result as the divisor of a modulo.
int FrameCount(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }

/// A chip of the island, with its home and its parted place.
struct MovingChip {
  WorldChip* chip;
  // x0 and y0 stay the home place. x1 and y1 first hold the parted place; at its end Part
  // overwrites them with the spot DEPTH below home, from which Rise starts. The chip belongs to
  // the world map and is moved in place.
  int x0, y0, x1, y1;
};

class FindIslandForm final : public SubForm {
 public:
  explicit FindIslandForm(WorldChip& chip) : SubForm(TYPE_FIND_ISLAND), wChip_(chip) {}

 private:
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  bool Pan(GameForm& game);
  void CollectChips();
  bool Part(GameForm& game);
  bool Rise(GameForm& game);
  bool Title(GameForm& game);

  // Held by reference, so the chip must outlive the form.
  WorldChip& wChip_;  ///< The island's parent chip.
  int processStep_ = FIND_ISLAND_STEP_FADE_IN;
  int fadeFrame_ = 0;
  Vector<MovingChip> chips_;
  int effectFrame_ = 0;
  int titleFrame_ = 0;
  bool effectDone_ = false;
  bool titleHidden_ = true;
};

// Advances one step per update. Pan, Part and Rise share frame_, so the step before each of them
// sets it back to 0; the fades and the title count with fields of their own.
bool FindIslandForm::Process() {
  formMan().DrawAllForms();
  if (!apdat().frmGame_) return Pop();
  GameForm& game = *apdat().frmGame_;
  game.layers_.refreshTopBar_ = true;
  game.ResetOffscreen();
  switch (processStep_) {
    case FIND_ISLAND_STEP_FADE_IN:
      if (++fadeFrame_ <= FADE_FRAMES) return true;
      // The switch to the map waits for the eleventh update, after the first fade has run its 10
      // frames.
      game.ChangeState(GameForm::STATE_MAP);
      if (const data::Island* home = player().GetHomeIsland(); home != nullptr && apdat().worldMap_) {
        for (const WorldChip* chip : apdat().worldMap_->GetIslandGroup(home->id_)) {
          // The chip that is its own parent stands for the whole group, so the later pan sets out
          // from the home island.
          if (apdat().worldMap_->GetParentChip(chip) == chip) game.SetCursor(chip->drawX_, chip->drawY_, false);
        }
      }
      // Stays set through the whole scene; Title clears it just before the form closes.
      game.scene_.drawExMapFlag_ = true;
      PlayBgm(-1);
      fadeFrame_ = 0;
      processStep_ = FIND_ISLAND_STEP_FADE_OUT;
      return true;
    case FIND_ISLAND_STEP_FADE_OUT:
      if (++fadeFrame_ <= FADE_FRAMES) return true;
      frame_ = 0;
      processStep_ = FIND_ISLAND_ZOOM;
      return true;
    case FIND_ISLAND_ZOOM:
      return Pan(game);
    case FIND_ISLAND_OPEN:
      return Part(game);
    case FIND_ISLAND_RISE:
      return Rise(game);
    default:
      return Title(game);
  }
}

bool FindIslandForm::Pan(GameForm& game) {
  // Frames 1 to 29 move the cursor, with the start read anew from the camera each time. The
  // thirtieth update moves nothing; it gathers the chips and hands over to Part.
  if (++frame_ < PAN_FRAMES) {
    const int x = Graph::Easing(game.camera_.mapCursorX_, wChip_.drawX_, PAN_FRAMES, frame_, 80);
    const int y = Graph::Easing(game.camera_.mapCursorY_, wChip_.drawY_, PAN_FRAMES, frame_, 80);
    game.SetCursor(x, y, false);
    return true;
  }
  CollectChips();
  frame_ = 0;
  PlaySe(RESSND_SE_WAVE);
  processStep_ = FIND_ISLAND_OPEN;
  return true;
}

/// Each chip is clipped to the island's bounds, and parts to the cell just beyond the island's nearer edge in its row.
void FindIslandForm::CollectChips() {
  chips_.Clear();
  if (!apdat().worldMap_) return;
  const Vector<WorldChip*> group = apdat().worldMap_->GetIslandGroup(wChip_.islandID_);
  if (group.IsEmpty()) return;
  // The first chip seeds the bounds, hence the check for an empty group. Without a map or a group
  // chips_ stays empty, and Part and Rise still run through on their counters.
  int a0 = group[0]->GetAX(), a1 = a0;
  int minX = group[0]->drawX_, maxX = minX, minY = group[0]->drawY_, maxY = minY;
  for (const WorldChip* chip : group) {
    a0 = std::min(a0, chip->GetAX());
    a1 = std::max(a1, chip->GetAX());
    minX = std::min(minX, chip->drawX_);
    maxX = std::max(maxX, chip->drawX_);
    minY = std::min(minY, chip->drawY_);
    maxY = std::max(maxY, chip->drawY_);
  }
  // With a0 = 4 and a1 = 8 the middle is 6. A chip at ax 5, ay 3 parts to (0, 30), the place of
  // cell ax 3, one before the island; a chip at ax 6 in the same row goes to (60, 60), the place
  // of ax 9, one past it.
  const int middle = a0 + (a1 - a0) / 2;
  for (WorldChip* chip : group) {
    // The bounds are taken from the home places before anything moves: 18 above the topmost chip,
    // 9 below the lowest and 20 to the right of the last one.
    chip->clip_ = std::array<int, 4>{minX, minY - 18, maxX - minX + 20, maxY - minY + 27};
    const int ay = chip->GetAY();
    MovingChip moving{chip, chip->drawX_, chip->drawY_, 0, 0};
    if (chip->GetAX() < middle) {
      moving.x1 = 10 * a0 - 10 - 10 * ay;
      moving.y1 = 5 * ay + 5 * a0 - 5;
    } else {
      moving.x1 = 10 * a1 + 10 - 10 * ay;
      moving.y1 = 5 * ay + 5 * a1 + 5;
    }
    chips_.Add(moving);
  }
}

bool FindIslandForm::Part(GameForm& game) {
  ++frame_;
  game.scene_.shakeX_ = frame_ % 2;
  if (frame_ <= PART_FRAMES) {
    for (const MovingChip& m : chips_) {
      m.chip->drawX_ = Graph::Easing(10 * m.x0, 10 * m.x1, PART_FRAMES, frame_, 80) / 10;
      m.chip->drawY_ = Graph::Easing(10 * m.y0, 10 * m.y1, PART_FRAMES, frame_, 80) / 10 + 1;
    }
    return true;
  }
  processStep_ = FIND_ISLAND_RISE;
  frame_ = 0;
  // The sea flag changes in the same update in which the chips jump from their parted places to 80
  // below home. The clip still lies around the home bounds, so it cuts off what is drawn beneath
  // them until the island rises.
  if (data::Island* island = apdat().islandList_.Find(wChip_.islandID_)) island->hideSea_ = NO;
  for (MovingChip& m : chips_) {
    m.chip->drawX_ = m.x0;
    m.chip->drawY_ = m.y0 + DEPTH;
    m.x1 = m.x0;
    m.y1 = m.y0 + DEPTH;
  }
  return true;
}

bool FindIslandForm::Rise(GameForm& game) {
  ++frame_;
  game.scene_.shakeX_ = frame_ < RISE_FRAMES ? shakeListX[frame_ % 2] : 0;
  if (frame_ < RISE_END) {
    for (const MovingChip& m : chips_) {
      m.chip->drawX_ = Graph::Easing(10 * m.x1, 10 * m.x0, RISE_FRAMES, frame_, 0) / 10;
      m.chip->drawY_ = Graph::Easing(10 * m.y1, 10 * m.y0, RISE_FRAMES, frame_, 0) / 10;
    }
    if (frame_ == RISE_FRAMES) PlaySe(RESSND_SE_DESTRUCT);
    if (frame_ >= RISE_FRAMES) {
      const int i = frame_ - RISE_FRAMES;
      // The jolt starts at full strength and then halves, rounding toward zero: for i = 0 to 5 it
      // is 0, -1, -2, 0, 1, 2, and for i = 6 to 11 it is 0, 0, -1, 0, 0, 1.
      game.scene_.shakeY_ = i < static_cast<int>(shakeListY.size()) ? shakeListY[i] : shakeListY[i % 6] / 2;
    }
    return true;
  }
  // The chips are home again, so the clip that hid the sunken part is taken off; otherwise it
  // would stay on the map's own chips after this form.
  for (const MovingChip& m : chips_) m.chip->clip_.reset();
  game.scene_.shakeY_ = 0;
  processStep_ = FIND_ISLAND_TITLE;
  effectFrame_ = titleFrame_ = 0;
  effectDone_ = false;
  titleHidden_ = true;
  return true;
}

bool FindIslandForm::Title(GameForm& game) {
  if (!effectDone_) {
    // The smoke plays once: the modulo brings the frame back to 0 at its end, which sets
    // effectDone_ and stops the count.
    effectFrame_ = (effectFrame_ + 1) % FrameCount(*apdat().resEffect_, RESEFFECT_SEB_CHANGE_SMOKE_CENTER);
    // The plate appears at smoke frame 16, so the effect needs at least 17 frames for the title to
    // show and the form to close.
    if (effectFrame_ > TITLE_SHOWS) titleHidden_ = false;
    if (effectFrame_ == 0) effectDone_ = true;
  }
  // titleFrame_ counts only once the plate is visible, because the first test short-circuits; the
  // plate stays for 40 updates and the next one closes the form.
  if (titleHidden_ || ++titleFrame_ <= TITLE_FRAMES) return true;
  game.scene_.drawExMapFlag_ = false;
  player().UpdataMapInfo();
  return Pop();
}

void FindIslandForm::Paint(Graphics& g) {
  if (processStep_ <= FIND_ISLAND_STEP_FADE_OUT) {
    FadeEffect(g, processStep_ == FIND_ISLAND_STEP_FADE_IN, fadeFrame_);
    return;
  }
  if (processStep_ != FIND_ISLAND_TITLE || !apdat().frmGame_) return;
  const GameForm& game = *apdat().frmGame_;
  const auto origin = g.ScopedOrigin(0, 0, false);
  const int x = GameForm::VIEW_X + 10 - game.camera_.camX_ + wChip_.drawX_;
  const int y = GameForm::VIEW_Y + 5 - game.camera_.camY_ + wChip_.drawY_;
  if (!titleHidden_) {
    // The plate jumps up and settles a little above its place.
    const int o = Graph::Bezier(0, 0, 0, -40, 0, -10, std::min(204 * titleFrame_, 4096)).y;
    const ResourceManager& res = *apdat().resGame_;
    res.DrawSeb(g, x - 61, y + o - 55, RESGAME_SEB_AREA_INFO);
    const Box paper = NameBannerPaper(x - 61, y + o - 55);
    g.NoteBox(paper.x, paper.y, paper.width, paper.height);
    res.DrawSeb(g, x - 45, y + o - 39, RESGAME_SEB_BOTTOM_ISLAND);
    if (const data::Island* island = apdat().islandList_.Find(wChip_.islandID_)) {
      g.SetColor(COLOR_FONT_BLACK);
      DrawFittedString(g, island->GetName(), x, y + o - 51, NAME_BANNER_ROOM, Graphics::ANCHOR_CENTER);
    }
  }
  if (!effectDone_) apdat().resEffect_->DrawSeb(g, x, y, RESEFFECT_SEB_CHANGE_SMOKE_CENTER, effectFrame_);
}

}  // namespace

SubFormPtr CreateFindIsland(WorldChip& wChip) { return std::make_shared<FindIslandForm>(wChip); }

}  // namespace orvanta
