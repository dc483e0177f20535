// The income table: money and the three kinds of points earned and spent this month or this year, and the visitors.

#include <array>
#include <optional>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

// Draws a table of income and expenses from the player's statistics, which are indexed by kind,
// period and flow. Two values steer it: select_ chooses between the totals and a page with
// selected kinds only, and period_ chooses the month or the year. Process changes just these two,
// and Paint reads the statistics afresh on each call, so the form keeps no figures that could go
// stale.
constexpr int PAGES = 2;
constexpr int BROWN = Graphics::GetColorOfRGB(134, 92, 72);
constexpr int RED = Graphics::GetColorOfRGB(255, 0, 0);
constexpr int ENGLISH_LABEL_FONT = 7;

using Lib::Text;

/// An amount over the first `kinds` ways of gaining or losing it.
template <typename T>
T Sum(const Player::Statistics<T>& table, int kinds, int period, int flow) {
  // The total has the same type as the table's entries, so it must fit in that type too.
  T sum = 0;
  for (int kind = 0; kind < kinds; ++kind) sum += table[kind][period][flow];
  return sum;
}

// Kinds are summed up to and including RESEARCH_ADD_OTHER. One inserted before it joins the sums
// by itself; one added after it does not.
constexpr int GAIN_KINDS = Player::RESEARCH_ADD_OTHER + 1;
/// The columns of figures begin right of the labels and right of the divider.
constexpr int INCOME_LEFT = 58;
// The divider fills x 133 and 134, so the column starts just past it.
constexpr int EXPENSE_LEFT = 136;
constexpr int SMALL_FIGURE_FONT = 9;

/// A figure right-aligned at x, in a smaller type where it would run into the left edge of its column, as the sums of
/// a rich island do.
void Figure(Graphics& g, const String& text, int x, int y, int colour, int left) {
  std::optional<Graphics::Scope> small;
  // Measures the text in its translated form against the room in the column: income in money has
  // 129 - 58 = 71 pixels, expense 204 - 136 = 68. The optional keeps the smaller font in force
  // until the text is drawn, one pixel lower.
  if (g.StringWidth(LT(text)) > x - left) small.emplace(g.ScopedFont(SMALL_FIGURE_FONT));
  Text(g, text, x, small ? y + 1 : y, colour, Graphics::ANCHOR_RIGHT);
}

class MoneyTableForm final : public SubForm {
 public:
  MoneyTableForm() : SubForm(TYPE_MONEY_TABLE) {}

 private:
  bool Process() override;
  void Paint(Graphics& g) override;

  /// 1 for this month, 0 for this year, as the player's tables count them.
  int Period() const { return Player::PERIOD_MONTH - period_; }
  void DrawTable(Graphics& g) const;
  void DrawFigures(Graphics& g) const;

  int period_ = 0;  ///< 0 this month, 1 this year.
};

bool MoneyTableForm::Process() {
  select_ = ScrollControl(PAGES, 1, select_);
  const bool left = canvas().CheckKeyRepeat(KEY_LEFT);
  const bool right = canvas().CheckKeyRepeat(KEY_RIGHT);
  // With two periods either key is a toggle, and both pressed in one frame still switch only once.
  if (left || right) period_ = (period_ + 1) % 2;
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop();
  return true;
}

void MoneyTableForm::Paint(Graphics& g) {
  DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, "収支情報", period_, 2, true);
  Text(g, period_ == 0 ? "今月" : "今年", 22, 25, BROWN);
  Text(g, "収入", 83, 25, COLOR_FONT_BLUE);
  Text(g, "支出", 159, 25, COLOR_FONT_BLUE);
  DrawScroll(g, 215, 42, 100, PAGES, 1);
  DrawTable(g);
  DrawFigures(g);
  Text(g, "来客数", 25, 155, BROWN);
  Text(g, LT("<0>人", CommaSeparate(player().guestNum_[Period()])), 203, 155, BROWN, Graphics::ANCHOR_RIGHT);
}

