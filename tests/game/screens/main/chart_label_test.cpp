// The label that the chart shows over the island under its cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drive/game/text_room.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/gamedata/area.h"
#include "game/gamedata/island.h"
#include "game/island/human.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/world/world_map.h"
#include "generated/res_com.h"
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

/// On the chart of a game that has found and can invest in islands, whose labels reach lower.
class LateChartLabelTest : public FixtureScreenTest<Stage::Late> {
 protected:
  void SetUp() override {
    FixtureScreenTest::SetUp();
    apdat().eventList_.Clear();
    driver.Frames(2);
  }
};

TEST_F(LateChartLabelTest, TheLabelMakesWayForTheCursorOnAnIslandsFarCells) {
  driver.UntilText("Map");
  driver.ClickText("Map");
  driver.Frames(20);
  driver.ClickText("Next");
  driver.Frames(60);
  driver.Key("select");
  driver.Frames(30);
  GameForm& form = *apdat().frmGame_;
  ASSERT_EQ(form.state_, GameForm::STATE_MAP);
  // Held right and then up, the cursor goes from the home island to the far cells of Fernhollow, which can be
  // invested in, up under where its label stands.
  driver.Key("right", 16);
  driver.Key("up", 9);
  form.camera_.cursorHideWait_ = 100;
  driver.Frames(2);
  const WorldChip* cursor = form.GetCursorWorldChip();
  ASSERT_NE(cursor, nullptr);
  const WorldChip* parent = apdat().worldMap_->GetParentChip(cursor);
  ASSERT_NE(parent, nullptr);
  ASSERT_TRUE(parent->GetIsland() != nullptr && parent->GetIsland()->CheckInvest());

  const std::string shown = parent->GetIsland()->GetName().ToUtf8();
  const auto name = std::ranges::find_if(driver.Texts(), [&](const auto& t) { return t.text == shown; });
  ASSERT_NE(name, driver.Texts().end()) << "the label is shown";
  // The plate stands from 4 above its name, and its investment gauge ends 44 below it; the game fills the window
  // from its corner.
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  const SpriteBounds mark = apdat().resCom_->seb[RESCOM_SEB_TOUCH_MARK]->GetBoundingRect(0);
  const float markTop = static_cast<float>(form.GetViewOffsetY() + form.camera_.mapCursorY_ + mark.y) * scale;
  const float markBottom = markTop + static_cast<float>(mark.h) * scale;
  const auto top = static_cast<float>(name->rect.y) - 4 * scale;
  const float bottom = static_cast<float>(name->rect.y) + 44 * scale;
  EXPECT_TRUE(markBottom <= top || markTop >= bottom)
      << "the mark at " << markTop << " to " << markBottom << ", the label at " << top << " to " << bottom;
}

TEST_F(ChartLabelTest, AnAreasLabelOnTheIslandStaysWholeInTheViewAtEverySizeOfWindow) {
  GameForm& form = *apdat().frmGame_;
  ASSERT_EQ(form.mode_, GameForm::MODE_MAIN);
  const ChipList& areas = player().GetCurrentMap()->areaParent_;
  ASSERT_FALSE(areas.IsEmpty());
  int labels = 0;
  for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
    driver.Resize(width, height);
    for (const MapChip* area : areas) {
      SCOPED_TRACE(testing::Message() << area->GetArea()->name_.ToUtf8() << " at " << width << "x" << height);
      // The cursor on the area's cell, as the keys bring it, with the view as far along as it follows.
      form.SetCursor(area->GetDrawX() + 30, area->GetDrawHeightY() + 15);
      driver.Frames(30);
      // Then the view dragged along, so that the area comes to either edge.
      for (const int way : {-1, 1}) {
        form.camera_.camX_ += way * form.GetGameWidth() / 2;
        form.camera_.cursorHideWait_ = 100;
        driver.Frames(2);
        labels += driver.HasText(area->GetArea()->name_.ToUtf8()) ? 1 : 0;
        for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
        // In a wide window the soft keys lie over the view's lower corners, and the label keeps clear of them.
        const GameView& view = GameView::GetInstance();
        const float scale = view.GetScaleRatio() / 100;
        const int left = view.GetX() + static_cast<int>(static_cast<float>(view.GetSideSoftWidth()) * scale);
        const int right = view.GetX() + view.GetWidth() - (left - view.GetX());
        for (const platform::DrawnText& text : driver.Texts()) {
          if (text.text.find(area->GetArea()->name_.ToUtf8()) == std::string::npos) continue;
          EXPECT_GE(text.line.x, left - 1) << "the label runs under the left soft key";
          EXPECT_LE(text.line.x + text.line.width, right + 1) << "the label runs under the right soft key";
        }
        form.camera_.camX_ -= way * form.GetGameWidth() / 2;
      }
    }
  }
  EXPECT_GE(labels, 3);
}

// Choosing which map to see just after coming to an island, its name's banner still shows above the choice's title.
TEST_F(ChartLabelTest, TheTitleOfTheChoiceOfMapsLeavesTheIslandsNameWhole) {
  GameForm& form = *apdat().frmGame_;
  Player& me = player();
  int visited = -1;
  for (const data::Island& island : apdat().islandList_) {
    if (visited == -1 && !island.IsHome()) visited = island.id_;
  }
  ASSERT_NE(visited, -1);
  driver.Post([&] {
    me.map_[Player::MAP_SEARCH] = Map::CreateMap(visited, false);
    me.human_->SetMap(me.GetSearchMap());
    me.currentMapIndex_ = Player::MAP_SEARCH;
  });
  for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    driver.Resize(width, height);
    form.ChangeState(GameForm::STATE_MAIN);
    driver.UntilText("Map");
    driver.ClickText("Map");
    driver.Frames(5);
    ASSERT_EQ(form.state_, GameForm::STATE_MAP_SELECT);
    const std::string island = me.GetCurrentIsland().GetName().ToUtf8();
    const auto name = std::ranges::find_if(driver.Texts(), [&](const auto& t) { return t.text == island; });
    ASSERT_NE(name, driver.Texts().end()) << "the banner shows";
    // The banner is the box that its name is written on, and the title's plate a box of its own further down.
    std::vector<platform::TextRect> boxes;
    for (const platform::DrawnBox& box : driver.Boxes()) {
      if (!box.mark) boxes.push_back(box.rect);
    }
    const auto on = [](const platform::TextRect& box, const platform::TextRect& text) {
      return box.x <= text.x && box.y <= text.y && text.y + text.height <= box.y + box.height;
    };
    const auto banner = std::ranges::find_if(boxes, [&](const auto& box) { return on(box, name->rect); });
    ASSERT_NE(banner, boxes.end());
    const auto title =
        std::ranges::find_if(driver.Texts(), [](const auto& t) { return t.text == "Follow the explorers"; });
    ASSERT_NE(title, driver.Texts().end());
    const auto plate = std::ranges::find_if(boxes, [&](const auto& box) { return on(box, title->rect); });
    ASSERT_NE(plate, boxes.end()) << "the title stands on its plate";
    EXPECT_GE(plate->y, banner->y + banner->height) << "the plate covers the banner's foot";
  }
}

}  // namespace
}  // namespace orvanta
