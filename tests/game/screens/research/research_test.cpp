#include "game/gamedata/research.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "drive/game/text_room.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/render/image.h"
#include "game/gameutil/texts.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/res_windowitem.h"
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

const platform::DrawnText* Drawn(const TestDriver& driver, const String& text) {
  for (const platform::DrawnText& drawn : driver.Texts()) {
    if (drawn.text == text.ToUtf8()) return &drawn;
  }
  ADD_FAILURE() << '"' << text.ToUtf8() << "\" is not drawn";
  return nullptr;
}

TEST_F(ResearchReportTest, TheReportsTwoLinesStayInsideItsBox) {
  driver.Post([this] {
    apdat().RemoveAllSubForms();
    apdat().frmGame_->Push(CreateResearchEnd(*research));
  });
  driver.Frames(15);
  // Both lines start at a known column of the window, and the box ends at another.
  constexpr int LINES_X = 94;
  constexpr int BOX_RIGHT = 6 + 202;
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  const platform::DrawnText* first = Drawn(driver, LT("研究に動きがあった"));
  const platform::DrawnText* second = Drawn(driver, LT("ようです"));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->rect.x, second->rect.x);
  const float boxRight = static_cast<float>(first->rect.x) + (BOX_RIGHT - LINES_X) * scale;
  for (const platform::DrawnText* line : {first, second}) {
    EXPECT_LE(static_cast<float>(line->rect.x + line->rect.width), boxRight - 2 * scale)
        << '"' << line->text << "\" runs into the box's edge";
  }
}

TEST_F(ResearchReportTest, TheLabelOfEachFindStandsWholeOnItsPlateInEverySizeOfWindow) {
  // For each kind of find, a study whose first step finds one.
  using Info = data::Research::ResearchInfo;
  const std::vector<const char*> labels = {"動きｹﾞｯﾄ", "建築可能", "道具GET", "装備GET"};
  std::vector<data::Research*> studies(labels.size(), nullptr);
  for (data::Research& candidate : apdat().researchList_) {
    if (candidate.info_.IsEmpty()) continue;
    for (const Info::Find& find : candidate.info_[0].findScript_) {
      if (studies.at(find.kind) == nullptr) studies.at(find.kind) = &candidate;
    }
  }
  const auto isLabel = [&](const std::string& fault) {
    return std::ranges::any_of(labels, [&](const char* label) { return fault.starts_with('"' + LT(label).ToUtf8()); });
  };
  for (size_t kind = 0; kind < labels.size(); ++kind) {
    data::Research* study = studies[kind];
    if (study == nullptr) continue;
    for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
      SCOPED_TRACE(testing::Message() << LT(labels[kind]).ToUtf8() << " at " << width << "x" << height);
      driver.Resize(width, height);
      study->end_ = 0;
      study->progressPoint_ = study->GetCost();
      study->investPoint_ = study->GetCost();
      driver.Post([study] {
        apdat().RemoveAllSubForms();
        apdat().frmGame_->Push(CreateResearchEnd(*study));
      });
      bool shown = false;
      std::set<std::string> faults;
      for (int i = 0; i < 60 && study->investPoint_ != 0; ++i) {
        // Each step waits for the key once what it shows has slid into place, but for a find that waits for the key
        // to slide in, which may stand past the window's edge still.
        driver.Frames(40);
        shown = shown || driver.HasText(LT(labels[kind]).ToUtf8());
        for (const std::string& fault : MisplacedTexts(driver)) {
          if (isLabel(fault)) faults.insert(fault);
        }
        driver.Key("select");
      }
      EXPECT_TRUE(shown);
      for (const std::string& fault : faults) ADD_FAILURE() << fault;
    }
  }
  EXPECT_NE(studies[Info::GET_SURVIVAL], nullptr) << "a study finds a tool";
  EXPECT_LE(std::ranges::count(studies, nullptr), 2) << "studies find most kinds";
}

class DrawnResearchTest : public GameTest {
 protected:
  DrawnResearchTest() : GameTest({.pixels = true}) {}
};

TEST_F(DrawnResearchTest, TheBadgeOfAStudyUnderWayHasRoomAboveAndBelowItsWord) {
  driver.Frames(5);
  const ResourceManager& items = *apdat().resWindowItem_;
  const Sprite badge = items.seb[RESWINDOW_RESEARCHING]->GetSprite(0, 0);
  ASSERT_TRUE(badge.HasImage());
  ASSERT_EQ(badge.h, 12);
  // The sheet may have been let go since it was last drawn.
  Graphics::ImageCheckUse(items.img[badge.texId]);
  const Vector<int> pixels = items.img[badge.texId]->GetARGBPixels(badge.u, badge.v, badge.w, badge.h);
  // The word is white; the tag's frame takes the outer row and its light edge the row inside it.
  std::vector<int> lettered;
  for (int y = 0; y < badge.h; ++y) {
    for (int x = 0; x < badge.w; ++x) {
      if (static_cast<uint32_t>(pixels[y * badge.w + x]) == 0xFFFFFFFF) {
        lettered.push_back(y);
        break;
      }
    }
  }
  ASSERT_FALSE(lettered.empty());
  EXPECT_GE(lettered.front(), 3) << "a row of the tag between its light edge and the word";
  EXPECT_LE(lettered.back(), badge.h - 3) << "and one between the word and the frame";
  EXPECT_EQ(lettered.back() - lettered.front() + 1, std::ssize(lettered)) << "one line of letters";
}

}  // namespace
}  // namespace orvanta
