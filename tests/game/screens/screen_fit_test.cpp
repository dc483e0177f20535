// What a screen draws stays inside the room that its layout gives it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/gamedata/event_message.h"
#include "game/gamedata/fix_event.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "platform/engine/bitmap.h"
#include "support/game_test.h"

namespace orvanta {
namespace {

/// The drawn text that holds `part`, or null.
const platform::DrawnText* Find(const Driver& driver, const std::string& part) {
  for (const platform::DrawnText& text : driver.Texts()) {
    if (text.text.find(part) != std::string::npos) return &text;
  }
  return nullptr;
}

class EventPictureTest : public GameTest {
 protected:
  using GameTest::GameTest;
  void SetUp() override {
    GameTest::SetUp();
    apdat().RemoveAllSubForms();
    driver.Frames(2);
  }
};

TEST_F(EventPictureTest, EveryMessageStaysInsideItsBox) {
  // The texts of the picture screen are the ones that a script can show by themselves.
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  int shown = 0;
  for (int i = 0; i < apdat().eventMsgs_.Size(); ++i) {
    const data::EventMessage message = data::EventMessage::Get(i);
    // The gift of money is shown by a screen of its own, which names the sum.
    const bool alone = message.kind == data::EventMessage::KIND_HAPPY || message.kind == data::EventMessage::KIND_PLAIN;
    if (!alone || message.text.Contains("<money>")) continue;
    SCOPED_TRACE(message.text.ToUtf8());
    const SubFormPtr form = MakeEvent(i, "Gull Rock");
    driver.Post([form] { apdat().Push(form); });
    driver.Frames(25);

    // The box is 182 wide under the middle of the window's title. A line that the box cuts would reach its edge.
    const platform::DrawnText* title = Find(driver, "Event");
    ASSERT_NE(title, nullptr);
    const float middle = static_cast<float>(title->rect.x) + static_cast<float>(title->rect.width) / 2;
    const float left = middle - 91 * scale;
    const float right = middle + 91 * scale;
    int lines = 0;
    for (const platform::DrawnText& text : driver.Texts()) {
      if (text.rect.y < title->rect.y + 100 * scale) continue;  // Above the picture's foot.
      ++lines;
      EXPECT_GT(static_cast<float>(text.rect.x), left) << text.text;
      EXPECT_LT(static_cast<float>(text.rect.x + text.rect.width), right) << text.text;
    }
    EXPECT_GE(lines, 1);
    driver.Post([] { apdat().RemoveAllSubForms(); });
    driver.Frames(2);
    ++shown;
  }
  EXPECT_GE(shown, 3);
}

class DrawnEventPictureTest : public EventPictureTest {
 protected:
  DrawnEventPictureTest() : EventPictureTest({.pixels = true}) {}
};

TEST_F(DrawnEventPictureTest, NothingHangsInTheSkyOfAPrizesPicture) {
  // A medal, as a trophy brings it.
  const SubFormPtr form = CreateGetEvent(0, data::FixEvent::EVENT_TYPE_GET_POINT, Player::POINT_GOLD, 1);
  driver.Post([form] { apdat().Push(form); });
  driver.Frames(25);
  const platform::DrawnText* title = Find(driver, "Event");
  ASSERT_NE(title, nullptr);
  const platform::Bitmap screen = driver.Screen();

  // The window's title stands 5 below its top and in its middle. The picture's sky runs from 37 down to its hills
  // near 74, in bands that are level from side to side but for their dithered edges, between 20 and 198 across.
  constexpr int TITLE_Y = 5;
  constexpr int SKY_TOP = 37;
  constexpr int SKY_BOTTOM = 66;
  constexpr int WINDOW_MIDDLE = 109;
  const float scale = GameView::GetInstance().GetScaleRatio() / 100;
  const float top = static_cast<float>(title->rect.y) - TITLE_Y * scale;
  const float left =
      static_cast<float>(title->rect.x) + static_cast<float>(title->rect.width) / 2 - WINDOW_MIDDLE * scale;
  const int from = static_cast<int>(left + 20 * scale);
  const int to = static_cast<int>(left + 198 * scale);
  for (int y = static_cast<int>(top + SKY_TOP * scale); y < static_cast<int>(top + SKY_BOTTOM * scale); ++y) {
    // The colours of the row at the picture's left edge, where nothing stands, are those of its sky.
    std::set<uint32_t> sky;
    for (int x = from; x < from + static_cast<int>(8 * scale); ++x) sky.insert(screen.At(x, y));
    for (int x = from; x < to; ++x) {
      ASSERT_TRUE(sky.contains(screen.At(x, y))) << "something in the sky at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace orvanta
