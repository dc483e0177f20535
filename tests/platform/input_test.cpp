/*
 * Feeds an Input by hand and checks what can be read from it poll by poll: changes wait in it
 * until a poll takes them, and are then played back in order. Some tests call it directly, others
 * go through SDL events by way of Send. The fixture gives each test a fresh Input, so only the
 * order of feeding and polling within a test matters.
 */
#include "platform/engine/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

class InputTest : public testing::Test {
 protected:
  /// One character for each poll: '#' while the key is held.
  std::string Polls(KeyCode key, int count) {
    std::string seen;
    for (int i = 0; i < count; ++i) {
      input_.PollKeys();
      seen += input_.IsKeyHeld(key) ? '#' : '.';
    }
    return seen;
  }

  void Tap(KeyCode key) {
    input_.PressKey(key);
    input_.ReleaseKey(key);
  }

  // Also demands that the event is reported as handled, which holds even for those that change
  // nothing, such as a key repeat.
  void Send(const SDL_Event& event) { EXPECT_TRUE(input_.HandleEvent(event, DENSE_DISPLAY)); }

  // Twice as many pixels as window units each way, so a mouse x of 30 is read back as 60.
  static constexpr InputViewport DENSE_DISPLAY{400, 300, 800, 600};
  Input input_;
};

TEST_F(InputTest, EveryTapIsSeenOnceButAStallIsNotReplayedAtLength) {
  Tap(KeyCode::Z);
  EXPECT_EQ(Polls(KeyCode::Z, 3), "#..");

  input_.PressKey(KeyCode::Z);
  EXPECT_EQ(Polls(KeyCode::Z, 2), "##");
  input_.ReleaseKey(KeyCode::Z);
  input_.PressKey(KeyCode::Z);
  // A release and a new press between two polls still show one poll with the key up, so the two
  // presses do not merge into one.
  EXPECT_EQ(Polls(KeyCode::Z, 3), ".##");
  input_.ReleaseKey(KeyCode::Z);
  EXPECT_EQ(Polls(KeyCode::Z, 1), ".");

  // Of the 300 taps waiting here only two are played back, over four polls, and then the key stays
  // up.
  for (int i = 0; i < 300; ++i) Tap(KeyCode::Z);
  EXPECT_EQ(Polls(KeyCode::Z, 6), "#.#...");
}

TEST_F(InputTest, AShortClickIsPlayedBackWhereItHappened) {
  input_.PressMouse(MouseButton::Left, {10, 11});
  input_.ReleaseMouse(MouseButton::Left, {20, 21});
  input_.MoveMouse({300, 301});
  // One step for each poll: the press at 10, the release at 20, and only then the move to 300.
  for (const auto& [held, x] : {std::pair{true, 10.0F}, {false, 20.0F}, {false, 300.0F}}) {
    input_.PollMouse();
    EXPECT_EQ(input_.IsMouseHeld(MouseButton::Left), held);
    EXPECT_EQ(input_.GetMousePosition().x, x);
  }
}

TEST_F(InputTest, WheelStepsAddUpUntilPolled) {
  for (const int steps : {1, 3, -1}) input_.TurnWheel(steps);
  input_.PollMouse();
  EXPECT_EQ(input_.GetWheelSteps(), 3);
  input_.PollMouse();
  EXPECT_EQ(input_.GetWheelSteps(), 0);
}

TEST_F(InputTest, FingersGoThroughTheirPhasesAndReuseTheLowestId) {
  input_.BeginTouch(77, {5, 6}, 1000);
  input_.EndTouch(77, {8, 6}, 1010);
  input_.BeginTouch(99, {50, 60}, 1010);

  // Finger 77 is already up, yet this poll gives it as Began at its starting point; its end waits
  // for the next one.
  auto touches = input_.PollTouches();
  ASSERT_EQ(touches.size(), 2U);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(touches[0].position.x, 5);
  EXPECT_EQ(touches[1].fingerId, 1);

  touches = input_.PollTouches();
  EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
  // From x 5 to 8, and from 1000 to 1010 ms.
  EXPECT_EQ(touches[0].delta.x, 3);
  EXPECT_FLOAT_EQ(touches[0].deltaTime, 0.01F);
  EXPECT_EQ(touches[1].phase, TouchPhase::Stationary);
  EXPECT_FALSE(input_.HasTouchEvents());

  input_.BeginTouch(5, {0, 0}, 1020);
  input_.MoveTouch(99, {55, 60}, 1020);
  // Finger 99 now comes first, as 77 has left the list, while the new finger takes the freed id 0:
  // an index here is not an id.
  touches = input_.PollTouches();
  EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(touches[1].fingerId, 0);
}

