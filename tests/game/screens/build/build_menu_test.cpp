#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "drive/game/text_room.h"
#include "framework/draw/resource_manager.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/gamedata/chip_model.h"
#include "game/gameutil/sprites.h"
#include "game/island/map_chip.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/view/touch_effect.h"
#include "generated/res_com.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

class BuildMenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    apdat().eventList_.Clear();
    driver.Frames(10);
    driver.Post([] { apdat().frmGame_->Push(CreateBuild()); });
    driver.Frames(5);
  }
  static GameForm& game() { return *apdat().frmGame_; }
  static int Category() {
    return FormManager::GetInstance().GetTopForm()->GetTouchValue(GameView::VALUE_BUILDCATEGORY, 0);
  }
};

TEST_F(BuildMenuTest, TheFirstFacilityIsChosenAndTheIslandTakesOverInItsState) {
  player().researchPoint_[Player::POINT_WOOD] = 30;
  driver.Key("select");
  driver.Frames(3);
  EXPECT_TRUE(game().IsTop());
  EXPECT_TRUE(game().state_ == GameForm::STATE_BUILD || game().state_ == GameForm::STATE_BUILD_ROAD);
  EXPECT_FALSE(game().popups_.IsEmpty()) << "the facility explains itself";
}

TEST_F(BuildMenuTest, TheToolAfterTheFirstFacilityDemolishes) {
  driver.Key("right");
  driver.Key("select");
  driver.Frames(3);
  EXPECT_TRUE(game().IsTop());
  EXPECT_EQ(game().state_, GameForm::STATE_DESTRUCT);
}

TEST_F(BuildMenuTest, BackClosesTheMenuAndLeavesTheIslandAsItWas) {
  driver.Key("soft2");
  driver.Frames(3);
  EXPECT_TRUE(game().IsTop());
  EXPECT_EQ(game().state_, GameForm::STATE_MAIN);
}

TEST_F(BuildMenuTest, TheCategoryArrowsWrapAndFlashTheTabOfTheCategoryShown) {
  GameView& view = GameView::GetInstance();
  const auto tap = [&](int key) {
    const TouchComponent* arrow = view.GetComponent(GameView::ID_ARROW, key);
    ASSERT_NE(arrow, nullptr);
    const float scale = view.GetScaleRatio() / 100;
    // The outer top corner: the tabs and the rows take the touches where they overlap the arrow.
    const int x = key == KEYID_LEFT ? arrow->x + 4 : arrow->x + arrow->width - 4;
    driver.Click(view.GetX() + static_cast<int>(static_cast<float>(x) * scale),
                 view.GetY() + static_cast<int>(static_cast<float>(arrow->y + 4) * scale));
  };
  const auto flashedTab = [] {
    for (const TouchEffect* effect : TouchEffectManager::GetInstance().GetEffects()) {
      if (effect->id_ == TouchEffect::ID_BUILDTAB)
        return Point{static_cast<int>(effect->x_), static_cast<int>(effect->y_)};
    }
    return Point{-1, -1};
  };

  tap(KEYID_LEFT);
  const TouchComponent* last = view.GetComponent(GameView::ID_DLGSEL, GameView::VALUE_BUILDCATEGORY + 2);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(flashedTab(), (Point{last->paintX, last->paintY})) << "the tab flashes, not the arrow";
  EXPECT_EQ(Category(), 2) << "left from the first category shows the last";
  driver.Frames(20);
  tap(KEYID_RIGHT);
  const TouchComponent* first = view.GetComponent(GameView::ID_DLGSEL, GameView::VALUE_BUILDCATEGORY + 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Category(), 0) << "and right from the last the first again";
  EXPECT_EQ(flashedTab(), (Point{first->paintX, first->paintY}));
}

