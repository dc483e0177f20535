// The expedition result's picture: the banner, the party, the caskets' contents, and the rows of the course and
// the island.

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/gamedata/area.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/island.h"
#include "game/gamedata/research.h"
#include "game/gamedata/row_fields.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/records/report_parts.h"
#include "game/screens/sub/trips/search_end_form.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"
#include "generated/res_windowitem.h"

namespace orvanta {

namespace {

using data::Course;

// Paint picks what to draw from processStep_: the banner alone, the opening window, or the full
// window with its scene above and three bars below. The bars carry the course's rows first and the
// island's rows in later steps. The code here reads the step, phase_, row_ and counter_ but
// doesn't advance them. row_ changes meaning with the step: the bar being opened, the number of
// lines shown, or the casket whose contents are on display.
constexpr int WIDTH = 214;

constexpr int HEIGHT = 178;

constexpr int ROW_VALUE = Graphics::GetColorOfRGB(15, 60, 94);

// Any type other than wood or bag gets the general casket sprite.
int CasketSprite(int type) {
  switch (type) {
    case Player::CASKET_TYPE_WOOD:
      return RESGAME_SEB_CASKET_WOOD;
    case Player::CASKET_TYPE_BAG:
      return RESGAME_SEB_CASKET_BAG;
    default:
      return RESGAME_SEB_CASKET;
  }
}

/// The top of the stamp of an area's conquest, 3 below its row's bar; a stamp that would hang below the bar into the
/// next one stands centred on it instead.
/// The top of the conquest row's bar.
int ConquestBarTop() {
  const SpriteBounds bar =
      apdat().resWindowItem_->seb[RESWINDOW_SEARCH_END_BAR]->GetBoundingRect(RESWINDOW_FRAME_SEARCH_END_BAR_WHOLE);
  // 106 + 22 is the y that DrawBars gives the second bar, and bar.y is the artwork's own offset
  // from it. A change to the spacing there has to be made here too.
  return 106 + 22 + bar.y;
}

int ConquestY() {
  constexpr int PLACE = 131;
  const SpriteBounds bar =
      apdat().resWindowItem_->seb[RESWINDOW_SEARCH_END_BAR]->GetBoundingRect(RESWINDOW_FRAME_SEARCH_END_BAR_WHOLE);
  const int top = ConquestBarTop();
  const int cell = apdat().resCom_->seb[RESCOM_SEB_TROPHY]->GetSprite(0, 0).h;
  // With a bar from 128 to 148, a cell 16 high ends at 147 and keeps its place at 131. One 18 high
  // would end at 149, so it is centred instead, at 128 + (20 - 18) / 2 = 129.
  return PLACE + cell <= top + bar.h ? PLACE : top + (bar.h - cell) / 2;
}

/// The stamp: its cell of the trophy icons, for a perfect run or a plain one.
void DrawConquest(Graphics& g, bool perfect) {
  data::IconCell(*apdat().resCom_, RESCOM_SEB_TROPHY, perfect ? 2 : 1, 0).Draw(g, 105, ConquestY());
}

}  // namespace

void SearchEndForm::Paint(Graphics& g) {
  AddScreenTouch(g);
  if (processStep_ == SEARCH_END_STEP_END_TITLE) return DrawBanner(g);
  if (processStep_ == SEARCH_END_STEP_WINDOW_OPEN) {
    DrawMoveWindow(g, "探索の完了", WINDOW_OFFSET_Y, WIDTH, HEIGHT, counter_, 15, true);
    return;
  }
  orvanta::DrawWindow(g, WIDTH, HEIGHT, WINDOW_OFFSET_Y, "探索の完了", true);
  // Layer 0 of the event picture lies behind the party, and layer 1, if there is one, is drawn
  // after it and so in front. The clip between them ends with its block, so it doesn't cut the
  // front layer or the rows.
  resEvent_->DrawSeb(g, 16, 19, 0, 0, 0);
  {
    const auto clip = g.ScopedImageClip(18, 21, 178, 78);
    DrawParty(g);
    DrawContents(g);
  }
  if (resEvent_->seb[0]->GetLayersNum() > 1) resEvent_->DrawSeb(g, 16, 19, 0, 0, 1);
  DrawBars(g);
  // These range tests rely on the order of the step values: a new step has to be placed with care,
  // or the course's and the island's rows could be missing or drawn over each other.
  if (processStep_ >= SEARCH_END_STEP_STR_OPEN && processStep_ <= SEARCH_END_STEP_CASKET_CHECK) DrawCourseRows(g);
  if (processStep_ >= SEARCH_END_STEP_AREA_CHECK) DrawIslandRows(g);
  // The arrow blinks, shown for eight frames and hidden for the next eight.
  if (processStep_ == SEARCH_END_STEP_END && frame_ / 8 % 2 == 0) {
    apdat().resCom_->DrawSeb(g, 201, 172, RESCOM_SEB_MINI_ARW, RESCOM_FRAME_MINI_ARW_DOWN);
  }
}

void SearchEndForm::DrawBanner(Graphics& g) const {
  // Over ten counts the banner rises by 40, from y 167 to 127, and the title moves with it from
  // 171 to 131.
  const int o = Graph::Easing(0, -40, 10, counter_, 0);
  const int x = SCREEN_WIDTH / 2 - x_;
  apdat().resWindowItem_->DrawSeb(g, x, 167 + o, RESWINDOW_END_BANNER);
  const String title = "探検終了";
  const auto font = g.ScopedFont(Language::Japanese() ? 20 : 11);
  g.SetColor(146, 104, 73);
  // Four copies, each one pixel off to a side, form the outline. The bold title must come after
  // them to lie on top.
  for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    g.DrawString(title, x + dx, 171 + o + dy, Graphics::ANCHOR_CENTER);
  }
  g.DrawStringBold(title, x, 171 + o, Graphics::GetColorOfRGB(246, 230, 10), Graphics::ANCHOR_CENTER);
}

