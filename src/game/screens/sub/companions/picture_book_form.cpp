// The monster book: every species, what has been seen of it, and the ranks of those that were caught.

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "game/gamedata/area.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/island.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/companions/equip_drawing.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"

namespace orvanta {
namespace {

using data::Enemy;

// Switches by step_ between a paged list and the details of one species. The list's cursor is kept
// as page_, column_ and row_, which CursorEntry folds into one index into the species list. entry_
// is the species in the details, and leaving them splits it back into the cursor, so the list
// reopens on the species last looked at. Only species that have been found can be opened, and
// ranks and features appear only for captured ones.
constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
constexpr int COLUMNS = 2;
constexpr int ROWS = 6;
constexpr int PAGE_ENTRIES = COLUMNS * ROWS;
constexpr int COLOR_GREY = Rgb(143, 143, 143);
constexpr int SMALL_FONT = 10;
constexpr int TINY_FONT = 7;
/// Room for a name in a cell of the list.
constexpr int NAME_W = 64;
/// Room for the name over the details, left of "EXP".
constexpr int TITLE_NAME_W = 94;

class PictureBookForm final : public SubForm {
 public:
  PictureBookForm() : SubForm(TYPE_PICTURE_BOOK) {}

  // A cell's touch value holds row * 100 + column in its low 16 bits, as DrawList builds it: 301
  // is row 3, column 1. The bits above tell the book's cells from other touch kinds, which go to
  // the base class.
  void SetTouchValue(int type, int value) override {
    if ((type & ~0xFFFF) == GameView::VALUE_PICTURE_BOOK) {
      const int cell = value & 0xFFFF;
      row_ = cell / 100;
      column_ = cell % 100;
      return;
    }
    SubForm::SetTouchValue(type, value);
  }

 private:
  enum Step : int { PICTURE_BOOK_LIST, PICTURE_BOOK_DETAILS };

  void SetUp() override { SetEvent(EVENT_BACK_PLAIN); }
  bool Process() override { return step_ == PICTURE_BOOK_LIST ? ProList() : ProDetails(); }
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  static int Count() { return apdat().enemyList_.Size(); }
  static Enemy& Species(int entry) { return apdat().enemyList_[entry]; }
  // At least 1 even for an empty list, because ProList takes remainders by it.
  int Pages() const { return std::max(1, GetPageMax(Count(), PAGE_ENTRIES)); }
  // Entries run down the first column and then down the second. Page 1, column 1, row 2 is 12 + 6
  // + 2 = 20.
  int CursorEntry() const { return page_ * PAGE_ENTRIES + column_ * ROWS + row_; }
  // The last page can have cells past the end of the list, so the range is checked before the
  // species is read.
  bool IsKnown(int entry) const { return entry >= 0 && entry < Count() && Species(entry).IsFind(); }

  bool ProList();
  bool ProDetails();
  void DrawList(Graphics& g);
  void DrawDetails(Graphics& g);
  void DrawSpecies(Graphics& g, Enemy& species, int x, int y, const Box& clip, bool backdrop);

