/*
 * Carries advert requests to the device through `CallDevice`, so that banners and full-screen
 * adverts are touched on the UI thread while the caller waits. The caller keeps the handles, which
 * are shared pointers, and passes them back in; for a null one the queries answer false or `None`
 * and the commands do nothing. `Init` has to run before `IsAvailable` can answer true.
 */
#include "framework/android/admob_plugin.h"

#include <atomic>

#include "framework/android/device_call.h"
#include "framework/core/caught_errors.h"
#include "framework/core/log.h"
#include "framework/lang/language.h"

namespace vomel::AdMobPlugin {
namespace {

using native::CallDevice;
using platform::Device;

std::atomic<bool> available_ = false;

}  // namespace

void Init() {
  available_ = CallDevice([](Device& device) { return device.HasAdverts(); });
}

bool IsAvailable() { return available_; }

String SelectAdUnitId(const String& ids) {
  if (!ids.Contains(u'@')) return ids;
  // A tag counts only when white space follows it. With "@ja 123 @en 456" in English, "@en" is
  // found at 8, `begin` moves from 11 to 12 and the id is "456". A tag without an id is passed
  // over, and the result is empty when no tag has one.
  const String tag = Language::Japanese() ? "@ja" : "@en";
  const auto isSpace = [&ids](int at) { return at < ids.Length() && ids[at] <= u' '; };
  for (int at = ids.IndexOf(tag); at >= 0; at = ids.IndexOf(tag, at + 1)) {
    int begin = at + tag.Length();
    if (!isSpace(begin)) continue;
    while (isSpace(begin)) ++begin;
    int end = begin;
    while (end < ids.Length() && !isSpace(end) && ids[end] != u'@') ++end;
    if (end > begin) return ids.SubstringJ(begin, end);
  }
  return {};
}

BannerHandle CreateAdMobView(int adSize, const String& adUnitId) {
  Log::Info("AdMobPlugin CreateAdMobView(" + adUnitId + ")");
  return CallDevice([&](Device& device) { return device.CreateBanner(adSize, adUnitId.ToUtf8()); });
}

void RemoveAdMobView(BannerHandle view) {
  // The reference is dropped inside the call so that, if it is the last one, the banner is
  // destroyed on the UI thread.
  if (view) CallDevice([&](Device&) { view.reset(); });
}

void Start(const BannerHandle& view) {
  if (view) CallDevice([&](Device&) { view->Start(); });
}

bool IsStart(const BannerHandle& view) {
  return view && CallDevice([&](Device&) { return view->IsStarted(); });
}

bool IsLoad(const BannerHandle& view) {
  return view && CallDevice([&](Device&) { return view->IsLoaded(); });
}

InterstitialHandle LoadInterstitialAd(const String& adUnitId) {
  try {
    return CallDevice([&](Device& device) { return device.LoadFullScreenAdvert(adUnitId.ToUtf8()); });
  } catch (const std::exception& e) {
    // A failed load is reported and becomes null, which the functions below take as no advert.
    ReportCaught(e, "AdMobPlugin::LoadInterstitialAd");
    return nullptr;
  }
}

platform::FullScreenAdvert::State GetInterstitialAdState(const InterstitialHandle& advert) {
  if (!advert) return platform::FullScreenAdvert::State::None;
  return CallDevice([&](Device&) { return advert->GetState(); });
}

void ShowInterstitialAd(const InterstitialHandle& advert) {
  if (advert) CallDevice([&](Device&) { advert->Show(); });
}

}  // namespace vomel::AdMobPlugin