TEST_F(BuildMenuTest, TappingATabsCaptionTwiceShowsItsCategoryAndChoosesNothing) {
  // The caption stands low on its tab, just above the first row of facilities.
  driver.ClickText("Building");
  driver.Frames(3);
  driver.ClickText("Building");
  driver.Frames(3);
  EXPECT_EQ(Category(), 1);
  EXPECT_FALSE(game().IsTop()) << "a facility or the demolishing tool was chosen";
  EXPECT_EQ(game().state_, GameForm::STATE_MAIN);
}

TEST_F(BuildMenuTest, AClickAnywhereOnACellChoosesThatCellInEveryCategoryAndWindow) {
  GameView& view = GameView::GetInstance();
  const auto selected = [] {
    return FormManager::GetInstance().GetTopForm()->GetTouchValue(GameView::VALUE_SELECT, -1);
  };
  for (const auto& [width, height] : {std::pair{480, 657}, {1280, 720}, {640, 480}, {1000, 657}}) {
    driver.Resize(width, height);
    driver.Frames(3);
    for (int category = 0; category < 3; ++category) {
      driver.Post([category] {
        FormManager::GetInstance().GetTopForm()->SetTouchValue(GameView::VALUE_BUILDCATEGORY, category);
      });
      driver.Frames(3);
      // Where the cell's frame is drawn, in game units: inside it, near its edges and in the middle.
      std::vector<std::pair<int, Box>> cells;
      for (int index = 0; index < 6; ++index) {
        const TouchComponent* cell = view.GetComponent(GameView::ID_SLIST, GameView::VALUE_SELECT + index);
        ASSERT_NE(cell, nullptr) << width << "x" << height << " category " << category << " cell " << index;
        cells.emplace_back(index, Box{cell->paintX + 1, cell->paintY, 78, 54});
      }
      const float scale = view.GetScaleRatio() / 100;
      // The right column's last 20 units lie under the reach of the scroll bar beside it.
      for (const auto& [dx, dy] : {std::pair{3, 27}, {39, 27}, {56, 27}, {74, 27}, {39, 3}, {39, 50}}) {
        // One cell after another, so that no click is the second on a marked cell, which would choose it.
        for (const auto& [index, box] : cells) {
          if (index % 2 == 1 && dx > 56) continue;
          driver.Click(view.GetX() + static_cast<int>(static_cast<float>(box.x + dx) * scale),
                       view.GetY() + static_cast<int>(static_cast<float>(box.y + dy) * scale));
          driver.Frames(2);
          ASSERT_FALSE(game().IsTop()) << "a click chose a facility";
          EXPECT_EQ(selected(), index) << width << "x" << height << " category " << category << " at (" << dx << ", "
                                       << dy << ") of cell " << index;
        }
      }
    }
  }
}

TEST_F(BuildMenuTest, TheRingOfAMarkedCellStandsOnThatCellInEveryCategoryAndWindow) {
  GameView& view = GameView::GetInstance();
  for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
    driver.Resize(width, height);
    driver.Frames(3);
    for (int category = 0; category < 3; ++category) {
      for (int index = 0; index < 6; ++index) {
        const std::string where = std::to_string(width) + "x" + std::to_string(height) + " category " +
                                  std::to_string(category) + " cell " + std::to_string(index);
        // Another cell is chosen, so that the click on this one only marks it.
        driver.Post([category, index] {
          auto& menu = *FormManager::GetInstance().GetTopForm();
          menu.SetTouchValue(GameView::VALUE_BUILDCATEGORY, category);
          menu.SetTouchValue(GameView::VALUE_SELECT, index == 0 ? 1 : 0);
        });
        driver.Frames(2);
        const TouchComponent* cell = view.GetComponent(GameView::ID_SLIST, GameView::VALUE_SELECT + index);
        ASSERT_NE(cell, nullptr) << where;
        const float scale = view.GetScaleRatio() / 100;
        driver.Click(
            view.GetX() + static_cast<int>(static_cast<float>(cell->drawn.x + cell->drawn.width / 2) * scale),
            view.GetY() + static_cast<int>(static_cast<float>(cell->drawn.y + cell->drawn.height / 2) * scale));
        driver.Frames(2);
        ASSERT_FALSE(game().IsTop()) << where << ": the click took the cell";
        EXPECT_TRUE(std::ranges::any_of(driver.Boxes(), [](const platform::DrawnBox& box) { return box.frame; }))
            << where << ": no cell was marked";
        for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << where << ": " << fault;
      }
    }
  }
}

