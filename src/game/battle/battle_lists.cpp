// The paged list of the battle's skill and item menus, and its choice of a target.
#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/host/touch_option.h"
#include "framework/lang/language.h"
#include "game/battle/battle_form.h"
#include "game/battle/battle_list_command.h"
#include "game/battle/fighter.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {

// Keeps the focus, page and target of a paged battle list, and draws the list or the target rows
// that follow it. Keys and touches both end in the same few fields, from which Focused() works out
// the entry index. The focus may rest on an empty cell, so entries_ is read only after an index
// check. Which targets can be touched is left to the derived menu, through CheckTouchTarget.
Canvas& ListCommand::Keys() { return Canvas::GetInstance(); }

int ListCommand::NextStanding(const Vector<Fighter*>& force, int from, int dir) {
  const int n = force.Size();
  // The last round, k equal to n, comes back to `from` itself, so a lone standing fighter is found
  // again. An empty line skips the loop and with it the remainder by zero.
  for (int k = 1; k <= n; ++k) {
    // The second remainder lifts negative results: with n 4, from 0 and dir -1, the first gives -1
    // and the whole gives 3.
    const int i = ((from + dir * k) % n + n) % n;
    if (!force[i]->dead_) return i;
  }
  return from;
}

bool ListCommand::SetTouchValue(int type, int value) {
  if (type == GameView::VALUE_BATTLE_FOCUS_XY) {
    // The value is the cell on the current page, 0 to 5: cell 5 gives column 1, row 2. The page
    // stays as it is.
    focusX_ = value % 2;
    focusY_ = value / 2;
    return true;
  }
  if (type == GameView::VALUE_BATTLE_TARGET) {
    target_ = value;
    return true;
  }
  return false;
}

// An empty list still counts as one page, which keeps the remainders in ListKeys valid.
int ListCommand::Pages() const { return std::max(GetPageMax(entries_.Size(), 6), 1); }

void ListCommand::ListKeys() {
  Canvas& keys = Keys();
  if (keys.CheckKeyRepeat(KEY_LEFT)) {
    if (--focusX_ < 0) {
      focusX_ = 1;
      // Leaving column 0 to the left enters column 1 of the page before, wrapping at the start:
      // page 0 of 3 becomes (0 + 3 - 1) % 3 = 2. A single page turns onto itself.
      page_ = (page_ + Pages() - 1) % Pages();
    }
  } else if (keys.CheckKeyRepeat(KEY_RIGHT)) {
    if (++focusX_ > 1) {
      focusX_ = 0;
      page_ = (page_ + 1) % Pages();
    }
  } else if (keys.CheckKeyRepeat(KEY_UP)) {
    focusY_ = (focusY_ + 2) % 3;
  } else if (keys.CheckKeyRepeat(KEY_DOWN)) {
    // Adding 4 before the remainder by 3 moves down one row: 0, 1, 2, then 0 again.
    focusY_ = (focusY_ + 4) % 3;
  }
}

void ListCommand::DrawBottomList(Graphics& g, int ofx, int ofy) {
  if (Pages() > 1) DrawPageBox(g, ofx, ofy);
  for (int k = 0; k < 6; ++k) {
    const int index = page_ * 6 + k;
    const int x = ofx + 117 * (k % 2);
    const int y = ofy + 16 * (k / 2);
    const bool focused = k == focusX_ + 2 * focusY_;
    if (focused) {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(static_cast<float>(x + 4), static_cast<float>(y + 7), 109, 15);
      if (apdat().resCom_) {
        apdat().resCom_->DrawSeb(g, static_cast<float>(x + 117), static_cast<float>(y + 17), RESCOM_SEB_FINGER_L,
                                 form().loopFrame_);
      }
    }
    // Registered before the check for an entry, so empty cells can take the focus by touch just as
    // they can by key.
    GameView::AddTouch(g, GameView::ID_SEL, x + 4, y + 7, 109, 15, GameView::VALUE_BATTLE_FOCUS_XY | k,
                       TouchOption::Create()->Margin(7, 7, 7, 7));
    if (!entries_.HasIndex(index)) continue;
    g.SetColor(focused ? DEF_COLOR_BLACK : Rgb(255, 255, 255));
    g.DrawString(entries_[index].name, static_cast<float>(x + 6), static_cast<float>(y + 9));
    g.SetColor(focused ? DEF_COLOR_BLACK : Rgb(191, 195, 98));
    g.DrawString(entries_[index].number, static_cast<float>(x + 97), static_cast<float>(y + 10));
  }
  g.SetColor(11, 62, 99);
  g.FillRect(static_cast<float>(ofx), static_cast<float>(ofy + 55), 240, 1);
  g.SetColor(71, 108, 135);
  g.FillRect(static_cast<float>(ofx), static_cast<float>(ofy + 56), 240, 1);
  if (HasFocused()) {
    g.SetColor(COLOR_FONT_GRAY);
    g.DrawString2(entries_[Focused()].explain, static_cast<float>(ofx + 120), static_cast<float>(ofy + 60), 2);
  }
}

