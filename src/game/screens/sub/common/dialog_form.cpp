/*
 * Shows a message above a row of buttons and ends with the index of the chosen one. The
 * constructor splits the labels, Process moves select_ among them and pops the form, and Paint
 * highlights the label that select_ points to. The window is drawn by a free function that takes
 * the form, so other forms can show the same box. Two factories make a general dialog with a
 * preselected button and a yes/no question that can open the site in the browser.
 */
#include "game/screens/sub/common/dialog_form.h"

#include <algorithm>

#include "framework/core/config.h"
#include "framework/core/string_util.h"
#include "framework/draw/graphics.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "game/gameutil/shapes.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_forms.h"
#include "game/view/game_view.h"

namespace orvanta {
namespace {

/// The distance between the centres of `count` buttons that are `width` wide.
int ButtonSpacing(int count, int width) {
  // Three or more buttons stand edge to edge. Fewer are spread out: a width of 60 gives 84, a
  // width of 90 gives 135.
  if (count >= 3) return width;
  return width < 85 ? 84 : width * 15 / 10;
}

}  // namespace

DialogForm::DialogForm(SubFormType type, String text, const String& buttons)
    : SubForm(type),
      text_(std::move(text)),
      // Translated whole first: some rows of the text table give all the buttons of a question at once.
      selectButtons_(StringUtil::Split(buttons.IsEmpty() ? "了解" : Language::TranslateText(buttons), "\t")) {}

bool DialogForm::Process() {
  if (const int step = HorizontalStep(); step != 0) {
    // Adding the count first keeps a step back from going negative: with two buttons, 0 goes to 1.
    select_ = (select_ + step + selectButtons_.Size()) % selectButtons_.Size();
  } else if (IsOk()) {
    Pop(select_);
    // Reads result_, so it has to come after Pop(select_).
    if (type_ == TYPE_NO_MYMENU && result_ == YES) Canvas::OpenBrowser(Config::URL_SITE);
  } else if (IsPushSoftLabel(SOFT_MODORU)) {
    Pop();
  }
  return true;
}

void DialogForm::Paint(Graphics& g) {
  // Must come first: the buttons' coordinates count from the origin that it leaves behind.
  DrawMessage(g);
  DrawButtons(g);
}

void DrawMessageWindow(MyFormBase& form, Graphics& g, const String& text) {
  form.DrawWindow(g, {.width = 210,
                      .height = 110,
                      .title = "メッセージ",
                      .sideSpace = 12,
                      .topSpace = 9,
                      .bottomSpace = 28,
                      .flag = MyFormBase::WNDFLAG_BOX});
  Lib::SetCenterOrigin(g);
  TextLayout::Draw(g, text, 30, 105, 180, 32, Rgb(6, 6, 6), 6, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

void DialogForm::DrawMessage(Graphics& g) { DrawMessageWindow(*this, g, text_); }

void DialogForm::DrawButtons(Graphics& g) {
  const int count = selectButtons_.Size();
  int width = 0;
  for (const String& label : selectButtons_) width = std::max(width, g.GetFont().StringWidth(label) + 2);
  const int spacing = ButtonSpacing(count, width);

  for (int i = 0; i < count; ++i) {
    // Centres the row on 115. Two buttons spaced 84 apart stand at 73 and 157.
    const int centre = 115 + spacing * i - (count - 1) * spacing / 2;
    const Box area{centre - width / 2, 154, width + 10, 14};
    if (i == select_) FillRect(g, area.x, area.y, area.width, area.height, COLOR_COMMAND_BG);
    g.SetColor(i == select_ ? COLOR_COMMAND_TEXT : Rgb(7, 7, 7));
    g.DrawString(selectButtons_[i], centre + 5, 155, Graphics::ANCHOR_CENTER);
    if (count > 1) {
      GameView::AddTouch(g, GameView::ID_DLGSEL, area.x, area.y, area.width, area.height,
                         Tv(GameView::VALUE_SELECT, i));
    }
  }
  // A lone button needs no aim, so the whole screen takes the touch.
  if (count == 1) AddScreenTouch(g);
}

SubFormPtr MakeDialog(const String& text, const String& buttons, int defaultSelect) {
  auto dialog = std::make_shared<DialogForm>(TYPE_DIALOG, text, buttons);
  dialog->select_ = defaultSelect;
  return dialog;
}

SubFormPtr MakeNoMymenu(const String& text) {
  return std::make_shared<DialogForm>(TYPE_NO_MYMENU, text, "はい\tいいえ");
}

}  // namespace orvanta
