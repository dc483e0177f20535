// The item list's picture: the tabs, the rows with their counts, levels and wear, and the three popups.

#include <algorithm>
#include <array>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/touch_option.h"
#include "framework/lang/language.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/items/item_list_form.h"
#include "game/screens/sub/items/item_tabs.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

/// The explanation under the list stays within the box above it.
constexpr int EXPLAIN_WIDTH = 204;

}  // namespace

using data::Amount;
using data::Consumables;
using data::Equip;
using data::Survival;

namespace {

// Draws the item list and the popup that belongs to the current step. Paint lays down the window,
// the tabs, up to six rows and the selected row's explanation, then puts a popup on top when step_
// asks for one. Popups take their item from rows_[select_], so the step must match the type of the
// selected row. Drawing also changes state: DrawRow clears newDelete_ on the rows it shows, and
// Leave reads that flag when it marks rows as seen. Touch areas are registered during drawing and
// lead to the input the step methods handle.
constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
constexpr int RED = Graphics::GetColorOfRGB(255, 0, 0);
constexpr int COST_BACK = Graphics::GetColorOfRGB(181, 232, 205);
// Frame drawn just before an ingredient's count. It comes from the same red or blue number strip
// as the count, so the two match in colour.
constexpr int TIMES_GLYPH = 13;
// Indexed by tab_, so the order must follow the ITEM_TAB_ values. Paint also puts these labels
// into the message for an empty tab.
constexpr std::array<const char*, 4> TAB_LABELS = {"すべて", "そうび", "消耗品", "ｻﾊﾞｲﾊﾞﾙ"};

using Lib::Text;

/// A cost's point icon on its green square, and the amount in red while it cannot be paid.
void DrawCost(Graphics& g, const Amount& cost, int times, int x, int y, int numX, int numY) {
  g.SetColor(COST_BACK);
  g.FillRect(x, y, 16, 16);
  // The point kind doubles as the icon's frame number, so the frames must keep the order of the
  // kinds.
  apdat().resCom_->DrawSeb(g, x, y, RESCOM_SEB_RESEARCH_POINT_ICON, cost.kind);
  // The same comparison as CanPay, made for one cost. An amount of 5 taken 3 times needs 15: 14
  // points give red digits, 15 give blue.
  const int need = cost.amount * times;
  const int seb = player().GetResearchPoint(cost.kind) < need ? RESCOM_SEB_NUM_RED : RESCOM_SEB_NUM_BLUE;
  DrawNumImage(g, seb, need, numX, numY, 2, Graphics::ANCHOR_CENTER);
}

// Every alternative of ItemRow must offer DrawIcon with these arguments, otherwise the visit does
// not compile.
void DrawIcon(Graphics& g, const ItemRow& row, int x, int y) {
  std::visit([&](const auto* item) { item->DrawIcon(g, x, y); }, row);
}

}  // namespace

