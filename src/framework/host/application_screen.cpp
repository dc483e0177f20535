// IApplication: the screen's size, scale, resolution and orientation.

#include <algorithm>
#include <cmath>

#include "framework/android/display_metrics.h"
#include "framework/android/vomel_plugin.h"
#include "framework/host/application.h"
#include "platform/engine/screen.h"
#include "platform/engine/window.h"

namespace vomel {
namespace {

namespace window = platform::window;
using platform::screen::Orientation;

constexpr int GAME_SIDE = 240;
constexpr int RESOLUTION_SETTLE_PASSES = 10;

/// The slack keeps a quotient that should be whole from being cut to one less.
int ToPixels(float length) { return static_cast<int>(length + 0.01F); }

// Takes an ORIENTATION_ code or a turn in degrees, so 90 and ORIENTATION_LANDSCAPE_RIGHT give the
// same result. A number that matches no case turns auto rotation on.
Orientation ToScreenOrientation(int codeOrDegrees) {
  switch (codeOrDegrees) {
    case IApplication::ORIENTATION_PORTRAIT:
      return Orientation::Portrait;
    case IApplication::ORIENTATION_LANDSCAPE_RIGHT:
    case 90:
      return Orientation::LandscapeRight;
    case IApplication::ORIENTATION_UPSIDE_DOWN:
    case 180:
      return Orientation::PortraitUpsideDown;
    case IApplication::ORIENTATION_LANDSCAPE_LEFT:
    case 270:
      return Orientation::LandscapeLeft;
    default:
      return Orientation::AutoRotation;
  }
}

}  // namespace

int IApplication::GetWidth() const { return VomelPlugin::GetAppWidth(); }
int IApplication::GetHeight() const { return VomelPlugin::GetAppHeight(); }
// The ratio is a percentage, and dividing by it gives the size at 100 percent: a width of 540 at
// ratio 50 comes back as 1080.
int IApplication::GetWidth2() const { return ToPixels(static_cast<float>(GetWidth() * 100) / resolutionScaleRatio_); }
int IApplication::GetHeight2() const { return ToPixels(static_cast<float>(GetHeight() * 100) / resolutionScaleRatio_); }

// A NaN fixed ratio selects automatic scaling, as forceAuto does. A fixed ratio shrinks with the
// resolution: 3 at 50 percent gives 1.5.
float IApplication::GetScaleRatio(bool forceAuto) const {
  const float fixed = fixedScaleRatio_;
  if (forceAuto || std::isnan(fixed)) return VomelPlugin::GetScaleRatio(GAME_SIDE, GAME_SIDE);
  return fixed * resolutionScaleRatio_ / 100;
}

void IApplication::SetResolutionScaleRatio(float scaleRatio) {
  RunOnUiThread([&] {
    const float ratio = std::min(scaleRatio, resolutionScaleMax_.value_or(scaleRatio));
    const float current = resolutionScaleRatio_;
    // While a change is pending, its ratio is the one to compare with. Asking for it again does
    // nothing, but asking for the ratio still in effect starts a change back.
    if (ratio == (changeResolution_ ? changeResolution_->scaleRatio : current)) return;
    const auto rescale = [&](int pixels) {
      // Goes back to 100 percent first, then to the new ratio: 540 pixels at 50 stand for 1080,
      // which at 75 become 810. The lower bound keeps a tiny ratio from giving a side of 0.
      return std::max(ToPixels(ratio * (static_cast<float>(pixels * 100) / current) / 100), 1);
    };
    changeResolution_ = {rescale(window::Width()), rescale(window::Height()), ratio};
    window::SetResolution(changeResolution_->width, changeResolution_->height);
    // Completes the change at once if the window already has the new size. Otherwise it stays
    // pending until a later call finds that size.
    UpdateResolution();
  });
}

void IApplication::UpdateResolution() {
  VomelPlugin::UpdateAppSize();
  if (!changeResolution_) return;
  if (window::Width() != changeResolution_->width || window::Height() != changeResolution_->height) return;
  // The ratio follows the window and not the request, because GetWidth2 and rescale divide actual
  // pixels by it.
  resolutionScaleRatio_ = changeResolution_->scaleRatio;
  DisplayMetrics::Update();
  VomelPlugin::ResetResolution();
  resolutionChangedWait_ = RESOLUTION_SETTLE_PASSES;
  changeResolution_.reset();
}

// Picks the ratio that brings the shorter side to a multiple of GAME_SIDE, about half its full
// size or more. For 1080, percent is 225, multiple rounds up to 3, and 720 / 1080 gives about
// 66.7. Small screens stop at 100, and the lower bound of 1 avoids a division by zero.
float IApplication::GetHalfResolutionScaleRatio() const {
  const int shorter = std::max(std::min(GetWidth2(), GetHeight2()), 1);
  const int percent = shorter * 100 / (2 * GAME_SIDE);
  const int multiple = (percent + 99) / 100;
  return std::min(static_cast<float>(multiple * GAME_SIDE * 100) / static_cast<float>(shorter), 100.0F);
}

int IApplication::GetOrientation() const {
  switch (platform::screen::GetOrientation()) {
    case Orientation::LandscapeRight:
      return ORIENTATION_LANDSCAPE_RIGHT;
    case Orientation::PortraitUpsideDown:
      return ORIENTATION_UPSIDE_DOWN;
    case Orientation::LandscapeLeft:
      return ORIENTATION_LANDSCAPE_LEFT;
    // Auto rotation would also be reported as portrait, so ask IsAutoOrientation for that.
    default:
      return ORIENTATION_PORTRAIT;
  }
}

void IApplication::SetOrientation(int orientation) {
  platform::screen::RequestOrientation(ToScreenOrientation(orientation));
}

bool IApplication::IsAutoOrientation() const { return platform::screen::IsAutoRotation(); }
void IApplication::ResetOrientation() { SetOrientation(defaultOrientation_); }

bool IApplication::IsSide() const {
  const int orientation = GetOrientation();
  return orientation == ORIENTATION_LANDSCAPE_LEFT || orientation == ORIENTATION_LANDSCAPE_RIGHT;
}

bool IApplication::IsTablet() const { return VomelPlugin::IsTablet(); }
int IApplication::GetSystemBarHeight() const { return VomelPlugin::GetSystemBarHeight(); }
int IApplication::GetBattery() const { return VomelPlugin::GetBatteryInfo().level; }

bool IApplication::IsBatteryCharging() const {
  return VomelPlugin::GetBatteryInfo().status == VomelPlugin::BATTERY_CHARGING;
}

}  // namespace vomel
