// Dragging the island with the mouse: the view follows the pointer and stops where the pointer lets go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/gamedata/fix_event.h"
#include "game/screens/main/game_form.h"
#include "game/view/game_view.h"
#include "platform/engine/input.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

struct WindowSize {
  int width, height;
};

class MapDragTest : public FixtureScreenTest<Stage::Early>, public testing::WithParamInterface<WindowSize> {
 protected:
  MapDragTest() : FixtureScreenTest({.width = GetParam().width, .height = GetParam().height, .pixels = false}) {}
  void SetUp() override {
    FixtureScreenTest::SetUp();
    for (data::FixEvent& event : apdat().eventList_) {
      event.oneLimit_ = YES;
      event.exeNum_ = std::max(event.exeNum_, 1);
    }
    driver.Frames(100);
    apdat().RemoveAllSubForms();
    driver.Frames(5);
  }

  /// Where the island's top left stands in the window, in window pixels.
  static std::pair<float, float> IslandAt() {
    const GameForm& form = *apdat().frmGame_;
    const float pixels = GameView::GetInstance().GetScaleRatio() / 100 * static_cast<float>(form.GetScale()) / 100;
    return {static_cast<float>(form.GetViewOffsetX()) * pixels, static_cast<float>(form.GetViewOffsetY()) * pixels};
  }
};

TEST_P(MapDragTest, TheViewStopsWhereThePointerLetsGo) {
  const int x = GetParam().width / 2;
  const int y = GetParam().height / 2;
  const float unit = GameView::GetInstance().GetScaleRatio() / 100;
  // A brisk drag let go while moving, and one held still for half a second before it is let go.
  for (const int rest : {0, 10}) {
    SCOPED_TRACE(testing::Message() << "resting " << rest << " frames");
    const auto [x0, y0] = IslandAt();
    driver.PressMouse(x, y);
    driver.Frames(1);
    constexpr int STEPS = 5;
    for (int step = 1; step <= STEPS; ++step) {
      driver.MoveMouse(x - 120 * step / STEPS, y - 60 * step / STEPS);
      driver.Frames(1);
    }
    driver.Frames(rest);
    driver.ReleaseMouse(x - 120, y - 60);
    driver.Frames(40);
    const auto [x1, y1] = IslandAt();
    EXPECT_NEAR(x1 - x0, -120, unit);
    EXPECT_NEAR(y1 - y0, -60, unit);
  }
}

// A finger's flick still carries the view on past where it lifted.
TEST_P(MapDragTest, AFingersDragCoastsOnAfterItLifts) {
  const float x = static_cast<float>(GetParam().width) / 2;
  const float y = static_cast<float>(GetParam().height) / 2;
  platform::Input& input = platform::Input::GetInstance();
  const auto [x0, y0] = IslandAt();
  uint32_t now = 1000;
  input.BeginTouch(1, {x, y}, now);
  driver.Frames(1);
  constexpr int STEPS = 5;
  for (int step = 1; step <= STEPS; ++step) {
    input.MoveTouch(1, {x - 120.0F * step / STEPS, y - 60.0F * step / STEPS}, now += 50);
    driver.Frames(1);
  }
  input.EndTouch(1, {x - 120, y - 60}, now += 50);
  driver.Frames(40);
  const auto [x1, y1] = IslandAt();
  EXPECT_LT(x1 - x0, -150);
  EXPECT_LT(y1 - y0, -75);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapDragTest,
                         testing::Values(WindowSize{480, 657}, WindowSize{1200, 720}, WindowSize{1280, 720}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace orvanta
