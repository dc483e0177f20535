/*
 * Checks what the main scene draws and in which order: the depth sort, the colours of the sky, and
 * the map's part in both drawing and updating. The sort tests need no map and fill a SceneList
 * themselves. The map tests sketch one, set the visible area first, and then let the map register
 * its objects for sorting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/record_store.h"
#include "framework/draw/resource_manager.h"
#include "game/screens/main/scene/scene_list.h"
#include "game/screens/main/scene/sky.h"
#include "generated/res_game.h"
#include "sketched_map.h"
#include "support/allocation_counter.h"

namespace orvanta {
namespace {

std::vector<int> Order(const SceneList& list) {
  std::vector<int> ids;
  for (const GameObject& object : list.Objects()) ids.push_back(object.id);
  return ids;
}

// Each object's id is its place in the order of insertion, so Order shows where the sort moved it.
// The list is emptied first, which lets the same list be used again.
void FillAndSort(SceneList& list, const std::vector<int>& depths, bool quick = true) {
  list.ClearZSortObjects();
  for (const int depth : depths) list.InsertGameObject({.id = list.Objects().Size(), .depth = depth});
  list.Zsort(quick);
}

TEST(SceneList, EqualDepthsComeOutInTheQuickSortsOwnOrder) {
  SceneList list;
  // The quick sort does not keep equal depths in place: id 2, at depth 3, comes first, and the two
  // at depth 5 come out swapped. The other sort, next, leaves them as 0, 1.
  FillAndSort(list, {5, 5, 3});
  EXPECT_EQ(Order(list), (std::vector{2, 1, 0}));
  FillAndSort(list, {5, 5, 3}, false);
  EXPECT_EQ(Order(list), (std::vector{2, 0, 1}));
  FillAndSort(list, {5, 3, 5, 3});
  EXPECT_EQ(Order(list), (std::vector{3, 1, 2, 0}));
  FillAndSort(list, {4, 4, 4});
  EXPECT_EQ(Order(list), (std::vector{0, 1, 2}));
}

TEST(SceneList, AllocatesNothingOnceGrown) {
  std::vector<int> depths(500);
  // The values run from 0 to 100, so 500 objects share many depths and the sort has plenty of
  // ties.
  for (int i = 0; int& depth : depths) depth = i++ * 37 % 101;
  SceneList list;
  FillAndSort(list, depths);
  // The first fill has grown the storage. Only the second fill, of the same size, is counted.
  const support::AllocationCounter allocations;
  FillAndSort(list, depths);
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_TRUE(std::ranges::is_sorted(list.Objects(), {}, &GameObject::depth));
}

TEST(Sky, OverlaysFollowTheHour) {
  // The first number is the minute of the day: 372 is 6:12, when twilight is at 96, and 1110 is
  // 18:30, when twilight and night share 48 each.
  for (const auto [minute, twilight, night] :
       {std::array{0, 0, 96}, std::array{372, 96, 0}, std::array{390, 38, 0}, std::array{540, 0, 0},
        std::array{780, 14, 0}, std::array{1110, 48, 48}}) {
    EXPECT_EQ(GetSkyStrength(minute).twilight, twilight) << minute;
    EXPECT_EQ(GetSkyStrength(minute).night, night) << minute;
  }
}

using MapSceneTest = SketchedMapTest;

TEST_F(MapSceneTest, TheBackgroundBlendsBetweenHours) {
  // Minute 270 is 4:30, halfway between two full hours, and 1439 is the last minute of the day.
  EXPECT_EQ(GetBackColor(270), Rgb(53, 89, 111));
  EXPECT_EQ(GetBackColor(1439), Rgb(50, 50, 100));
}

TEST_F(MapSceneTest, OnlyWhatStandsAboveTheWaterIsSorted) {
  Map& map = Sketch({"~sv2"});
  // The visible area comes first, because it limits which cells the map works with.
  map.SetDrawArea(0, 0, 240, 215);
  map.RegistZSort(0, 0, nullptr);
  sceneList().Zsort();
  EXPECT_EQ(Order(sceneList()), (std::vector<int>{'~', 'v', 'x', '.'}))
      << "the river's water, its banks, a cliff, its top";
  // The last cell is three along, and 3 * 15 gives 45. Its height of 2 lifts it by 10.
  EXPECT_EQ(sceneList().Objects().LastElement().y, 45 - 10);
}

TEST_F(MapSceneTest, AnUpdateRunsAnimationsAndCountdownsButLeavesTilingAlone) {
  // Any animation of several frames will do.
  apdat().resChip_ = std::make_shared<ResourceManager>();
  apdat().resChip_->Load(RecordStore::ReadRecord(RS_RESOURCE, RSRES_GAME));
  apdat().chipModel_['+'].seb_ = RESGAME_SEB_KOUJI;
  Map& map = Sketch({"+rr"});
  Building& road = *map.At(1, 0).building_;
  road.rebuild_ = YES;
  road.rebuildWait_ = 100;

  // After 29 updates the animation has advanced by 29 frames, wrapped at its length, and the
  // countdown has gone from 100 to 71. The road keeps frame 4, which is its shape as the left end
  // of a run.
  for (int i = 0; i < 29; ++i) map.Updata();
  EXPECT_EQ(map.seaAddFrame_, 1);
  EXPECT_EQ(map.At(0, 0).GetFrame(), 29 % apdat().resChip_->seb[RESGAME_SEB_KOUJI]->GetMaxFrame());
  EXPECT_EQ(road.frame_, 4);
  EXPECT_EQ(road.rebuildWait_, 71);
  map.Updata();
  EXPECT_EQ(map.seaAddFrame_, 0);
}

TEST_F(MapSceneTest, OnlyCellsNearTheViewAreDrawn) {
  Map& map = Sketch({std::string(20, '.')});
  map.SetDrawArea(300, 150, 30, 15);
  // The view is much smaller than the row of twenty cells, so only a stretch beginning at cell 7
  // is kept.
  EXPECT_EQ(map.viewArea_, (Rectangle{7, 0, 14, 1}));
  // A view far to the left of the map meets no cell and leaves an area without width.
  map.SetDrawArea(-5000, 0, 240, 215);
  EXPECT_EQ(map.viewArea_.Width(), 0);
}

}  // namespace
}  // namespace orvanta