  Step step_ = PICTURE_BOOK_LIST;
  int page_ = 0;
  int column_ = 0;
  int row_ = 0;
  int entry_ = 0;  ///< The species shown in the details.
};

bool PictureBookForm::ProList() {
  Canvas& keys = canvas();
  if (keys.CheckKeyRepeat(KEY_LEFT)) {
    // Going left from the first column lands in the last column of the previous page, on the same
    // row. Adding Pages() - 1 avoids a negative value: from page 0 of 3 it gives page 2.
    if (--column_ < 0) {
      column_ = COLUMNS - 1;
      page_ = (page_ + Pages() - 1) % Pages();
    }
    return true;
  }
  if (keys.CheckKeyRepeat(KEY_RIGHT)) {
    column_ = (column_ + 1) % COLUMNS;
    // Only the wrap from the last column back to column 0 turns the page, and the last page leads
    // to the first.
    if (column_ == 0) page_ = (page_ + 1) % Pages();
    return true;
  }
  if (keys.CheckKeyRepeat(KEY_UP)) {
    // Adding 5 modulo 6 is one row up, so row 0 goes to 5. The 7 below is one row down, so row 5
    // goes to 12 % 6 = 0. Neither changes the page.
    row_ = (row_ + 5) % ROWS;
    return true;
  }
  if (keys.CheckKeyRepeat(KEY_DOWN)) {
    row_ = (row_ + 7) % ROWS;
    return true;
  }
  if (keys.CheckKeyPulse(KEY_SELECT)) {
    // A press on an unknown species or on an empty cell is taken but does nothing.
    if (IsKnown(CursorEntry())) {
      entry_ = CursorEntry();
      step_ = PICTURE_BOOK_DETAILS;
    }
    return true;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop();
  return true;
}

bool PictureBookForm::ProDetails() {
  if (const int step = HorizontalStep(); step != 0) {
    // Skips species not yet found. The loop ends after one full round at the latest, which leads
    // back to the starting entry, itself known because the details open only on a known one.
    for (int tries = 0; tries < Count(); ++tries) {
      // Count() is added so that a step of -1 from entry 0 wraps to the last entry rather than
      // going negative.
      entry_ = (entry_ + step + Count()) % Count();
      if (IsKnown(entry_)) break;
    }
    return true;
  }
  if (canvas().CheckKeyPulse(KEY_SELECT) || IsPushSoftLabel(SOFT_MODORU)) {
    // The reverse of CursorEntry: entry 20 gives page 20 / 12 = 1, column 20 % 12 / 6 = 1 and row
    // 20 % 6 = 2. The row needs no page term because a page holds a whole number of columns.
    page_ = entry_ / PAGE_ENTRIES;
    column_ = entry_ % PAGE_ENTRIES / ROWS;
    row_ = entry_ % ROWS;
    step_ = PICTURE_BOOK_LIST;
  }
  return true;
}

// ---- Drawing.

void PictureBookForm::Paint(Graphics& g) {
  if (step_ == PICTURE_BOOK_LIST) {
    DrawList(g);
  } else {
    DrawDetails(g);
  }
}

// The sprite goes between two layers of the event picture, 0 behind and 1 in front, so the order
// of the three draws matters. If that picture is absent, the sprite is drawn alone. The clip holds
// until the method returns and covers all three.
void PictureBookForm::DrawSpecies(Graphics& g, Enemy& species, int x, int y, const Box& clip, bool backdrop) {
  const auto scope = g.ScopedClip(clip.x, clip.y, clip.width, clip.height);
  if (backdrop && resEvent_) resEvent_->DrawSeb(g, clip.x - 1, 22, 0, 0, 0);
  const int frame = apdat().resEnemy_->seb[RESENEMY_SEB_WALK_RIGHT]->GetCurFrame();
  species.Draw(g, x, y, 0, RESENEMY_SEB_WALK_RIGHT, frame);
  if (backdrop && resEvent_) resEvent_->DrawSeb(g, clip.x - 1, 22, 0, 0, 1);
}

void PictureBookForm::DrawList(Graphics& g) {
  DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "ケモノ図鑑", page_, Pages() > 1 ? Pages() : 0, true);
  // The walking animation is stepped here once per paint, and DrawSpecies then reads its current
  // frame. DrawDetails does the same, and only one of the two runs in a paint.
  apdat().resEnemy_->seb[RESENEMY_SEB_WALK_RIGHT]->Frame();
  DrawBox(g, 9, 23, 204, 111);
  g.SetColor(222, 202, 169);
  g.DrawRect(16, 27, 191, 103);
  for (int c = 0; c < COLUMNS; ++c) {
    g.SetColor(222, 202, 169);
    g.DrawRect(18 + 95 * c, 27, 91, 102);
    g.SetColor(223, 210, 194);
    g.DrawRect(19 + 95 * c, 28, 89, 100);
    // Gives five dividers, at 45, 62, 79, 96 and 113, between six rows that are 17 pixels apart.
    for (int y = 45; y <= 113; y += 17) {
      const int x = 20 + 95 * c;
      g.SetColor(243, 236, 225);
      g.DrawLine(x, y - 2, x + 87, y - 2);
      g.DrawLine(x, y, x + 87, y);
      g.SetColor(243, 231, 204);
      g.DrawLine(x, y - 1, x + 87, y - 1);
    }
  }
  g.SetColor(197, 174, 142);
  for (int y = 32; y <= 122; y += 5) g.FillRect(110, y, 2, 2);

  const ResourceManager& com = *apdat().resCom_;
  const bool english = Language::English();
  for (int c = 0; c < COLUMNS; ++c) {
    for (int r = 0; r < ROWS; ++r) {
      // Must number the cells in the same order as CursorEntry, or the highlighted cell and the
      // opened species would differ.
      const int entry = page_ * PAGE_ENTRIES + c * ROWS + r;
      const int x = 20 + 95 * c;
      const int y = 29 + 17 * r;
      const int value = GameView::VALUE_PICTURE_BOOK + r * 100 + c;
      // One kind for every cell, so that a known entry's cell and its neighbours share out where they meet.
      if (IsKnown(entry)) {
        GameView::AddTouch(g, GameView::ID_SEL, x, y, 88, 14, value, TouchOption::Create(TouchOption::FLAG_MARKER));
      } else {
        GameView::AddTouch(g, GameView::ID_SEL, x, y, 88, 14, value);
      }
      if (c == column_ && r == row_) {
        g.SetColor(COLOR_COMMAND_BG);
        g.FillRect(x, y, 88, 14);
        com.DrawSeb(g, 10 + 95 * c, 38 + 17 * r, RESCOM_SEB_FINGER_R);
      }
      // Cells past the end still take touches and show the cursor, but have no number or name.
      if (entry >= Count()) continue;
      DrawNumImage(g, RESCOM_SEB_NUM_MINI_WHITE, entry + 1, 31 + 95 * c, 32 + 17 * r, 0, Graphics::ANCHOR_CENTER);
      if (!IsKnown(entry)) {
        g.SetColor(128, 128, 128);
        g.FillRect(x, y, 88, 14);
        g.SetColor(Graphics::WHITE);
        g.DrawString("????", 43 + 95 * c, 30 + 17 * r);
        continue;
      }
      // The optional holds the smaller font until the end of this cell, and stays empty when the
      // language is not English.
      std::optional<Graphics::Scope> font;
      if (english) font.emplace(g.ScopedFont(SMALL_FONT));
      g.SetColor(COLOR_FONT_BLACK);
      // A name longer than its cell is fitted into it.
      DrawFittedString(g, Species(entry).name_, 43 + 95 * c, 30 + 17 * r, NAME_W);
    }
  }

  const int entry = CursorEntry();
  DrawBox(g, 9, 135, 204, 35);
  // The panel under the list stays an empty box when the cursor is on an unknown species or an
  // empty cell.
  if (!IsKnown(entry)) return;
  Enemy& species = Species(entry);
  DrawSpecies(g, species, 42, 165, {18, 137, 51, 31}, false);
  // Both places are used as list indexes below, so a -1 in either one leads to the text for an
  // unknown habitat.
  if (species.lastFindIsland_ != -1 && species.lastFindArea_ != -1) {
    g.SetColor(COLOR_GREY);
    g.DrawString(LT("最後に<0>の", apdat().islandList_[species.lastFindIsland_].GetName()), 195, 139,
                 Graphics::ANCHOR_RIGHT);
    g.DrawString2(LT("<co=0,50,255><0></co> で発見", apdat().areaList_[species.lastFindArea_].name_), 195, 154,
                  Graphics::ANCHOR_RIGHT);
  } else {
    g.SetColor(COLOR_GREY);
    g.DrawString("生息地不明", 136, 146, Graphics::ANCHOR_CENTER);
  }
}

void PictureBookForm::DrawDetails(Graphics& g) {
  DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "ケモノ図鑑", entry_, Count(), true);
  apdat().resEnemy_->seb[RESENEMY_SEB_WALK_RIGHT]->Frame();
  DrawBox(g, 9, 41, 204, 109);
  Enemy& species = Species(entry_);
  const bool caught = species.IsCaptured();
  const bool english = Language::English();
  // Until a species is captured, -1 stands in for each of its ranks, including the one for EXP.
  const auto rank = [&](int kind) { return caught ? species.GetParamRank(kind) : -1; };
  g.SetColor(COLOR_FONT_GRAY);
  DrawFittedString(g, species.name_, 55, 26, TITLE_NAME_W, Graphics::ANCHOR_CENTER);
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("EXP", 104, 27);
  DrawParamLv(g, 134, 27, rank(Enemy::PARAM_RANK_EXP));