void SearchEndForm::DrawParty(Graphics& g) const {
  const Player& me = player();
  const ResourceManager& game = *apdat().resGame_;
  me.Draw(g, charPos_, 91, RESBODY_SEB_WALK_DOWN, frame_ % FrameCount(*apdat().resBody_, RESBODY_SEB_WALK_DOWN));
  int start = charPos_ + 23;
  if (me.CheckEnemyTruck()) {
    game.DrawSeb(g, charPos_ + 20, 91, RESGAME_SEB_TRUCK_RIGHT);
    start = charPos_ + 46;
  }
  const Vector<ReservedCasket>& caskets = me.reserveCasket_;
  for (int i = 0; i < caskets.Size() && i < closed_.Size(); ++i) {
    // The first two caskets hop in turn, four frames each: casket 0 in frames 0 to 3, casket 1 in
    // frames 4 to 7. All stand still while the caskets are being opened.
    const bool hop = processStep_ != SEARCH_END_STEP_CASKET_CHECK && i == frame_ / 4 % 2;
    const int sprite = CasketSprite(caskets[i].type);
    // A bag has no open frame.
    const int open = std::min(1, FrameCount(game, sprite) - 1);
    // A sprite with one frame gives open = 0 and looks the same open or closed; with two or more,
    // an opened casket uses frame 1.
    game.DrawSeb(g, start + 20 * i, hop ? 89 : 91, sprite, closed_[i] ? 0 : open);
  }
}

