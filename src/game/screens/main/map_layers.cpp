/*
 * Keeps the map and the top bar as offscreen pictures, so that a frame can show them without
 * drawing them anew. The layers call back into DynamicRender and UpdateOffscreenTopBar, which draw
 * and answer true, or answer false to let the last picture stand. Draw copies both pictures to the
 * screen and sets the flag that lets the map's next picture be drawn. MakeOffscreen has to run
 * first; until then Draw has nothing to show.
 */
#include "game/screens/main/map_layers.h"

#include <climits>

#include "framework/core/property.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/image.h"
#include "framework/render/offscreen.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/time_of_day.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

/// The map layer has room for the smallest zoom.
constexpr int SMALLEST_SCALE = 60;
constexpr int TOP_BAR_HEIGHT = 32;
constexpr int MINUTES_A_STEP = 10;

/// Only the view's part of the layer is shown, and drawn.
Offscreen::Layout MapLayout(const Box& view) {
  // The division drops a remainder, which the extra pixel covers: a game width of 250 gives 416 +
  // 1 = 417.
  const GameView& game = GameView::GetInstance();
  return {.width = game.GetGameWidth() * 100 / SMALLEST_SCALE + 1,
          .height = game.GetGameHeight() * 100 / SMALLEST_SCALE + 1,
          .format = Image::Format::ARGB32,
          .filterMode = Image::Filter::Point,
          .drawnArea = platform::PixelRect{view.x, view.y, view.width, view.height}};
}

Offscreen::Layout TopBarLayout() {
  return {.width = GameView::GetInstance().GetGameWidth(),
          .height = TOP_BAR_HEIGHT,
          .format = Image::Format::ARGB32,
          .filterMode = Image::Filter::Point};
}

}  // namespace

void MapLayers::MakeOffscreen() {
  form_.scene_.drawBottomChipInfoFlag_ = false;
  form_.scene_.drawHumanInfoFlag_ = false;
  // Old layers go first, so this may be called again at any time. The new ones hold callbacks that
  // use `this`, which is why the destructor disposes of them too.
  Dispose();
  imgGameScreen_ = Offscreen::CreateOffscreen([this](Graphics& g, Offscreen& layer) { return DynamicRender(g, layer); },
                                              nullptr, [this] { return MapLayout(form_.scene_.ViewBox()); }, 0);
  imgGameScreenTop_ = Offscreen::CreateOffscreen(
      [this](Graphics& g, Offscreen& layer) { return UpdateOffscreenTopBar(g, layer); }, nullptr, TopBarLayout, 0);
  InitOffscreen();
}

void MapLayers::Dispose() {
  for (auto* layer : {&imgGameScreen_, &imgGameScreenTop_}) {
    // A reset alone would leave a layer undisposed while another owner still shares it; after it,
    // IsMade answers false.
    if (*layer) (*layer)->Dispose();
    layer->reset();
  }
}

void MapLayers::InitOffscreen() {
  // No real size or date equals -1, so the next TakeResize answers true and the next bar is drawn
  // whole.
  oldDrawArea_ = {-1, -1};
  topBar_ = {.year = -1, .month = -1, .hour = -1, .money = -1, .size = {}};
  wholeBar_.reset();
  refreshTopBar_ = true;
  GameForm::ViewChange();
}

bool MapLayers::TakeResize() {
  const GameView& view = GameView::GetInstance();
  const Point size = {view.GetGameWidth(), view.GetGameHeight()};
  if (size == oldDrawArea_) return false;
  // The answer uses up the change: a second caller in the same frame would be told that nothing
  // happened.
  oldDrawArea_ = size;
  return true;
}

bool MapLayers::DynamicRender(Graphics& g, Offscreen& /*layer*/) {
  if (!requestUpdateOffscreen_) return false;
  if (form_.ShowsWorldMap()) {
    form_.scene_.DrawOffscreenMap(g);
  } else {
    form_.scene_.DrawOffscreen(g);
  }
  // Cleared after drawing, so however often the layer asks, the map is drawn once for each
  // request.
  requestUpdateOffscreen_ = false;
  return true;
}

void MapLayers::Draw(Graphics& g) {
  // Set ahead of the return below: while there is no map picture yet, this request is what lets
  // the first one be drawn.
  requestUpdateOffscreen_ = true;
  if (imgGameScreenTop_ && imgGameScreenTop_->GetImage()) g.DrawImage(imgGameScreenTop_->GetImage(), 0, 0);
  if (!imgGameScreen_ || !imgGameScreen_->GetImage()) return;
  const int x = GameForm::VIEW_X;
  const int y = GameForm::VIEW_Y;
  // The zoom happens in this copy: a source 400 pixels wide put into a view of 240 shows the map
  // at 60 percent.
  g.DrawScaledImage(imgGameScreen_->GetImage(), static_cast<float>(x), static_cast<float>(y),
                    static_cast<float>(GameForm::VIEW_W), static_cast<float>(GameForm::VIEW_H), x, y,
                    form_.GetGameWidth(), form_.GetGameHeight());
}

