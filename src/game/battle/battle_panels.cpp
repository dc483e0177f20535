// The battle's panels: the party's boxes above the stage, and below it the panel that holds the command menus or
// the telops.
#include <algorithm>
#include <array>
#include <climits>

#include "framework/core/caught_errors.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/battle_paint.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/game_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_pad.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {

namespace {

using battle_paint::Band;
using battle_paint::BATTLE_WIDTH;

// The lower panel's top row outside the side layout; in the side layout DrawBottomInfo counts
// BOTTOM_HEIGHT up from the bottom of the view instead.
constexpr int PANEL_TOP = 164;

void Frame(Graphics& g, int r, int gr, int b, int x, int y, int w, int h) {
  g.SetColor(r, gr, b);
  g.DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

/// Fills the box with 2-pixel bands that ease from one colour to another over `length` rows.
void Gradient(Graphics& g, int x, int y, int w, int rows, std::array<int, 3> from, std::array<int, 3> to, int length,
              int edging, int first = 0) {
  // Each step paints two rows, so an odd `rows` covers one row more: 47 gives 24 bands, 48 rows,
  // the height of the flat band used at low quality. `first` starts the colours partway along the
  // ramp.
  for (int k = 0; k < rows; k += 2) {
    Band(g, Graph::Easing(from[0], to[0], length, k + first, edging),
         Graph::Easing(from[1], to[1], length, k + first, edging),
         Graph::Easing(from[2], to[2], length, k + first, edging), x, y + k, w, 2);
  }
}

/// A text of the stage's layer. The layer keeps its texts apart from its pictures, where the origin does not move them,
/// so the text is placed as the origin would place it.
void LayerText(Graphics& g, const String& text, int x, int y) {
  g.DrawString(text, static_cast<float>(x + g.GetOriginX()), static_cast<float>(y + g.GetOriginY()));
}

}  // namespace

// Painted from back to front: background, slot frames, the highlight of focused members, the
// members' boxes, then the shade over empty slots. Moving a step earlier lets a later one cover
// it.
void BattleForm::DrawUpinfo(Graphics& g) {
  // Held in a local so that the shift lasts until the method returns; the member boxes are drawn
  // under it too.
  const auto up = g.ScopedOrigin(0, -GetSkySpace(), true);
  const bool quality = CheckQuality();
  if (GamePad::GetInstance().GetMode() == GamePad::MODE_PLAIN && apdat().player_) {
    player().DrawSearch(g, 0, 0, BATTLE_WIDTH, GameView::GetInstance().GetGameHeight());
    if (player().sailingBottomHeight_ == 41 && apdat().frmGame_) apdat().frmGame_->DrawSailing(g, 0, -33);
  }
  // Low quality replaces the many bands of a gradient with one fill in the gradient's end colour.
  if (quality) {
    Gradient(g, 0, 0, BATTLE_WIDTH, TOP_HEIGHT - 1, {1, 2, 5}, {20, 43, 73}, TOP_HEIGHT, 0);
  } else {
    Band(g, 20, 43, 73, 0, 0, BATTLE_WIDTH, TOP_HEIGHT);
  }
  Frame(g, 66, 194, 226, 0, 0, 239, 51);
  Frame(g, 69, 156, 174, 1, 1, 237, 49);
  // Slots repeat every 79 pixels, at x = 2, 81 and 160, with dividers between them at 80 and 159.
  for (int i = 0; i < 3; ++i) {
    const int x = 2 + 79 * i;
    Frame(g, 69, 156, 174, x, 1, 77, 49);
    Frame(g, 21, 104, 112, x + 1, 2, 75, 47);
    if (i < 2) Band(g, 66, 194, 226, 80 + 79 * i, 1, 1, 50);
  }
  if (!command_.IsEmpty()) {
    // Index 0 is the top of the command stack, so only the newest menu lights members. A point
    // holds a fighter type and a position: {TYPE_PLAYER, 1} lights the box at x = 82.
    const Vector<std::array<int, 2>>& points = command_[0]->focusPoint_;
    for (int i = points.Size() - 1; i >= 0; --i) {
      if (points[i][0] != Fighter::TYPE_PLAYER) continue;
      const int x = 3 + 79 * points[i][1];
      if (quality) {
        Gradient(g, x, 2, 76, 47, {0, 10, 140}, {30, 30, 255}, 48, 0);
      } else {
        Band(g, 30, 30, 255, x, 2, 76, 48);
      }
    }
  }
  for (int i = 0; i < force_[0].Size() && i < 3; ++i) DrawMemberBox(g, *force_[0][i], i);
  // With two members only the slot at x = 160 is shaded. The render mode is reset after each box,
  // or the shading would carry over into later drawing.
  for (int i = force_[0].Size(); i < 3; ++i) {
    g.SetRenderMode(1, 180, 75);
    Band(g, 0, 0, 0, 80 * i, 0, 80, TOP_HEIGHT);
    g.SetRenderMode();
  }
}

// A dead member gets the dark frames and a dull name, then the method returns before the gauges. A
// living one also gets the attribute mark, HP, MP and the aura column.
void BattleForm::DrawMemberBox(Graphics& g, const Fighter& f, int index) {
  const int bx = 79 * index;
  if (f.dead_) {
    Frame(g, 205, 79, 23, bx + 2, 0, 77, 51);
    Frame(g, 155, 70, 35, bx + 2, 1, 77, 49);
    Frame(g, 103, 22, 0, bx + 3, 2, 75, 47);
    if (CheckQuality()) {
      Gradient(g, bx + 4, 3, 74, 45, {3, 3, 2}, {53, 22, 0}, 46, 0);
    } else {
      Band(g, 53, 22, 0, bx + 4, 3, 74, 46);
    }
    // The outer boxes touch the area's border, so they recolour its edge columns, at 0 or 238; the
    // middle box has room for a whole frame.
    if (index == 1) {
      Frame(g, 205, 79, 23, 80, 0, 79, 51);
    } else {
      const int edge = index == 0 ? 0 : 238;
      Band(g, 205, 79, 23, edge, 0, 2, 52);
      Band(g, 155, 70, 35, index == 0 ? 1 : 239, 0, 1, 50);
    }
  }
  g.SetColor(f.dead_ ? 131 : 164, f.dead_ ? 66 : 164, f.dead_ ? 22 : 164);
  LayerText(g, f.Model().name_, bx + 16, 5);
  if (f.dead_) return;
  f.Model().DrawAttribute(g, bx + 5, 6);
  // The arrow blinks: shown for loop frames 0 to 19, hidden for 20 to 39, and so on.
  if (f.Model().IsFriend() && (loopFrame_ / 20) % 2 == 0 && apdat().resCom_) {
    apdat().resCom_->DrawSeb(g, static_cast<float>(bx + 5), 6, RESCOM_SEB_UP_ARROW, 1);
  }
  {
    Font font = g.GetFont();
    // The smaller size is set for the two labels only; the earlier font is put back for whatever
    // is drawn next.
    const Font before = font;
    font.SetSize(10);
    g.SetFont(font);
    g.SetColor(107, 166, 178);
    LayerText(g, "HP", bx + 5, 20);
    LayerText(g, "MP", bx + 5, 36);
    g.SetFont(before);
  }
  const bool entering = state_ == STATE_BATTLE_IN && battleInFrame_ < BATTILE_IN_MAX;
  // Values are scaled by 100, and during the entry they count up from zero. Dividing by the
  // maximum then gives a percentage directly: 80 of 200 HP is 8000 / 200 = 40, a bar of 40 * 57 /
  // 100 = 22 pixels.
  auto shown = [&](int value) {
    return entering ? Graph::Easing(0, value * 100, 40, battleInFrame_, 80) : value * 100;
  };
  const int hp = shown(f.GetNowParam(Fighter::PARAM_HP));
  const int mp = shown(f.GetNowParam(Fighter::PARAM_MP));
  // At least 1, since both maxima are divisors below.
  const int maxHp = std::max(f.GetMaxParam(Fighter::PARAM_HP), 1);
  const int maxMp = std::max(f.GetMaxParam(Fighter::PARAM_MP), 1);
  // Taken from the real HP and not the eased one, so a healthy member does not show orange while
  // the entry counts up. 30 percent is orange, 31 is blue.
  const int r = f.GetNowParam(Fighter::PARAM_HP) * 100 / maxHp;
  DrawNumImage(g, r < 31 ? RESCOM_SEB_NUM_ORANGE : RESCOM_SEB_NUM_BLUE, hp / 100, bx + 24, 19);
  Band(g, 77, 77, 77, bx + 17, 30, 57, 2);
  if (r < 31) {
    Band(g, 251, 78, 22, bx + 17, 30, (hp / maxHp) * 57 / 100, 2);
  } else {
    Band(g, 26, 255, 174, bx + 17, 30, (hp / maxHp) * 57 / 100, 2);
  }
  DrawNumImage(g, RESCOM_SEB_NUM_BLUE, mp / 100, bx + 24, 34);
  Band(g, 77, 77, 77, bx + 17, 45, 57, 2);
  Band(g, 26, 255, 174, bx + 17, 45, (mp / maxMp) * 57 / 100, 2);
  Band(g, 0, 0, 0, bx + 76, 3, 3, 47);
  int h = 0;
  bool red = false;
  // While aura time remains, the column is red and blinks every 8 frames, its height set in
  // thirds: 3 gives 47 pixels, 2 gives 31, 1 gives 15. Otherwise it grows with the aura value, 50
  // giving 23 pixels, and turns red at the maximum.
  if (f.auraTime_ >= 1) {
    h = (loopFrame_ / 8) % 2 == 0 ? (f.auraTime_ * 100 / 3) * 47 / 100 : 0;
    red = true;
  } else {
    h = f.auraValue_ * 47 / 100;
    red = f.auraValue_ >= Fighter::AURA_VALUE_MAX;
  }
  if (h > 0) {
    Band(g, red ? 247 : 49, red ? 12 : 101, red ? 0 : 173, bx + 76, 50 - h, 3, h);
    if (h - 2 > 0) Band(g, red ? 255 : 64, red ? 63 : 133, red ? 52 : 230, bx + 76, 51 - h, 2, h - 2);
  }
}

void BattleForm::DrawPanel(Graphics& g, int y0) {
  if (CheckQuality()) {
    Gradient(g, 0, y0 + 3, BATTLE_WIDTH, 69, {1, 2, 5}, {20, 43, 73}, 52, 50);
  } else {
    Band(g, 20, 43, 73, 0, y0 + 3, BATTLE_WIDTH, 70);
  }
  Frame(g, 11, 62, 99, -1, y0, 241, 75);
  Frame(g, 11, 62, 99, 0, y0 + 2, 239, 71);
  Frame(g, 126, 193, 241, -1, y0 + 1, 241, 73);
}

void BattleForm::DrawBottomInfo(Graphics& g) {
  const int y0 = IsSide() ? GameView::GetInstance().GetGameHeight() - BOTTOM_HEIGHT : PANEL_TOP;
  if (DrawCommand(g, 0, y0)) return;
  DrawPanel(g, y0);
  DrawTelop(g);
}

// Returns true when the top command painted the panel. An empty stack, a command not yet started
// or already finished, or an exception from drawing gives false, and DrawBottomInfo then paints
// the panel with the telops.
bool BattleForm::DrawCommand(Graphics& g, int ofx, int ofy) {
  try {
    if (command_.IsEmpty()) return false;
    const std::shared_ptr<BattleCommand> top = command_[0];
    if (top->procMode_ != BattleCommand::PROC_UPDATA && top->procMode_ != BattleCommand::PROC_DRAW) return false;
    DrawPanel(g, ofy);
    // Wraps to 0 before INT_MAX, so the counter cannot overflow.
    top->draw_ = top->draw_ == INT_MAX - 1 ? 0 : top->draw_ + 1;
    top->Draw(g, ofx, ofy);
    // Answers ExecuteCommand, which sets PROC_DRAW after an update. A mode that Draw itself
    // changed, such as PROC_FINISH, is left alone.
    if (top->procMode_ == BattleCommand::PROC_DRAW) top->procMode_ = BattleCommand::PROC_UPDATA;
    return true;
  } catch (const std::exception& e) {
    ReportCaught(e, "battle command drawing");
    return false;
  }
}
namespace {

/// How far the panel's texts rise in the side layout on a screen lower than the battle area.
int SideRise() { return BattleForm::IsSide() ? std::max(0, 240 - GameView::GetInstance().GetGameHeight()) : 0; }

}  // namespace

void BattleForm::DrawTelop(Graphics& g) { DrawTelop(g, 7, 177 - SideRise(), 226, 52); }

void BattleForm::DrawTelop(Graphics& g, int x, int y, int w, int h) {
  // Keeps lines whose own `y` takes them outside the box from spilling over the panel's frame. The
  // clip is lifted before the blinking mark is drawn.
  g.SetClip(static_cast<float>(x), static_cast<float>(y + 3), static_cast<float>(w), static_cast<float>(h - 2));
  g.SetColor(255, 255, 255);
  for (int i = 0; i < telop_.Size() && i < 4; ++i) {
    g.DrawString2(telop_[i].text, static_cast<float>(x + w / 2), static_cast<float>(y + telop_[i].y + 6), 2);
  }
  g.ClearClip();
  if (telopBlinkFlag_ && apdat().resCom_) {
    apdat().resCom_->DrawSeb(g, 220, static_cast<float>(228 - SideRise()), RESCOM_SEB_PUSHBLINK_2, loopFrame_);
  }
}

}  // namespace orvanta
