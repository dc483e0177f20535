// The building states of the main screen, driven by its keys.

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "game/app/form_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/survival.h"
#include "game/island/map.h"
#include "game/screens/main/game_form.h"
#include "game/screens/main/map_camera.h"
#include "game/screens/main/scene/map_scene.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

using data::ChipModel;

// Starts each test on the main screen with the event list emptied. The helpers search the loaded
// tables and the current map instead of relying on fixed ids, and give null or -1 when nothing
// fits, so a result needs checking before use.
class BuildingStatesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    apdat().eventList_.Clear();
    driver.Frames(10);
  }

  static GameForm& game() { return *apdat().frmGame_; }
  static Map& home() { return *player().GetHomeMap(); }
  static int Wood() { return player().GetResearchPoint(Player::POINT_WOOD); }
  // Writes the stock directly, so a test can set the exact amount that the next order is measured
  // against.
  static void SetWood(int wood) { player().researchPoint_[Player::POINT_WOOD] = wood; }

  /// The first found model of that type, and the first cell in sight that takes it.
  static const ChipModel* ModelOf(int type) {
    for (const ChipModel& model : apdat().chipModel_) {
      if (model.type_ == type && !model.IsRemovalTool()) return &model;
    }
    return nullptr;
  }
  static MapChip* PlaceFor(const ChipModel& model) {
    for (MapChip& chip : home().mapchips_) {
      // The answer follows the map as it is now: once a building stands on the cell found, a later
      // call can give another cell. Cells that belong to an area are left out.
      if (chip.CheckBuild(&model) && chip.IsSelectChip() && chip.GetArea() == nullptr) return &chip;
    }
    return nullptr;
  }
  static int VacantModel() {
    int vacant = -1;
    for (const ChipModel& model : apdat().chipModel_) {
      // There is no early exit, so the last removal tool in the table wins. Its id is what the
      // tests pass on entering the recycling and moving states.
      if (model.IsRemovalTool()) vacant = model.id_;
    }
    return vacant;
  }
  void SelectAt(const MapChip& chip) {
    const Point centre = chip.GetCenter();
    // The cursor is placed in map pixels, not cells, so the centre of the cell is used; the select
    // then acts on whatever is under the cursor.
    game().SetCursor(centre.x, centre.y);
    driver.Key("select");
  }
};

TEST_F(BuildingStatesTest, ABuildingCostsItsWoodOrShowsTheShortage) {
  const ChipModel* house = ModelOf(ChipModel::TYPE_HOME);
  ASSERT_NE(house, nullptr);
  ASSERT_GT(house->buildCost_, 0);
  MapChip* place = PlaceFor(*house);
  ASSERT_NE(place, nullptr);

  // One wood too few is the closest case that must be refused, and it must leave both the cell and
  // the stock as they were.
  SetWood(house->buildCost_ - 1);
  game().BuildMode(house->id_);
  driver.Frames(2);
  SelectAt(*place);
  EXPECT_NE(place->GetModelID(), house->id_);
  ASSERT_FALSE(game().popups_.IsEmpty());
  EXPECT_EQ(Wood(), house->buildCost_ - 1);

  SetWood(house->buildCost_ + 3);
  driver.Frames(50);
  // The build state is not entered again: a refused order leaves it in place, so selecting the
  // same cell is enough once there is wood.
  SelectAt(*place);
  EXPECT_EQ(place->GetModelID(), house->id_);
  EXPECT_TRUE(place->building_->IsBuild()) << "a new building waits for someone to build it";
  EXPECT_EQ(Wood(), 3);
}

TEST_F(BuildingStatesTest, ARoadTakesTwoSelectsAndChargesOnlyTheCellsThatChange) {
  const ChipModel* road = ModelOf(ChipModel::TYPE_ROAD);
  ASSERT_NE(road, nullptr);
  MapChip* start = PlaceFor(*road);
  ASSERT_NE(start, nullptr);
  SetWood(40);
  game().BuildMode(road->id_);
  driver.Frames(2);
  ASSERT_EQ(game().state_, GameForm::STATE_BUILD_ROAD);
  SelectAt(*start);
  EXPECT_TRUE(game().build_.HasRoadStart());
  EXPECT_EQ(Wood(), 40);
  // The price has to be read while the start is held, because the second select clears it.
  const int price = game().build_.GetBuildRoadPrice();
  // The cursor has not moved, so the road starts and ends on the same cell and is one cell long.
  driver.Key("select");
  EXPECT_FALSE(game().build_.HasRoadStart());
  EXPECT_EQ(start->GetModelID(), road->id_);
  EXPECT_GT(price, 0);
  EXPECT_EQ(Wood(), 40 - price);
}

