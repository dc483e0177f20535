// What a screen draws stays inside the room that its layout gives it.
#include <gtest/gtest.h>

#include <string>

#include "game/gamedata/event_message.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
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

}  // namespace
}  // namespace orvanta
