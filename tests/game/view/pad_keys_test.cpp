// The full pad and the side pad, which depend on the game's state.

#include "framework/core/property.h"
#include "framework/core/storage.h"
#include "framework/draw/resource_manager.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "view_stage.h"

namespace orvanta {
namespace {

void LoadCommonSet() {
  apdat().resCom_ = std::make_shared<ResourceManager>();
  apdat().resCom_->Load(Storage::Read(Storage::MEDIA_ASSETS, "com.dat").value());
}

const TouchComponent* SideKey(int id) { return TheView().GetComponent(GameView::ID_SIDE_KEY, id); }

TEST(FullPad, IsChosenInATallWindowAndSaved) {
  ViewStage stage(FORMID_TITLE, {.width = 480, .height = 800});
  apdat().InitSystemSaveData();
  stage.Tap(ThePad().GetComponentId(GamePad::ID_PAD_ON));
  EXPECT_EQ(ThePad().GetMode(), GamePad::MODE_FULL);
  EXPECT_EQ(TheView().GetHeight(), 560);

  for (const auto& [at, key] : {std::pair{Point{240, 605}, KEY_UP},
                                {{240, 760}, KEY_DOWN},
                                {{165, 682}, KEY_LEFT},
                                {{315, 682}, KEY_RIGHT},
                                {{240, 682}, KEY_SELECT}}) {
    stage.form->pulses.clear();
    stage.Tap(at);
    for (const auto& [pressed, count] : stage.form->pulses) EXPECT_EQ(count, pressed == key ? 1 : 0) << key;
  }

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

  stage.Tap(TheView().GetComponentId(GameView::ID_SIDE_PAD_OPEN));
  stage.Frames(6);
  EXPECT_EQ(TheView().GetSidePadX(), 93);
  const Point up = ViewStage::Middle(SideKey(KEYID_UP));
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
      EXPECT_GT(id == KEYID_SELECT ? at.x - width / 2 : width / 2 - at.x, 240);
      stage.form->pulses.clear();
      stage.Tap(at);
      EXPECT_EQ(stage.form->pulses[1 << id], 1);
    }
  }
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
  EXPECT_GE(top, 52);
  EXPECT_LT(top, 60) << "still near the top of the map view";
}

}  // namespace
}  // namespace orvanta