bool MapLayers::UpdateOffscreenTopBar(Graphics& g, const Offscreen& layer) {
  // The layer is made again each frame while the screen lives, also behind the title, whose failed load drops the
  // game: it then keeps what it showed.
  if (!apdat().save_ || !apdat().player_) return false;
  const Vector<int>& ints = apdat().save_->ints;
  const int seconds = ints[SAVEI_SEC];
  const int minuteOfHour = seconds % TIME_HOUR / TIME_MINUTE;
  const GameView& view = GameView::GetInstance();
  const TopBar now = {.year = ints[SAVEI_YEAR],
                      .month = ints[SAVEI_MONTH],
                      .hour = seconds / TIME_HOUR,
                      .money = player().GetMoney(),
                      .size = {view.GetGameWidth(), view.GetGameHeight()}};
  // In each minute in which the ten minutes shown can change, the bar is drawn whole.
  TopBar kept = topBar_;
  kept.size = now.size;
  const bool unchanged =
      kept == now && minuteOfHour % MINUTES_A_STEP != 0 && !refreshTopBar_ && form_.fadeType_ == GameForm::FADE_NONE;
  if (unchanged && topBar_.size == now.size) {
    // This picture gets the money without a fresh bar beneath it, so it no longer counts as one
    // that may be left standing.
    wholeBar_.reset();
  } else {
    const WholeBar whole = {.bar = now, .tenMinutes = seconds % TIME_HOUR / 600, .timeZone = GetTimeZone()};
    // The bar is drawn whole over all of its layer, and the money over it: the last frame's picture of the same bar,
    // as while the clock stands at a minute that the ten minutes shown can change in, is the one it would draw again.
    const bool drawnAlready =
        wholeBar_ == whole && !refreshTopBar_ && form_.fadeType_ == GameForm::FADE_NONE && !layer.IsEmpty();
    topBar_ = now;
    if (drawnAlready) return false;
    // Cleared just before the bar is drawn, so a refresh asked for while there is no save or
    // player waits until there is.
    refreshTopBar_ = false;
    DrawTopBar(g, seconds);
    wholeBar_ = whole;
  }
  g.SetColor(Graphics::WHITE);
  g.DrawString(CommaSeparate(player().GetMoney()) + "Ｇ", static_cast<float>(view.GetGameWidth() - 5), 7,
               Graphics::ANCHOR_RIGHT);
  return true;
}

void MapLayers::DrawTopBar(Graphics& g, int seconds) {
  const Vector<int>& ints = apdat().save_->ints;
  const ResourceManager& game = *apdat().resGame_;
  const ResourceManager& com = *apdat().resCom_;
  const int rest = seconds % TIME_HOUR;
  Hud::DrawUpInfoBar(g);
  game.DrawSeb(g, 1, 2, RESGAME_SEB_SEASON_ICON, GetTimeZone());
  // Numbers are anchored at their right edge, so one digit or two end at the same distance from
  // the sign that follows.
  DrawNumImage(g, RESCOM_SEB_NUM_MINI, ints[SAVEI_YEAR], 43, 1, 0, Graphics::ANCHOR_RIGHT);
  game.DrawSeb(g, 45, 0, RESGAME_SEB_DAY, RESGAME_FRAME_DAY_YEAR);
  DrawNumImage(g, RESCOM_SEB_NUM3, ints[SAVEI_MONTH], 43, 9, 0, Graphics::ANCHOR_RIGHT);
  game.DrawSeb(g, 46, 12, RESGAME_SEB_DAY, RESGAME_FRAME_DAY_MONTH);
  DrawNumImage(g, RESCOM_SEB_NUM2, seconds / TIME_HOUR, 84, 10, 0, Graphics::ANCHOR_RIGHT);
  // The colon comes right after '9' in the character table, which makes this frame 10.
  com.DrawSeb(g, 85, 10, RESCOM_SEB_NUM2, ':' - '0');
  // Shows whole tens, in two digits: a rest of 540 seconds gives "0" and 0, thus "00", and 1500
  // gives 1500 / 600 * 10 = 20.
  const String minutes = String(rest < 600 ? "0" : "") + rest / 600 * 10;
  DrawNumImage(g, RESCOM_SEB_NUM2, minutes, 105, 10, 0, Graphics::ANCHOR_RIGHT);
}

}  // namespace orvanta
