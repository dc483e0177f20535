#include "game/screens/sub/menu_form.h"

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/touch_option.h"
#include "game/app/form_manager.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sprites.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/menus/new_marks.h"
#include "game/screens/sub/panels.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

constexpr int OPENING_FRAMES = 3;
/// Past the right edge of the new mark, drawn 4 pixels into a row and 18 wide, with room for a label's outline and a
/// gap.
constexpr int NEW_MARK_RIGHT = 4 + 18 + 3;

/// The box of the three outlines around the rows, once they have grown.
Box FrameAround(const Box& rows) { return {rows.x - 3, rows.y - 2, rows.width + 5, rows.height + 8}; }

/// The three outlines around the rows, which grow while the menu opens.
void DrawFrame(Graphics& g, const Box& rows, int frame) {
  const auto outline = [&](int dx, int dy, int extraWidth, int extraHeight, int color) {
    DrawRect(g, rows.x + dx, rows.y + dy, frame * (rows.width + extraWidth) / OPENING_FRAMES,
             frame * (rows.height + extraHeight) / OPENING_FRAMES, color);
  };
  outline(-3, -2, 5, 8, Rgb(147, 104, 67));
  outline(-2, -1, 3, 6, Rgb(70, 43, 19));
  outline(-1, 0, 1, 4, Rgb(233, 170, 100));
  if (frame == OPENING_FRAMES) {
    const Box box = FrameAround(rows);
    g.NoteBox(box.x, box.y, box.width, box.height);
  }
}

/// How far the frame reaches past the rows on the right and below them (see DrawFrame).
constexpr int FRAME_RIGHT = 2;
constexpr int FRAME_BELOW = 6;

/// Rows of this size at the origin, moved back where they or their frame would leave the screen.
Box KeptOnScreen(const Graphics& g, int width, int height) {
  return {std::min(0, SubForm::SCREEN_WIDTH - width - FRAME_RIGHT - g.GetOriginX()),
          std::min(0, SubForm::SCREEN_HEIGHT - height - FRAME_BELOW - g.GetOriginY()), width, height};
}

/// The red plate behind the chosen row's label: its usual place, or wider about the label when that would reach past
/// it.
Box SelectedRowHighlight(const Box& plate, int centre, int labelWidth) {
  constexpr int INSET = 10;
  constexpr int WIDTH = 65;
  constexpr int MARGIN = 3;
  const int width = labelWidth + 2 * MARGIN;
  if (width <= WIDTH) return {plate.x + INSET, plate.y + 4, WIDTH, 16};
  return {centre - width / 2, plate.y + 4, width, 16};
}

void DrawFinger(Graphics& g, const Box& plate) {
  if (plate.x < 120) {
    apdat().resCom_->DrawSeb(g, plate.x + plate.width + 2, plate.y + 13, RESCOM_SEB_FINGER_L);
  } else {
    apdat().resCom_->DrawSeb(g, plate.x - 2, plate.y + 13, RESCOM_SEB_FINGER_R);
  }
}

}  // namespace

// clang-format off
const Vector<String> MenuForm::MENU_STR = {
    "ｼｽﾃﾑ", "セーブ", "設定変更", "遊び方", "Netﾗﾝｷﾝｸﾞ", "ｹﾞｰﾑ終了", "続きから", "最初から", "削除する", "ﾀｲﾄﾙへ",
    "建築", "仲間", "行動", "道具", "情報", "戦闘ﾒﾝﾊﾞｰ", "仲間一覧", "師匠一覧", "別れる", "研究",
    "道具屋", "紹介所", "換金屋", "そうび", "消耗品", "ｻﾊﾞｲﾊﾞﾙ", "島の情報", "収支情報", "戦闘図鑑", "改築図鑑",
    "トロフィ", "つかう", "作成", "入替え", "ステータス", "装備変更", "合成", "装備する", "師匠にする", "秘密の呪文",
    "わかれる", "購入履歴", "作戦", "戦闘に参加", "紹介する", "ボーナス", "Vomelｸﾗﾌﾞ",
};
// clang-format on

std::optional<MenuId> MenuForm::FrameMenu(int backResult) {
  frame_ = std::min(frame_ + 1, OPENING_FRAMES);
  formMan().DrawAllForms();

  int& selection = Selection();
  const int rows = menus_.Size();
  if (canvas().CheckKeyRepeat(KEY_UP)) selection = (selection + rows - 1) % rows;
  if (canvas().CheckKeyRepeat(KEY_DOWN)) selection = (selection + 1) % rows;

  const bool beside = IsBesideMainMenu();
  if (canvas().CheckKeyPulse(KEY_SELECT) || (beside && canvas().CheckKeyPulse(KEY_RIGHT))) {
    frame_ = OPENING_FRAMES;
    return menus_[selection];
  }
  if (IsPushSoftLabel(SOFT_MODORU, beside ? KEY_LEFT : 0)) {
    if (apdat().frmGame_) apdat().frmGame_->isShowMainMenu_ = false;
    Pop(backResult);
  }
  return std::nullopt;
}