TEST_F(BuildingStatesTest, RecyclingRefundsHalfOfWhatTheBuildingFirstCost) {
  const ChipModel* house = ModelOf(ChipModel::TYPE_HOME);
  MapChip* place = PlaceFor(*house);
  ASSERT_NE(place, nullptr);
  place->Build(house->id_);
  // Recycling is tried on a finished house, not on one still waiting for its builders.
  place->building_->build_ = NO;
  auto recycling = std::make_shared<data::Survival>();
  recycling->searchPlace_ = data::Survival::TYPE_RECYCLE;
  recycling->MarkFound();
  // Setting the element at the current size appends the entry, so the existing ones keep their
  // places.
  apdat().survivalList_.Set(apdat().survivalList_.Size(), recycling);
  ASSERT_NE(player().GetSurvival(data::Survival::TYPE_RECYCLE), nullptr);
  // With an empty stock, the wood counted afterwards is the refund alone.
  SetWood(0);
  game().DestructMode(VacantModel());
  driver.Frames(2);
  SelectAt(*place);
  EXPECT_NE(place->GetModelID(), house->id_);
  // The division drops the remainder: a cost of 15 would give back 7.
  EXPECT_EQ(Wood(), house->buildCost_ / 2);
  // The rising figure of the wood is the expedition panel's drawing, which may not be there yet.
  game().effects_.Clear();
  while (driver.UnforgivenErrors() > 0) driver.ExpectError();
}

TEST_F(BuildingStatesTest, AMovedBuildingIsBuiltAnewAtItsNewPlace) {
  const ChipModel* house = ModelOf(ChipModel::TYPE_HOME);
  ASSERT_NE(house, nullptr);
  ASSERT_TRUE(house->CheckBuildInfo(ChipModel::BUILD_INFO_REMOVE));
  MapChip* from = PlaceFor(*house);
  ASSERT_NE(from, nullptr);
  from->Build(house->id_);
  from->building_->build_ = NO;
  // The first house already occupies its cell, so the same search now yields a different one to
  // move to.
  MapChip* to = PlaceFor(*house);
  ASSERT_NE(to, nullptr);
  ASSERT_NE(to, from);
  // A move is charged at its own fixed cost, not at the building cost of the house, and the 3 on
  // top must be left over.
  SetWood(ChipModel::REPLACE_COST + 3);
  game().ReplaceMode(VacantModel());
  driver.Frames(2);
  // The first select picks the house up and the second sets it down; nothing is passed between
  // them except the screen's own state.
  SelectAt(*from);
  SelectAt(*to);
  EXPECT_EQ(to->GetModelID(), house->id_);
  ASSERT_TRUE(to->building_);
  EXPECT_TRUE(to->building_->IsBuild()) << "the moved house waits for someone to build it again";
  // The old cell may be empty. If it does hold a building, that one must be waiting for
  // construction too.
  if (from->building_) {
    EXPECT_TRUE(from->building_->IsBuild());
  }
  EXPECT_EQ(Wood(), 3);
}

/// What the mark at the cursor tells once the cursor has rested long enough for the mark of a move to have gone.
std::optional<MapScene::TouchMark> MarkAtRest(TestDriver& driver) {
  driver.Frames(MapCamera::CURSOR_HIDE_WAIT + 10);
  // Returned by value, so the frames run later do not change a mark that a test has kept.
  return apdat().frmGame_->scene_.touchMark_;
}

TEST_F(BuildingStatesTest, TheCursorAtRestTellsWhereTheBuildingCannotGo) {
  const ChipModel* bush = ModelOf(ChipModel::TYPE_FRUIT_TREE);
  ASSERT_NE(bush, nullptr);
  MapChip* free = PlaceFor(*bush);
  ASSERT_NE(free, nullptr);
  const MapChip* taken = nullptr;
  for (const MapChip& chip : home().mapchips_) {
    // A building is required as well as the refusal, so that a cell refused for another reason
    // does not stand in for a taken one.
    if (taken == nullptr && chip.building_ && chip.IsSelectChip() && !chip.CheckBuild(bush)) taken = &chip;
  }
  ASSERT_NE(taken, nullptr);
  game().BuildMode(bush->id_);
  driver.Frames(2);

  game().SetCursor(taken->GetCenter().x, taken->GetCenter().y);
  const auto refused = MarkAtRest(driver);
  ASSERT_TRUE(refused) << "over a building the preview stands with no word that it cannot go there";
  EXPECT_TRUE(refused->refused);
  game().SetCursor(free->GetCenter().x, free->GetCenter().y);
  EXPECT_FALSE(MarkAtRest(driver)) << "where it can go, the preview says so itself";
}