TEST_F(InputTest, ReleaseAllLeavesNothingHeldOrWaiting) {
  input_.PressKey(KeyCode::UpArrow);
  input_.BeginTouch(1, {}, 0);
  input_.PollKeys();
  input_.PollTouches();
  Tap(KeyCode::Return);

  // The tap was never polled and is dropped, but the touch was already reported, so it still gets
  // a Canceled.
  input_.ReleaseAll();
  EXPECT_EQ(Polls(KeyCode::Return, 2), "..");
  EXPECT_FALSE(input_.IsKeyHeld(KeyCode::UpArrow));
  EXPECT_EQ(input_.PollTouches().front().phase, TouchPhase::Canceled);
  EXPECT_EQ(input_.GetTouchCount(), 0);
}

TEST_F(InputTest, KeyEventsFollowTheLayoutAndSkipRepeatsAndDesktopChords) {
  struct Case {
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode symbol;
    Uint16 modifiers;
    Uint8 repeat;
    const char* seen;
  };
  // A Latin symbol outweighs the key's position; the Russian one is not Latin, so there the
  // position decides. Num Lock does not make a chord.
  for (const Case& c : {Case{"English", SDL_SCANCODE_Z, SDLK_z, KMOD_NUM, 0, "#."},
                        Case{"German Z", SDL_SCANCODE_Y, SDLK_z, KMOD_NONE, 0, "#."},
                        Case{"German Y", SDL_SCANCODE_Z, SDLK_y, KMOD_NONE, 0, ".."},
                        Case{"Russian", SDL_SCANCODE_Z, u'я', KMOD_NONE, 0, "#."},
                        Case{"repeat", SDL_SCANCODE_Z, SDLK_z, KMOD_NONE, 1, ".."},
                        Case{"chord", SDL_SCANCODE_Z, SDLK_z, KMOD_LGUI, 0, ".."}}) {
    SDL_Event event{};
    event.key.keysym = {c.scancode, c.symbol, c.modifiers, 0};
    event.key.repeat = c.repeat;
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      event.type = type;
      Send(event);
    }
    EXPECT_EQ(Polls(KeyCode::Z, 2), c.seen) << c.name;
  }
}

TEST_F(InputTest, PointerEventsArriveInPixelsAndAFingerIsNotAlsoAClick) {
  SDL_Event finger{.type = SDL_FINGERDOWN};
  finger.tfinger.touchId = 1;
  finger.tfinger.x = 0.25F;
  finger.tfinger.y = 0.5F;
  Send(finger);
  // 0.25 of 800 and 0.5 of 600.
  const InputPoint touched = input_.PollTouches().front().position;
  EXPECT_EQ(touched.x, 200);
  EXPECT_EQ(touched.y, 300);

  SDL_Event click{.type = SDL_MOUSEBUTTONDOWN};
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 30;
  click.button.y = 40;
  // SDL gives this id to mouse events it makes from touches.
  click.button.which = SDL_TOUCH_MOUSEID;
  Send(click);
  EXPECT_FALSE(input_.IsMousePressWaiting(MouseButton::Left));

  click.button.which = 0;
  Send(click);
  input_.PollMouse();
  EXPECT_TRUE(input_.IsMouseHeld(MouseButton::Left));
  EXPECT_EQ(input_.GetMousePosition().x, 60);
  EXPECT_EQ(input_.GetMousePosition().y, 80);
}

}  // namespace
}  // namespace platform