// Works in two passes over the kind of content: the first measures the full width of the box, the
// second fills it once it has opened. A change to the layout of one kind needs both.
void SearchEndForm::DrawContents(Graphics& g) const {
  if (processStep_ != SEARCH_END_STEP_CASKET_CHECK || phase_ != CASKET_SHOW) return;
  const Vector<ReservedCasket>& caskets = player().reserveCasket_;
  if (row_ >= caskets.Size()) return;
  const Vector<int>& info = caskets[row_].info;
  const int a = Info(info, 1);
  const int b = Info(info, 2);
  // The same number is looked up in all four lists and may be found in several. Only the result
  // that matches the kind is used below.
  const data::Consumables* item = apdat().consList_.Find(a);
  const data::Equip* equip = apdat().equipList_.Find(a);
  const data::ChipModel* model = apdat().chipModel_.Find(a);
  const data::Research* research = apdat().researchList_.Find(a);
  const String money = CommaSeparate(a) + "Ｇ";
  int w = 0;
  switch (Info(info, 0)) {
    case Course::GET_EVENT_TYPE_POINT:
      w = 8 * GetNumWidth(b) + 37;
      break;
    case Course::GET_EVENT_TYPE_ITEM:
      // A record that isn't found gives width 0, so the box never opens and no text is drawn for
      // it.
      w = item ? g.StringWidth(item->name_) + 31 : 0;
      break;
    case Course::GET_EVENT_TYPE_EQUIP:
      w = equip ? g.StringWidth(equip->name_) + 47 : 0;
      break;
    case Course::GET_EVENT_TYPE_BUILD:
      w = model ? g.StringWidth(model->name_) + 36 : 0;
      break;
    case Course::GET_EVENT_TYPE_MONEY:
      w = g.StringWidth(money) + 12;
      break;
    case Course::GET_EVENT_TYPE_RESEARCH:
      w = research ? g.StringWidth(research->name_) + 36 : 0;
      break;
    default:
      break;
  }
  const ResourceManager& com = *apdat().resCom_;
  // The box widens from 1 to w over five counts, spreading to both sides of ARRIVED_X. Above 2 the
  // fill is at least one pixel wide.
  const int drawn = Graph::Easing(1, w, 5, counter_, 0);
  if (drawn > 2) {
    const int c = ARRIVED_X - drawn / 2;
    g.SetColor(255, 204, 217);
    g.DrawRect(c, 25, drawn - 1, 20);
    g.SetColor(252, 255, 213);
    g.FillRect(c + 1, 26, drawn - 2, 19);
    // From count 5 the box has its full width, so the contents don't stick out of it while it
    // grows.
    if (counter_ > 4) {
      g.SetColor(COLOR_FONT_BLACK);
      switch (Info(info, 0)) {
        case Course::GET_EVENT_TYPE_POINT:
          com.DrawSeb(g, c + 2, 26, RESCOM_SEB_RESEARCH_POINT_ICON, a);
          com.DrawSeb(g, c + 20, 32, RESCOM_SEB_NUM_YELLOW_2, 13);
          DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, b, c + 31, 31);
          break;
        case Course::GET_EVENT_TYPE_ITEM:
          if (item) {
            item->DrawIcon(g, c + 4, 28);
            g.DrawString(item->name_, c + 23, 29);
          }
          break;
        case Course::GET_EVENT_TYPE_EQUIP:
          if (equip) {
            equip->DrawIcon(g, c + 4, 28);
            g.DrawString(equip->name_, c + 23, 29);
            // Shows the slots less the strengthening, but at least 1: 5 slots strengthened twice
            // give 3, and 2 strengthened twice still give 1.
            DrawNumStar(g, std::max(1, equip->slot_ - equip->strengthen_), c + g.StringWidth(equip->name_) + 32, 35);
          }
          break;
        case Course::GET_EVENT_TYPE_BUILD:
          if (model) {
            com.DrawSeb(g, c + 4, 21, RESCOM_SEB_BUILD_ICON, model->typeIcon_);
            g.DrawString(model->name_, c + 30, 29);
          }
          break;
        case Course::GET_EVENT_TYPE_MONEY:
          g.DrawString(money, c + 4, 29);
          break;
        case Course::GET_EVENT_TYPE_RESEARCH:
          if (research) {
            com.DrawSeb(g, c + 4, 21, RESCOM_SEB_BUILD_ICON, 0);
            g.DrawString(research->name_, c + 30, 29);
          }
          break;
        default:
          break;
      }
    }
  }
  // Each frame of the effect lasts two counts, and the limit keeps counter_ / 2 within its frames.
  if (counter_ < 2 * GetEffectFrames()) apdat().resEffect_->DrawSeb(g, 108, 50, RESEFFECT_SEB_GET_EFFECT, counter_ / 2);
  if (counter_ > 5) com.DrawSeb(g, 93, 46, RESCOM_SEB_GET);
}

