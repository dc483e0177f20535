#include "platform/engine/loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"

namespace platform {
namespace {

constexpr int64_t MICROS_PER_MILLI = 1000;

/// Two frames a second; notes when each update starts, and ends the loop after the fourth.
class Frames : public FrameHooks {
 public:
  explicit Frames(std::function<void(int frame)> onUpdate) : onUpdate_(std::move(onUpdate)) {}

  /// Between one update and the next.
  std::vector<int64_t> GapsMillis() const {
    std::vector<int64_t> gaps;
    for (size_t i = 1; i < updates_.size(); ++i) gaps.push_back((updates_[i] - updates_[i - 1]) / MICROS_PER_MILLI);
    return gaps;
  }

 private:
  void CreateStep() override {}
  void StartStep() override { loop::SetTargetFrameRate(2); }
  void UpdateStep() override {
    updates_.push_back(Clock::MonotonicMicros());
    onUpdate_(static_cast<int>(updates_.size()));
    if (updates_.size() == 4) loop::RequestQuit();
  }
  void LateUpdateStep() override {}
  void PreRenderStep() override {}
  void GuiPass(GuiEvent /*event*/) override {}
  bool HasIdleWork() const override { return false; }
  void IdleStep() override {}
  void PauseChanged(bool /*paused*/) override {}
  void FocusChanged(bool /*focused*/) override {}
  void CloseStep() override {}
  void QuitStep() override {}

  std::function<void(int)> onUpdate_;
  std::vector<int64_t> updates_;
};

TEST(LoopTest, AFrameAskedForComesAtOnceAndTheRateGoesOnFromIt) {
  Clock::UseRealTime();
  const Engine engine({.headless = true});
  // The second frame is asked for by the first, and the third by a worker while the loop sleeps.
  Frames frames([](int frame) {
    if (frame == 1) loop::StartNextFrameNow();
    if (frame == 2) {
      Clock::StartWorker([] {
        Clock::Sleep(100);
        loop::StartNextFrameNow();
      });
    }
  });
  loop::Run(frames);
  const std::vector<int64_t> gaps = frames.GapsMillis();
  ASSERT_EQ(gaps.size(), 3u);
  EXPECT_LT(gaps[0], 250);
  EXPECT_GE(gaps[1], 100);
  EXPECT_LT(gaps[1], 350);
  // Asked for once, it does not hurry the frame after it.
  EXPECT_GE(gaps[2], 450);
}

TEST(LoopTest, VirtualTimeKeepsEveryFrameAtItsTime) {
  Clock::UseVirtualTime();
  {
    const Engine engine({.headless = true});
    Frames frames([](int /*frame*/) { loop::StartNextFrameNow(); });
    loop::Run(frames);
    EXPECT_EQ(frames.GapsMillis(), (std::vector<int64_t>{500, 500, 500}));
  }
  Clock::UseRealTime();
}

}  // namespace
}  // namespace platform
