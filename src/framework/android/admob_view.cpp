/*
 * Forwards the banner's calls to `AdMobPlugin` and works out the height that the layout gives up
 * for it.
 */
#include "framework/android/admob_view.h"

#include <utility>

#include "framework/android/device_call.h"
#include "framework/android/display_metrics.h"
#include "framework/core/config.h"

namespace vomel {
namespace {

/// In density-independent pixels.
constexpr float STANDARD_HEIGHT = 50;

}  // namespace

AdMobView::AdMobView(AdMobPlugin::BannerHandle admob) { admob_ = std::move(admob); }

void AdMobView::Start() { AdMobPlugin::Start(admob_); }

bool AdMobView::IsStart() const { return AdMobPlugin::IsStart(admob_); }

bool AdMobView::IsLoad() const { return AdMobPlugin::IsLoad(admob_); }

// Empties the shared slot first, so later calls find no banner.
void AdMobView::Dispose() { AdMobPlugin::RemoveAdMobView(std::exchange(admob_, nullptr)); }

int AdMobView::GetAdHeight() {
  if (!AdMobPlugin::IsAvailable()) return 0;
  if (Config::AD_SIZE == SIZE_ADAPTIVE) return admob_ ? native::ToEnginePixels(admob_->Height()) : 0;
  // 1.6 * 50 is 80 device pixels; at a resolution ratio of 50 the layout leaves 40.
  return native::ToEnginePixels(static_cast<int>(DisplayMetrics::Density() * STANDARD_HEIGHT));
}

}  // namespace vomel
