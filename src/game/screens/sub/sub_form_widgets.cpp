// The buttons, rows and scrolling lists of sub-screens.

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/touch_option.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/geometry.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

// Used when a style leaves `margin` empty; DrawSelect fills in the narrower one first.
constexpr int COMMAND_MARGIN = 4;
constexpr int SELECT_MARGIN = 1;

/// An option whose area is easy to hit with a finger.
TouchOption* Generous(int flag) { return TouchOption::Create(flag)->Margin(20, 20, 10, 10); }

}  // namespace

// The area comes back unchanged whatever the command, even None. The meaning of `flag` depends on
// the kind: for Drug a value other than 0 removes the margins, for DrugSel it removes the marker.
Box SubForm::AddTouch(Graphics& g, const Box& area, const TouchCommand& command) {
  const auto add = [&](int id, TouchOption* option) {
    GameView::AddTouch(g, id, area.x, area.y, area.width, area.height, command.value, option);
  };
  constexpr int GLOW = TouchOption::FLAG_TOUCH_F_RECT;
  switch (command.kind) {
    case TouchCommand::Kind::None:
      break;
    case TouchCommand::Kind::Click:
      add(GameView::ID_KEYCLICK, Generous(GLOW));
      break;
    case TouchCommand::Kind::Drug:
      add(GameView::ID_DLGSEL, command.flag == 0 ? Generous(GLOW) : TouchOption::Create(GLOW)->Margin(0, 0, 0, 0));
      break;
    case TouchCommand::Kind::DrugSel:
      add(GameView::ID_DRUG_SEL, Generous(command.flag == 0 ? TouchOption::FLAG_MARKER : 0));
      break;
  }
  return area;
}

void SubForm::AddFillTouch(Graphics& g, int x, int y, int w, int h) { AddTouch(g, {x, y, w, h}, Click()); }

void SubForm::AddScreenTouch(Graphics& /*g*/) { GameView::AddTouch(GameView::ID_KEYCLICK); }

Box SubForm::DrawCommand(Graphics& g, const String& str, int x, int y, const CommandStyle& style) {
  // A fixed width ignores the style's margin, cursor and colour. The `orvanta::` is needed because
  // the member function of the same name hides the free one.
  const Box box = style.width > 0 ? orvanta::DrawCommand(g, str, x, y, style.width, style.anchor, style.active)
                                  : orvanta::DrawCommand(g, str, x, y, style.anchor, style.active,
                                                         style.margin.value_or(COMMAND_MARGIN), style.cursor, this,
                                                         loopCounter_, style.color);
  const int range = style.addTouchRange;
  // The widened box is what the caller gets. A range of 5 turns a 40 by 12 box at (10, 20) into 50
  // by 22 at (5, 15).
  return AddTouch(g, {box.x - range, box.y - range, box.width + 2 * range, box.height + 2 * range}, style.touch);
}

// `style` is a copy, so filling in the margin leaves the caller's style alone. A margin that the
// caller gave is kept.
Box SubForm::DrawSelect(Graphics& g, const String& str, int x, int y, CommandStyle style) {
  style.margin = style.margin.value_or(SELECT_MARGIN);
  return DrawCommand(g, str, x, y, style);
}

void SubForm::FillCommandArea(Graphics& g, bool focus, const Box& area, const TouchCommand& touch, bool finger) {
  // Registered before the focus test, since rows without focus must be touchable too. A row with
  // no visible part gets no touch area.
  if (const std::optional<Box> visible = Lib::ClipArea(g, area)) AddTouch(g, *visible, touch);
  if (!focus) return;
  FillRect(g, area.x, area.y, area.width, area.height, COLOR_COMMAND_BG);
  if (finger) apdat().resCom_->DrawSeb(g, area.x + area.width + 3, area.y + area.height / 2, RESCOM_SEB_FINGER_L);
}

