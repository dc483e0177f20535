#include "game/gamedata/research.h"

#include <gtest/gtest.h>

#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class ResearchReportTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    driver.Frames(10);
    for (data::Research& candidate : apdat().researchList_) {
      if (!candidate.info_.IsEmpty() && candidate.GetCost() >= 100) {
        research = &candidate;
        break;
      }
    }
    ASSERT_NE(research, nullptr);
    research->end_ = 0;
    research->progressPoint_ = research->GetCost();
  }

  void Report() {
    driver.Post([this] { apdat().frmGame_->Push(CreateResearchEnd(*research)); });
    driver.Frames(15);
    driver.Key("select");
    driver.Frames(2);
  }

  data::Research* research = nullptr;
};

TEST_F(ResearchReportTest, APaceBelowTwoPercentAnHourFailsAndFallsBackToSeventyPercent) {
  const int cost = research->GetCost();
  research->investPoint_ = cost * 2 / 100 - 1;
  Report();
  for (int i = 0; i < 60 && research->progressPoint_ == cost; ++i) {
    driver.Frames(40);
    driver.Key("select");
  }
  EXPECT_EQ(research->progressPoint_, cost * 70 / 100);
  EXPECT_EQ(research->end_, 0);
  EXPECT_EQ(research->investPoint_, cost * 2 / 100 - 1) << "the investment stays";
}

TEST_F(ResearchReportTest, ASucceedingStepIsAppliedWhenTheReportCloses) {
  research->investPoint_ = research->GetCost();
  Report();
  EXPECT_EQ(research->investPoint_, research->GetCost()) << "nothing is applied before the list is closed";
  // The report's talks come between its steps; each press of select moves one of them on.
  for (int i = 0; i < 60 && research->investPoint_ != 0; ++i) {
    driver.Frames(40);
    driver.Key("select");
  }
  EXPECT_EQ(research->investPoint_, 0);
  EXPECT_EQ(research->progressPoint_, 0);
}

}  // namespace
}  // namespace orvanta
