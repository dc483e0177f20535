// The monster book: its cursor over pages, and the entries that can be opened.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/app/form_manager.h"
#include "game/gamedata/enemy.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/view/game_view.h"
#include "support/sub_screen_test.h"

namespace orvanta {
namespace {

class PictureBookTest : public SubScreenTest {
 protected:
  void SetUp() override {
    SubScreenTest::SetUp();
    EnterFixture(driver, Stage::Middle);
    for (data::Enemy& species : apdat().enemyList_) {
      species.lastFindIsland_ = species.lastFindArea_ = -1;
      species.otherFind_ = species.isCapture_ = NO;
    }
    book_ = CreatePictureBook();
    FormManager::GetInstance().Push(book_);
    driver.Frames(3);
  }
  bool InDetails() const { return book_->ToString().StartsWith("SubForm:41,1,"); }
  /// The names drawn in the last frame that are species' names.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& text : driver.Texts()) {
      for (const data::Enemy& species : apdat().enemyList_) {
        if (text.text == species.name_.ToUtf8()) names.push_back(text.text);
      }
    }
    return names;
  }

  SubFormPtr book_;
};

TEST_F(PictureBookTest, AClickAnywhereOnACellMovesTheCursorThereBesideAnEntryNotYetKnown) {
  // Known entries down the left column, unknown ones down the right: the detail box shows only for a known one.
  for (int row = 0; row < 6; ++row) apdat().enemyList_[row].otherFind_ = YES;
  GameView& view = GameView::GetInstance();
  for (const auto& [width, height] : {std::pair{480, 657}, {1280, 720}, {640, 480}}) {
    driver.Resize(width, height);
    driver.Frames(3);
    const float scale = view.GetScaleRatio() / 100;
    for (int row = 0; row < 6; ++row) {
      for (const int column : {1, 0}) {
        const int value = GameView::VALUE_PICTURE_BOOK + row * 100 + column;
        const auto cells = view.GetComponents();
        const auto found = std::ranges::find(cells, value, &TouchComponent::value);
        const TouchComponent* cell = found == cells.end() ? nullptr : *found;
        ASSERT_NE(cell, nullptr) << row << ", " << column;
        // Inside the cell, near the edge that faces the other column.
        const int x = cell->paintX + (column == 0 ? 85 : 3);
        driver.Click(view.GetX() + static_cast<int>(static_cast<float>(x) * scale),
                     view.GetY() + static_cast<int>(static_cast<float>(cell->paintY + 7) * scale));
        driver.Frames(2);
        EXPECT_EQ(driver.HasText("Habitat unknown"), column == 0)
            << width << "x" << height << ": the click on row " << row << ", column " << column << " went astray";
      }
    }
  }
}

TEST_F(PictureBookTest, OnlyAKnownEntryOpens) {
  Press("select");
  EXPECT_FALSE(InDetails()) << "nothing is known";
  apdat().enemyList_[0].otherFind_ = YES;
  Press("select");
  EXPECT_TRUE(InDetails());
  Press("right");  // The only known entry stays.
  EXPECT_EQ(Names(), std::vector<std::string>{apdat().enemyList_[0].name_.ToUtf8()});
  Press("select");
  EXPECT_FALSE(InDetails());
}

TEST_F(PictureBookTest, TheDetailsSkipUnknownEntriesAndTheListReturnsToTheEntryShown) {
  const int count = apdat().enemyList_.Size();
  ASSERT_GE(count, 3);
  apdat().enemyList_[0].isCapture_ = YES;
  apdat().enemyList_[count - 1].lastFindArea_ = 0;
  Press("select");
  ASSERT_TRUE(InDetails());
  Press("left");  // Wraps back past the unknown entries to the last one.
  EXPECT_EQ(Names(), std::vector<std::string>{apdat().enemyList_[count - 1].name_.ToUtf8()});
  Press("soft2");
  ASSERT_FALSE(InDetails());
  // The cursor stands on the last entry: one step right goes to the next page, or to the first when it wraps.
  Press("select");
  EXPECT_TRUE(InDetails());
  EXPECT_EQ(Names(), std::vector<std::string>{apdat().enemyList_[count - 1].name_.ToUtf8()});
}

}  // namespace
}  // namespace orvanta
