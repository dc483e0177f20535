#pragma once

#include "game/prelude.h"

namespace orvanta {

/// Moves the date in the game save on, and does what is due each hour and month. A month is shown as one day.
class GameClock {
 public:
  /// Game seconds in a step, and in a month.
  static constexpr int FRAME_TIME = 13;
  static constexpr int MONTH_TIME = 86400;

  /// It may push screens.
  void ProgressTime(int add);

  bool autoSave_ = false;  ///< Raised every eighth hour, for the main screen to save when it can.
};

}  // namespace orvanta
