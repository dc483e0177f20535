#pragma once

#include <optional>

namespace orvanta {

/// The main screen's music: an opening, then the tunes of day and night with a fade between them.
class IslandMusic {
 public:
  /// Starts the opening, the first time only.
  void Start();
  /// Once a frame. A voyage has a tune of its own.
  void PlayBGM(bool sailing);

 private:
  enum class Step { Wait, FadeOut, FadeIn };

  void WatchTimeZone();
  bool Fade(int from, int to, int length);

  bool firstIntro_ = false;  ///< The opening has started,
  bool bgmIntro_ = false;    ///< and has finished.
  Step bgmStep_ = Step::Wait;
  int bgmFadeFrame_ = 0;
  int bgmOldTimeZone_ = -1;
  int bgmIndex_ = -1;
  std::optional<int> fadeVolume_;  ///< The last volume that this fade has set.
};

}  // namespace orvanta
