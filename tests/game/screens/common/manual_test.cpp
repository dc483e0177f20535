#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drive/game/fixture.h"
#include "framework/host/touch_component.h"
#include "game/app/form_manager.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// How to Play, over the main screen of an early game.
class ManualTest : public FixtureScreenTest<Stage::Early> {
 protected:
  /// Clicks every pixel row of the drawn page arrow that holds `key`, through the middle of its width, and returns
  /// the pages it turned to, one for each click.
  std::vector<std::string> ClickDownTheArrow(int key) {
    const GameView& view = GameView::GetInstance();
    const TouchComponent* arrow = nullptr;
    for (const TouchComponent* c : view.GetComponents()) {
      if (c->id == GameView::ID_DLGPAGE && c->value == key) arrow = c;
    }
    EXPECT_NE(arrow, nullptr);
    std::vector<std::string> titles;
    if (arrow == nullptr) return titles;
    const auto drawn = arrow->drawn;
    const float scale = static_cast<float>(view.GetScaleRatio()) / 100;
    const int x = view.GetX() + static_cast<int>((static_cast<float>(drawn.x) + drawn.width / 2.0F) * scale);
    for (int y = 0; y < drawn.height; ++y) {
      driver.Click(x, view.GetY() + static_cast<int>((static_cast<float>(drawn.y + y) + 0.5F) * scale));
      driver.Frames(2);
      for (const platform::DrawnText& t : driver.Texts()) {
        if (t.text.starts_with("How to Play ")) titles.push_back(t.text);
      }
    }
    return titles;
  }
};

// The two arrows stand a few units apart in height; each takes a click anywhere on its drawing, at every size of
// window.
TEST_F(ManualTest, AClickAnywhereOnAPageArrowTurnsThePageThatWay) {
  const int pages = apdat().helpText_.Size();
  ASSERT_GT(pages, 2);
  for (const auto& [width, height] : {std::pair{480, 657}, std::pair{1280, 720}, std::pair{1200, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    driver.Resize(width, height);
    driver.Frames(3);
    const SubFormPtr manual = CreateManual();
    FormManager::GetInstance().Push(manual);
    driver.Frames(3);
    ASSERT_TRUE(driver.HasText("How to Play 1/"));
    const std::vector<std::string> forward = ClickDownTheArrow(KEYID_RIGHT);
    ASSERT_FALSE(forward.empty());
    for (size_t k = 0; k < forward.size(); ++k) {
      EXPECT_EQ(forward[k], "How to Play " + std::to_string(k % pages + 2) + "/" + std::to_string(pages)) << k;
    }
    // Back to the first page by key, then round from it to the last and on down by clicks.
    for (size_t k = 0; k < forward.size() % pages; ++k) driver.Key("left");
    driver.Frames(2);
    ASSERT_TRUE(driver.HasText("How to Play 1/"));
    const std::vector<std::string> back = ClickDownTheArrow(KEYID_LEFT);
    ASSERT_FALSE(back.empty());
    for (size_t k = 0; k < back.size(); ++k) {
      const int page = (pages - static_cast<int>(k % pages)) % pages;
      EXPECT_EQ(back[k], "How to Play " + std::to_string(page == 0 ? pages : page) + "/" + std::to_string(pages)) << k;
    }
    driver.Key("soft2");
    driver.Frames(3);
    ASSERT_NE(FormManager::GetInstance().GetTopForm(), manual);
  }
}

TEST_F(ManualTest, EveryPageKeepsTheSizeOfTheFirst) {
  // A page too long for its box is set smaller to fit, which reads as small print: none may be, at any size of window.
  const auto lineHeights = [this](int page) {
    std::vector<int> heights;
    const std::string words = apdat().helpText_[page].ToUtf8();
    for (const platform::DrawnText& t : driver.Texts()) {
      if (t.text.size() > 1 && words.find(t.text) != std::string::npos) heights.push_back(t.line.height);
    }
    return heights;
  };
  for (const auto& [width, height] : {std::pair{480, 657}, std::pair{1280, 720}, std::pair{1200, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    driver.Resize(width, height);
    driver.Frames(3);
    const SubFormPtr manual = CreateManual();
    FormManager::GetInstance().Push(manual);
    driver.Frames(3);
    const std::vector<int> first = lineHeights(0);
    ASSERT_FALSE(first.empty());
    // The last page tells about the game itself, in a picture.
    for (int page = 1; page < apdat().helpText_.Size() - 1; ++page) {
      driver.Key("right");
      driver.Frames(2);
      for (const int line : lineHeights(page)) EXPECT_EQ(line, first[0]) << apdat().helpText_[page].ToUtf8();
    }
    driver.Key("soft2");
    driver.Frames(3);
  }
}

}  // namespace
}  // namespace orvanta
