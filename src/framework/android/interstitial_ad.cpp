/*
 * Takes one full-screen advert from loading to closing. `SetAdUnitId` must come before `Load`, and
 * `Show` then blocks its thread, polling the state until the advert is no longer on show. It drops
 * the handle at the end, so another advert needs a new `Load`. While `Show` waits for loading, it
 * raises a flag common to all instances, which tells `DrawLoading` to paint the waiting line.
 */
#include "framework/android/interstitial_ad.h"

#include "framework/android/vomel_plugin.h"
#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/core/jsystem.h"
#include "framework/core/jthread.h"
#include "framework/draw/graphics.h"
#include "framework/host/application.h"
#include "framework/lang/language.h"

namespace vomel {
namespace {

constexpr int POLL_MILLIS = 10;
constexpr int LOAD_PATIENCE_MILLIS = 20'000;
constexpr int DOT_MILLIS = 200;
constexpr int MAX_DOTS = 3;
constexpr int LOADING_FONT_SIZE = 10;

void DrawWaitingLine(Graphics& g, float scale) {
  const auto font = g.ScopedFont(LOADING_FONT_SIZE);
  const String text = Language::LT("広告読み込み中");
  // Measured with all three dots, so that the box and the text stay in place while the dots come
  // and go.
  const int width = g.StringWidth(text + String(MAX_DOTS, u'.'));
  const int height = g.GetFont().GetHeight();
  // The canvas is scaled by `scale` percent, so the screen is converted first: 960 pixels at 200
  // are 480 units, with the centre at 240.
  const float x = VomelPlugin::GetWidth() * 100 / scale * 0.5F - width / 2;
  const float y = VomelPlugin::GetHeight() * 100 / scale * 0.5F - height / 2;
  // Runs through 0 to 3 dots, one step every 200 ms: at 1000 ms, 5 % 4 gives one dot.
  const auto dots = static_cast<int>(JSystem::CurrentTimeMillis() / DOT_MILLIS % (MAX_DOTS + 1));

  g.SetColor(0, 0, 0, 128);
  g.FillRect(x - 12, y - 2, width + 24, height + 4);
  g.SetColor(255, 255, 255);
  g.DrawRect2(x - 13, y - 3, width + 26, height + 6);
  g.DrawString(text + String(dots, u'.'), x, y);
}

}  // namespace

void InterstitialAd::SetAdUnitId(const String& adUnitId) { adUnitId_ = AdMobPlugin::SelectAdUnitId(adUnitId); }

bool InterstitialAd::Load() {
  if (!adUnitId_) throw ArgumentException("広告IDが未設定");  // untranslated: a programming error
  object_ = AdMobPlugin::LoadInterstitialAd(*adUnitId_);
  return object_ != nullptr;
}

InterstitialAd::State InterstitialAd::GetState() const { return AdMobPlugin::GetInterstitialAdState(object_); }

void InterstitialAd::WaitUntilLoaded() const {
  // The destructor lowers the flag, so the line also disappears when the polling throws.
  struct WaitingLine {
    WaitingLine() { showLoading_ = true; }
    ~WaitingLine() { showLoading_ = false; }
  } const shown;
  const int64_t deadline = JSystem::CurrentTimeMillis() + LOAD_PATIENCE_MILLIS;
  while (GetState() == State::Load && JSystem::CurrentTimeMillis() <= deadline) JThread::Sleep(POLL_MILLIS);
}

void InterstitialAd::Show() {
  if (GetState() == State::Load) WaitUntilLoaded();
  AdMobPlugin::ShowInterstitialAd(object_);
  while (GetState() == State::Show) JThread::Sleep(POLL_MILLIS);
  Dispose();
}

void InterstitialAd::Dispose() { object_.reset(); }

void InterstitialAd::DrawLoading(Graphics& g) {
  if (!showLoading_) return;
  const float savedScale = g.GetScale();
  const float scale = IApplication::GetCurrentApp()->GetScaleRatio(false);
  g.Scale(scale);
  // An error in the drawing is reported and stops here, so the caller's scale is still restored
  // below.
  try {
    DrawWaitingLine(g, scale);
  } catch (const std::exception& e) {
    ReportCaught(e, "InterstitialAd::DrawLoading");
  }
  g.Scale(savedScale);
}

}  // namespace vomel