// The order of the steps is the stacking order: list first, then the dimming, then the popup,
// which moves the origin and so comes last.
void ItemListForm::Paint(Graphics& g) {
  orvanta::DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "どうぐ一覧", true);
  DrawTabs(g);
  // The arrow picture changes every 12 counts of frame_ and repeats after 36; frame_ 30 gives 30 /
  // 12 % 3 = 2. ProMainSelect advances frame_, so the arrows stand still under a popup.
  DrawItemTabArrows(g, tab_, frame_ / 12 % 3);
  DrawBox(g, 9, 41, 204, 109);
  if (step_ == ITEM_LIST_STEP_MAIN_SELECT) DrawScroll(g, 215, 41, 109, rows_.Size(), ITEM_LIST_SCROLL_MAX);
  // An empty list ends the painting here. There is no selected row, so neither the explanation nor
  // a popup could find its item.
  if (rows_.IsEmpty()) {
    Text(g, tab_ == ITEM_TAB_ALL ? LT("なにもありません") : LT("<0>はありません", TAB_LABELS[tab_]), 111, 50,
         COLOR_FONT_GRAY, Graphics::ANCHOR_CENTER);
    return;
  }
  // Draws from the scroll position and stops at the end of the list. With 8 rows and scrollValue_
  // 3 it draws rows 3 to 7, the last at y 53 + 17 * 4 = 121.
  for (int r = 0; r < ITEM_LIST_SCROLL_MAX && scrollValue_ + r < rows_.Size(); ++r) {
    DrawRow(g, rows_[scrollValue_ + r], scrollValue_ + r, 53 + 17 * r);
  }
  g.SetColor(222, 222, 222);
  g.FillRect(151, 42, 2, 107);
  String explain;
  // The text appears while the selected row is among the visible ones; otherwise explain stays
  // empty.
  if (select_ >= scrollValue_ && select_ < scrollValue_ + ITEM_LIST_SCROLL_MAX && Selected() != nullptr) {
    explain = std::visit(
        [](const auto* item) -> String {
          // Equipment builds its explanation through a method, while the other two types hold it
          // in a field, so the branch has to be chosen at compile time.
          if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*item)>, Equip>) {
            return item->GetExplain();
          } else {
            return item->explain_;
          }
        },
        *Selected());
  }
  // Kept to the box's width: a long explanation ran out of the window on both sides.
  g.SetColor(COLOR_FONT_BLUE);
  DrawFittedString(g, explain, 111, 155, EXPLAIN_WIDTH, Graphics::ANCHOR_CENTER);
  if (step_ == ITEM_LIST_STEP_MAIN_SELECT) return;
  // Dims the window before the popup is drawn. The inner block ends the scoped render mode, so the
  // popup itself is painted outside it.
  if (CheckQuality()) {
    const auto dim = g.ScopedRenderMode(Graphics::OP_ADD, 128, 127);
    g.SetColor(Graphics::BLACK);
    g.FillRect(0, 0, WINDOW_W, WINDOW_H);
  }
  if (step_ == ITEM_LIST_STEP_SURVIVAL_SELECT) DrawLvupPopup(g);
  if (step_ == ITEM_LIST_STEP_CREATE_ITEM) DrawCreatePopup(g);
  if (step_ == ITEM_LIST_STEP_COMP_EQUIP) DrawCompPopup(g);
}

void ItemListForm::DrawTabs(Graphics& g) {
  g.SetColor(172, 164, 110);
  g.FillRect(5, 21, 213, 19);
  // During a popup the tabs get 0 in place of VALUE_ITEM_TAB. A tab change then would replace
  // rows_ and reset select_ while the popup still reads its item through them.
  DrawItemTabs(g, TAB_LABELS, tab_, step_ == ITEM_LIST_STEP_MAIN_SELECT ? GameView::VALUE_ITEM_TAB : 0);
}

// d is the line's reference height; the background, icon and text are placed at offsets above it.
// The index counts from the start of the whole list, not from the first visible row.
void ItemListForm::DrawRow(Graphics& g, const ItemRow& row, int index, int d) {
  const ResourceManager& com = *apdat().resCom_;
  if (index == select_) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(17, d - 8, 189, 15);
    // The finger is left out while a popup or another screen has the input.
    if (step_ == ITEM_LIST_STEP_MAIN_SELECT && IsTop()) com.DrawSeb(g, 213, d - 1, RESCOM_SEB_FINGER_L);
  }
  // Rows take touches in the main step alone, because the popups depend on select_ staying where
  // it is.
  if (step_ == ITEM_LIST_STEP_MAIN_SELECT) {
    GameView::AddTouch(g, GameView::ID_SLIST, 17, d - 8, 189, 15, GameView::VALUE_SELECT + index,
                       TouchOption::Create(TouchOption::FLAG_MARKER));
  }
  DrawIcon(g, row, 20, d - 8);
  std::visit(
      [&](auto* item) {
        using T = std::remove_pointer_t<decltype(item)>;
        // Records that the player has had this row on screen. Leave marks as seen the rows where
        // this is false, so rows that were never scrolled into view keep their new mark.
        item->newDelete_ = false;
        if constexpr (std::is_same_v<T, Survival>) {
          const int color = item->IsBroken() ? COLOR_FONT_GRAY : COLOR_FONT_BLACK;
          Text(g, item->name_, 41, d - 6, color);
          // GetLv counts from 0, so a stored 2 is shown as Lv 3.
          if (item->IsLvup()) Text(g, String("Lv ") + (item->GetLv() + 1), 122, d - 6, COLOR_FONT_GRAY);
          // Tools without durability show neither the gauge nor the repair text; a broken one
          // shows the text in the gauge's place.
          if (!item->IsNotLife()) {
            if (!item->IsBroken()) {
              DrawMater(g, com, RESCOM_SEB_DEVELOP_GAUGE, 170, d - 4, item->GetLifeRatio());
            } else {
              Text(g, "修理中", 164, d - 6, COLOR_FONT_GRAY);
            }
          }
        } else {
          Text(g, item->name_, 41, d - 6, item->GetNum() > 0 ? COLOR_FONT_BLACK : COLOR_FONT_GRAY);
          if constexpr (std::is_same_v<T, Equip>) {
            com.DrawSeb(g, 134, d, RESCOM_SEB_STAR, 1);
            // The star stands alone for fewer than two slots; from two on the number is drawn over
            // it.
            if (item->GetSlotNum() >= 2) DrawNumImage(g, RESCOM_SEB_NUM_MINI, item->GetSlotNum(), 137, d - 1);
          }
          DrawNumImage(g, RESCOM_SEB_NUM_BLUE, item->GetNum(), 183, d - 5, 0, Graphics::ANCHOR_CENTER);
        }
        // Across the list's left edge, which is at 9, as in the other lists that badge their rows.
        if (item->IsNew()) DrawNewMark(g, 4, d - 4);
      },
      row);
}

