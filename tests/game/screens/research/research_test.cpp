#include "game/gamedata/research.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/game/text_room.h"
#include "framework/core/property.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/render/image.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/texts.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_body.h"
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

TEST_F(ResearchReportTest, TheTalkThatOpensTheFindsNamesTheStudyInASentence) {
  // The longest name, which must still share its line with the words around it.
  for (data::Research& candidate : apdat().researchList_) {
    if (!candidate.info_.IsEmpty() && candidate.name_.Length() > research->name_.Length()) research = &candidate;
  }
  research->end_ = 0;
  research->progressPoint_ = research->GetCost();
  research->investPoint_ = research->GetCost();
  driver.Post([this] {
    apdat().RemoveAllSubForms();
    apdat().frmGame_->Push(CreateResearchEnd(*research));
  });
  driver.Frames(15);
  driver.Key("select");
  driver.Frames(120);
  const std::string name = research->name_.ToUtf8();
  bool named = false;
  for (const platform::DrawnText& text : driver.Texts()) {
    named = named || (text.text.find(name) != std::string::npos && text.text.size() > name.size() + 8);
  }
  EXPECT_TRUE(named) << "a line that tells what the news is about " << name;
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

// The header names no amount: the wood icon before it is what pays, and each study's page says how much went in.
TEST_F(DrawnResearchTest, TheHeaderSaysWhatTheWoodBeforeItDoesAndStandsWhole) {
  for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
    driver.Resize(width, height);
    driver.Post([] {
      apdat().RemoveAllSubForms();
      apdat().frmGame_->Push(CreateResearch());
    });
    driver.Frames(20);
    // The icon is read as a picture of wood, so the header also names it.
    driver.ExpectText(LT("木材").ToUtf8() + " pays for research");
    for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << width << "x" << height << ": " << fault;
  }
}

// The list is empty until the first study is built, which finds the studies; and again once every study found is done.
// Either way it says why it is empty.
TEST_F(DrawnResearchTest, AnEmptyListSaysWhyItIsEmpty) {
  driver.Frames(10);
  const auto footer = [&](bool done) {
    for (data::Research& study : apdat().researchList_) {
      study.find_ = done ? YES : NO;
      study.endBreak_ = YES;  // Not kept listed once done.
      if (done) study.end_ = study.info_.Size();
    }
    driver.Post([] {
      apdat().RemoveAllSubForms();
      apdat().frmGame_->Push(CreateResearch());
    });
    driver.Frames(20);
    for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
  };
  for (const auto& [width, height] : {std::pair{480, 657}, {1280, 720}}) {
    driver.Resize(width, height);
    footer(false);
    driver.ExpectText(LT("研究所が建つと研究できます").ToUtf8());
    footer(true);
    driver.ExpectText(LT("すべての研究が完了しました").ToUtf8());
  }
}

TEST_F(DrawnResearchTest, AStepDoneIsTickedOnItsPlateInTheList) {
  driver.Frames(10);
  // The first study of the table heads the list; it has steps after its first.
  data::Research& study = apdat().researchList_[0];
  ASSERT_GE(study.info_.Size(), 2);
  ASSERT_FALSE(study.IsRepeatable());
  study.find_ = YES;
  study.end_ = 1;
  study.investPoint_ = 0;
  driver.Post([] {
    apdat().RemoveAllSubForms();
    apdat().frmGame_->Push(CreateResearch());
  });
  driver.Frames(20);
  const int scale = static_cast<int>(GameView::GetInstance().GetScaleRatio() / 100);
  std::optional<Point> window;
  for (const platform::DrawnBox& box : driver.Boxes()) {
    if (box.rect.width == 223 * scale && box.rect.height == 174 * scale) window = Point{box.rect.x, box.rect.y};
  }
  ASSERT_TRUE(window);
  const platform::Bitmap screen = driver.Screen();
  // The plate of each step stands at 96 + 18 i on the first row, at 49.
  const auto greens = [&](int step) {
    int n = 0;
    for (int x = window->x + (96 + 18 * step) * scale; x < window->x + (116 + 18 * step) * scale; ++x) {
      for (int y = window->y + 49 * scale; y < window->y + 64 * scale; ++y) {
        const uint32_t argb = screen.At(x, y);
        const int r = (argb >> 16) & 0xFF;
        const int g = (argb >> 8) & 0xFF;
        const int b = argb & 0xFF;
        n += g > r + 40 && g > b + 40;
      }
    }
    return n;
  };
  EXPECT_GT(greens(0), 8 * scale * scale) << "the step done has a tick";
  EXPECT_EQ(greens(1), 0) << "the step to come has the study's icon";
}

