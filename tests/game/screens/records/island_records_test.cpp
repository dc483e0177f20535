#include <gtest/gtest.h>

#include "drive/game/fixture.h"
#include "game/app/form_manager.h"
#include "game/gamedata/area.h"
#include "game/gamedata/island.h"
#include "game/island/human.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// The income table and the island record over the middle game's island.
class IslandRecordsTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    for (int i = 0; i < 100 && FormManager::GetInstance().GetTopForm() != apdat().frmGame_; ++i) {
      driver.Key("select");
      driver.Frames(3);
    }
  }

  SubFormPtr Open(SubFormPtr form) {
    FormManager::GetInstance().Push(form);
    driver.Frames(3);
    return form;
  }
};

TEST_F(IslandRecordsTest, TheIncomeTableShowsTheMonthOrTheYearByPage) {
  Player& p = player();
  for (auto& kind : p.moneyTable_) {
    for (auto& period : kind) period = {0, 0};
  }
  p.moneyTable_[Player::MONEY_TYPE_GUEST][Player::PERIOD_MONTH][Player::FLOW_IN] = 1200;
  p.moneyTable_[Player::MONEY_TYPE_OTHER][Player::PERIOD_MONTH][Player::FLOW_IN] = 50;
  p.moneyTable_[Player::MONEY_TYPE_RUNNING][Player::PERIOD_MONTH][Player::FLOW_OUT] = 300;
  p.moneyTable_[Player::MONEY_TYPE_GUEST][Player::PERIOD_YEAR][Player::FLOW_IN] = 98765;
  p.woodPointTable_[Player::RESEARCH_ADD_HARVEST][Player::PERIOD_MONTH][Player::FLOW_IN] = 609;
  p.woodPointTable_[Player::RESEARCH_ADD_OTHER][Player::PERIOD_MONTH][Player::FLOW_IN] = 4;
  p.woodPointTable_[Player::RESEARCH_ADD_OTHER][Player::PERIOD_MONTH][Player::FLOW_OUT] = 37;
  p.guestNum_[Player::PERIOD_MONTH] = 1234;

  const SubFormPtr table = Open(CreateMoneyTable());
  driver.ExpectText("1,250Ｇ");
  driver.ExpectText("300Ｇ");
  driver.ExpectText("613");
  driver.ExpectText("37");
  driver.ExpectText("1,234");
  driver.Key("down");
  driver.Frames(2);
  driver.ExpectText("1,200Ｇ");  // Sightseeing only.
  driver.ExpectText("609");      // The harvest only.
  EXPECT_FALSE(driver.HasText("613"));
  driver.Key("left");
  driver.Frames(2);
  driver.ExpectText("2/2");
  driver.ExpectText("Year");
  driver.ExpectText("98,765Ｇ");
  driver.Key("down");
  driver.Frames(2);
  EXPECT_EQ(table->select_, 0) << "two pages, wrapping";
  driver.Key("soft2");
  driver.Frames(2);
  EXPECT_FALSE(table->CheckUsable());
}

TEST_F(IslandRecordsTest, TheIslandRecordCountsWhatIsFoundAndWhoLivesThere) {
  Player& p = player();
  p.playTime_ = 125;
  p.destroyTeam_ = 3;
  p.allCaptureNum_ = 17;
  int found = 0;
  data::Island* hidden = nullptr;
  for (data::Island& island : apdat().islandList_) {
    if (island.IsFindIsland()) ++found;
    if (!island.IsFindIsland() && !island.IsHide() && !island.area_.IsEmpty()) hidden = &island;
  }
  int conquered = 0;
  for (data::Area& area : apdat().areaList_) {
    if (conquered < 2) area.perfect_ = YES;
    conquered += area.IsPerfect() ? 1 : 0;
  }
  const int residents = apdat().humans_[HUMAN_RESIDENT].Size() - 1;
  const int companions = apdat().humans_[HUMAN_ENEMY].Size();

  Open(CreateMyIslandInfo());
  driver.ExpectText("2 hr 5 min");
  driver.ExpectText("×3");
  driver.ExpectText("×17");
  driver.ExpectText(std::to_string(companions) + "/45");
  driver.ExpectText("Islands found: " + std::to_string(found));
  driver.ExpectText(std::to_string(conquered) + " areas cleared");
  driver.ExpectText(std::to_string(residents) + " residents");
  if (hidden != nullptr) {
    ASSERT_TRUE(hidden->IsHideSea());
    EXPECT_FALSE(driver.HasText("Islands found: " + std::to_string(found + 1))) << "hidden at sea";
  }
}

}  // namespace
}  // namespace orvanta
