/*
 * Creates the surface manager, loads the pictures its surfaces need and works out where the
 * surfaces lie. A layout pass first settles the adverts and the scale ratios, then lets the room
 * below a square view choose the pad's mode, and only then places the view, the pad and the
 * banner. That order matters, because each step reads what the one before has stored in Config,
 * the pad or the canvas. Drawing paints the surfaces first and the touch effects over them.
 */
#include "game/view/surface_manager.h"

#include <algorithm>

#include "framework/android/admob_view.h"
#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/property.h"
#include "framework/core/storage.h"
#include "game/app/vomel_service.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/store/my_billing.h"
#include "game/view/game_banner.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "game/view/touch_effect.h"
#include "game/view/view_context.h"

namespace orvanta {

using namespace view;

namespace {

void LoadPictures() {
  try {
    const std::optional<Bytes> archive = Storage::Read(Storage::MEDIA_ASSETS, "system.dat");
    // Thrown into the handler below, so a missing archive is reported like a damaged one and the
    // manager is still built, without pictures.
    if (!archive) throw IOException("system.dat is missing");
    JarInflater jar(*archive);
    GameView::Load(jar);
    GamePad::Load(jar);
  } catch (const std::exception& e) {
    ReportCaught(e, "SurfaceManager::Setup");
  }
}

/// `height` less the advert band, which a wide screen has only for adaptive adverts.
int WithoutAdvert(int height, bool portrait) {
  // Portrait screens have the band for any advert size, as long as adverts are enabled.
  const bool band = Config::ADMOB_ENABLE && (portrait || Config::AD_SIZE == AdMobView::SIZE_ADAPTIVE);
  return band ? height - AdMobView::GetAdHeight() : height;
}

int SavedPadMode() {
  const std::shared_ptr<Property> save = apdat().sysSave_;
  // Falls back to the plain mode before a save exists, and for a save too short to hold this
  // entry.
  return save && save->ints.HasIndex(SYSSAVEI_PADMODE) ? save->ints[SYSSAVEI_PADMODE] : GamePad::MODE_PLAIN;
}

/// Sets the pad's mode for the pixels that are free below a square view, and gives the height of its strip.
int FitPad(GamePad& pad, int room) {
  const auto pixels = [&](int units) { return ToPixels(units, pad.GetScaleRatio()); };
  if (room < pixels(GamePad::SIZE_PLAIN_MIN)) {
    pad.SetMode(GamePad::MODE_OVERLAP);
  } else {
    // The player's saved mode counts only when the full pad would fit; with less room the pad is
    // plain.
    pad.SetMode(room < pixels(GamePad::SIZE_FULL) ? GamePad::MODE_PLAIN : SavedPadMode());
  }

  // The mode is read back from the pad because the saved one may be any mode. Those other than
  // full and plain take no strip.
  if (pad.GetMode() == GamePad::MODE_FULL) return pixels(GamePad::SIZE_FULL);
  if (pad.GetMode() != GamePad::MODE_PLAIN) return 0;
  return std::min(pixels(GamePad::SIZE_PLAIN), room - Canvas::GetInstance().GetStatusBarHeight());
}

/// Touch effects would be out of place on a surface of another size.
void Place(SurfaceBase& surface, const Box& box) {
  // Has to be compared before SetSize makes the sizes equal. A surface that merely moves keeps its
  // effects.
  if (box.width != surface.GetWidth() || box.height != surface.GetHeight()) {
    TouchEffectManager::GetInstance().RemoveSurface(surface);
  }
  surface.SetLocation(box.x, box.y);
  surface.SetSize(box.width, box.height);
}

}  // namespace

SurfaceManager::SurfaceManager() {
  Canvas::GetInstance().SetSurfaceManager(this);
  LoadPictures();
  AddSurface(GameView::GetInstance());
  AddSurface(GamePad::GetInstance());
  AddSurface(GameBanner::GetInstance());
}

void SurfaceManager::Setup() { GetInstance(); }

namespace {
Discardable<SurfaceManager> instance;
}  // namespace

SurfaceManager& SurfaceManager::GetInstance() { return instance.Get(); }

void SurfaceManager::Discard() { instance.Discard(); }

void SurfaceManager::AdjustSurfaceLayout() {
  if (Forms().GetFormsNum() == 0) return;
  // Comes first, because WithoutAdvert reads the flag that this call may change.
  UpdateAdMobView();

  GameView& gameView = GameView::GetInstance();
  GamePad& pad = GamePad::GetInstance();
  gameView.SetScaleRatio(App().GetScaleRatio());
  pad.SetScaleRatio(GamePad::GetAutoScaleRatio());

  const int width = App().GetWidth();
  const int height = WithoutAdvert(App().GetHeight(), width < App().GetHeight());
  const int side = ToPixels(GAME_SIDE, gameView.GetScaleRatio());
  // A window 1280 high with a square view of 720 leaves 560 pixels for the pad to fit into.
  const int strip = FitPad(pad, height - side);

  Canvas& canvas = Canvas::GetInstance();
  // Needs the mode that FitPad has just set. The canvas is switched only on a difference, as this
  // runs before every frame.
  if (canvas.IsFullscreen() != pad.IsOverlap()) canvas.Fullscreen(pad.IsOverlap());
  const Box screen = {0, 0, canvas.GetWidth2(), WithoutAdvert(canvas.GetHeight2(), width < height)};
  // In the overlap mode the view takes the whole screen and the pad lies over it.
  Place(gameView, pad.IsOverlap() ? screen : GetViewAbove(screen.height - strip, screen.width, side));
  Place(pad, screen);
  // Begins where the screen area ends. Without an advert band that is the canvas's lower edge, so
  // the banner lies outside it.
  Place(GameBanner::GetInstance(), {0, screen.height, width, AdMobView::GetAdHeight()});
}

Box SurfaceManager::GetViewAbove(int bottom, int screenWidth, int width) const {
  const int cap = ToPixels(App().GetViewport().height, GameView::GetInstance().GetScaleRatio());
  // With bottom 1000 and a cap of 900, the debug layout gives a view 900 high that starts at 100,
  // still touching the strip. A cap below 1 is ignored.
  const int height = layoutMode_ && cap >= 1 ? std::min(bottom, cap) : bottom;
  return {(screenWidth - width) / 2, bottom - height, width, height};
}

void SurfaceManager::UpdateAdMobView() {
  // Until the service is ready the flag keeps its earlier value, but the canvas is updated all the
  // same.
  if (VomelService::GetInstance().IsInit()) {
    const bool removed = MyBilling::GetInstance().GetItem(MyBilling::ITEM_AD_OFF)->CheckProvision(false);
    Config::ADMOB_ENABLE = !Config::ULVEX_EDITOR && !removed && !Forms().IsCapturing();
  }
  Canvas::GetInstance().UpdateAdMobView();
}

void SurfaceManager::Draw(Graphics& g) {
  SurfaceManagerBase::Draw(g);
  TouchEffectManager& effects = TouchEffectManager::GetInstance();
  effects.Draw(g);
  // Advances the effects after they are drawn, so a new one is seen in its first state.
  effects.Frame();
}

void SurfaceManager::DrawComponents(Graphics& g) {
  const GamePad& pad = GamePad::GetInstance();
  // The touch areas are shown only when the pad's setting asks for it, and only during a touch on
  // the pad or the view.
  if (pad.visibleTouchRange_ && (pad.IsTouch() || GameView::GetInstance().IsTouch())) {
    SurfaceManagerBase::DrawComponents(g);
  }
}

}  // namespace orvanta