using Info = data::Research::ResearchInfo;

/// The first study whose first step finds what `wanted` accepts.
data::Research* StudyFinding(const std::function<bool(const Info::Find&)>& wanted) {
  for (data::Research& candidate : apdat().researchList_) {
    if (!candidate.info_.IsEmpty() && std::ranges::any_of(candidate.info_[0].findScript_, wanted)) return &candidate;
  }
  return nullptr;
}

bool Within(const platform::TextRect& inner, const platform::TextRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const platform::TextRect& a, const platform::TextRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// A study's report, run in a window of each size from its first step to the list that waits to be closed.
class ReportListTest : public DrawnResearchTest {
 protected:
  static constexpr uint32_t FILL = 0xFFF4F5F1;

  void SetUp() override {
    DrawnResearchTest::SetUp();
    driver.Frames(10);
  }

  /// Opens the report of `study`'s first step and presses select until `until` holds, or the list is shown.
  void Open(data::Research& study, const std::function<bool()>& until = {}) {
    study.end_ = 0;
    study.progressPoint_ = study.GetCost();
    study.investPoint_ = study.GetCost();
    driver.Post([&study] {
      apdat().RemoveAllSubForms();
      apdat().frmGame_->Push(CreateResearchEnd(study));
    });
    driver.Frames(15);
    for (int i = 0; i < 80; ++i) {
      driver.Frames(10);
      if (AtStep(2) || (until && until())) return;
      driver.Key("select");
    }
  }

  /// Whether the report is on top at that step: 1 while the finds come in, 2 while their list waits to be closed.
  bool AtStep(int step) const {
    return driver.Forms().back() == "SubForm:" + std::to_string(TYPE_RESEARCH_END) + "," + std::to_string(step) + ",-1";
  }

  /// The scale, and the top left corner of the report's window on the screen.
  void FindWindow() {
    scale = static_cast<int>(GameView::GetInstance().GetScaleRatio() / 100);
    for (const platform::DrawnBox& box : driver.Boxes()) {
      if (box.rect.width == 223 * scale && box.rect.height == 174 * scale) {
        window = {box.rect.x, box.rect.y};
        return;
      }
    }
    ADD_FAILURE() << "no report window is drawn";
  }

  /// A window's point on the screen.
  int X(int x) const { return window.x + x * scale; }
  int Y(int y) const { return window.y + y * scale; }

  int scale = 1;
  Point window;
};

TEST_F(ReportListTest, AFoundModelIsPicturedWholeOnItsBox) {
  data::Research* study = StudyFinding([](const Info::Find& find) { return find.kind == Info::GET_BUILD; });
  ASSERT_NE(study, nullptr);
  for (const auto& [width, height] : {std::pair{480, 657}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    driver.Resize(width, height);
    Open(*study);
    FindWindow();
    const platform::Bitmap screen = driver.Screen();
    const Vector<Info::Find>& finds = study->info_[0].findScript_;
    for (int k = 0; k < std::min(finds.Size(), 3); ++k) {
      if (finds[k].kind != Info::GET_BUILD) continue;
      // The box's fill, inside its outline; the picture has the part of it left of the count.
      const int left = X(20 + 1);
      const int top = Y(51 + 31 * k + 1);
      int pictured = 0;
      int below = 0;
      for (int x = left; x < left + 70 * scale; ++x) {
        for (int y = top; y < top + 27 * scale; ++y) pictured += screen.At(x, y) != FILL;
        for (int y = top + 27 * scale; y < top + 28 * scale; ++y) below += screen.At(x, y) != FILL;
      }
      EXPECT_GT(pictured, 100 * scale * scale) << "the model of row " << k << " is pictured";
      EXPECT_EQ(below, 0) << "and it ends above the foot of its box, so it is not cut there";
    }
  }
}

TEST_F(ReportListTest, ABatchOfItemsCountsWhatTheBagTakes) {
  data::Research* study = nullptr;
  for (data::Research& candidate : apdat().researchList_) {
    if (candidate.info_.IsEmpty() || candidate.info_[0].findScript_.IsEmpty()) continue;
    const Info::Find& first = candidate.info_[0].findScript_[0];
    if (first.kind == Info::GET_ITEM && first.count >= 3) {
      study = &candidate;
      break;
    }
  }
  ASSERT_NE(study, nullptr) << "a study makes a batch of items";
  Info::Find& find = study->info_[0].findScript_[0];
  data::Consumables& item = apdat().consList_[find.id];
  const int batch = find.count;
  // The first find's box, with the bag holding `stock` and the study making `count`.
  const auto box = [&](int stock, int count) {
    item.num_ = static_cast<int8_t>(stock);
    find.count = count;
    Open(*study);
    FindWindow();
    const platform::Bitmap screen = driver.Screen();
    std::vector<uint32_t> pixels;
    for (int y = Y(52); y < Y(80); ++y) {
      for (int x = X(21); x < X(201); ++x) pixels.push_back(screen.At(x, y));
    }
    return pixels;
  };
  const std::vector<uint32_t> nearlyFull = box(data::Consumables::MAX_NUM - 2, batch);
  const std::vector<uint32_t> twoIntoEmpty = box(0, 2);
  find.count = batch;
  EXPECT_TRUE(nearlyFull == twoIntoEmpty) << "a bag with room for two is promised two of the " << batch;
}

TEST_F(ReportListTest, AMealToolsPictureIsTheSameByNightAsByDay) {
  data::Research* study = StudyFinding([](const Info::Find& find) {
    const data::Survival* tool = find.kind == Info::GET_SURVIVAL ? apdat().survivalList_.Find(find.id) : nullptr;
    return tool != nullptr && (tool->mainSeb_ == RESBODY_SEB_EAT || tool->mainSeb_ == RESBODY_SEB_EAT_RIGHT);
  });
  ASSERT_NE(study, nullptr);
  const Vector<Info::Find>& finds = study->info_[0].findScript_;
  const auto meal = std::ranges::find_if(finds, [](const Info::Find& find) {
    const data::Survival* tool = find.kind == Info::GET_SURVIVAL ? apdat().survivalList_.Find(find.id) : nullptr;
    return tool != nullptr && (tool->mainSeb_ == RESBODY_SEB_EAT || tool->mainSeb_ == RESBODY_SEB_EAT_RIGHT);
  });
  const int k = static_cast<int>(meal - finds.begin());
  ASSERT_LT(k, 3) << "the tool is in a row in view";
  // The pose's camp fire glows on the island by night; on the box it is a picture, as the other tools' are.
  const auto picture = [&](int hour) {
    apdat().save_->ints[SAVEI_SEC] = hour * 3600;
    Open(*study);
    FindWindow();
    const platform::Bitmap screen = driver.Screen();
    std::vector<uint32_t> pixels;
    for (int x = X(20); x <= X(20 + 36); ++x) {
      for (int y = Y(51 + 31 * k); y <= Y(51 + 31 * k + 29); ++y) pixels.push_back(screen.At(x, y));
    }
    return pixels;
  };
  for (const auto& [width, height] : {std::pair{480, 657}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    driver.Resize(width, height);
    const std::vector<uint32_t> day = picture(12);
    const std::vector<uint32_t> night = picture(22);
    EXPECT_EQ(std::ranges::count(night, FILL), std::ranges::count(day, FILL));
    EXPECT_TRUE(day == night) << "the picture on the box of row " << k << " changes by night";
  }
}

TEST_F(ReportListTest, TheFiguresStandWholeUnderTheListWhileTheFindsComeIn) {
  data::Research* study = StudyFinding([](const Info::Find&) { return true; });
  ASSERT_NE(study, nullptr);
  driver.Resize(480, 657);
  // While the finds come in, the report shows its title and no command yet.
  Open(*study, [this] { return AtStep(1); });
  ASSERT_TRUE(AtStep(1));
  FindWindow();
  const platform::Bitmap screen = driver.Screen();
  // The leader stands at the left under the list, in a blue shirt; the mascot at the right in a red one.
  const auto count = [&](int from, int to, const std::function<bool(int, int, int)>& colour) {
    int n = 0;
    for (int x = X(from); x < X(to); ++x) {
      for (int y = Y(150); y < Y(168); ++y) {
        const uint32_t argb = screen.At(x, y);
        n += colour((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
      }
    }
    return n;
  };
  EXPECT_GT(count(18, 46, [](int r, int, int b) { return b > r + 60; }), 20 * scale * scale) << "the leader";
  EXPECT_GT(count(180, 210, [](int r, int g, int b) { return r > g + 60 && r > b + 60; }), 10 * scale * scale)
      << "the mascot";
}

TEST_F(ReportListTest, TheCheeringLeaderLeavesTheLastRowOfTheListWhole) {
  data::Research* study = StudyFinding([](const Info::Find&) { return true; });
  ASSERT_NE(study, nullptr);
  ASSERT_GE(study->info_[0].findScript_.Size(), 3);
  constexpr uint32_t OUTLINE_ARGB = 0xFFC3D5E5;
  for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    driver.Resize(width, height);
    Open(*study);
    FindWindow();
    // The left half of the third row's outline, its foot and its side, through every frame of the leader's cheer.
    int covered = 0;
    for (int frame = 0; frame < 24; ++frame) {
      driver.Frames(1);
      const platform::Bitmap screen = driver.Screen();
      for (int x = X(20); x < X(110); ++x) covered += screen.At(x, Y(113 + 29) + scale / 2) != OUTLINE_ARGB;
      for (int y = Y(113); y < Y(113 + 29); ++y) covered += screen.At(X(20) + scale / 2, y) != OUTLINE_ARGB;
    }
    EXPECT_EQ(covered, 0) << "pixels of the last row's outline are drawn over";
  }
}

TEST_F(ReportListTest, TheMascotsBalloonLeavesTheLabelsOfTheFindsClear) {
  data::Research* study = nullptr;
  for (data::Research& candidate : apdat().researchList_) {
    if (!candidate.info_.IsEmpty() && candidate.info_[0].findScript_.Size() >= 3) {
      study = &candidate;
      break;
    }
  }
  ASSERT_NE(study, nullptr);
  const std::vector<std::string> labels = {LT("動きｹﾞｯﾄ").ToUtf8(), LT("建築可能").ToUtf8(), LT("道具GET").ToUtf8(),
                                           LT("装備GET").ToUtf8()};
  for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    driver.Resize(width, height);
    Open(*study);
    const platform::DrawnText* words = Drawn(driver, LT("できました"));
    ASSERT_NE(words, nullptr);
    std::optional<platform::TextRect> balloon;
    for (const platform::DrawnBox& box : driver.Boxes()) {
      if (Within(words->rect, box.rect) && (!balloon || box.rect.width < balloon->width)) balloon = box.rect;
    }
    ASSERT_TRUE(balloon);
    int shown = 0;
    for (const platform::DrawnText& text : driver.Texts()) {
      if (std::ranges::find(labels, text.text) == labels.end()) continue;
      ++shown;
      EXPECT_FALSE(Overlap(text.rect, *balloon)) << '"' << text.text << "\" at " << text.rect.x << ", " << text.rect.y
                                                 << " under the balloon at " << balloon->x << ", " << balloon->y;
    }
    EXPECT_EQ(shown, 3);
  }
}

}  // namespace
}  // namespace orvanta
