// How the main screen puts a frame together from its layers, its marks and its panels.

#include <algorithm>
#include <exception>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/keys.h"
#include "framework/host/touch_option.h"
#include "framework/render/graph.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/area.h"
#include "game/gamedata/island.h"
#include "game/island/human.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/companions/party_bar.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/world/world_map.h"
#include "generated/res_com.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

/// The whole plane, so that a drag keeps its area wherever it goes.
constexpr int EVERYWHERE = 1000;
constexpr int MAP_SELECT_Y = 93;
constexpr int POPUP_Y = 69;
constexpr int PARTY_BAR_RISE = 43;

}  // namespace

void GameForm::InitOffscreen() {
  layers_.InitOffscreen();
  ViewChange();
}

void GameForm::Draw(Graphics& g) {
  // The layers are made here if they are not ready yet, since _draw relies on them.
  if (!layers_.IsMade()) layers_.MakeOffscreen();
  draw_ = draw_ == INT_MAX ? 0 : draw_ + 1;
  errFunc_ = DRAWING;
  // The camera stops following its target as soon as another screen lies on top, which also hides
  // the human info in DrawMainArea.
  if (!IsTop()) camera_.SetFocus(nullptr);
  ViewChange();
  const int scale = GetScale();
  // A zoom outside the range is brought back before anything is drawn with it; SetScale is left
  // alone when the value already fits.
  const int clamped = std::clamp(scale, MapCamera::GetScaleMin(), 240);
  if (clamped != scale) SetScale(clamped);
  _draw(g);
  DrawFade(g);
  errFunc_ = IDLE;
}

void GameForm::_draw(Graphics& g) {
  AddTouchAreas(g);
  // TakeResize comes first in the condition so that it is called in both modes. On the world map
  // the camera is then centred on the cursor again: with the cursor at 500 and a view 240 wide,
  // camX_ becomes 380.
  if (layers_.TakeResize() && mode_ == MODE_MAP) {
    camera_.camX_ = camera_.mapCursorX_ - GetGameWidth() / 2;
    camera_.camY_ = camera_.mapCursorY_ - GetGameHeight() / 2;
  }
  if (ShowsWorldMap()) {
    DrawWorldMap(g);
  } else {
    DrawMainArea(g);
    // The countdown runs in drawn frames and only while an island is shown; ChangeState sets it to
    // 0 on the home island.
    if (showIslandNameTime_ > 0) {
      --showIslandNameTime_;
      Hud::DrawIslandName(g);
    }
  }
  const int width = view().GetGameWidth();
  if (player().heliState_ == Player::HELI_STATE_GO_ISLAND) apdat().resGame_->DrawSeb(g, 0, 26, RESGAME_SEB_HELI_BANNER);
  {
    // The gauges are laid out for a width of 240 and pushed to the right edge: a view 320 wide
    // moves their origin to 80. The block ends the shift before the strip and the popups are
    // drawn.
    const auto origin = g.ScopedOrigin(width - 240, 0, true);
    Hud::DrawPointGauges(g);
  }
  const bool playing = state_ == STATE_MAIN || state_ == STATE_MAP;
  if (playing && IsTop()) hud_.DrawTrophyEvent(g, 0, VIEW_Y + 1);
  if (playing) DrawBottomStrip(g);
  if (IsTop()) DrawPopup(g, width - 240, POPUP_Y);
  if (state_ == STATE_MAP_SELECT) {
    // A 240 high layout is centred in the view: at height 320 the panel starts at 40 + 93 = 133.
    hud_.DrawMapSelect(g, 0, (view().GetGameHeight() - 240) / 2 + MAP_SELECT_Y);
    DrawBattleMembar(g, PartyBarLeft(), view().GetGameHeight() - PARTY_BAR_RISE, 1, true);
  }
}