void MoneyTableForm::DrawTable(Graphics& g) const {
  DrawBox(g, 9, 41, 204, 109);
  g.SetColor(177, 177, 177);
  g.DrawRect(11, 45, 198, 97);
  g.SetColor(141, 141, 141);
  g.FillRect(12, 46, 45, 96);
  {
    // The block ends the smaller font before anything else is drawn; only the labels need it.
    std::optional<Graphics::Scope> font;
    if (Language::English()) font.emplace(g.ScopedFont(ENGLISH_LABEL_FONT));
    if (select_ == 0) {
      Text(g, "全て", 15, 51, Graphics::WHITE);
    } else {
      Text(g, "観光", 15, 51, Graphics::WHITE);
      Text(g, "収穫", 15, 77, Graphics::WHITE);
    }
  }
  const ResourceManager& com = *apdat().resCom_;
  com.DrawSeb(g, 40, 51, RESCOM_SEB_ROLL_MONEY);
  for (int kind = 0; kind < Player::POINT_END; ++kind) {
    com.DrawSeb(g, 40, 75 + 24 * kind, RESCOM_SEB_RESEARCH_POINT_ICON, kind);
  }
  // One band for money and one for each kind of point: four of 24 pixels fill the same 96 as the
  // label column.
  for (int i = 0; i < 4; ++i) {
    const int grey = i % 2 == 0 ? 239 : 254;
    g.SetColor(grey, grey, grey);
    g.FillRect(57, 46 + 24 * i, 152, 24);
  }
  // Drawn after the bands, which would otherwise paint over it.
  g.SetColor(209, 209, 209);
  g.FillRect(133, 46, 2, 96);
}

void MoneyTableForm::DrawFigures(Graphics& g) const {
  const Player& p = player();
  const int period = Period();
  const bool all = select_ == 0;
  // The second page shows a single kind for each flow, guests as income and running costs as
  // expense, instead of the sums.
  const int64_t income = all ? Sum(p.moneyTable_, Player::MONEY_TYPE_END, period, Player::FLOW_IN)
                             : p.moneyTable_[Player::MONEY_TYPE_GUEST][period][Player::FLOW_IN];
  const int64_t expense = all ? Sum(p.moneyTable_, Player::MONEY_TYPE_END, period, Player::FLOW_OUT)
                              : p.moneyTable_[Player::MONEY_TYPE_RUNNING][period][Player::FLOW_OUT];
  Figure(g, CommaSeparate(income) + "Ｇ", 129, 52, COLOR_FONT_BLACK, INCOME_LEFT);
  Figure(g, CommaSeparate(expense) + "Ｇ", 204, 52, RED, EXPENSE_LEFT);
  // The order has to match the point kinds, because DrawTable picks the icon of a row by the same
  // index.
  const std::array<const Player::Statistics<int>*, Player::POINT_END> points = {&p.foodPointTable_, &p.woodPointTable_,
                                                                                &p.goldPointTable_};
  for (int j = 0; j < Player::POINT_END; ++j) {
    const Player::Statistics<int>& table = *points[static_cast<size_t>(j)];
    const int y = 78 + 24 * j;
    // This page lists only the points gained by harvest, so the expense column stays empty in
    // these rows.
    if (!all) {
      const int harvest = table[Player::RESEARCH_ADD_HARVEST][period][Player::FLOW_IN];
      Figure(g, CommaSeparate(harvest), 128, y, COLOR_FONT_BLACK, INCOME_LEFT);
      continue;
    }
    Figure(g, CommaSeparate(Sum(table, GAIN_KINDS, period, Player::FLOW_IN)), 128, y, COLOR_FONT_BLACK, INCOME_LEFT);
    Figure(g, CommaSeparate(Sum(table, GAIN_KINDS, period, Player::FLOW_OUT)), 203, y, RED, EXPENSE_LEFT);
  }
}

}  // namespace

SubFormPtr CreateMoneyTable() { return std::make_shared<MoneyTableForm>(); }

}  // namespace orvanta