  g.SetColor(128, 128, 128);
  g.DrawRect(17, 44, 76, 55);
  DrawSpecies(g, species, 54, 93, {18, 45, 75, 54}, true);

  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("基準Lv", 103, 51);
  {
    // The block ends the smaller font before the next label is drawn.
    std::optional<Graphics::Scope> font;
    if (english) font.emplace(g.ScopedFont(SMALL_FONT));
    g.DrawString("発見ﾗﾝｸ", 103, 67);
  }
  g.DrawString("特徴", 103, 83);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(String::ValueOf(species.lastFindLv_), 186, 52);
  for (int j = 0; j < 5; ++j) {
    // The rank counts from 0, so 0 lights one star, 4 lights all five and -1 lights none.
    apdat().resCom_->DrawSeb(g, 160 + 10 * j, 72, RESCOM_SEB_STAR, j <= species.lastFindRacialLv_ ? 1 : 0);
  }
  if (caught) {
    species.DrawFeature(g, 165, 83, 40);
  } else {
    g.DrawString("不明", 180, 83, Graphics::ANCHOR_CENTER);
  }
  // NAMES and RANKS are read with the same k, so their orders must match, or a label would stand
  // beside another value's rank.
  constexpr int NAMES[] = {Enemy::NAME_HP,  Enemy::NAME_MP,  Enemy::NAME_ATK,
                           Enemy::NAME_DEF, Enemy::NAME_SPD, Enemy::NAME_WORK};
  constexpr int RANKS[] = {Enemy::PARAM_RANK_HP,  Enemy::PARAM_RANK_MP,  Enemy::PARAM_RANK_ATK,
                           Enemy::PARAM_RANK_DEF, Enemy::PARAM_RANK_SPD, Enemy::PARAM_RANK_WORK};
  for (int k = 0; k < 6; ++k) {
    // Fills two columns row by row: k = 3 is column 1, row 1, with its label at x = 115 and y =
    // 120.
    const int column = k % 2;
    const int row = k / 2;
    {
      std::optional<Graphics::Scope> font;
      if (english) font.emplace(g.ScopedFont(TINY_FONT));
      g.SetColor(COLOR_FONT_BLUE);
      g.DrawString(Enemy::GetParamVeryShortName(NAMES[k]), 25 + 90 * column, 106 + 14 * row);
    }
    DrawParamLv(g, 43 + 90 * column, 105 + 14 * row, rank(RANKS[k]));
  }
  g.SetColor(COLOR_FONT_BLACK);
  DrawFittedString(g, species.explain_, 111, 155, 203, Graphics::ANCHOR_CENTER);
}

}  // namespace

SubFormPtr CreatePictureBook() { return std::make_shared<PictureBookForm>(); }

}  // namespace orvanta
