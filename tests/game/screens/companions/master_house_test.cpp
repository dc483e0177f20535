// A master house takes the master chosen from the list, and a master moves from another house.
#include <gtest/gtest.h>

#include "game/app/form_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/fix_event.h"
#include "game/island/map.h"
#include "game/island/map_chip.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/sub_screen_test.h"

namespace orvanta {
namespace {

class MasterHouseTest : public SubScreenTest {
 protected:
  void SetUp() override {
    SubScreenTest::SetUp();
    EnterFixture(driver, Stage::Late);
    SkipExplanations();
  }
};

TEST_F(MasterHouseTest, TheChosenMasterMovesInAndLeavesItsOldHouse) {
  Map& home = *player().GetHomeMap();
  MapChip* house = nullptr;
  for (MapChip& chip : home.mapchips_) {
    // `!house` keeps the first match, so a map with several such chips still gives one definite
    // house.
    if (!house && chip.GetModel().CheckOriginalType(data::ChipModel::TYPE_DOJO)) house = &chip;
  }
  ASSERT_NE(house, nullptr) << "the late game has a master house";
  ASSERT_GE(player().GetMasterSize(), 2);
  // Clearing all homes first leaves the first master, settled in the house just below, as the only
  // one that the newcomer can displace.
  for (Master& master : player().GetMaster()) master.homeX = master.homeY = -1;
  Master& first = player().GetMaster()[0];
  first.homeX = house->GetAX();
  first.homeY = house->GetAY();
  // The id is noted because the list is walked by id, not by position in GetMaster(): an id of 3
  // takes three steps right from slot 0.
  const int second = player().GetMaster()[1].id;

  FormManager::GetInstance().Push(CreateMasterHouse(*house));
  driver.Frames(3);
  Press("select");
  ASSERT_EQ(Top()->type_, TYPE_MASTER_LIST);
  for (int k = 0; k < second; ++k) Press("right");  // The list's slots are the masters' ids.
  Press("select");
  ASSERT_EQ(Top()->type_, TYPE_MASTER_MENU);
  Press("select");  // "Make Master".
  ASSERT_EQ(Top()->type_, TYPE_MASTER_HOUSE);
  // Looking up by tile shows that the newcomer took the house. The HasHome() check below shows
  // that the former tenant was sent out and does not share it.
  const Master* placed = player().GetMaster(house->GetAX(), house->GetAY());
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->id, second);
  EXPECT_FALSE(player().GetMaster()[0].HasHome());
}

}  // namespace
}  // namespace orvanta
