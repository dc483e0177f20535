// The label that the chart shows over the island under its cursor.
#include <gtest/gtest.h>

#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/gamedata/island.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/world/world_map.h"
#include "generated/res_game.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class ChartLabelTest : public FixtureScreenTest<Stage::Middle> {
 protected:
  void SetUp() override {
    FixtureScreenTest::SetUp();
    apdat().eventList_.Clear();
    driver.Frames(2);
  }
};

TEST_F(ChartLabelTest, ALongNameStartsPastTheIslandsMark) {
  // The longest name of the islands' table, on the home island, which the chart always shows.
  player().islandName_ = "Fernhollow";
  driver.UntilText("Map");
  driver.ClickText("Map");
  driver.Frames(20);
  driver.ClickText("Next");
  driver.Frames(60);
  GameForm& form = *apdat().frmGame_;
  ASSERT_EQ(form.mode_, GameForm::MODE_MAP);
  const WorldChip& home = *apdat().worldMap_->homeIslandChip_;
  ASSERT_EQ(form.GetCursorWorldChip()->islandID_, home.islandID_) << "the chart opens on the home island";
  form.camera_.cursorHideWait_ = 100;
  driver.Frames(2);

  const platform::DrawnText* name = nullptr;
  for (const platform::DrawnText& text : driver.Texts()) {
    if (text.text == "Fernhollow") name = &text;
  }
  ASSERT_NE(name, nullptr) << "the label is shown";
  // The game fills the window from its corner. The label is laid out from the middle of the island's parent cell, d;
  // the mark stands at d - 45.
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  const WorldChip& parent = *apdat().worldMap_->GetParentChip(&home);
  const int d = form.GetViewOffsetX() + 10 + parent.drawX_;
  const SpriteBounds mark = apdat().resGame_->seb[RESGAME_SEB_BOTTOM_ISLAND]->GetBoundingRect(0);
  const float markRight = static_cast<float>(d - 45 + mark.x + mark.w);
  EXPECT_GE(static_cast<float>(name->rect.x), markRight * scale) << "the name starts past the mark";
  EXPECT_LE(static_cast<float>(name->rect.x + name->rect.width), static_cast<float>(d + 61) * scale)
      << "and ends on the label";
}

}  // namespace
}  // namespace orvanta
