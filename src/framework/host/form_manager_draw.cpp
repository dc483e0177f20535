// FormManagerBase: painting the screen and the forms.

#include <limits>

#include "framework/android/interstitial_ad.h"
#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/jsystem.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/scope_exit.h"
#include "framework/host/surface_base.h"
#include "framework/host/surface_manager_base.h"
#include "framework/render/image.h"

namespace vomel {
namespace {

/// The spinner's place in the framework's own resource set.
constexpr int SEB_SPINNER = 2;
constexpr float SPINNER_SCALE = 0.13F;
// Together with the next value this makes a full turn in 12 steps, or 1.2 seconds.
constexpr int SPINNER_STEP_MILLIS = 100;
constexpr int SPINNER_STEP_DEGREES = 30;
constexpr int SPINNER_RISE = 20;
constexpr int LOADING_FONT_SIZE = 8;
constexpr int LOADING_MARGIN = 4;

void BeginCounting() {
  if (Config::COUNT_ENABLE) {
    Config::drawImageCount_ = 0;
    Config::drawStringCount_ = 0;
    Config::drawShapeCount_ = 0;
    Config::drawImageArea_ = 0;
    Config::drawSourceImageArea_ = 0;
  }
  // The remainder brings the counter back to 0 instead of letting it overflow. It advances even
  // when the counting above is off.
  Config::checkCount_ = (Config::checkCount_ + 1) % std::numeric_limits<int>::max();
}

void DrawSpinner(Graphics& g, int x, int y, int64_t elapsed) {
  const ResourceManager* resource = IApplication::GetCurrentApp()->GetResource();
  if (resource == nullptr) return;
  // Whole steps first, so that the spinner ticks instead of gliding: 250 ms give 2 steps, or 60
  // degrees.
  const int64_t degrees = elapsed / SPINNER_STEP_MILLIS * SPINNER_STEP_DEGREES;
  // Both transforms are held in named variables, so that they are still in force when the image is
  // drawn.
  const auto scale = g.ScopedMatrix(Matrix::ScaleTemporary(SPINNER_SCALE, SPINNER_SCALE));
  const auto rotation = g.ScopedMatrix(Matrix::RotateTemporary(static_cast<float>(degrees)));
  resource->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), SEB_SPINNER);
}

}  // namespace

// Paints one frame, then makes the top form ready for its next update. With an empty stack it does
// nothing at all.
void FormManagerBase::OnDraw() {
  if (GetFormsNum() == 0) return;
  if (asyncRunning_) Canvas::GetInstance().SetSoftLabel(String(), String());
  PreDraw();
  BeginCounting();
  {
    // Even a failed paint lets the top form go on; otherwise one bad frame would freeze the game for good.
    const ScopeExit allowUpdate([this] {
      // Looked up after the paint, because a form's Draw may have changed the stack. Each change
      // applies only from its own mode, so a form that is still Pushed or already Finishing stays
      // as it is.
      const FormPtr top = GetTopForm();
      if (top == nullptr) return;
      top->ChangeMode(ProcessMode::Updating, ProcessMode::Ready);
      top->ChangeMode(ProcessMode::Updated, ProcessMode::Ready);
    });
    PaintScreen();
  }
  Drawn();
  ResourceManager::CloseJarCache();
  AbandonFormsIfTerminating();
}

void FormManagerBase::PaintScreen() {
  Canvas& canvas = Canvas::GetInstance();
  SurfaceManagerBase* surfaces = canvas.GetSurfaceManager();
  if (surfaces != nullptr) {
    // The touch areas of the last frame go first; drawing the surfaces below registers the new
    // ones.
    surfaces->ClearTouchComponent();
    surfaces->AdjustSurfaceLayout();
  }

  Graphics* g = canvas.BeginPaint();
  // Without a target nothing was begun, so EndPaint is not called either.
  if (g == nullptr) return;
  if (surfaces != nullptr) {
    surfaces->BeginTouchRegist(*g);
    surfaces->Draw(*g);
    surfaces->EndTouchRegist(*g);
    surfaces->DrawComponents(*g);
  }
  // After the surfaces, so that it lies over them.
  InterstitialAd::DrawLoading(*g);
  canvas.EndPaint();
  Image::UnuseExpirationImages();
}

void FormManagerBase::Draw(Graphics& g) {
  if (asyncRunning_) {
    DrawWaitingScreen(g);
  } else {
    try {
      DrawForms(g);
    } catch (const std::exception& e) {
      ReportCaught(e, "FormManagerBase::Draw");
    }
  }
  // Cleared only after the loop, which reads it for each form. One request therefore serves one
  // Draw.
  drawall_ = false;
}

// With a main window below two dialogs, the lower dialog is skipped unless drawall_ is set. Forms
// are fetched by index and the size is asked anew, so a Draw may push or pop.
void FormManagerBase::DrawForms(Graphics& g) {
  for (int i = 0; const FormPtr form = FormAtOrNull(i); ++i) {
    const bool shown = drawall_ || i == GetFormsNum() - 1 || form->CheckMainWindow();
    if (!shown || !form->IsAlive()) continue;
    const CurrentFormScope current(*this, form);
    form->Draw(g);
  }
}

void FormManagerBase::DrawWaitingScreen(Graphics& g) {
  const int64_t now = JSystem::CurrentTimeMillis();
  // StartAsyncChange sets this to 0, so the spinner's clock starts with the first waiting frame.
  if (asyncBeginTime_ == 0) asyncBeginTime_ = now;
  const SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
  if (surface == nullptr) return;
  const int width = surface->GetGameWidth();
  const int height = surface->GetGameHeight();

  g.SetColor(0, 0, 0);
  g.FillRect(0, 0, static_cast<float>(width), static_cast<float>(height));

  const String label = "Loading";
  const auto font = g.ScopedFont(LOADING_FONT_SIZE);
  const int labelWidth = g.StringWidth(label);
  // Centred over the label: at width 240 with a label of 40, the label covers 196 to 236 and the
  // spinner sits at 216.
  DrawSpinner(g, width - labelWidth / 2 - LOADING_MARGIN, height - SPINNER_RISE, now - asyncBeginTime_);
  g.SetColor(255, 255, 255);
  g.DrawString(label, static_cast<float>(width - labelWidth - LOADING_MARGIN),
               static_cast<float>(height - LOADING_MARGIN), Graphics::ANCHOR_BOTTOM);
}

}  // namespace vomel
