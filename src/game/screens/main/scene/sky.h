#pragma once

#include "game/prelude.h"

namespace orvanta {

/// The opaque colour behind the map at the game's time of day, or at that minute of the day. It changes in steps
/// while the quality setting is off.
int GetBackColor();
int GetBackColor(int minu);

/// How strongly each overlay covers the scene, out of 255.
struct SkyStrength {
  int twilight = 0;
  int night = 0;
};
SkyStrength GetSkyStrength(int minu);

/// The tint of dawn and dusk, and the drifting night, that lie over a finished scene.
class Sky {
 public:
  /// Covers the game view's width at a zoom of `scale` percent, and `height` pixels down. Each call moves the night on.
  void DrawSky(Graphics& g, int scale, int height);

 private:
  int skyPosX_ = 0;  ///< In quarter pixels.
};

}  // namespace orvanta