void SearchEndForm::DrawBars(Graphics& g) const {
  for (int i = 0; i < ROWS; ++i) {
    const int y = 106 + 22 * i;
    // While the bars open, row_ counts from 1: with row_ = 2 the first bar is whole, the second is
    // opening by counter_ and the third isn't drawn yet. In the other steps all bars are whole.
    if (processStep_ != SEARCH_END_STEP_BAR_OPEN || i + 1 < row_) {
      DrawResultBar(g, 4, y);
    } else if (i + 1 == row_) {
      DrawOpeningResultBar(g, 4, y, counter_);
    }
  }
}

void SearchEndForm::DrawCourseRows(Graphics& g) const {
  const data::Course& course = GetCourse();
  const data::Area& area = GetArea();
  // In the text step row_ is the number of lines shown so far; afterwards all of them are drawn.
  const int rows = processStep_ == SEARCH_END_STEP_STR_OPEN ? std::min(row_, ROWS) : ROWS;
  for (int i = 0; i < rows; ++i) {
    const int y = ResultRowTextY(g, 106 + 22 * i);
    g.SetColor(255, 255, 255);
    switch (i) {
      case 0:
        g.DrawString(course.name_, 49, y, Graphics::ANCHOR_CENTER);
        g.SetColor(ROW_VALUE);
        g.DrawString(String("Lv") + static_cast<int>(area.lv_), 104, y);
        g.DrawString(Language::LT("<0>回目", course.clearNum_), 192, y, Graphics::ANCHOR_RIGHT);
        break;
      case 1:
        g.DrawString("ｴﾘｱ制覇", 49, y, Graphics::ANCHOR_CENTER);
        // A first perfect run is held back here, so that the step SEARCH_END_STEP_FIRST_PERFECT
        // can reveal it below; the casket step then draws it as an ordinary row.
        if (!perfectFirstGet_ || processStep_ == SEARCH_END_STEP_CASKET_CHECK) {
          DrawConquest(g, area.IsPerfect());
          g.SetColor(ROW_VALUE);
          g.DrawString(area.IsPerfect() ? String("完全制覇") : String("制覇"), 192, y, Graphics::ANCHOR_RIGHT);
        }
        break;
      default:
        g.DrawString("発見宝箱", 49, y, Graphics::ANCHOR_CENTER);
        g.SetColor(ROW_VALUE);
        g.DrawString(Language::LT("<0>個", player().reserveCasket_.Size()), 192, y, Graphics::ANCHOR_RIGHT);
        break;
    }
  }
  if (processStep_ != SEARCH_END_STEP_FIRST_PERFECT) return;
  DrawConquest(g, true);
  g.SetColor(ROW_VALUE);
  g.DrawString("完全制覇", 192, ResultRowTextY(g, 128), Graphics::ANCHOR_RIGHT);
  // The sparkle and the mark keep their places on the stamp.
  const int lift = 131 - ConquestY();
  // lift is how far the stamp has moved up from 131. With the stamp at 129 it is 2, and the
  // sparkle goes from 137 to 135 with it.
  if (counter_ / 2 < GetEffectFrames())
    apdat().resEffect_->DrawSeb(g, 113, 137 - lift, RESEFFECT_SEB_GET_EFFECT, counter_ / 2);
  // The badge stays on the stamp's own bar, clear of the course's level on the bar above.
  DrawComMark(g, 98, std::max(121 - lift, ConquestBarTop()), RESCOM_SEB_GET);
}

