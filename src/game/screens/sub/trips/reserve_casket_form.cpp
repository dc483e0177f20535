// The caskets won on the expedition and not yet handed out, each by its contents, with an explanation of the
// selected one. It only shows them.

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/lang/language.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/research.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

using data::Course;

// Shows a scrolling list of six rows at a time, read afresh from the player's reserveCasket_ in
// both Process and Paint. Process moves the selection and closes the form on the back key or when
// the list is empty. Paint draws the rows from scrollValue_ on and leaves each casket's contents
// to DrawRow, whose returned text for the selected row becomes the line at the bottom.
constexpr int ROWS = 6;
constexpr int TIMES_GLYPH = 13;
constexpr int MONEY_GLYPH = 12;

class ReserveCasketForm final : public SubForm {
 public:
  ReserveCasketForm() : SubForm(TYPE_SHOW_RESERVE_CASKET) {}

 private:
  bool Process() override;
  void Paint(Graphics& g) override;

  /// Draws the row and gives its explanation.
  String DrawRow(Graphics& g, const Vector<int>& info, int a) const;
};

bool ReserveCasketForm::Process() {
  const int n = player().reserveCasket_.Size();
  // Tested before the scrolling, so ScrollControl is never given an empty list and select_ has a
  // row to point at.
  if (n == 0) return Pop();
  select_ = ScrollControl(n, ROWS, select_);
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop();
  return true;
}

void ReserveCasketForm::Paint(Graphics& g) {
  const Vector<ReservedCasket>& caskets = player().reserveCasket_;
  const int n = caskets.Size();
  if (n == 0) return;
  orvanta::DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, "獲得宝箱", true);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("獲得宝箱一覧", 111, 24, Graphics::ANCHOR_CENTER);
  orvanta::DrawBox(g, 9, 41, 204, 109);
  DrawScroll(g, 215, 41, 109, n, ROWS);
  String explanation;
  for (int r = 0; r < ROWS && scrollValue_ + r < n; ++r) {
    const int index = scrollValue_ + r;
    // Rows are 17 apart and a is the reference line of each: the first has a = 61 and top = 45,
    // the sixth a = 146 and top = 130, which still fits the box that starts at 41 and is 109 high.
    const int a = 61 + 17 * r;
    const int top = a - 16;
    if (index == select_) {
      // The highlight goes down before DrawRow, or it would cover the icon and the text.
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(13, top, 197, 15);
      apdat().resCom_->DrawSeb(g, 213, a - 9, RESCOM_SEB_FINGER_L);
    }
    // The touch value carries the index in the whole list, not the row on screen, so it stays
    // right after scrolling.
    GameView::AddTouch(g, GameView::ID_SLIST, 13, top, 197, 15, GameView::VALUE_SELECT | index);
    const String text = DrawRow(g, caskets[index].info, a);
    if (index == select_) explanation = text;
  }
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString2(explanation, 111, 155, Graphics::ANCHOR_CENTER);
}

// The first entry of info is the kind of content. The second is an id to look up, the icon's frame
// for points, or the amount itself for money; the third is the number of points. An id that isn't
// found leaves the row blank and returns an empty explanation.
String ReserveCasketForm::DrawRow(Graphics& g, const Vector<int>& info, int a) const {
  const ResourceManager& com = *apdat().resCom_;
  const int top = a - 16;
  const int y = a - 13;
  // Short lists are tolerated: a missing second entry counts as 0, and an empty list goes to the
  // default case.
  const int id = info.Size() > 1 ? info[1] : 0;
  g.SetColor(COLOR_FONT_BLACK);
  switch (info.IsEmpty() ? -1 : info[0]) {
    case Course::GET_EVENT_TYPE_POINT:
      com.DrawSeb(g, 16, top, RESCOM_SEB_RESEARCH_POINT_ICON, id);
      com.DrawSeb(g, 40, y, RESCOM_SEB_NUM_YELLOW_2, TIMES_GLYPH);
      DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, info.Size() > 2 ? info[2] : 0, 56, a - 14);
      return {};
    case Course::GET_EVENT_TYPE_ITEM:
      if (const data::Consumables* item = apdat().consList_.Find(id)) {
        item->DrawIcon(g, 16, top);
        g.DrawString(item->name_, 34, y);
        return item->explain_;
      }
      return {};
    case Course::GET_EVENT_TYPE_EQUIP:
      if (const data::Equip* equip = apdat().equipList_.Find(id)) {
        equip->DrawIcon(g, 16, top);
        g.DrawString(equip->name_, 34, y);
        return equip->GetExplain();
      }
      return {};
    case Course::GET_EVENT_TYPE_BUILD:
      if (const data::ChipModel* model = apdat().chipModel_.Find(id)) {
        com.DrawSeb(g, 16, top, RESCOM_SEB_BUILD_PARAM, 7);
        g.SetColor(COLOR_FONT_BLACK);
        g.DrawString(model->name_, 34, y);
        return model->explain_;
      }
      return {};
    case Course::GET_EVENT_TYPE_MONEY:
      com.DrawSeb(g, 16, top, RESCOM_SEB_ROLL_MONEY);
      DrawCommaNum(g, RESCOM_SEB_NUM_YELLOW_2, id, 40, a - 13, Graphics::ANCHOR_LEFT);
      // The sign follows the amount at 8 pixels per unit of GetNumWidth: a width of 5 puts it at x
      // = 80.
      com.DrawSeb(g, 40 + 8 * GetNumWidth(id), y, RESCOM_SEB_NUM_YELLOW_2, MONEY_GLYPH);
      return {};
    case Course::GET_EVENT_TYPE_RESEARCH:
      if (const data::Research* research = apdat().researchList_.Find(id)) {
        com.DrawSeb(g, 23, a, RESCOM_SEB_FEEL_ICON, 2);
        g.SetColor(COLOR_FONT_BLACK);
        g.DrawString(research->name_, 34, y);
        return Language::LT("研究『<co=30,30,30><0></co>』", research->name_);
      }
      return {};
    default:
      return {};
  }
}

}  // namespace

SubFormPtr CreateShowReserveCasket() { return std::make_shared<ReserveCasketForm>(); }

}  // namespace orvanta
