#pragma once

#include <memory>

#include "framework/core/string.h"
#include "platform/device/device.h"

/// The bridge to the device's advertising service. Any thread may call; a null handle is an advert that does not exist.
namespace vomel::AdMobPlugin {

using BannerHandle = std::shared_ptr<platform::BannerAdvert>;
using InterstitialHandle = std::shared_ptr<platform::FullScreenAdvert>;

/// Learns whether the device has an advertising service. `VomelPlugin::Init` calls it.
void Init();
bool IsAvailable();

/// The id for the current language from a text like "@ja 123 @en 456"; a text without "@" is the id itself.
String SelectAdUnitId(const String& ids);

/// Null when there is no advert to show.
BannerHandle CreateAdMobView(int adSize, const String& adUnitId);
void RemoveAdMobView(BannerHandle view);
void Start(const BannerHandle& view);
bool IsStart(const BannerHandle& view);
bool IsLoad(const BannerHandle& view);

/// Null when loading could not begin.
InterstitialHandle LoadInterstitialAd(const String& adUnitId);
platform::FullScreenAdvert::State GetInterstitialAdState(const InterstitialHandle& advert);
void ShowInterstitialAd(const InterstitialHandle& advert);

}  // namespace vomel::AdMobPlugin
