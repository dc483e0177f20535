#pragma once

// Services of the helpers that neither draw nor compute. UI thread only.

#include "game/prelude.h"

namespace orvanta::Lib {

/// Registers a set whose images `AllUnuseImage` lets expire. A debug build lets them expire from the start.
void AddLifeImage(const std::shared_ptr<ResourceManager>& res);
void AllUnuseImage();

/// A stopwatch of debug builds. Each check ends a section; `CalTimes` has their lengths in milliseconds.
void StartCalTime();
void CheckCalTime();
const Vector<int64_t>& CalTimes();

/// Shows an error in a system dialog, and waits for it to be closed.
void ShowDialog(const String& str);
String GetApplicationName();

/// Watches the frame rate over the last five seconds, to keep the game's pace on a slow machine.
class FpsBoost {
 public:
  /// Forgets the measurements, but not the schedule.
  void InitFpsBoost();
  /// Counts a drawn frame, and says whether frames come so slowly that drawing should be skipped.
  bool CheckFpsBoost();
  /// How many game updates this frame should run.
  int GetFpsSkipNum();

 private:
  static constexpr int WINDOWS = 5;

  void Reschedule(int fps);

  int64_t nextTime_ = 0;
  int fpsCount_ = 0;
  Vector<int> fpsAve_;  ///< The frames of the last windows, the oldest first.
  bool frameSkip_ = false;
  Vector<int> frameSkipList_ = {1};
  int frameSkipCount_ = 0;
};

}  // namespace orvanta::Lib
