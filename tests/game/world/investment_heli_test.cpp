/*
 * Steps the player's helicopter through its trip one ProHeli call at a time and checks its step,
 * position, height and rotor after each stage. Positions and heights are fixed point, with 4096 to
 * a pixel. A trip is begun by GoInvestHeli and turned homewards by ReturnInvestHeli before the
 * steps are run. The same fixture also checks the meeting skill and the sailing panel, while
 * HeliShadowTest turns pixels on, draws the helicopter and reads the shadow's place back from the
 * screen.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/world_chip_model.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/world_map.h"
#include "platform/engine/gpu.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class InvestmentHeliTest : public GameTest {
 protected:
  /// Runs until the step changes, and counts the turns of the rotor on the way.
  int RotorTurnsInStep() {
    Player& me = player();
    const int step = me.heliStep_;
    int turns = 0;
    // The limit of 1000 turns a helicopter stuck in its step into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 1000 && me.heliStep_ == step && me.heliState_ != Player::HELI_STATE_NONE; ++i) {
      const int frame = me.heliFrame_;
      if (me.ProHeli()) break;
      // Compared after the update, so a turn made by the very call that changes the step still
      // counts.
      turns += me.heliFrame_ != frame ? 1 : 0;
    }
    return turns;
  }
};

TEST_F(InvestmentHeliTest, SpinsUpLiftsFliesHalfAPixelAFrameLandsAndSpinsDown) {
  Player& me = player();
  const WorldChip& home = *apdat().worldMap_->homeIslandChip_;
  me.GoInvestHeli(home, 1);
  me.ReturnInvestHeli();
  // A goal 100 pixels to the right, at the same height.
  me.heliGoalX_ = me.heliPosX_ + 100 * 4096;
  // With no difference in height the flight is purely sideways, and its length in frames follows
  // from x alone.
  me.heliGoalY_ = me.heliPosY_;
  ASSERT_EQ(me.heliStep_, 0);
  EXPECT_EQ(RotorTurnsInStep(), 16);
  ASSERT_EQ(me.heliStep_, 1);
  RotorTurnsInStep();
  // Up is negative: the lift ends 40 pixels above the ground, at -163840.
  EXPECT_EQ(me.heliHeight_, -40 * 4096);
  ASSERT_EQ(me.heliStep_, 2);
  const int startX = me.heliPosX_;
  int frames = 0;
  while (me.heliStep_ == 2 && frames < 1000) {
    me.ProHeli();
    ++frames;
  }
  // At half a pixel a frame, 100 pixels take 200 frames; the update that leaves the step makes
  // 201.
  EXPECT_EQ(frames, 201);
  EXPECT_EQ(me.heliPosX_, startX + 100 * 4096);
  RotorTurnsInStep();
  EXPECT_EQ(me.heliHeight_, me.heliGoalHeight_);
  ASSERT_EQ(me.heliStep_, 4);
  EXPECT_EQ(RotorTurnsInStep(), 21);
}

TEST_F(InvestmentHeliTest, ComesHomeAndStopsWithAPopup) {
  Player& me = player();
  me.GoInvestHeli(*apdat().worldMap_->homeIslandChip_, 0);
  me.ReturnInvestHeli();
  EXPECT_EQ(me.heliState_, Player::HELI_STATE_RETURN_HOME);
  EXPECT_EQ(me.heliGoIsland_, -1);
  int frames = 0;
  while (me.heliState_ != Player::HELI_STATE_NONE && frames < 2000) {
    // False on each update of the way home, the one that ends the trip included, and still false
    // once the helicopter is at rest.
    EXPECT_FALSE(me.ProHeli());
    ++frames;
  }
  EXPECT_EQ(me.heliState_, Player::HELI_STATE_NONE);
  EXPECT_FALSE(me.ProHeli());
}

TEST_F(InvestmentHeliTest, TheMeetingSkillGivesItsLevelPlusOneUpToLevelTwo) {
  EXPECT_EQ(player().GetMeetingSpeed(), 0);
  auto skill = std::make_shared<data::Survival>();
  skill->id_ = apdat().survivalList_.Size();
  skill->searchPlace_ = data::Survival::TYPE_HIGH_SPEED_MEETING;
  // Four entries, for levels 0 to 3, so that the level past the last useful one can be set as
  // well.
  skill->lvData_ = Vector<data::Survival::LvData>(4);
  apdat().survivalList_.Set(skill->id_, skill);
  EXPECT_EQ(player().GetMeetingSpeed(), 0);  // Not found yet.
  skill->find_ = YES;
  // Level 0 gives 1 and level 2 gives 3, but level 3 gives 0 and not 4.
  for (const auto& [lv, speed] : {std::pair(0, 1), std::pair(2, 3), std::pair(3, 0)}) {
    skill->SetLv(lv);
    EXPECT_EQ(player().GetMeetingSpeed(), speed) << lv;
  }
}

TEST_F(InvestmentHeliTest, TheSailingPanelSlidesOpenWithinEightyFramesAndThenRests) {
  Player& me = player();
  me.ClearSailingBottomInfo();
  me.ChangeSailingBottomState(Player::SAILING_BOTTOM_STATE_OPEN);
  EXPECT_TRUE(me.IsSailing());
  int previous = 0;
  for (int frame = 0; frame < 80; ++frame) {
    me.SailingBottomUpData();
    EXPECT_GE(me.sailingBottomHeight_, previous);
    previous = me.sailingBottomHeight_;
  }
  EXPECT_EQ(me.sailingBottomHeight_, Player::BOTTOM_HEIGHT);
  // A height that the panel would not reach by itself at rest: if the open state still moved or
  // reset it, the 7 would change.
  me.sailingBottomHeight_ = 7;
  me.SailingBottomUpData();
  EXPECT_EQ(me.sailingBottomHeight_, 7);
  // Closes from the 7 set above, not from the full height.
  me.ChangeSailingBottomState(Player::SAILING_BOTTOM_STATE_CLOSE);
  for (int frame = 0; frame < 80; ++frame) me.SailingBottomUpData();
  EXPECT_EQ(me.sailingBottomHeight_, 0);
}

class HeliShadowTest : public GameTest {
 protected:
  HeliShadowTest() : GameTest(DriverOptions{.pixels = true}) {}

  /// The top row of the shadow drawn at (50, 60) of a black screen, with the helicopter at chart point `at`.
  static std::optional<int> ShadowTop(Point at) {
    Player& me = player();
    me.heliPosX_ = me.heliGoalX_ = at.x * 4096;
    me.heliPosY_ = at.y * 4096;
    platform::gpu::BeginFrame();
    Graphics g;
    g.Init();
    g.ResetRender();
    g.SetColor(Graphics::BLACK);
    g.FillRect(0, 0, 200, 200);
    // The offset cancels the chart point, so the drawing lands at (50, 60) wherever the helicopter
    // is: for x -1000 it is 1050. Rows from two calls can thus be compared.
    me.DrawHeli(g, 50 - at.x, 60 - at.y, true);
    const platform::Bitmap screen = platform::gpu::ReadScreen();
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        // The mask drops alpha, so the opaque black fill counts as empty and the first other pixel
        // is the shadow's top.
        if ((screen.At(x, y) & 0xFFFFFF) != 0) return y;
      }
    }
    return std::nullopt;
  }
};

TEST_F(HeliShadowTest, FallsOnARaisedCellByFiveLessThanTheHeightOfItsPicture) {
  WorldMap& chart = *apdat().worldMap_;
  player().GoInvestHeli(*chart.homeIslandChip_, 1);
  // A cell whose picture does not start at its top, where the height and the lower edge differ.
  std::optional<Point> raised;
  SpriteBounds bounds;
  for (int yi = 0; yi < chart.GetHeightNum() && !raised; ++yi) {
    for (int xi = 0; xi < chart.GetWidthNum() && !raised; ++xi) {
      const data::WorldChipModel* model = chart.GetAryMapChip(xi, yi)->GetModel();
      if (model == nullptr) continue;
      // Both loops stop once a cell is chosen, so bounds still belongs to that cell when the
      // shadow is checked.
      bounds = apdat().resWorldChip_->seb[model->seb_]->GetBoundingRect();
      const Point centre = WorldMap::GetCellCenter(xi, yi);
      // The centre must lead back to the same cell, or the shadow could fall on a neighbour with
      // another picture.
      if (bounds.y != 0 && WorldMap::GetCellLocation(centre.x, centre.y) == Point{xi, yi}) raised = centre;
    }
  }
  ASSERT_TRUE(raised) << "every cell's picture starts at its top";
  // A point far off the chart gives the level without any raised ground.
  const std::optional<int> overSea = ShadowTop({-1000, -1000});
  const std::optional<int> overCell = ShadowTop(*raised);
  ASSERT_TRUE(overSea && overCell);
  // Rows count downwards, so a picture 20 high moves the shadow by 5 - 20 = -15, which is 15 rows
  // up.
  EXPECT_EQ(*overCell - *overSea, 5 - bounds.h);
}

}  // namespace
}  // namespace orvanta