// A home's details show its grade as stars beside the word "GRADE": from (46, 90) on in steps of 9, by the star's own
// anchor, which stands them on the word's line, inside the picture's frame.
TEST_F(BuildMenuTest, AHomesGradeStandsInItsPictureInEveryWindow) {
  const data::ChipModel* home = nullptr;
  for (const data::ChipModel& model : apdat().chipModel_) {
    if (model.houseGrade_ > (home == nullptr ? 1 : home->houseGrade_)) home = &model;
  }
  ASSERT_NE(home, nullptr) << "no home of two stars or more";
  const ResourceManager& com = *apdat().resCom_;
  constexpr Box PICTURE{14, 44, 76, 53};  // Its outer frame; the picture inside it keeps 2 clear on every side.
  const Box word = GetBRectSeb(*com.seb[RESCOM_SEB_GURE_DO], 17, 85, 0);
  std::vector<Box> stars;
  for (int i = 0; i < home->houseGrade_; ++i) {
    const Box star = GetBRectSeb(*com.seb[RESCOM_SEB_STAR], 46 + 9 * i, 90, 1);
    EXPECT_GE(star.y, PICTURE.y + 2) << i;
    EXPECT_LE(star.y + star.height, PICTURE.y + PICTURE.height - 2) << i;
    EXPECT_GT(star.x, word.x + word.width) << i;
    EXPECT_NEAR(star.y + star.height / 2.0, word.y + word.height / 2.0, 1) << i << ": off the word's line";
    stars.push_back(star);
  }

  const auto chip = std::make_shared<MapChip>(-1, -1);
  chip->_initParam(true, home->id_, NO);
  driver.Post([&] { FormManager::GetInstance().GetTopForm()->Push(CreateChipInfo(*chip)); });
  for (const auto& [width, height] : {std::pair{480, 657}, {1200, 720}, {1280, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    driver.Resize(width, height);
    driver.Frames(20);
    ASSERT_TRUE(driver.HasText(home->name_.ToUtf8()));
    for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
    // The stars are drawn there: the marks after the picture, placed from its corner.
    const float scale = GameView::GetInstance().GetScaleRatio() / 100;
    const auto near = [&](int a, float b) { return std::abs(static_cast<float>(a) - b) <= 1; };
    const std::vector<platform::DrawnBox> boxes = driver.Boxes();
    const auto picture = std::ranges::find_if(boxes, [&](const platform::DrawnBox& box) {
      return !box.mark && near(box.rect.width, PICTURE.width * scale) && near(box.rect.height, PICTURE.height * scale);
    });
    ASSERT_NE(picture, boxes.end());
    std::vector<platform::TextRect> drawn;
    for (const platform::DrawnBox& box : boxes) {
      if (box.mark && box.order > picture->order && near(box.rect.width, static_cast<float>(stars[0].width) * scale)) {
        drawn.push_back(box.rect);
      }
    }
    ASSERT_EQ(drawn.size(), stars.size());
    for (size_t i = 0; i < stars.size(); ++i) {
      EXPECT_TRUE(near(drawn[i].x - picture->rect.x, static_cast<float>(stars[i].x - PICTURE.x) * scale) &&
                  near(drawn[i].y - picture->rect.y, static_cast<float>(stars[i].y - PICTURE.y) * scale))
          << "star " << i << " at " << drawn[i].x - picture->rect.x << "," << drawn[i].y - picture->rect.y
          << " from the picture's corner";
    }
  }
}

// The bottom bar shows no cost for a facility that costs nothing, which a newcomer cannot tell from a figure left out.
// The menu of a new game lists the models found.
TEST_F(BuildMenuTest, AFacilityThatShowsNoCostSaysInItsHintThatItIsFree) {
  int free = 0;
  for (const data::ChipModel& model : apdat().chipModel_) {
    if (!model.IsFound() || model.IsRemovalTool() || model.buildCost_ >= 1) continue;
    ++free;
    EXPECT_NE(model.explain_.ToUtf8().find("Free"), std::string::npos)
        << model.name_.ToUtf8() << ": \"" << model.explain_.ToUtf8() << "\"";
  }
  EXPECT_GT(free, 0);
}

TEST_F(BuildMenuTest, AHomesHintSaysWhatTheNumberOnItsCellCounts) {
  // A home's cell carries the number of those who still lack one, who walk about under the same words. The first
  // hut's and den's hints say how many each houses, so they must name who that number counts, or it reads as room.
  const auto lower = [](std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  for (const auto& [name, lacking] : {std::pair{"Hut", "家がない"}, {"Den", "牧場ない"}}) {
    const data::ChipModel* model = nullptr;
    for (const data::ChipModel& m : apdat().chipModel_) {
      if (m.IsHouseChip() && m.name_.ToUtf8() == name) model = &m;
    }
    ASSERT_NE(model, nullptr) << name;
    EXPECT_NE(lower(model->explain_.ToUtf8()).find(lower(Language::LT(lacking).ToUtf8())), std::string::npos)
        << name << ": \"" << model->explain_.ToUtf8() << "\"";
  }
  // Placed, each hint is read whole in every window, and stands in its plate with as much room after it as before it:
  // a hint that reaches the plate's far edge reads as cut.
  player().researchPoint_[Player::POINT_WOOD] = 30;
  for (const auto& [width, height] : {std::pair{480, 657}, {1280, 720}}) {
    for (const auto& [name, rights] : {std::pair{"Hut", 0}, {"Den", 1}}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(width));
      driver.Resize(width, height);
      driver.Post([] {
        apdat().RemoveAllSubForms();
        apdat().frmGame_->Push(CreateBuild());
      });
      driver.Frames(5);
      driver.ClickText("Building");
      driver.Frames(3);
      for (int i = 0; i < rights; ++i) driver.Key("right");
      driver.Frames(3);
      ASSERT_TRUE(driver.HasText(name));
      driver.Key("select");
      driver.Frames(3);
      ASSERT_TRUE(game().IsTop());
      const data::ChipModel& model = apdat().chipModel_[game().build_.buildNo_];
      ASSERT_EQ(model.name_.ToUtf8(), name);
      const std::string hint = model.explain_.ToUtf8();
      driver.UntilText(hint);  // It is spelt out a letter at a time.
      for (const std::string& fault : MisplacedTexts(driver)) ADD_FAILURE() << fault;
      const auto text = std::ranges::find(driver.Texts(), hint, &platform::DrawnText::text);
      ASSERT_NE(text, driver.Texts().end());
      const platform::TextRect line = text->line;
      const platform::DrawnBox* plate = nullptr;
      for (const platform::DrawnBox& box : driver.Boxes()) {
        const platform::TextRect r = box.rect;
        if (!box.mark && box.order < text->order && r.x <= line.x && r.y <= line.y &&
            r.x + r.width >= line.x + line.width && r.y + r.height >= line.y + line.height)
          plate = &box;
      }
      ASSERT_NE(plate, nullptr);
      const int before = line.x - plate->rect.x;
      const int after = plate->rect.x + plate->rect.width - (line.x + line.width);
      EXPECT_GE(after, before) << "\"" << hint << "\" in its plate";
      game().ChangeState(GameForm::STATE_MAIN);
      driver.Frames(40);
    }
  }
}

}  // namespace
}  // namespace orvanta
