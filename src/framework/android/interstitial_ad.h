#pragma once

#include <atomic>
#include <optional>

#include "framework/android/admob_plugin.h"

namespace vomel {

class Graphics;

/// Loads and shows one full-screen advert.
class InterstitialAd {
 public:
  using State = platform::FullScreenAdvert::State;

  /// Takes one id, or one for each language (see `AdMobPlugin::SelectAdUnitId`).
  void SetAdUnitId(const String& adUnitId);
  /// Begins to load; false when there is no advert. Throws when no id has been set.
  bool Load();
  State GetState() const;
  /// Waits up to 20 seconds for the advert to load, shows it and returns once it is closed. For workers only.
  void Show();
  void Dispose();

  /// Draws the waiting line while some `Show` waits for its advert.
  static void DrawLoading(Graphics& g);

 private:
  void WaitUntilLoaded() const;

  static inline std::atomic<bool> showLoading_{false};

  std::optional<String> adUnitId_;
  AdMobPlugin::InterstitialHandle object_;
};

}  // namespace vomel
