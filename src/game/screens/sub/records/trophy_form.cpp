// The trophy list: the known trophies, four at a time, with the month each was won and what it asks for.

#include <algorithm>
#include <optional>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/lang/language.h"
#include "game/gamedata/trophy.h"
#include "game/gameutil/english_font.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

using data::Trophy;

// Lists the trophies that SetUp finds known and leaves the screen at once if there are none.
// Process moves the cursor, and Paint draws the rows from `scrollValue_` on, with the explanation
// of the selected trophy below. Paint also records which trophies have been on screen, in their
// `newDelete_` flag. Process reads that flag on leaving, so a trophy counts as seen only if its
// row was really drawn.
constexpr int VISIBLE_ROWS = 4;
constexpr int ROW_H = 30;
constexpr int ENGLISH_FONT = 10;
constexpr int ENGLISH_LABEL_FONT = 8;
// The frame of the digit picture that fills the date of a trophy not yet won.
constexpr int DASH_GLYPH = 15;
constexpr int YEAR_UNIT = 0;
constexpr int MONTH_UNIT = 1;
constexpr int OUTLINE = Graphics::GetColorOfRGB(206, 204, 192);

using Lib::Text;

class TrophyForm final : public SubForm {
 public:
  TrophyForm() : SubForm(TYPE_TROPHY) {}

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;

  static void DrawTrophyBox(Graphics& g, const Trophy& tr, int x, int y, bool focus);

  // Borrowed pointers into the app's trophy table, in table order.
  Vector<Trophy*> trophies_;
};

void TrophyForm::SetUp() {
  trophies_.Clear();
  for (Trophy& trophy : apdat().trophyList_) {
    // True means "not yet drawn in this visit". It is reset for the whole table, known or not, so
    // that nothing is left over from an earlier visit.
    trophy.newDelete_ = true;
    if (trophy.IsFound()) trophies_.Add(&trophy);
  }
}

bool TrophyForm::Process() {
  if (trophies_.IsEmpty()) return Pop();
  select_ = ScrollControl(trophies_.Size(), VISIBLE_ROWS, select_);
  if (IsPushSoftLabel(SOFT_MODORU)) {
    for (Trophy* trophy : trophies_) {
      // Marking waits until the list is left instead of happening as rows are drawn. With six
      // known trophies and no scrolling, the first four are marked and the other two are not.
      if (!trophy->newDelete_) trophy->MarkSeen();
    }
    return Pop();
  }
  return true;
}

void TrophyForm::Paint(Graphics& g) {
  int won = 0;
  // Counts over the whole table rather than the listed trophies. The title mentions the number
  // only when it is above 0.
  for (const Trophy& trophy : apdat().trophyList_) won += trophy.IsClear() ? 1 : 0;
  String title = LT("褒章品ﾘｽﾄ");
  if (won > 0) title = title + LT("    全<0>個達成", won);
  orvanta::DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, title, true);
  DrawBox(g, 9, 23, 204, 129);
  g.SetColor(OUTLINE);
  g.DrawRect(14, 27, 193, 119);
  DrawScroll(g, 215, 23, 129, trophies_.Size(), VISIBLE_ROWS);
  // Ends at the fourth row or at the end of the list, whichever comes first.
  for (int k = 0; k < VISIBLE_ROWS && scrollValue_ + k < trophies_.Size(); ++k) {
    const int index = scrollValue_ + k;
    Trophy& trophy = *trophies_[index];
    // Drawing has this lasting effect: Process will mark the trophy as seen.
    trophy.newDelete_ = false;
    const int y = 27 + ROW_H * k;
    DrawTrophyBox(g, trophy, 15, y, index == select_);
    if (index == select_) apdat().resCom_->DrawSeb(g, 213, y + 15, RESCOM_SEB_FINGER_L);
    // The touch value carries the index in the list, not the row: scrolled down by 3, the third
    // row stands for trophy 5.
    GameView::AddTouch(g, GameView::ID_SLIST, 15, y, 191, 29, GameView::VALUE_SELECT + index);
  }
  // Holds back the explanation when nothing is selected, as in an empty list.
  if (!trophies_.HasIndex(select_)) return;
  const auto font = EnglishFont(g, ENGLISH_FONT);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFittedString(g, trophies_[select_]->GetExplainText(), 111, 155, 204, Graphics::ANCHOR_CENTER);
}