void SearchEndForm::DrawIslandRows(Graphics& g) const {
  const data::Island& island = GetIsland();
  const ResourceManager& items = *apdat().resWindowItem_;
  const ResourceManager& com = *apdat().resCom_;
  g.SetColor(255, 255, 255);
  g.DrawString(island.GetName(), 49, ResultRowTextY(g, 106), Graphics::ANCHOR_CENTER);
  g.DrawString("開拓率", 49, ResultRowTextY(g, 128), Graphics::ANCHOR_CENTER);
  g.DrawString("達成度", 49, ResultRowTextY(g, 150), Graphics::ANCHOR_CENTER);
  g.SetColor(ROW_VALUE);
  g.DrawString(island.GetClearInfoStr(), 152, ResultRowTextY(g, 106), Graphics::ANCHOR_CENTER);

  items.DrawSeb(g, 125, 131, RESWINDOW_CLEAR_RAIL, 0);
  const int ratio = island.GetClearAreaRatio();
  int x = 126;
  // Each full piece of the rail stands for 20 percent and is 10 wide, and a remainder of 10 or
  // more adds a half piece. A ratio of 70 gives three full pieces and a half at x = 156; 69 gives
  // just the three.
  for (int i = 0; i < ratio / 20; ++i, x += 10) items.DrawSeb(g, x, 131, RESWINDOW_CLEAR_RAIL, 1);
  if (ratio % 20 >= 10) items.DrawSeb(g, x, 131, RESWINDOW_CLEAR_RAIL, 2);

  const int max = island.achieveMax_;
  // Capped at 100, so 50 out of 40 fills the meter and no more. A maximum below 1 shows it empty
  // instead of dividing by zero.
  DrawMater(g, RESCOM_SEB_MATER, 129, 155, max < 1 ? 0 : std::min(100, island.achieveNow_ * 100 / max));
  int f = 0;
  if (processStep_ == SEARCH_END_STEP_END) {
    f = 5;
  } else if (processStep_ == SEARCH_END_STEP_ACHIEVE) {
    f = phase_ == ACHIEVE_RISE ? counter_ : 5;
  }
  {
    // The gain slides in from the left over five counts. Until the achievement step f is 0 and the
    // sign starts at x = 97, left of the clip, which keeps it hidden.
    const int o = Graph::Easing(-80, 0, 5, f, 0);
    const auto clip = g.ScopedImageClip(174, 153, 34, 15);
    com.DrawSeb(g, 177 + o, 156, RESCOM_SEB_NUM_YELLOW_2, 14);
    // At least 1 is shown, even when the division rounds down to nothing: 1 point out of 300 gives
    // 0 and is drawn as 1.
    DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, std::max(1, max < 1 ? 0 : achievePoint_ * 100 / max), 186 + o, 155);
  }
  // Everything below belongs to the medals, so rows drawn regardless of them have to come before
  // this return.
  if (getGoldNum_ < 1) return;
  const bool medals = processStep_ == SEARCH_END_STEP_ACHIEVE && phase_ == ACHIEVE_MEDALS;
  if (medals && counter_ < 2 * GetEffectFrames()) {
    apdat().resEffect_->DrawSeb(g, 148, 154, RESEFFECT_SEB_GET_EFFECT, counter_ / 2);
  }
  // The medal, its number and the badge appear from count 6 of their phase, while the effect may
  // still be running, and stay through the end step.
  if ((medals && counter_ > 5) || processStep_ == SEARCH_END_STEP_END) {
    // Our medal and badge are taller than the places given them allow: each is lowered onto the bar, as far as it
    // takes to stand within it.
    DrawComMark(g, 121, 150, RESCOM_SEB_RESEARCH_POINT_ICON, RESCOM_FRAME_RESEARCH_POINT_ICON_MEDAL);
    DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, getGoldNum_, 139, 150);
    DrawComMark(g, 148, 150, RESCOM_SEB_GET);
  }
}

}  // namespace orvanta