void ListCommand::DrawPageBox(Graphics& g, int ofx, int ofy) {
  g.SetColor(126, 193, 241);
  g.FillRect(static_cast<float>(ofx + 80), static_cast<float>(ofy - 14), 86, 14);
  g.SetColor(11, 62, 99);
  g.DrawRect(static_cast<float>(ofx + 80), static_cast<float>(ofy - 14), 86, 14);
  AddTouchLR(g, ofx + 89, ofy - 18, 69);
  // page_ counts from 0, the display from 1.
  DrawNumImage(g, RESCOM_SEB_NUM_BLUE, page_ + 1, ofx + 118, ofy - 11, 0, Graphics::ANCHOR_RIGHT);
  if (apdat().resCom_) {
    apdat().resCom_->DrawSeb(g, static_cast<float>(ofx + 120), static_cast<float>(ofy - 11), RESCOM_SEB_NUM_BLUE, 16);
  }
  DrawNumImage(g, RESCOM_SEB_NUM_BLUE, Pages(), ofx + 143, ofy - 11, 0, Graphics::ANCHOR_RIGHT);
}

// Rows keep the fighter's index, fallen ones included, so row i and target_ mean the same fighter:
// index 2 sits at ofy + 38.
void ListCommand::DrawBottomTarget(Graphics& g, int side, bool all, int ofx, int ofy, const String& name) {
  const Vector<Fighter*>& force = form().force_[side];
  for (int i = 0; i < force.Size(); ++i) {
    const Fighter& f = *force[i];
    const int y = ofy + 6 + 16 * i;
    const bool chosen = i == target_ || (all && !f.dead_);
    if (chosen) {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(static_cast<float>(ofx + 14), static_cast<float>(y), 99, 15);
      if (apdat().resCom_) {
        apdat().resCom_->DrawSeb(g, static_cast<float>(ofx + 12), static_cast<float>(y + 7), RESCOM_SEB_FINGER_R,
                                 form().loopFrame_);
      }
    }
    g.SetColor(chosen ? DEF_COLOR_BLACK : Rgb(255, 255, 255));
    g.DrawString(f.GetName(), static_cast<float>(ofx + 21), static_cast<float>(y + 1));
    // The conditions are marked up in their colours.
    g.DrawString2(f.GetActErrAllName(false), static_cast<float>(ofx + 123), static_cast<float>(y + 1));
    // The row and the fighter's figure carry the same value, so touching either one picks the same
    // target.
    if (CheckTouchTarget(i)) {
      GameView::AddTouch(g, GameView::ID_SEL, ofx + 14, y, 99, 15, GameView::VALUE_BATTLE_TARGET | i);
      AddFigureTouch(g, f, GameView::VALUE_BATTLE_TARGET | i);
    }
  }
  // The enemy side shows the level line at the foot of the panel, where the party side has its
  // sentence about the item.
  if (side == 1 && force.HasIndex(target_)) DrawLvInfo(g, ofx, ofy + 55, 240, *force[target_]);
  g.SetColor(COLOR_FONT_GRAY);
  if (side == 0) {
    g.DrawString2(Language::LT("<co=128,128,128>｢</co><0><co=128,128,128>｣を使います</co>", name),
                  static_cast<float>(ofx + 120), static_cast<float>(ofy + 60), 2);
  }
}

}  // namespace orvanta
