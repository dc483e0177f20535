/*
 * Advances an area's opening animation one frame per call, keeping the chosen map slot and the
 * counters in members between calls. PrepareMap has to run first: it picks the slot and the first
 * step and remembers the cursor and scale. The other steps report by their return value that a
 * phase has ended and leave processStep_ alone. FadeToMap and FadeBack share fadeFrame_;
 * MoveCamera and ReturnScale share scaleFrame_, which has to be back at 0 before the scale can
 * ease back.
 */
#include "game/screens/sub/trips/area_animation.h"

#include <limits>

#include "framework/draw/graphics.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/gamedata/area.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/hud.h"
#include "game/screens/sub/panels.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"

namespace orvanta {

void AreaAnimationForm::PrepareMap(int mapKey) {
  Player& me = player();
  processStep_ = STEP_MOVE_CAMERA;
  oldCurrentMapIndex_ = me.currentMapIndex_;
  reserveMapType_ = -1;
  for (int i = 0; i < Player::MAP_END; ++i) {
    if (me.map_[i] && me.map_[i]->id_ == mapKey) reserveMapType_ = i;
  }
  if (reserveMapType_ == -1) {
    processStep_ = STEP_FADE_IN;
    // The spare slot may still hold an earlier map, which is disposed of before its pointer is
    // overwritten.
    if (MapPtr& spare = me.map_[Player::MAP_TMP]) spare->Dispose();
    me.map_[Player::MAP_TMP] = Map::CreateMap(mapKey, false);
    reserveMapType_ = Player::MAP_TMP;
  }
  const GameForm* game = apdat().frmGame_.get();
  if (me.GetCurrentMap()->id_ != mapKey || (game != nullptr && game->mode_ == GameForm::MODE_MAP)) {
    processStep_ = STEP_FADE_IN;
  }
  select_ = me.GetCursor();
  if (game != nullptr) orgScale_ = game->GetScale();
}

bool AreaAnimationForm::FadeToMap(int mapIndex) {
  GameForm* game = apdat().frmGame_.get();
  if (game) game->layers_.refreshTopBar_ = true;
  // Ten calls only darken; the eleventh switches the map under full black and puts the counter
  // back to 0 for FadeBack.
  if (fadeFrame_++ < FADE_FRAMES) return false;
  Player& me = player();
  me.currentMapIndex_ = mapIndex;
  select_ = me.GetCursor();
  if (game) {
    game->ChangeState(GameForm::STATE_MAIN);
    game->SetCursor(select_.x, select_.y, false);
  }
  fadeFrame_ = 0;
  return true;
}

bool AreaAnimationForm::FadeBack() {
  if (GameForm* game = apdat().frmGame_.get()) game->layers_.refreshTopBar_ = true;
  formMan().DrawAllForms();
  return ++fadeFrame_ > FADE_FRAMES;
}

MapChip* AreaAnimationForm::MoveCamera(bool& ended) {
  formMan().DrawAllForms();
  GameForm* game = apdat().frmGame_.get();
  Player& me = player();
  ended = false;
  if (++scaleFrame_ <= SCALE_FRAMES && game != nullptr) {
    game->SetScale(Graph::Easing(game->GetScale(), 100, SCALE_FRAMES, scaleFrame_, 100));
    // Read again on each zoom frame, so the glide starts from where the cursor is then.
    select_ = me.GetCursor();
  }
  MapChip* parent = me.GetCurrentMap()->GetAreaParent(&area_, true);
  if (parent == nullptr) {
    ended = true;
    return nullptr;
  }
  // The glide takes 59 calls (frame_ 0 to 58 before the increment); the next call hands out the
  // parent cell.
  if (frame_++ <= 58) {
    const Point centre{parent->GetDrawX() + 30, parent->GetDrawY() + 15};
    const int x = Graph::Easing(select_.x, centre.x, 40, frame_, 80);
    const int y = Graph::Easing(select_.y, centre.y, 40, frame_, 80);
    me.SetCursor(x, y);
    if (game) game->SetCursor(x, y, false);
    return nullptr;
  }
  return parent;
}

bool AreaAnimationForm::ReturnScale() {
  formMan().DrawAllForms();
  GameForm* game = apdat().frmGame_.get();
  if (game == nullptr || scaleFrame_++ >= SCALE_FRAMES) return true;
  game->SetScale(Graph::Easing(game->GetScale(), orgScale_, SCALE_FRAMES, scaleFrame_, 100));
  return false;
}

Point AreaAnimationForm::ViewOf(int x, int y) {
  const GameForm* game = apdat().frmGame_.get();
  // Without a game form there is no camera, and the map point is returned unchanged.
  if (game == nullptr) return {x, y};
  return {GameForm::VIEW_X - game->camera_.camX_ + x, GameForm::VIEW_Y - game->camera_.camY_ + y};
}

void AreaAnimationForm::DrawFade(Graphics& g, bool darken) const { FadeEffect(g, darken, fadeFrame_); }

void AreaAnimationForm::DrawStoreCounters(Graphics& g) {
  const auto origin = g.ScopedOrigin(GameView::GetInstance().GetGameWidth() - 240, 0, false);
  Hud::DrawPointGauges(g);
}

}  // namespace orvanta
