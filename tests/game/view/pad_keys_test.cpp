// The full pad and the side pad, which depend on the game's state.

#include "framework/core/property.h"
#include "framework/core/storage.h"
#include "framework/draw/resource_manager.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "platform/engine/input.h"
#include "view_stage.h"

namespace orvanta {
namespace {

// Puts a fresh ResourceManager filled from com.dat in place of resCom_. The side pad's open button
// needs these pictures, so the tests call this after the stage is up and run frames before they
// look for the button.
void LoadCommonSet() {
  apdat().resCom_ = std::make_shared<ResourceManager>();
  apdat().resCom_->Load(Storage::Read(Storage::MEDIA_ASSETS, "com.dat").value());
}

// The scale ratio is a percentage: at 200 a game unit covers 2 window pixels.
float Scale(const TouchComponent* c) { return c->surface->GetScaleRatio() / 100; }

/// The middle of what was drawn for an area, in window pixels.
Point DrawnMiddle(const TouchComponent* c) {
  // A missing area throws here with a message, where reading its fields would crash the whole test
  // run.
  if (c == nullptr) throw DriverError("the area is not registered");
  const TouchComponent::Drawn& drawn = c->drawn;
  // Uses the rectangle that was drawn, where ViewStage::Middle uses the touch area, whose margins
  // may shift its middle away from the picture. At a scale of 2, drawn.x 10 and width 20 give (10
  // + 10) * 2 = 40 pixels right of the surface.
  return {c->surface->GetX() + static_cast<int>((static_cast<float>(drawn.x) + drawn.width * 0.5F) * Scale(c)),
          c->surface->GetY() + static_cast<int>((static_cast<float>(drawn.y) + drawn.height * 0.5F) * Scale(c))};
}

// Null while no such key is registered, which the tests use as the sign that the pad is shut.
const TouchComponent* SideKey(int id) { return TheView().GetComponent(GameView::ID_SIDE_KEY, id); }

TEST(FullPad, IsChosenInATallWindowAndSaved) {
  ViewStage stage(FORMID_TITLE, {.width = 480, .height = 800});
  apdat().InitSystemSaveData();
  stage.Tap(ThePad().GetComponentId(GamePad::ID_PAD_ON));
  EXPECT_EQ(ThePad().GetMode(), GamePad::MODE_FULL);
  EXPECT_EQ(TheView().GetHeight(), 560);

  // The points lie below row 560, where the view ends: the select key at (240, 682) and an arrow
  // 75 to 78 pixels away on each side.
  for (const auto& [at, key] : {std::pair{Point{240, 605}, KEY_UP},
                                {{240, 760}, KEY_DOWN},
                                {{165, 682}, KEY_LEFT},
                                {{315, 682}, KEY_RIGHT},
                                {{240, 682}, KEY_SELECT}}) {
    stage.form->pulses.clear();
    stage.Tap(at);
    // ProbeForm::Update keeps an entry for each key, pressed or not, so this also proves that a
    // tap sets off no neighbouring key.
    for (const auto& [pressed, count] : stage.form->pulses) EXPECT_EQ(count, pressed == key ? 1 : 0) << key;
  }

  // Reads the mode back through storage: the pad's own GetMode would still say MODE_FULL even if
  // nothing had been saved.
  apdat().InitSystemSaveData();
  ASSERT_TRUE(apdat().LoadSystem());
  EXPECT_EQ(apdat().sysSave_->ints[SYSSAVEI_PADMODE], GamePad::MODE_FULL);
}

TEST(SidePad, WaitsForItsPicturesAndThenOpensByItsButton) {
  ViewStage stage(FORMID_TITLE, {.width = 854, .height = 480});
  EXPECT_EQ(TheView().GetComponentLength(), 0);
  LoadCommonSet();
  stage.Frames(2);
  EXPECT_EQ(SideKey(KEYID_UP), nullptr);

  stage.Tap(DrawnMiddle(TheView().GetComponentId(GameView::ID_SIDE_PAD_OPEN)));
  stage.Frames(6);
  EXPECT_EQ(TheView().GetSidePadX(), 93);
  const Point up = ViewStage::Middle(SideKey(KEYID_UP));
  // The mouse button stays down through the resize below, as no Release follows. The key must
  // therefore go up because the pad has left, and not because the press has ended.
  stage.Hold(up);
  EXPECT_TRUE(Canvas::GetInstance().CheckKeyState(KEY_UP));

  stage.Resize(480, 657);
  stage.Frames(3);
  EXPECT_FALSE(Canvas::GetInstance().CheckKeyState(KEY_UP)) << "the pad has gone from under the finger";
}

TEST(SidePad, InABattleEveryKeyLiesBesideTheGameScreen) {
  ViewStage stage(FORMID_BATTLE);
  LoadCommonSet();
  for (const int width : {640, 854, 1120}) {
    stage.Resize(width, 480);
    stage.Frames(8);
    for (const int id : {KEYID_UP, KEYID_DOWN, KEYID_LEFT, KEYID_RIGHT, KEYID_SELECT}) {
      SCOPED_TRACE(testing::Message() << "key " << id << " at width " << width);
      const Point at = ViewStage::Middle(SideKey(id));
      // Distance from the window's middle, measured towards the key's own side. At width 640 the
      // arrows must lie left of x 80 and the select key right of x 560.
      EXPECT_GT(id == KEYID_SELECT ? at.x - width / 2 : width / 2 - at.x, 240);
      stage.form->pulses.clear();
      stage.Tap(at);
      EXPECT_EQ(stage.form->pulses[1 << id], 1);
    }
  }
}

// The open button's margins reach far over the map, for a finger. A mouse's click beside the button is not the
// button's.
TEST(SidePad, OnlyAFingerBesideItsOpenButtonOpensIt) {
  ViewStage stage(FORMID_TITLE, {.width = 1280, .height = 720});
  LoadCommonSet();
  stage.Frames(2);
  stage.Tap(Point{100, 400});
  const TouchComponent* button = TheView().GetComponentId(GameView::ID_SIDE_PAD_OPEN);
  ASSERT_NE(button, nullptr);
  const Point middle = DrawnMiddle(button);
  // From the middle, half the drawn width in pixels leads to the button's left edge, and 30 more
  // lead past it. A button 20 units wide at a scale of 2 gives 20 + 30 = 50 pixels.
  const Point beside{middle.x - static_cast<int>(static_cast<float>(button->drawn.width) * Scale(button) / 2) - 30,
                     middle.y};
  stage.Tap(beside);
  stage.Frames(6);
  EXPECT_FALSE(TheView().IsSidePadOpen()) << "a mouse's click 30 pixels to its left";
  stage.Tap(middle);
  stage.Frames(6);
  EXPECT_TRUE(TheView().IsSidePadOpen()) << "a mouse's click on it";
  stage.Tap(middle);
  stage.Frames(6);
  // Asserted, since the finger's check at the end would pass without any touch if the pad were
  // still open.
  ASSERT_FALSE(TheView().IsSidePadOpen()) << "a second click on it";

  platform::Input& input = platform::Input::GetInstance();
  const platform::InputPoint finger{static_cast<float>(beside.x), static_cast<float>(beside.y)};
  // Sent straight to the input as a touch, because Tap clicks with the mouse. The frame between
  // begin and end lets the game see the finger down before it lifts.
  input.BeginTouch(1, finger, 1000);
  stage.Frames(1);
  input.EndTouch(1, finger, 1050);
  stage.Frames(6);
  EXPECT_TRUE(TheView().IsSidePadOpen()) << "a finger 30 pixels to its left";
}

// Under the menu's row of stock limits, from y 41 to 52, whose last digits it hid.
TEST(SidePad, ItsOpenButtonLiesBelowTheRowOfStockLimits) {
  ViewStage stage(FORMID_TITLE, {.width = 1280, .height = 720});
  LoadCommonSet();
  stage.Frames(2);
  const TouchComponent* button = TheView().GetComponentId(GameView::ID_SIDE_PAD_OPEN);
  ASSERT_NE(button, nullptr);
  // The area reaches 20 pixels above the button, and counts in game units.
  const float top = static_cast<float>(button->y) + 20 * 100 / button->surface->GetScaleRatio();
  // At a ratio of 200 the 20 pixels are 10 units, so an area at y 45 would put the button's top at
  // 55, inside the allowed 52 to 60.
  EXPECT_GE(top, 52);
  EXPECT_LT(top, 60) << "still near the top of the map view";
}

}  // namespace
}  // namespace orvanta