void SubForm::DrawLRArrow(Graphics& g, int x, int y, int w, bool addTouch) {
  const ResourceManager& res = *apdat().resCom_;
  // Steps through 0, 1 and 2, each for 12 counts of `draw_`, and moves the two arrows apart by
  // that much.
  const int bob = draw_ / 12 % 3;
  if (addTouch) {
    Seb& arrow = *res.seb[RESCOM_SEB_SCROLL_ARROW];
    GameView::AddTouch(g, GameView::ID_ARROW, x - bob, y, arrow, RESCOM_FRAME_SCROLL_ARROW_LEFT, KEYID_LEFT);
    GameView::AddTouch(g, GameView::ID_ARROW, x + w + bob - 2, y, arrow, RESCOM_FRAME_SCROLL_ARROW_RIGHT, KEYID_RIGHT);
  } else {
    res.DrawSeb(g, x - bob, y, RESCOM_SEB_SCROLL_ARROW, RESCOM_FRAME_SCROLL_ARROW_LEFT);
    res.DrawSeb(g, x + w + bob, y, RESCOM_SEB_SCROLL_ARROW, RESCOM_FRAME_SCROLL_ARROW_RIGHT);
  }
}

int SubForm::ScrollControl(int num, int showMax, int value) {
  if (num < 1) return 0;
  if (canvas().CheckKeyRepeat(KEY_UP)) {
    // Adding `num` keeps the remainder from going negative: in 5 rows, up from row 0 gives (0 - 1
    // + 5) % 5 = 4.
    value = (value - 1 + num) % num;
  } else if (canvas().CheckKeyRepeat(KEY_DOWN)) {
    value = (value + 1) % num;
  }
  ScrollUpdate(num, showMax, value);
  return value;
}

void SubForm::ScrollUpdate(int num, int showMax, int value) {
  if (num < 1) return;
  // With 4 visible rows from row 0, moving to row 5 scrolls to 5 - 4 + 1 = 2, which shows rows 2
  // to 5.
  if (value >= scrollValue_ + showMax) scrollValue_ = value - showMax + 1;
  if (value < scrollValue_) scrollValue_ = value;
  // Pulls the view back when the list has become shorter: first row 6 with 4 visible of 8 becomes
  // 4. A list shorter than the view gives 0.
  if (scrollValue_ > 0 && scrollValue_ + showMax > num) scrollValue_ = std::max(0, num - showMax);
}

// `showMax` must be above 0, as it divides. With 10 rows in pages of 4 there are 3 pages, and
// `select_` 6 is row 2 of page 1. Turning right keeps the row and gives 2 * 4 + 2 = 10, one past
// the last entry, so test `select_` against `num` before using it as an index.
int SubForm::ScrollControlTable(int num, int showMax) {
  if (num < 1) return select_ = 0;
  const int pages = (num + showMax - 1) / showMax;
  int page = select_ / showMax;
  int row = select_ % showMax;
  if (canvas().CheckKeyRepeat(KEY_UP)) {
    row = (row - 1 + showMax) % showMax;
  } else if (canvas().CheckKeyRepeat(KEY_DOWN)) {
    row = (row + 1) % showMax;
  } else if (const int step = HorizontalStep(); step != 0) {
    page = (page + step + pages) % pages;
  }
  select_ = page * showMax + row;
  return page;
}

int SubForm::HorizontalStep() {
  // Right wins when both keys repeat.
  if (canvas().CheckKeyRepeat(KEY_RIGHT)) return 1;
  return canvas().CheckKeyRepeat(KEY_LEFT) ? -1 : 0;
}

void SubForm::DrawScroll(Graphics& g, int x, int y, int height, int num, int showMax) {
  TouchOption* option = TouchOption::Create({num, showMax, GameView::VALUE_SELECT})
                            ->Flag(num <= showMax ? TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN : 0);
  // The bar works through touch values: it writes VALUE_SCROLL and is told of VALUE_SELECT, so
  // rebinding either kind changes the field that it reaches.
  GameView::AddTouch(g, GameView::ID_VSCROLLBAR, x, y, 3, height, GameView::VALUE_SCROLL, option);
}

void SubForm::DrawHorizontalScroll(Graphics& g, const WindowLayout& wnd, int y, int num, int showMax) const {
  // Inset by 3 at both ends: a box from 10 to 230 gives a bar at 13 that is 214 wide.
  DrawHorizontallScroll(g, wnd.boxLeft + 3, y, wnd.boxRight - wnd.boxLeft - 6, 3, scrollValue_, num - 1, showMax);
}

void SubForm::DrawScrollTable(Graphics& g, const WindowLayout& wnd, int showMax, int expand) const {
  // Leaves 1 free at the top and bottom of the box; `expand` moves only the lower end.
  const int height = wnd.boxBottom - wnd.boxTop - 2 + expand;
  DrawVerticalScroll(g, wnd.boxRight + 2, wnd.boxTop + 1, height, scrollValue_, showMax - 1, showMax);
}

}  // namespace orvanta