// Moves the origin to the popup's corner, so all drawing after this call, touch areas included,
// uses coordinates relative to the popup. Call it before drawing any of the popup's content.
void ItemListForm::OpenPopup(Graphics& g, int width, int height) const {
  g.SetOrigin((SCREEN_WIDTH - width) / 2, WINDOW_OFFSET_Y + (SCREEN_HEIGHT - height) / 2);
  DrawMiniWindow(g, 0, 0, width, height);
}

// The height follows the content: 17 per cost line, at least one line for the maximum message, and
// 17 more for a durability line. Two costs on a tool with durability give 34 + 58 + 17 = 109.
void ItemListForm::DrawLvupPopup(Graphics& g) {
  const Survival& tool = SelectedTool();
  const Vector<Amount> costs = tool.GetLvupPoint();
  const int c = std::max(costs.Size(), 1);
  const int h = 17 * c;
  const bool life = !tool.IsNotLife();
  const int height = h + 58 + (life ? 17 : 0);
  OpenPopup(g, 142, height);
  const String title = tool.name_ + " Lv " + (tool.GetLv() + 1);
  Text(g, title, 71, 4, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
  // The title is centred on 71, so its left edge is 71 minus half its width, and the icon starts
  // 20 before that. A title 60 wide begins at 41, its icon at 21.
  tool.DrawIcon(g, 51 - g.StringWidth(title) / 2, 2);
  // Without a durability line everything below moves up by 17, matching the smaller height, so the
  // gap under the box stays the same.
  int o = -17;
  if (life) {
    Text(g, "耐久度", Language::English() ? 28 : 34, 22, COLOR_FONT_BLUE);
    Text(g, String() + tool.life_, 85, 23, COLOR_FONT_BLACK, Graphics::ANCHOR_RIGHT);
    DrawMater(g, *apdat().resCom_, RESCOM_SEB_DEVELOP_GAUGE, 88, 26, tool.GetLifeRatio());
    o = 0;
  }
  DrawBox(g, 9, o + 37, 127, h + 16);
  if (costs.IsEmpty()) {
    Text(g, "ﾚﾍﾞﾙは最大です", 66, o + 48, COLOR_FONT_BLUE, Graphics::ANCHOR_CENTER);
  } else {
    for (int i = 0; i < costs.Size(); ++i) {
      const int y = o + 46 + 17 * i;
      DrawCost(g, costs[i], 1, 17, y, 50, y + 3);
    }
    // Sits at half the height of the cost lines: o + 48 for one line, o + 56 for two.
    Text(g, "消費", 82, o + (h - 17) / 2 + 48, COLOR_FONT_GRAY);
  }
  DrawCommand(g, costs.IsEmpty() ? "もどる" : "ﾚﾍﾞﾙｱｯﾌﾟ", 71, height - 18,
              {.anchor = Graphics::ANCHOR_CENTER, .active = true, .cursor = true, .touch = Click()});
}

void ItemListForm::DrawCreatePopup(Graphics& g) {
  const Consumables& item = SelectedItem();
  const Vector<Amount> costs = item.GetCreatePoint();
  const int h = 17 * costs.Size();
  OpenPopup(g, 146, h + 83);
  Text(g, item.name_, 73, 4, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
  item.DrawIcon(g, 53 - g.StringWidth(item.name_) / 2, 2);
  DrawBox(g, 9, 21, 131, h + 16);
  for (int i = 0; i < costs.Size(); ++i) {
    const int y = 33 + 17 * i;
    // The costs are shown for the whole chosen count, so they change and may turn red as
    // createNum_ changes.
    DrawCost(g, costs[i], createNum_, 17, y - 3, 50, y);
  }
  Text(g, "消費", 82, (h - 17) / 2 + 32, COLOR_FONT_GRAY);
  // With the command focused, the count line is a touch area for VALUE_2 + 0, which the
  // constructor binds to focus_. With the count focused, it is highlighted and has minus and plus
  // areas that carry the left and right key ids; ProCreateItem reads those keys while focus_ is 0.
  if (focus_ == 1) {
    AddTouch(g, {15, h + 41, 115, 15}, Drug(GameView::VALUE_2 + 0));
  } else {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(26, h + 41, 95, 15);
    GameView::AddTouch(g, GameView::ID_MINUS, 7, h + 37, 24, 24, KEYID_LEFT,
                       TouchOption::Create()->Margin(240, 10, 20, 20));
    GameView::AddTouch(g, GameView::ID_PLUS, 116, h + 37, 24, 24, KEYID_RIGHT,
                       TouchOption::Create()->Margin(10, 240, 20, 20));
  }
  const int seb = CanPay(costs, createNum_) ? RESCOM_SEB_NUM_BLUE : RESCOM_SEB_NUM_RED;
  DrawNumImage(g, seb, createNum_, 57, h + 43, 0, Graphics::ANCHOR_CENTER);
  Text(g, "個", 89, h + 43, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
  DrawCommand(g, "作成する", 73, h + 65,
              {.anchor = Graphics::ANCHOR_CENTER,
               .active = focus_ == 1,
               .cursor = focus_ == 1,
               .touch = Drug(GameView::VALUE_2 + 1)});
}

void ItemListForm::DrawCompPopup(Graphics& g) {
  const Equip& equip = SelectedEquip();
  const ResourceManager& com = *apdat().resCom_;
  const int h = 17 * equip.compItem_.Size();
  OpenPopup(g, 142, h + 94);
  Text(g, equip.name_, 71, 4, equip.GetNum() < 1 ? RED : COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
  equip.DrawIcon(g, 51 - g.StringWidth(equip.name_) / 2, 2);
  Text(g, "+", 71, 21, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
  // Stays true as long as no ingredient falls short, and decides the colour of the result line
  // below.
  bool all = true;
  for (int i = 0; i < equip.compItem_.Size(); ++i) {
    const Equip::Ingredient& part = equip.compItem_[i];
    const int y = 40 + 17 * i;
    bool short_ = false;
    // An ingredient is either another piece of equipment, counted from its stock, or wood, counted
    // from the research points.
    if (part.kind == Equip::COMP_EQUIP) {
      const Equip& needed = apdat().equipList_[part.equip];
      short_ = needed.GetNum() < part.count;
      needed.DrawIcon(g, 12, y - 4);
      Text(g, needed.name_, 33, y - 2, short_ ? RED : COLOR_FONT_BLACK);
    } else {
      short_ = player().GetResearchPoint(Player::POINT_WOOD) < part.count;
      com.DrawSeb(g, 12, y - 4, RESCOM_SEB_RESEARCH_POINT_ICON, Player::POINT_WOOD);
      Text(g, "木材", 33, y - 2, short_ ? RED : COLOR_FONT_BLACK);
    }
    all = all && !short_;
    com.DrawSeb(g, 102, y, short_ ? RESCOM_SEB_NUM_RED : RESCOM_SEB_NUM_BLUE, TIMES_GLYPH);
    DrawNumImage(g, short_ ? RESCOM_SEB_NUM_RED : RESCOM_SEB_NUM_BLUE, part.count, 113, y - 1);
  }
  DrawBox(g, 9, h + 38, 127, 33);
  // The result's name stays hidden until the piece has been combined once. The test against -1
  // also keeps the lookup below from using -1 as an index.
  const bool known = equip.HasBeenCombined() && equip.compResult_ != -1;
  const String result = known ? apdat().equipList_[equip.compResult_].name_ : String("？？？？？を作る");
  if (focus_ == 0) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(16, h + 47, 113, 15);
    com.DrawSeb(g, 131, h + 56, RESCOM_SEB_FINGER_L);
  }
  AddTouch(g, {16, h + 47, 113, 15}, Drug(GameView::VALUE_2 + 0));
  Text(g, result, 71, h + 49, all ? COLOR_FONT_BLUE : RED, Graphics::ANCHOR_CENTER);
  DrawCommand(g, "戻る", 71, h + 76,
              {.anchor = Graphics::ANCHOR_CENTER,
               .active = focus_ == 1,
               .cursor = focus_ == 1,
               .touch = Drug(GameView::VALUE_2 + 1)});
}

}  // namespace orvanta
