// A creature just caught: its pages, and the choice to keep it or to let it go.

#include "framework/draw/graphics.h"
#include "framework/host/canvas.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/companions/companion_pages.h"
#include "game/screens/sub/companions/new_friend.h"
#include "game/view/game_view.h"

namespace orvanta {
namespace {

// Offers a two-way choice over the pages inherited from CompanionPages. Each frame, Process turns
// the pages first and then handles the choice, which lives in result_ and is also what Paint
// highlights. A select press pops the form with result_ holding the answer.
constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;

class NewFriendForm final : public CompanionPages {
 public:
  explicit NewFriendForm(EnemyPtr creature) : CompanionPages(TYPE_NEW_FRIEND), creature_(std::move(creature)) {}

 private:
  data::Enemy& Shown() const override { return *creature_; }

  void SetUp() override {
    // The base sets up first, then joining is preselected, so a plain confirm keeps the creature.
    CompanionPages::SetUp();
    result_ = NEW_FRIEND_JOIN;
  }

  bool Process() override {
    AdvanceFrame();
    TurnPage();
    if (canvas().CheckKeyPulse(KEY_LEFT) || canvas().CheckKeyPulse(KEY_RIGHT)) {
      // With two answers, either arrow flips the choice: 0 becomes 1, and 1 becomes 0.
      result_ = (result_ + 1) % 2;
      return true;
    }
    // There is no way back without a choice.
    if (canvas().CheckKeyPulse(KEY_SELECT)) return Pop();
    return true;
  }

  void DrawFrame(Graphics& g) override {
    orvanta::DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "あたらしい仲間", true);
  }

  void Paint(Graphics& g) override {
    DrawPages(g, true);
    const auto command = [&](const char* text, int x, int choice) {
      const bool active = result_ == choice;
      DrawCommand(g, text, x, 155,
                  {.active = active, .cursor = active, .touch = Drug(GameView::VALUE_RESLUT + choice)});
    };
    command("仲間にする", 55, NEW_FRIEND_JOIN);
    command("逃がす", 139, NEW_FRIEND_LET_GO);
  }

  // Shown() dereferences this without a check, so the form must be created with a creature.
  EnemyPtr creature_;
};

}  // namespace

SubFormPtr CreateNewFriend(EnemyPtr creature) { return std::make_shared<NewFriendForm>(std::move(creature)); }

}  // namespace orvanta