void GameForm::AddTouchAreas(Graphics& g) const {
  if (!IsTop() || state_ == STATE_MAP_SELECT) return;
  // Once the first touch belongs to the camera, its area grows to 2000 by 2000 around the origin
  // with top priority; before that it covers just the map view, leaving the bars to others.
  if (view().CheckFirstTouch(GameView::ID_CAMERA)) {
    GameView::AddTouch(g, GameView::ID_CAMERA, -EVERYWHERE, -EVERYWHERE, 2 * EVERYWHERE, 2 * EVERYWHERE, 0,
                       TouchOption::Drag(1, 1, TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT));
  } else {
    GameView::AddTouch(g, GameView::ID_CAMERA, VIEW_X, VIEW_Y, VIEW_W, VIEW_H, 0, TouchOption::Drag(1, 1));
  }
  // The area starts 200 above the screen and ends 10 below VIEW_Y, so with a bar of 25 it reaches
  // down to 35.
  if (state_ == STATE_MAIN) {
    // A tap on the top bar opens the menu, as the right soft key does.
    GameView::AddTouch(g, GameView::ID_KEYCLICK, VIEW_X, -200, VIEW_W, VIEW_Y + 210, KEYID_SOFT2,
                       TouchOption::Create(TouchOption::FLAG_CANCEL_SCREEN_LIMIT));
  }
}

void GameForm::DrawMainArea(Graphics& g) {
  layers_.Draw(g);
  // The clip lasts to the end of the function, so guides and info boxes cannot spill over the top
  // bar.
  const auto clip = g.ScopedImageClip(VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
  if (IsBuildState() && view().CheckFirstTouch(GameView::ID_CAMERA) && controls_.IsDraggingBuilding()) {
    hud_.DrawBuildGuides(g, ++controls_.touchBuildDragFrame_);
  }
  if (scene_.drawBottomChipInfoFlag_) hud_.DrawBottomChipInfo(g, GetCursorChip());
  if (scene_.drawHumanInfoFlag_ && camera_.focus_) Hud::DrawHumanInfo(g, *camera_.focus_);
}

void GameForm::DrawWorldMap(Graphics& g) {
  layers_.Draw(g);
  const auto clip = g.ScopedImageClip(VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
  hud_.DrawWorldMarks(g);
}

void GameForm::DrawBottomStrip(Graphics& g) {
  Player& me = player();
  const int side = view().GetSideSoftWidth();
  const int height = view().GetGameHeight();
  // The local shared pointer keeps the battle alive until the strip is finished.
  const std::shared_ptr<BattleForm> battle = me.frmBattle_;
  // While a battle is still coming in, the expedition and sailing panels are drawn first and the
  // battle goes over them.
  if (!battle || battle->state_ == BattleForm::STATE_BATTLE_IN) {
    if (me.searchCourse_) me.DrawSearch(g, side, height, view().GetGameWidth() - 2 * side, height);
    DrawSailing(g, side, height - me.sailingBottomHeight_);
  }
  if (!battle) return;
  {
    const auto clip = g.ScopedClip(0, static_cast<float>(height - 58), static_cast<float>(view().GetGameWidth()), 58);
    battle->DrawAutoBattle(g, side, height - 88, 0, 0);
  }
  if (battle->state_ == BattleForm::STATE_BATTLE_IN) return;
  // The strip's edges.
  for (const auto& [y, r, gr, b] :
       {std::array{61, 6, 118, 150}, std::array{60, 0, 149, 234}, std::array{59, 6, 118, 150},
        std::array{2, 6, 118, 150}, std::array{1, 0, 149, 234}}) {
    // y counts up from the bottom: at height 240 the upper edge takes rows 179 to 181, just above
    // the 58 rows of the battle's clip, and the lower edge takes 238 and 239.
    g.SetColor(r, gr, b);
    g.FillRect(0, static_cast<float>(height - y), static_cast<float>(view().GetGameWidth()), 1);
  }
}

void GameForm::DrawFade(Graphics& g) const {
  if (fadeType_ == FADE_NONE) return;
  const int strength = fadeType_ == FADE_OUT ? Graph::Easing(0, 255, FADE_MAX_FRAME, fadeFrame_, 0)
                                             : Graph::Easing(255, 0, FADE_MAX_FRAME, fadeFrame_, 0);
  if (strength == 0) return;
  // Black adds no colour, so the picture is simply dimmed by its own weight: a strength of 102
  // leaves 153 of 255, or 60 percent. Update advances fadeFrame_; drawing only reads it.
  const auto blend = g.ScopedRenderMode(Graphics::OP_ADD, strength, 255 - strength);
  g.SetColor(Graphics::BLACK);
  g.FillRect(0, 0, view().GetGameWidth(), view().GetGameHeight());
}

}  // namespace orvanta
