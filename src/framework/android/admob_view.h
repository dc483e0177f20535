#pragma once

#include "framework/android/admob_plugin.h"

namespace vomel {

/// The banner advert. There is one for the whole process: every instance works on it, and a new instance replaces it.
/// UI thread only.
class AdMobView {
 public:
  /// The advert size whose height only the view itself knows.
  static constexpr int SIZE_ADAPTIVE = 4;

  explicit AdMobView(AdMobPlugin::BannerHandle admob);

  void Start();
  bool IsStart() const;
  bool IsLoad() const;
  void Dispose();

  /// The room that the layout leaves for the banner; 0 on a device without adverts.
  static int GetAdHeight();

 private:
  static inline AdMobPlugin::BannerHandle admob_;
};

}  // namespace vomel