// Draws one row of 30 pixels, back to front: frame and plates, then the cursor's highlight, then
// picture, name and date.
void TrophyForm::DrawTrophyBox(Graphics& g, const Trophy& tr, int x, int y, bool focus) {
  const ResourceManager& com = *apdat().resCom_;
  const ResourceManager& game = *apdat().resGame_;
  g.SetColor(OUTLINE);
  g.DrawRect(x, y, 191, 29);
  const bool won = tr.IsClear();
  const int frame[4] = {won ? Graphics::GetColorOfRGB(255, 197, 98) : Graphics::GetColorOfRGB(209, 209, 209),
                        won ? Graphics::GetColorOfRGB(255, 207, 122) : Graphics::GetColorOfRGB(216, 216, 216),
                        won ? Graphics::GetColorOfRGB(255, 216, 151) : Graphics::GetColorOfRGB(224, 224, 224),
                        won ? Graphics::GetColorOfRGB(255, 244, 127) : Graphics::GetColorOfRGB(205, 205, 205)};
  // Three nested outlines, each a pixel further in, shade towards the fourth colour, which fills
  // the middle. They are golden for a won trophy and grey otherwise.
  for (int i = 0; i < 3; ++i) {
    g.SetColor(frame[i]);
    g.DrawRect(x + 1 + i, y + 1 + i, 27 - 2 * i, 27 - 2 * i);
  }
  g.SetColor(frame[3]);
  g.FillRect(x + 4, y + 4, 22, 22);
  g.SetColor(227, 227, 227);
  g.FillRect(x + 123, y + 1, 68, 28);
  if (focus) {
    g.SetColor(COLOR_COMMAND_BG);
    // Painted after the grey date plate so that it covers that too, and before the texts, which
    // must stay readable.
    g.FillRect(x + 29, y + 2, 162, 26);
  }
  tr.Draw(g, x + 8, y + 8);
  {
    const auto font = EnglishFont(g, ENGLISH_FONT);
    if (!tr.IsFound()) {
      Text(g, "?  ?  ?  ?", x + 31, y + 4, COLOR_FONT_GRAY);
    } else {
      Text(g, tr.name_, x + 31, y + 4, COLOR_FONT_BLACK);
    }
  }
  if (!won) {
    // Two dashes each stand in for the year and the month, so the units keep the places they have
    // in a won row.
    com.DrawSeb(g, x + 136, y + 19, RESCOM_SEB_NUM_BLUE, DASH_GLYPH);
    com.DrawSeb(g, x + 145, y + 19, RESCOM_SEB_NUM_BLUE, DASH_GLYPH);
    game.DrawSeb(g, x + 154, y + 18, RESGAME_SEB_DAY, YEAR_UNIT);
    com.DrawSeb(g, x + 164, y + 19, RESCOM_SEB_NUM_BLUE, DASH_GLYPH);
    com.DrawSeb(g, x + 173, y + 19, RESCOM_SEB_NUM_BLUE, DASH_GLYPH);
  } else {
    if (tr.IsNew()) DrawNewMark(g, x + 6, y + 2);
    const bool english = Language::English();
    g.SetColor(247, 247, 247);
    // The English label gets a wider plate; the filling below is inset by one pixel in both cases.
    g.DrawRect(x + 144, y + 2, english ? 42 : 28, 14);
    g.SetColor(239, 239, 239);
    g.FillRect(x + 145, y + 3, english ? 41 : 27, 13);
    {
      const auto font = EnglishFont(g, ENGLISH_LABEL_FONT);
      Text(g, "達成", x + 147, y + 4, Graphics::GetColorOfRGB(166, 166, 166));
    }
    // Aligned right, so that one digit or two end just before the unit, at x + 152 for the year
    // and x + 179 for the month.
    DrawNumImage(g, RESCOM_SEB_NUM_BLUE, tr.GetClearYear(), x + 152, y + 18, 0, Graphics::ANCHOR_RIGHT);
    game.DrawSeb(g, x + 154, y + 18, RESGAME_SEB_DAY, YEAR_UNIT);
    DrawNumImage(g, RESCOM_SEB_NUM_BLUE, tr.GetClearMonth(), x + 179, y + 18, 0, Graphics::ANCHOR_RIGHT);
  }
  // Shared by both cases, as the month's unit follows either dashes or digits.
  game.DrawSeb(g, x + 182, y + 18, RESGAME_SEB_DAY, MONTH_UNIT);
  g.SetColor(218, 214, 196);
  g.FillRect(x + 1, y + 29, 190, 1);
}

}  // namespace

SubFormPtr CreateTrophy() { return std::make_shared<TrophyForm>(); }

}  // namespace orvanta