TEST_F(BuildingStatesTest, WhatWasJustBuiltShowsUntilTheCursorMovesOn) {
  const ChipModel* bush = ModelOf(ChipModel::TYPE_FRUIT_TREE);
  ASSERT_NE(bush, nullptr);
  MapChip* place = PlaceFor(*bush);
  ASSERT_NE(place, nullptr);
  SetWood(bush->buildCost_ + 10);
  game().BuildMode(bush->id_);
  driver.Frames(2);
  SelectAt(*place);
  ASSERT_EQ(place->GetModelID(), bush->id_);
  // The mark is looked at after every single frame, because a refusal that flashed up briefly
  // would be missed by one check at the end.
  for (int frame = 0; frame < 60; ++frame) {
    driver.Frames(1);
    const auto& mark = game().scene_.touchMark_;
    ASSERT_FALSE(mark && mark->refused) << "the building just placed reads as refused, " << frame << " frames on";
  }
  // Once the cursor has left it, the cell is as taken as any other.
  const MapChip& next = home().At(place->GetAX() + 1, place->GetAY());
  game().SetCursor(next.GetCenter().x, next.GetCenter().y);
  // These frames run with the cursor on the neighbouring cell, so the screen notices that it left
  // before it comes back.
  driver.Frames(3);
  game().SetCursor(place->GetCenter().x, place->GetCenter().y);
  const auto back = MarkAtRest(driver);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->refused);
}

/// Where map pixel `at` of the island shown stands in the window.
std::pair<int, int> WindowPointOf(Point at) {
  const GameForm& game = *apdat().frmGame_;
  const GameView& view = GameView::GetInstance();
  const float ratio = view.GetScaleRatio() / 100;
  // Map pixels are first scaled by a percentage and shifted by the view's offset, then scaled to
  // the window. With offset 20 and scale 50, pixel 100 becomes 70; at a window ratio of 2 that is
  // 141 from the view's corner. The added half aims at the middle of the game pixel, so that
  // cutting off the fraction does not land on its neighbour.
  const int x = game.GetViewOffsetX() + at.x * game.GetScale() / 100;
  const int y = game.GetViewOffsetY() + at.y * game.GetScale() / 100;
  return {view.GetX() + static_cast<int>((static_cast<float>(x) + 0.5F) * ratio),
          view.GetY() + static_cast<int>((static_cast<float>(y) + 0.5F) * ratio)};
}

// A click away from the building cursor picks the cell under it and pans the view there, bringing the cursor with it;
// it builds nothing.
TEST_F(BuildingStatesTest, AClickOnAnotherCellPansTheViewToItAndBuildsNothing) {
  const ChipModel* bush = ModelOf(ChipModel::TYPE_FRUIT_TREE);
  ASSERT_NE(bush, nullptr);
  SetWood(bush->buildCost_ + 10);
  game().BuildMode(bush->id_);
  driver.Frames(2);
  const Point cursor = game().GetCursorChip()->GetCell();
  const int w = game().GetGameWidth();
  const int h = game().GetGameHeight();
  // A free cell well inside the view, and off the cursor's cell and its neighbours.
  MapChip* target = nullptr;
  for (MapChip& chip : home().mapchips_) {
    const Point c = chip.GetCenter();
    const int x = c.x + game().GetViewOffsetX() - GameForm::VIEW_X;
    const int y = c.y + game().GetViewOffsetY() - GameForm::VIEW_Y;
    // Keeps to the middle three fifths across and the middle half down: in a view 400 by 400, x
    // from 81 to 319 and y from 101 to 299.
    const bool inside = x > w / 5 && x < w * 4 / 5 && y > h / 4 && y < h * 3 / 4;
    // The distance is counted in steps along both axes, so more than 2 also rules out the diagonal
    // neighbours.
    const bool far = std::abs(chip.GetAX() - cursor.x) + std::abs(chip.GetAY() - cursor.y) > 2;
    if (target == nullptr && inside && far && chip.CheckBuild(bush) && chip.IsSelectChip() &&
        chip.GetArea() == nullptr) {
      target = &chip;
    }
  }
  ASSERT_NE(target, nullptr);
  const Point view = {game().GetViewOffsetX(), game().GetViewOffsetY()};
  const int wood = Wood();
  // Worked out before the click, since the pan changes the offsets that this conversion uses.
  const auto [x, y] = WindowPointOf(target->GetCenter());

  driver.Click(x, y);
  driver.Frames(2);
  EXPECT_TRUE(FormManager::GetInstance().GetTopForm() != apdat().frmGame_) << "no pan over the island";
  // The pan runs as a form on top of the game's, so it is over when the game form is the top one
  // again.
  driver.Until([] { return FormManager::GetInstance().GetTopForm() == apdat().frmGame_; }, "the pan's end");
  driver.Frames(2);
  EXPECT_EQ(game().GetCursorChip()->GetCell(), target->GetCell());
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_NE((Point{game().GetViewOffsetX(), game().GetViewOffsetY()}), view) << "the view stayed";
  EXPECT_NE(target->GetModelID(), bush->id_) << "built at once";
  EXPECT_EQ(Wood(), wood);
}

TEST_F(BuildingStatesTest, BackLeavesTheMovingStateAnywhere) {
  game().ReplaceMode(VacantModel());
  driver.Frames(2);
  // Puts the cursor far off the island, so leaving the state must not depend on a cell being under
  // it.
  game().SetCursor(-10000, -10000, false);
  driver.Key("soft2");
  EXPECT_EQ(game().state_, GameForm::STATE_MAIN);
}

}  // namespace
}  // namespace orvanta
