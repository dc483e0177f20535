#include "drive/monkey.h"

#include <array>
#include <random>

#include "drive/driver.h"
#include "framework/lang/language.h"
#include "platform/device/overlay.h"
#include "platform/engine/synthetic_input.h"

namespace vomel {
namespace {

/// Select stands here several times, since most screens need it to get anywhere.
constexpr std::array KEYS = {"up",     "down",   "left",   "right", "up",    "down",
                             "select", "select", "select", "soft1", "soft2", "escape"};
/// Enough for the game to act on a gesture, so that none is still on its way when the next screen opens.
constexpr int SETTLE_FRAMES = 2;
constexpr int LONGEST_HOLD_FRAMES = 15;
constexpr int LONGEST_DRAG_FRAMES = 6;
constexpr int WIDEST_DRAG_STEP = 40;
constexpr int MOST_WHEEL_STEPS = 3;

struct Point {
  int x;
  int y;
};

Point MiddleOf(const platform::TextRect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed, int frames) : driver_(driver), random_(seed), framesLeft_(frames) {}

  void Play() {
    while (framesLeft_ > 0 && driver_.IsRunning()) {
      if (platform::overlay::IsTextPanelOpen() && Below(2) == 0) {
        platform::synthetic_input::Text(std::to_string(Below(1000)));
        Key("select", 1);
      } else if (driver_.IsDialogOpen()) {
        Key("escape", 1);
      } else if (IsAskedToQuit()) {
        DeclineToQuit();
      } else {
        RandomGesture();
      }
      for (int i = 0; i < SETTLE_FRAMES; ++i) Frame();
    }
  }

 private:
  /// By hand, because the standard distributions differ between libraries.
  int Below(int limit) { return static_cast<int>(random_() % static_cast<uint64_t>(limit)); }
  int Within(int reach) { return Below(2 * reach + 1) - reach; }
  Point Anywhere() { return {Below(platform::window::Width()), Below(platform::window::Height())}; }

  /// Returns whether the gesture may go on.
  bool Frame() {
    if (framesLeft_ <= 0) return false;
    --framesLeft_;
    driver_.Frames();
    return !driver_.IsDialogOpen() && !IsAskedToQuit();
  }

  /// The game's own menus ask in the same words as the exit dialog.
  bool IsAskedToQuit() const { return driver_.HasText(Language::TranslateText("ゲームを終了します").ToUtf8()); }

  void DeclineToQuit() {
    const String no = Language::TranslateText("いいえ");
    const auto& texts = driver_.Texts();
    for (auto drawn = texts.rbegin(); drawn != texts.rend(); ++drawn) {
      if (String(drawn->text).Trim() == no) return Drag(MiddleOf(drawn->rect), 0);
    }
    Key("escape", 1);
  }

  void RandomGesture() {
    const int dice = Below(100);
    const auto& texts = driver_.Texts();
    if (dice < 45) {
      const int frames = dice < 40 ? 1 : 1 + Below(LONGEST_HOLD_FRAMES);
      Key(KEYS[Below(KEYS.size())], frames);
    } else if (dice < 65 && !texts.empty()) {
      // Texts mark most of what can be pressed.
      Drag(MiddleOf(texts[Below(static_cast<int>(texts.size()))].rect), 0);
    } else if (dice < 88) {
      Drag(Anywhere(), 0);
    } else if (dice < 98) {
      const Point from = Anywhere();
      Drag(from, 1 + Below(LONGEST_DRAG_FRAMES));
    } else {
      const Point at = Anywhere();
      driver_.MoveMouse(at.x, at.y);
      platform::synthetic_input::Wheel(Within(MOST_WHEEL_STEPS));
    }
  }

  void Key(const char* name, int frames) {
    driver_.PressKey(name);
    while (Frame() && frames > 1) --frames;
    driver_.ReleaseKey(name);
  }

  /// With no steps it is a click.
  void Drag(Point at, int steps) {
    const Point step = {Within(WIDEST_DRAG_STEP), Within(WIDEST_DRAG_STEP)};
    driver_.PressMouse(at.x, at.y);
    for (; Frame() && steps > 0; --steps) {
      at = {at.x + step.x, at.y + step.y};
      driver_.MoveMouse(at.x, at.y);
    }
    driver_.ReleaseMouse(at.x, at.y);
  }

  Driver& driver_;
  std::mt19937_64 random_;
  int framesLeft_;
};

}  // namespace

void PlayAtRandom(Driver& driver, uint64_t seed, int frames) { Monkey(driver, seed, frames).Play(); }

}  // namespace vomel
