/*
 * Feeds mouse, wheel and finger input to a surface and compares the touch events it records, then
 * checks the canvas itself: paints, aspect ratio, depth bits and links. The pointer tests share a
 * fixture whose surface registers its touch areas when it is drawn; input queued between frames
 * becomes events as the frames run. The other tests build a driver where they need one, and reach
 * the canvas through its single instance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/draw/graphics.h"
#include "framework/host/depth_probe.h"
#include "framework/render/offscreen.h"
#include "platform/engine/input.h"
#include "recording_surface.h"
#include "support/test_application.h"

namespace vomel {
namespace {

using testing::ElementsAre;

std::unique_ptr<IApplication> CreateIdleApp() {
  return std::make_unique<TestApplication>(std::make_shared<FormBase>(0));
}

/// A surface that fills the window and is 240 units wide, with two stacked areas: the upper, with id 0, is the left
/// half of the lower.
class PointerTest : public testing::Test {
 protected:
  PointerTest() {
    surfaces_.AddSurface(surface_);
    surfaces_.onLayout = [this] {
      // One unit becomes width / 240 pixels: a window 480 wide gives a ratio of 200, so unit 119
      // lies at pixel 238.
      surface_.SetScaleRatio(static_cast<float>(Canvas::GetInstance().GetWidth()) * 100 / 240);
    };
    Canvas::GetInstance().SetSurfaceManager(&surfaces_);
    surface_.onDraw = [this](Graphics&) {
      // The area added later lies on top, so id 0 has to follow id 9.
      surface_.AddTouchComponent(9, 0, 0, 240, 100);
      surface_.AddTouchComponent(0, 0, 0, 120, 100);
    };
    driver_.Frames(12);
  }

  std::string After(int frames) {
    driver_.Frames(frames);
    return surface_.Take();
  }

  // The surface and its manager are declared before the driver and so outlive it; the canvas is
  // given a pointer to the manager.
  RecordingSurface surface_;
  PlainSurfaceManager surfaces_;
  TestDriver driver_{CreateIdleApp, {.pixels = false}};
  platform::Input& input_ = platform::Input::GetInstance();
};

TEST_F(PointerTest, ClickDragAndWheelReachTheTopmostAreaAtAnyWindowSize) {
  for (const int scale : {2, 3, 5}) {
    SCOPED_TRACE(scale);
    driver_.Resize(240 * scale, 280 * scale);
    driver_.Frames(3);

    // Press and release fall between the same two frames.
    driver_.PressMouse(119 * scale, 30 * scale);
    driver_.ReleaseMouse(119 * scale, 30 * scale);
    EXPECT_EQ(After(4), "ENTER ON DOWN CLICK UP LEAVE LOST");
    EXPECT_EQ(surface_.lastEvent.x, 119);
    EXPECT_EQ(surface_.lastEvent.y, 30);

    driver_.PressMouse(10 * scale, 10 * scale);
    driver_.Frames();
    driver_.MoveMouse(40 * scale, 15 * scale);
    driver_.Frames();
    driver_.ReleaseMouse(50 * scale, 15 * scale);
    // Drags are measured in units from the press, not from the last event: (40,15) and (50,15)
    // minus (10,10). The release has moved as well, so a last drag comes before UP.
    EXPECT_EQ(After(3), "ENTER ON DOWN DRAG(30,5) ON DRAG(40,5) UP LEAVE LOST");

    input_.TurnWheel(3);
    // A notch counts as 20 pixels, so three of them give 60 / scale units: 30, 20 and 12 for the
    // three sizes.
    EXPECT_EQ(After(2), "ENTER ON DOWN DRAG(0,0) PINCH_START PINCH(" + std::to_string(60 / scale) + ")");
    driver_.Frames(40);
    EXPECT_THAT(surface_.Take(), testing::MatchesRegex("(ON )+LEAVE LOST"));
  }
}

TEST_F(PointerTest, AClickRightAfterTheWheelIsNotLost) {
  driver_.MoveMouse(20, 20);
  input_.TurnWheel(1);
  After(2);
  driver_.PressMouse(20, 20);
  driver_.ReleaseMouse(20, 20);
  // The wheel's gesture is still open when the click arrives. It is closed first, with ON LEAVE
  // LOST, and then the click gets its whole sequence.
  EXPECT_EQ(After(4), "ON LEAVE LOST ENTER ON DOWN CLICK UP LEAVE LOST");
}

TEST_F(PointerTest, ALongTurnOfTheWheelNeverZoomsBack) {
  std::vector<int> pinches;
  surface_.onEvent = [&](const TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_PINCH) pinches.push_back(e.pinch);
  };
  driver_.Wheel(20, 20, -40);
  // At two pixels a unit, one notch is 20 / 2 = 10. The check for an empty list is needed because
  // Each accepts one.
  EXPECT_THAT(pinches, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(-10)));
}

TEST_F(PointerTest, AFingerTapsAboveWhereItLands) {
  const int offset = surface_.GetTouchOffset();
  EXPECT_LT(offset, 0);
  input_.BeginTouch(1, {40, 100}, 0);
  input_.EndTouch(1, {40, 100}, 10);
  EXPECT_EQ(After(4), "ENTER ON DOWN CLICK UP LEAVE LOST");
  // The negative offset is in pixels and is added before the division into units: an offset of -20
  // would turn 100 into 40.
  EXPECT_EQ(surface_.lastEvent.y, (100 + offset) / 2);
}

TEST_F(PointerTest, FingersDownAtAClearAreIgnoredUntilAllHaveLifted) {
  input_.BeginTouch(1, {40, 300}, 0);
  driver_.Frames(2);
  Canvas::GetInstance().ClearKeyBuffer();
  input_.MoveTouch(1, {40, 100}, 0);
  EXPECT_EQ(After(2), "");
  input_.EndTouch(1, {40, 100}, 0);
  EXPECT_EQ(After(2), "");
  input_.BeginTouch(1, {40, 100}, 0);
  // The same point that stayed silent above now counts, so it was the clear and not the place that
  // muted the first finger.
  EXPECT_EQ(After(2), "ENTER ON DOWN");
}

TEST_F(PointerTest, FingersBecomePrimaryAndFurtherPointerActions) {
  struct ActionSurface : RecordingSurface {
    void OnReceiveTouchEvent(const MotionEvent& event) override { actions.push_back(event.GetAction()); }
    std::vector<int> actions;
  } receiver;
  PlainSurfaceManager manager;
  manager.AddSurface(receiver);
  Canvas& canvas = Canvas::GetInstance();
  canvas.SetSurfaceManager(&manager);
  const auto poll = [&] {
    canvas.OnInputUpdate();
    return std::exchange(receiver.actions, {});
  };

  input_.BeginTouch(1, {10, 10}, 0);
  EXPECT_THAT(poll(), ElementsAre(0));
  input_.MoveTouch(1, {20, 10}, 0);
  input_.BeginTouch(2, {50, 10}, 0);
  // The new finger is reported before the move, though the move was fed in first. Of the two
  // fingers lifted below, the first gives 518 and the last gives 1.
  EXPECT_THAT(poll(), ElementsAre(517, 2));
  input_.EndTouch(1, {20, 10}, 0);
  input_.EndTouch(2, {50, 10}, 0);
  EXPECT_THAT(poll(), ElementsAre(518, 1));
  // The manager is a local, so the canvas must let go of its pointer before the test ends.
  canvas.SetSurfaceManager(nullptr);
}

TEST_F(PointerTest, WithShiftTheMouseMeasuresOnlyInDebugBuilds) {
  surface_.SetSize(480, 480);
  input_.PressKey(platform::KeyCode::LeftShift);
  driver_.Drag(20, 40, 60, 100);
  EXPECT_NE(surface_.Take(), "");
  EXPECT_FALSE(driver_.HasText("20x30"));

  Config::DEBUG = true;
  driver_.Drag(20, 40, 60, 100);
  EXPECT_EQ(surface_.Take(), "");
  EXPECT_TRUE(driver_.HasText("10,20"));
  EXPECT_TRUE(driver_.HasText("20x30"));
}

TEST(CanvasTest, TheDepthProbeRendersEvenWithPixelsOff) {
  TestDriver driver(CreateIdleApp, {.pixels = false});
  driver.Frames();
  EXPECT_EQ(Offscreen::DepthBits, 24);
  EXPECT_EQ(Graphics::DepthBits, 24);

  Config::LOWDEPTH_TEST = true;
  ProbeDepthBits();
  // The same probe now finds 16 bits because of the flag, and stores the result for both classes.
  EXPECT_EQ(Offscreen::DepthBits, 16);
  EXPECT_EQ(Graphics::DepthBits, 16);
}

TEST(CanvasTest, OnlyOnePaintOfTheScreenIsOpenAtATime) {
  TestDriver driver(CreateIdleApp);
  driver.Frames();
  Canvas& canvas = Canvas::GetInstance();
  Graphics* screen = canvas.BeginPaint();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(canvas.BeginPaint(), screen);

  Graphics other(Image::CreateImage(8, 8));
  EXPECT_EQ(canvas.BeginPaint(&other, Canvas::ALL_MESHES), &other);
  EXPECT_EQ(Graphics::GetCurrent(), &other);
  canvas.EndPaint(other, Canvas::ALL_MESHES);
  // The screen's paint is still open, so this overload refuses with null, where BeginPaint without
  // arguments hands back the open one.
  EXPECT_EQ(canvas.BeginPaint(nullptr, Canvas::ALL_MESHES), nullptr);

  canvas.EndPaint();
  EXPECT_EQ(canvas.BeginPaint(nullptr, Canvas::ALL_MESHES), screen);
  canvas.EndPaint();
}

TEST(CanvasTest, AnAspectRatioOverridesTheHeightUntilItIsCleared) {
  TestDriver driver(CreateIdleApp, {.width = 720, .height = 900});
  Canvas& canvas = Canvas::GetInstance();
  canvas.SetAspectRatio(240, 280);
  // The width of 720 gives 720 * 280 / 240 = 840, in place of the window's 900.
  EXPECT_EQ(canvas.GetHeight(), 840);
  canvas.SetAspectRatio();
  EXPECT_EQ(canvas.GetHeight(), 900);
}

TEST(CanvasTest, TheLanguageGoesIntoTheQuery) {
  for (const auto& [url, expected] : {std::pair{"http://h/p", "http://h/p?_lh=en"},
                                      {"http://h/p?a=1#top", "http://h/p?a=1&_lh=en#top"},
                                      {"http://h/#a#b", "http://h/#a?_lh=en#b"},
                                      {"http://h/#what?", "http://h/?_lh=en#what?"}}) {
    // The parameter goes in front of the last # and starts with & if a ? stands before that #,
    // otherwise with ?. A ? behind it belongs to the fragment and doesn't count.
    EXPECT_EQ(Canvas::WithLanguage(url, "en"), expected);
  }
}

TEST(CanvasTest, ALinkThatWasNotOpenedIsAFailure) {
  TestDriver driver(CreateIdleApp);
  driver.Frames(2);
  EXPECT_FALSE(Canvas::OpenBrowser("file:///etc/passwd"));
  // The attempt is recorded with its frame even though the link was refused.
  EXPECT_EQ(Canvas::GetLastOpenBrowserFrame(), driver.GetApp().GetTotalFrames());
}

}  // namespace
}  // namespace vomel