bool MenuForm::IsBesideMainMenu() const {
  const int index = formMan().GetFormIndex(this);
  if (type_ == TYPE_MAIN_MENU || index < 1) return false;
  const auto below = std::dynamic_pointer_cast<SubForm>(formMan().GetForm(index - 1));
  return below && below->type_ == TYPE_MAIN_MENU;
}

bool MenuForm::Leave(const std::shared_ptr<FormBase>& next) {
  if (next) Push(next);
  return apdat().RemoveAllMenuForms();
}

bool MenuForm::Confirm(const String& question) { return Push(question, "はい\tいいえ", NO); }

bool MenuForm::TakeYes() {
  const SubFormPtr answer = TakeDialog();
  return answer && answer->result_ == YES;
}

Box MenuForm::GetFrameBox(const Graphics& g) const {
  const Seb& plateSeb = *apdat().resCom_->seb[RESCOM_SEB_MENU_PLATE];
  return FrameAround(KeptOnScreen(g, plateSeb.GetSprite(0, 0).w, ROW_HEIGHT * menus_.Size()));
}

void MenuForm::DrawMenu(Graphics& g, bool cursor, bool alpha) {
  const ResourceManager& res = *apdat().resCom_;
  const Seb& plateSeb = *res.seb[RESCOM_SEB_MENU_PLATE];
  const Box rows = KeptOnScreen(g, plateSeb.GetSprite(0, 0).w, ROW_HEIGHT * menus_.Size());
  const int scale = frame_ * 1000 / OPENING_FRAMES;
  const bool top = IsTop();

  DrawFrame(g, rows, frame_);
  for (int i = 0; i < menus_.Size(); ++i) {
    const Box plate{rows.x, rows.y + ROW_HEIGHT * i + 1, rows.width, ROW_HEIGHT};
    const int height = i == menus_.Size() - 1 ? ROW_HEIGHT + 3 : ROW_HEIGHT;
    DrawSeb(&g, plate.x, plate.y, plateSeb, res.img, 0, scale, scale, OWN_SIZE, height);
    DrawRow(g, i, plate);
    if (LeadsToSomethingNew(menus_[i])) {
      DrawNewMark(g, plate.x + 4, plate.y + (type_ == TYPE_MAIN_MENU ? 8 : 9));
    }
    if (cursor && top && i == Selection()) DrawFinger(g, plate);
  }

  if (alpha) {
    const auto dim = g.ScopedRenderMode(Graphics::OP_ADD, 128, 127);
    FillRect(g, rows.x - 2, rows.y - 1, rows.width + 4, rows.height + 7, Graphics::GRAY);
  }
  // A tap beside the rows backs out.
  if (top) GameView::AddTouch(GameView::ID_KEYCLICK, KEYID_SOFT2, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

void MenuForm::DrawRow(Graphics& g, int index, const Box& plate) {
  const bool selected = index == select_;
  const String& label = MENU_STR[menus_[index]];
  const int labelWidth = g.StringWidth(label);
  int centre = plate.x + plate.width / 2;
  // A long label moves right, clear of the new mark at the row's left.
  if (LeadsToSomethingNew(menus_[index])) centre = std::max(centre, plate.x + NEW_MARK_RIGHT + labelWidth / 2);
  if (selected) {
    const Box highlight = SelectedRowHighlight(plate, centre, labelWidth);
    FillRect(g, highlight.x, highlight.y, highlight.width, highlight.height, COLOR_SELECTED_ROW);
  }
  DrawLabel(g, label, centre, plate.y + 6, Graphics::ANCHOR_CENTER, selected, true);
  GameView::AddTouch(g, GameView::ID_SUBMENU, plate.x, plate.y + 1, plate.width, plate.height,
                     Tv(GameView::VALUE_SELECT, index));
}

void MenuForm::DrawLabel(Graphics& g, const String& label, int x, int y, int anchor, bool selected, bool outline) {
  g.SetColor(selected ? Rgb(248, 248, 248) : Rgb(39, 44, 44));
  if (outline && !selected) {
    g.DrawStringBold(label, x, y, Rgb(234, 205, 132), anchor);
  } else {
    g.DrawString(label, x, y, anchor);
  }
}

}  // namespace orvanta
