/*
 * Lets registered image sets expire, times sections of debug runs, and fits the number of game
 * updates per frame to the measured frame rate. The registry and the stopwatch are shared by the
 * whole process, while an FpsBoost keeps its own state. CheckFpsBoost counts frames and, about
 * once a second, rebuilds the list from which GetFpsSkipNum takes its numbers.
 */
#include "game/gameutil/housekeeping.h"

#include <algorithm>
#include <utility>

#include "framework/core/config.h"
#include "framework/core/jsystem.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/dialog.h"
#include "framework/render/image.h"
#include "game/gameutil/arrays.h"
#include "game/gameutil/random.h"
#include "platform/engine/screen.h"

namespace orvanta::Lib {
namespace {

constexpr int EXPIRY_FRAMES = 20;
constexpr int TARGET_FPS = 20;
constexpr int SKIP_BELOW_FPS = 15;
constexpr int DOUBLE_UP_TO_FPS = 12;
constexpr int FULL_SPEED_FPS = 18;

// Weak pointers keep the registry from owning the sets; one that has been freed fails to lock and
// is passed over.
Vector<std::weak_ptr<ResourceManager>> lifeSets;
Vector<int64_t> sections;
int64_t sectionStart = 0;

void LetExpire(const ResourceManager& res) {
  for (const auto& image : res.img) {
    if (image) image->SetExpiration(true, EXPIRY_FRAMES);
  }
}

}  // namespace

void AddLifeImage(const std::shared_ptr<ResourceManager>& res) {
  if (Config::DEBUG) LetExpire(*res);
  lifeSets.Add(res);
}

void AllUnuseImage() {
  for (const auto& registered : lifeSets) {
    if (const auto res = registered.lock()) LetExpire(*res);
  }
}

void StartCalTime() {
  sections.Clear();
  sectionStart = JSystem::CurrentTimeMillis();
}

void CheckCalTime() {
  const int64_t now = JSystem::CurrentTimeMillis();
  // The end of one section starts the next, so no time falls between them.
  if (Config::DEBUG) sections.Add(now - std::exchange(sectionStart, now));
}

const Vector<int64_t>& CalTimes() { return sections; }

void ShowDialog(const String& str) { vomel::ShowDialog(Dialog::DIALOG_INFO, "ｴﾗｰ", str); }

String GetApplicationName() { return platform::app_info::PRODUCT_NAME; }

void FpsBoost::InitFpsBoost() {
  nextTime_ = 0;
  fpsCount_ = 0;
  fpsAve_.Clear();
  frameSkip_ = false;
}

bool FpsBoost::CheckFpsBoost() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (now > nextTime_) {
    nextTime_ = now + 1000;
    if (fpsAve_.Size() == WINDOWS) fpsAve_.RemoveElementAt(0);
    fpsAve_.Add(std::exchange(fpsCount_, 0));
    // Windows without a frame, such as the one that the first call closes, do not pull the average
    // down.
    const auto measured = static_cast<int>(std::ranges::count_if(fpsAve_, [](int frames) { return frames > 0; }));
    frameSkip_ = false;
    if (measured > 0) Reschedule((1 + Sum(fpsAve_)) / measured);
  }
  ++fpsCount_;
  return frameSkip_;
}

void FpsBoost::Reschedule(int fps) {
  frameSkip_ = fps < SKIP_BELOW_FPS;
  frameSkipCount_ = 0;
  if (fps <= DOUBLE_UP_TO_FPS) {
    frameSkipList_ = {2};
  } else if (fps >= FULL_SPEED_FPS) {
    frameSkipList_ = {1};
  } else {
    frameSkipList_ = Vector<int>(fps, 1);
    // At 14 frames a second, (20 - 14) / 2 = 3 of the 14 entries become 2, which gives 17 updates
    // per round.
    std::fill_n(frameSkipList_.begin(), (TARGET_FPS - fps) / 2, 2);
    Shuffle(frameSkipList_);
  }
}

int FpsBoost::GetFpsSkipNum() {
  frameSkipCount_ = (frameSkipCount_ + 1) % frameSkipList_.Size();
  return frameSkipList_[frameSkipCount_];
}

}  // namespace orvanta::Lib
