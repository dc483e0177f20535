/*
 * Checks how surfaces turn raw motions into touch events, using two recording surfaces under one
 * manager. Frame runs a whole cycle: Paint registers the touch areas, Send hands the motions to
 * both surfaces, DoEvents dispatches, and Take returns the log of view_. Areas exist only as long
 * as the draw callback registers them anew, so a test changes the layout by replacing onDraw.
 * Expected strings list the events in the order of dispatch, and a Frame without motions stands
 * for a finger that is held still or absent.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/core/string.h"
#include "framework/draw/graphics.h"
#include "framework/host/measuring_tool.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "recording_surface.h"
#include "support/allocation_counter.h"

namespace vomel {
namespace {

constexpr int DOWN = MotionEvent::ACTION_DOWN;
constexpr int MOVE = MotionEvent::ACTION_MOVE;
constexpr int UP = MotionEvent::ACTION_UP;

struct Motion {
  int action;
  float x;
  float y;
};

class SurfaceTest : public testing::Test {
 protected:
  SurfaceTest() {
    // The pad is added second and so is drawn over the view, which decides ties between areas of
    // equal priority.
    manager_.AddSurface(view_);
    manager_.AddSurface(pad_);
    view_.onDraw = [this](Graphics&) { view_.AddTouchComponent(0, 0, 0, 200, 100); };
  }

  // Old areas are dropped first, and new ones are accepted only between BeginTouchRegist and
  // EndTouchRegist.
  void Paint() {
    manager_.ClearTouchComponent();
    manager_.BeginTouchRegist(g_);
    manager_.Draw(g_);
    manager_.EndTouchRegist(g_);
  }

  void Send(const MotionEvent& event) {
    pad_.OnReceiveTouchEvent(event);
    view_.OnReceiveTouchEvent(event);
  }

  /// Paints, receives the motions and dispatches. Returns what the view was told.
  std::string Frame(const std::vector<Motion>& motions = {}) {
    Paint();
    for (const Motion& m : motions) Send(MotionEvent(m.action, MotionPointer{.x = m.x, .y = m.y}, true));
    manager_.DoEvents();
    return view_.Take();
  }

  // The motion is sent ahead of the paint in Frame, so it waits in the surfaces until DoEvents.
  // Both fingers stay at y = 50, and only their x positions matter.
  std::string TwoFingers(int action, float x0, float x1) {
    Send(MotionEvent(action, std::array{MotionPointer{0, x0, 50}, MotionPointer{1, x1, 50}}, false));
    return Frame();
  }

  // The factory runs at each paint, because options come from a pool that is reused from one paint
  // to the next.
  void UseOption(const std::function<TouchOption*()>& make) {
    view_.onDraw = [this, make](Graphics&) { view_.AddTouchComponent(0, 0, 0, 200, 100, 0, make()); };
  }

  platform::Engine engine_{{.headless = true}};
  Graphics g_;
  RecordingSurface view_;
  RecordingSurface pad_;
  PlainSurfaceManager manager_;
};

// A release 14 units from the last position still clicks, while (9,12) is 15 units away and
// becomes a drag. If press and release arrive in one cycle, the distance does not count. After a
// drag, the release at (42,15) clicks although it is 32 units to the right of the press, because
// it has not moved since the previous cycle. The area covers x from 0 to 199, so 200 leaves it,
// and a touch that was lost or began outside can enter again but not click.
TEST_F(SurfaceTest, GesturesGiveTheirEventSequences) {
  struct Step {
    std::vector<Motion> motions;
    const char* events;
  };
  const Step press{{{DOWN, 50, 50}}, "ENTER ON DOWN"};
  const std::vector<std::pair<const char*, std::vector<Step>>> gestures = {
      {"tap", {press, {{}, "ON"}, {{{UP, 64, 50}}, "CLICK UP LEAVE LOST"}, {{}, ""}}},
      {"release too far away", {press, {{{UP, 59, 62}}, "DRAG(9,12) UP LEAVE LOST"}}},
      {"tap within a cycle", {{{{DOWN, 10, 10}, {UP, 150, 90}}, "DOWN CLICK UP LEAVE LOST"}}},
      {"drag within a cycle",
       {{{{DOWN, 10, 10}, {MOVE, 40, 15}}, "ENTER ON DOWN DRAG(30,5)"},
        {{{MOVE, 42, 15}}, "DRAG(2,0) ON"},
        {{{UP, 42, 15}}, "CLICK UP LEAVE LOST"}}},
      {"off the edge and back",
       {press,
        {{{MOVE, 200, 50}}, "LEAVE LOST"},
        {{{MOVE, 199, 50}}, "ENTER ON"},
        {{{MOVE, 50, 50}}, "MOVE ON"},
        {{{UP, 50, 50}}, "UP LEAVE"}}},
      {"release from outside", {{{{DOWN, 300, 50}}, ""}, {{{UP, 50, 50}}, "ENTER UP LEAVE"}}},
      {"a further finger",
       {press,
        {{{MotionEvent::ACTION_POINTER_DOWN | MotionEvent::PointerBit(1), 60, 50}}, "LEAVE LOST"},
        {{{MOVE, 50, 50}}, "ENTER ON"},
        {{{MotionEvent::ACTION_CANCEL, 50, 50}}, "LEAVE"}}},
  };
  for (const auto& [name, steps] : gestures) {
    for (const Step& step : steps) EXPECT_EQ(Frame(step.motions), step.events) << name;
  }
}

// A position loses the surface's location, is divided by the scale and is cut to a whole number:
// (131 - 100) / 2 = 15.5 gives 15, and (41.9 - 20) / 2 = 10.95 gives 10. The height follows the
// same rule, 561 / 2 giving 280.
TEST_F(SurfaceTest, PositionsAreInGameUnitsAndAHoldKeepsTheLastOne) {
  view_.SetLocation(100, 20);
  view_.SetSize(480, 561);
  view_.SetScaleRatio(200);
  Frame({{DOWN, 131, 41.9F}});
  EXPECT_EQ(Frame(), "ON");
  EXPECT_EQ(view_.lastEvent.x, 15);
  EXPECT_EQ(view_.lastEvent.y, 10);
  EXPECT_EQ(view_.GetLastTouchX(), 15);
  EXPECT_TRUE(view_.IsTouch() && view_.CheckTouch(0, 0) && view_.CheckFirstTouch(0));
  EXPECT_FALSE(view_.CheckTouch(0, 1));
  EXPECT_EQ(view_.GetGameHeight(), 280);

  int widthAtOtherScale = 0;
  view_.onDraw = [&](Graphics& g) {
    // While drawing, the game size follows the scale of the Graphics in use: 480 at 100 percent.
    // After the paint the surface's own ratio of 200 applies again and gives 240.
    g.Scale(100);
    widthAtOtherScale = view_.GetGameWidth();
  };
  Paint();
  EXPECT_EQ(widthAtOtherScale, 480);
  EXPECT_EQ(view_.GetGameWidth(), 240);
}

// From 50 to 75 is 25 units, two steps of 10 with 5 left over. At 79 the third step is not
// reached, so a plain DRAG reports all 29 units since the press. At 80 the total is three steps,
// of which two were already reported, and y has moved by -11, one whole step upwards.
TEST_F(SurfaceTest, GridDragsCountWholeStepsAndKeepTheRemainder) {
  UseOption([] { return TouchOption::Drag(10, 10); });
  Frame({{DOWN, 50, 50}});
  EXPECT_EQ(Frame({{MOVE, 75, 50}}), "GRID(2,0) ON");
  EXPECT_EQ(Frame({{MOVE, 79, 50}}), "DRAG(29,0) ON");
  EXPECT_EQ(Frame({{MOVE, 80, 39}}), "GRID(1,-1) ON");
}

// The area of 100 by 50 has five columns of 20, so x = 43 lies in column 2. Positions outside are
// clamped: x = 130 gives the last column, 4, and y = 90 gives the single row, 0.
TEST_F(SurfaceTest, CellDragsClampAndCountJoinedCellsAsOne) {
  UseOption([] { return TouchOption::Drag(0, 0, 100, 50, 5, 1); });
  Frame({{DOWN, 5, 5}});
  EXPECT_EQ(Frame({{MOVE, 43, 90}}), "CELL(2,0) ON");
  EXPECT_EQ(Frame({{MOVE, 130, 5}}), "CELL(4,0) ON");

  UseOption([] {
    TouchOption* option = TouchOption::Create();
    // Columns 1 to 3 are joined here. x = 70 lies in column 3 and reports 1, and x = 90 lies in
    // column 4 and reports 2.
    option->dragCell = DragCell{0, 0, 100, 50, 5, 1, 1, 3};
    return option;
  });
  EXPECT_EQ(Frame({{MOVE, 70, 5}}), "CELL(1,0) ON");
  EXPECT_EQ(Frame({{MOVE, 90, 5}}), "CELL(2,0) ON");
}

// Areas 1 and 2 lie on the view and area 3 on the pad, all at the same place. With equal flags the
// pad wins, being drawn last. FLAG_TOP_PRIORITY beats FLAG_MAX_PRIORITY even when
// FLAG_MIN_PRIORITY is set with it. FLAG_THROUGH lets the touch go on to the areas beneath, so the
// clicks come from the top down as "321".
TEST_F(SurfaceTest, TheHighestPriorityThenTheLastDrawnTakesTheTouch) {
  struct Case {
    int lowerFlag, upperFlag, padFlag;
    const char* clicked;
  };
  constexpr int MIN = TouchOption::FLAG_MIN_PRIORITY;
  constexpr int MAX = TouchOption::FLAG_MAX_PRIORITY;
  constexpr int TOP = TouchOption::FLAG_TOP_PRIORITY;
  constexpr int THROUGH = TouchOption::FLAG_THROUGH;
  std::string clicked;
  view_.onEvent = pad_.onEvent = [&](const TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_CLICK) clicked += std::to_string(e.component->id);
  };
  for (const Case& c : {Case{0, 0, 0, "3"}, Case{0, 0, MIN, "2"}, Case{MAX, 0, 0, "1"}, Case{MAX, TOP | MIN, MAX, "2"},
                        Case{0, THROUGH, THROUGH, "321"}}) {
    view_.onDraw = [&](Graphics&) {
      view_.AddTouchComponent(1, 0, 0, 50, 50, 0, TouchOption::Create(c.lowerFlag));
      view_.AddTouchComponent(2, 0, 0, 50, 50, 0, TouchOption::Create(c.upperFlag));
    };
    pad_.onDraw = [&](Graphics&) { pad_.AddTouchComponent(3, 0, 0, 50, 50, 0, TouchOption::Create(c.padFlag)); };
    Frame({{DOWN, 5, 5}, {UP, 5, 5}});
    // The exchange also empties the string for the next case.
    EXPECT_EQ(std::exchange(clicked, {}), c.clicked);
  }
}

TEST_F(SurfaceTest, ASameIdAreaIgnoresATouchThatBeganOnAnotherKind) {
  view_.onDraw = [this](Graphics&) {
    view_.AddTouchComponent(1, 0, 0, 50, 50);
    view_.AddTouchComponent(2, 50, 0, 50, 50, 0, TouchOption::Create(TouchOption::FLAG_SAME_ID));
  };
  platform::Input& input = platform::Input::GetInstance();
  // The button state is kept in step with the motions: the moves before the release belong to a
  // drag, those after it to a pointer with no button down.
  input.PressMouse(platform::MouseButton::Left, {});
  input.PollMouse();
  Frame({{DOWN, 5, 5}});
  EXPECT_EQ(Frame({{MOVE, 60, 5}}), "LEAVE@1 LOST@1");
  EXPECT_EQ(Frame({{MOVE, 61, 5}}), "");
  input.ReleaseMouse(platform::MouseButton::Left, {});
  input.PollMouse();
  EXPECT_EQ(Frame({{UP, 61, 5}}), "");
  // The first move after the release still gives nothing; area 2 is entered with the second.
  EXPECT_EQ(Frame({{MOVE, 62, 5}}), "");
  EXPECT_EQ(Frame({{MOVE, 63, 5}}), "ENTER@2 ON@2");
}

// The area disappears while it is touched. Two paints run before the dispatch, which gives the
// pools the chance to hand out its component and option again. The cancel events must still carry
// id 7, value -1 and the arguments 4 and 2.
TEST_F(SurfaceTest, AVanishedAreaIsCancelledTwiceAndIsStillItself) {
  view_.onDraw = [this](Graphics&) { view_.AddTouchComponent(7, 0, 0, 50, 50, -1, TouchOption::Create({4, 2})); };
  Frame({{DOWN, 5, 5}});
  // Other areas and options are drawn from the same pools meanwhile.
  view_.onDraw = [this](Graphics&) {
    for (int i = 0; i < 3; ++i) view_.AddTouchComponent(8, 100, 0, 5, 5, i, TouchOption::Create({9}));
  };
  Paint();
  EXPECT_EQ(Frame(), "CANCEL@7 CANCEL@7");
  EXPECT_EQ(view_.lastEvent.ToString(), "TouchEvent:TYPE_CANCEL (7,-1)");
  EXPECT_EQ(view_.lastEvent.component->option->args, (Vector<int>{4, 2}));
}

// The second paint gets the very same component and option objects, so whatever the first paint
// set on them has to be reset: paint offset, arguments, extended values and margin. A pointer kept
// across paints therefore shows the new content.
TEST_F(SurfaceTest, PoolsAreReusedClearedAndRegistrationClosesAfterThePaint) {
  UseOption([] { return TouchOption::Create({1})->Margin(1, 2, 3, 4)->ExtendValues(5); });
  Paint();
  TouchComponent* first = view_.GetComponent(0);
  const TouchOption* option = first->option;
  first->SetPaint(1, 2);
  UseOption([] { return TouchOption::Create(); });
  Paint();
  EXPECT_EQ(view_.GetComponent(0), first);
  EXPECT_EQ(first->paintX, TouchComponent::NO_PAINT);
  EXPECT_EQ(first->option, option);
  EXPECT_TRUE(option->args.IsEmpty() && option->extendValues.IsEmpty() && !option->margin);

  // Outside a paint the call returns null and the count stays at 1.
  EXPECT_EQ(view_.AddTouchComponent(1, 0, 0, 1, 1), nullptr);
  EXPECT_EQ(view_.GetComponentLength(), 1);
}

// The twelve areas are 20 units wide and together cover x from 0 to 239, so the gestures cross
// many of them. Three rounds let the pools and buffers grow to their working size, after which
// twenty more must not allocate. The motions are built beforehand so that their own storage is not
// counted.
TEST_F(SurfaceTest, RegistrationAndDispatchAllocateNothingOnceWarm) {
  struct QuietSurface : SurfaceBase {
    bool IsGameSurface() const override { return true; }
    void RotateClear() override {}
    void Draw(Graphics&) override {
      for (int i = 0; i < 12; ++i) {
        AddTouchComponent(i % 3, i * 20, 0, 20, 100, i, TouchOption::Create({i})->Margin(1, 2, 3, 4));
      }
    }
    void OnTouchEvent(const TouchEvent& event) override { seen += event.type; }
    int seen = 0;
  } quiet;
  manager_.AddSurface(quiet);
  view_.onDraw = nullptr;
  const auto one = [](int action, float x) { return MotionEvent(action, MotionPointer{.x = x, .y = 50}, true); };
  const auto two = [](int action, float x0, float x1) {
    return MotionEvent(action, std::array{MotionPointer{0, x0, 50}, MotionPointer{1, x1, 50}}, false);
  };
  const std::vector<MotionEvent> gesture = {one(DOWN, 30),      one(MOVE, 45),      one(MOVE, 90),
                                            two(MOVE, 90, 110), two(MOVE, 80, 130), one(UP, 80),
                                            one(DOWN, 150),     one(UP, 150),       one(DOWN, 10),
                                            one(MOVE, 200),     one(UP, 200),       one(MotionEvent::ACTION_CANCEL, 0)};
  const auto play = [&] {
    for (const MotionEvent& event : gesture) {
      Paint();
      quiet.OnReceiveTouchEvent(event);
      manager_.DoEvents();
    }
  };
  for (int warm = 0; warm < 3; ++warm) play();
  const int seenWhileWarming = quiet.seen;
  const support::AllocationCounter allocations;
  for (int round = 0; round < 20; ++round) play();
  EXPECT_EQ(allocations.Count(), 0);
  // Guards against a count of zero that comes from dispatching nothing.
  EXPECT_GT(quiet.seen, seenWhileWarming);
}

// The fingers start 20 units apart and end 40 apart, which gives PINCH(20). The pinch ends the
// touch of the area, hence LEAVE and LOST.
TEST_F(SurfaceTest, TwoFingersPinchOnlyWhenBothBeganInside) {
  Frame({{DOWN, 90, 50}});
  EXPECT_EQ(TwoFingers(MOVE, 90, 110), "DRAG(0,0) ON");
  EXPECT_EQ(TwoFingers(MOVE, 80, 120), "DRAG(-10,0) ON PINCH(20) LEAVE LOST");
  TwoFingers(MotionEvent::ACTION_CANCEL, 80, 120);

  // The second finger starts at x = 250, beyond the area's 200 units, so bringing it inside later
  // gives a plain MOVE and no pinch.
  TwoFingers(MOVE, 90, 250);
  EXPECT_EQ(TwoFingers(MOVE, 90, 150), "MOVE ON");
}

// The tap yields DOWN, CLICK, UP, LEAVE and LOST. The handler finds a click ahead during DOWN
// alone; during CLICK itself that event already counts as taken.
TEST_F(SurfaceTest, AHandlerSeesOnlyTheEventsStillToCome) {
  std::string clickAhead;
  view_.onEvent = [&](const TouchEvent&) {
    clickAhead += view_.GetTouchEventId(0, TouchEvent::TYPE_CLICK) ? 'y' : 'n';
  };
  Frame({{DOWN, 5, 5}, {UP, 5, 5}});
  EXPECT_EQ(clickAhead, "ynnnn");
}

// The first handler call sends a new UP and throws, so the cycle breaks off at DOWN. The next
// Frame delivers the whole tap again, and the UP sent from the handler is held back for the Frame
// after that.
TEST_F(SurfaceTest, InputDuringACycleWaitsForTheNextEvenWhenAHandlerFails) {
  view_.onEvent = [this](const TouchEvent&) {
    Send(MotionEvent(UP, MotionPointer{.x = 5, .y = 5}, true));
    throw std::runtime_error("handler");
  };
  EXPECT_THROW(Frame({{DOWN, 5, 5}, {UP, 5, 5}}), std::runtime_error);
  view_.onEvent = nullptr;
  view_.Take();
  EXPECT_EQ(Frame(), "DOWN CLICK UP LEAVE LOST");
  EXPECT_EQ(Frame(), "ENTER UP LEAVE");
}

// The current surface is set during its draw and must be reset when the draw throws, or later
// calls would still see view_.
TEST_F(SurfaceTest, AFailedDrawLeavesNoSurfaceCurrent) {
  view_.onDraw = [this](Graphics&) {
    EXPECT_EQ(SurfaceManagerBase::CurrentSurface(), &view_);
    throw std::runtime_error("draw");
  };
  EXPECT_THROW(Paint(), std::runtime_error);
  EXPECT_EQ(SurfaceManagerBase::CurrentSurface(), nullptr);
}

using SurfaceThreadTest = SurfaceTest;

// Moves arrive while this thread paints and dispatches. The last Frame follows the join, since the
// sender may have added moves after the final dispatch in the loop. The check is on the newest
// position, x = 2000.
TEST_F(SurfaceThreadTest, InputFromAnotherThreadIsNeverLost) {
  std::atomic<bool> sent = false;
  std::thread sender([&] {
    for (int i = 1; i <= 2000; ++i) Send(MotionEvent(MOVE, MotionPointer{.x = static_cast<float>(i)}, true));
    sent = true;
  });
  while (!sent) Frame();
  sender.join();
  Frame();
  EXPECT_EQ(view_.GetLastTouchX(), 2000);
}

// Each drag is played as press, move and release, with the input polled before the tool sees it.
// Without Shift nothing is drawn.
TEST_F(SurfaceTest, TheMeasuringToolDrawsReshapesAndRemovesRectangles) {
  using platform::MouseButton;
  platform::Input& input = platform::Input::GetInstance();
  MeasuringTool tool;
  view_.SetSize(200, 200);
  view_.SetScaleRatio(200);
  const auto drag = [&](MouseButton button, platform::InputPoint from, platform::InputPoint to) {
    const auto update = [&] {
      input.PollKeys();
      input.PollMouse();
      tool.Update(view_);
    };
    input.PressMouse(button, from);
    update();
    input.MoveMouse(to);
    update();
    input.ReleaseMouse(button, to);
    update();
    return tool.GetRects();
  };

  EXPECT_TRUE(drag(MouseButton::Left, {20, 20}, {60, 80}).IsEmpty());
  input.PressKey(platform::KeyCode::LeftShift);
  // At a ratio of 200 the pixels halve: (20,20) to (60,80) becomes a box at (10,10) that is 20
  // wide and 30 high.
  EXPECT_EQ(drag(MouseButton::Left, {20, 20}, {60, 80}), (Vector<Box>{{10, 10, 20, 30}}));
  // The press at (31,8) in game units is close to the top right corner at (30,10) and takes hold
  // of it. The corner then follows the mouse and is clamped to the surface's width of 100, while
  // the left edge at 10 and the bottom at 40 stay: 100 - 10 = 90 wide and 40 high.
  EXPECT_EQ(drag(MouseButton::Left, {62, 16}, {900, 0}), (Vector<Box>{{10, 0, 90, 40}}));
  EXPECT_TRUE(drag(MouseButton::Right, {}, {}).IsEmpty());
}

}  // namespace
}  // namespace vomel
