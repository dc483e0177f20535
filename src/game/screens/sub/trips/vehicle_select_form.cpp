// The choice of how to travel to the island about to be explored: one button for each means the player owns, and no
// way out but choosing. Its result is the chosen tool's kind.

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/shapes.h"
#include "game/screens/sub/common/dialog_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"

namespace orvanta {
namespace {

/// Where the buttons' bars may reach, inside the window's frame: each bar is 5 wider than its button on either side.
constexpr int BARS_LEFT = 18;
constexpr int BARS_RIGHT = 222;

/// The distance between the centres of `count` buttons that are `width` wide. Wide names space the buttons out, but no
/// further than keeps the outer bars inside the window, as long as the names need not overlap for it.
int ButtonStep(int count, int width) {
  if (count >= 3) return width;
  const int step = width > 84 ? width * 15 / 10 : 84;
  if (count < 2) return step;
  const int fits = (BARS_RIGHT - BARS_LEFT - 10 - width) / (count - 1);
  return std::min(step, std::max(fits, width));
}

/// The message window of a dialog, with the tools for buttons.
class VehicleSelectForm final : public DialogForm {
 public:
  VehicleSelectForm(String text, Vector<int> tools)
      : DialogForm(TYPE_VEHICLE_SELECT, std::move(text), {}), vehicleCommand_(std::move(tools)) {}

 private:
  bool Process() override;
  void Paint(Graphics& g) override;

  String NameOf(int tool) const {
    const data::Survival* survival = player().GetSurvival(tool);
    return survival != nullptr ? survival->name_ : String();
  }

  Vector<int> vehicleCommand_;  ///< The kinds of the survival tools offered, in order.
};

bool VehicleSelectForm::Process() {
  const int n = vehicleCommand_.Size();
  if (n == 0) return Pop(NO_RESULT);
  Canvas& keys = canvas();
  if (keys.CheckKeyRepeat(KEY_LEFT)) select_ = (select_ + n - 1) % n;
  if (keys.CheckKeyRepeat(KEY_RIGHT)) select_ = (select_ + 1) % n;
  if (keys.CheckKeyPulse(KEY_SELECT)) return Pop(vehicleCommand_[std::clamp(select_, 0, n - 1)]);
  return true;
}

void VehicleSelectForm::Paint(Graphics& g) {
  DrawMessage(g);
  const int n = vehicleCommand_.Size();
  int widest = 0;
  for (const int tool : vehicleCommand_) widest = std::max(widest, g.StringWidth(NameOf(tool)));
  const int b = widest + 2;
  const int c = ButtonStep(n, b);
  const int e = (n - 1) * c / 2;
  for (int j = 0; j < n; ++j) {
    const int centre = 115 + j * c - e + 5;
    const Box bar{115 + j * c - b / 2 - e, 154, widest + 12, 14};
    if (j == select_) {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(bar.x, bar.y, bar.width, bar.height);
    }
    g.SetColor(j == select_ ? COLOR_COMMAND_TEXT : Rgb(7, 7, 7));
    g.DrawString(NameOf(vehicleCommand_[j]), centre, 155, Graphics::ANCHOR_CENTER);
    if (n > 1) {
      GameView::AddTouch(g, GameView::ID_DLGSEL, bar.x, bar.y, bar.width, bar.height, Tv(GameView::VALUE_SELECT, j));
    }
  }
  if (n == 1) AddScreenTouch(g);
}

}  // namespace

SubFormPtr CreateVehicleSelect(const String& text, Vector<int> tools) {
  return std::make_shared<VehicleSelectForm>(text, std::move(tools));
}

}  // namespace orvanta
