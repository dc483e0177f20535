// The companion list's picture: the header of the chosen columns, a row for each creature, the equipment panel
// and the footer that explains the step.
#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/render/graph.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/companions/enemy_list_form.h"
#include "game/screens/sub/companions/equip_drawing.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_enemy.h"
#include "generated/res_windowitem.h"

namespace orvanta {

namespace {

using data::Consumables;
using data::Enemy;
using data::Equip;

// Paints the companion list from the state that the form's steps leave behind, and changes none of
// the form's fields itself. Paint lays down the window, the header and five rows, then puts the
// equipment panel, the footer and the fitting result over them. `columns_` decides what the header
// and the rows show, while `mode_`, `step_` and `useStep_` decide the footer and which touches are
// taken. `frame_` drives the item effect and the rising message, and `secondTarget_` serves as the
// blink counter while no item is in use.
constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
constexpr int ROW_H = 21;
// The test is strictly below and the percentage is cut to a whole number, so 309 of 1000 counts as
// 30 and is low, while 31 of 100 is not.
constexpr int LOW_PERCENT = 31;
constexpr int COLOR_HEADER = Rgb(134, 92, 72);
constexpr int COLOR_RED = Rgb(255, 30, 30);

}  // namespace

void EnemyListForm::Paint(Graphics& g) {
  const int pages = GetPageMax(list_.Size(), ROWS);
  DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "仲間一覧", page_, pages > 1 ? pages : 0, true);
  DrawHeader(g);
  DrawBox(g, 9, 41, 204, 109);
  // Rows past the end of the list are drawn too, because the cursor may stand on them.
  for (int row = 0; row < ROWS; ++row) DrawRow(g, row);
  g.SetColor(201, 247, 193);
  g.FillRect(99, 44, 2, 103);
  // Comes after the rows, since the panel covers their right-hand part; DrawColumns leaves that
  // part blank for this column set.
  if (columns_ == ENEMY_LIST_PAGE_EQUIP) {
    if (const Enemy* e = Selected()) DrawEquipPanel(g, *e);
  }
  DrawFooter(g);
  // In these steps a touch anywhere counts, as the rows no longer take touches of their own.
  if (step_ == ENEMY_LIST_USE_ITEM || step_ == ENEMY_LIST_EQUIP_CHECK) AddScreenTouch(g);
  if (step_ == ENEMY_LIST_EQUIP_CHECK) {
    const auto origin = g.ScopedOrigin(0, 0, false);
    // `Selected()` cannot be null here: this step is entered from Choose, on a real creature, and
    // the cursor keys are not read in it.
    DrawEquipResult(g, *equip_, *Selected(), frame_);
  }
}

void EnemyListForm::DrawHeader(Graphics& g) {
  g.SetColor(COLOR_HEADER);
  g.DrawString("仲間の名前", 25, 26);
  g.SetColor(COLOR_FONT_BLUE);
  switch (columns_) {
    case ENEMY_LIST_PAGE_HP_MP:
      g.DrawString("LV", 116, 27);
      g.DrawString("HP", 152, 27);
      g.DrawString("MP", 188, 27);
      break;
    case ENEMY_LIST_PAGE_PARAM:
      g.DrawString("攻撃", 110, 27);
      g.DrawString("防御", 146, 27);
      g.DrawString("早さ", 182, 27);
      break;
    case ENEMY_LIST_PAGE_SLOT:
      g.DrawString("装備スロット", 121, 26);
      break;
    case ENEMY_LIST_PAGE_EQUIP:
      if (const Enemy* e = Selected()) {
        DrawEquipSlot(g, *e, 107, 24);
        // The counter divided by 8 is even for eight frames and odd for the next eight, so the
        // preview blinks: shown at 0 to 7, hidden at 8 to 15. The mode is tested first because
        // `equip_` is null in the other modes.
        if (mode_ == ENEMY_LIST_MODE_EQUIP && CheckEquip(*e) == EQUIP_FITS && secondTarget_ / 8 % 2 == 0) {
          DrawNewSlots(g, *e, *equip_, 107, 24);
        }
      }
      break;
    default:
      g.DrawString("属性", 116, 27);
      g.DrawString("性格", 166, 27);
      break;
  }
}

void EnemyListForm::DrawRow(Graphics& g, int row) {
  // Rows stand 21 pixels apart: row 2 starts at 44 + 42 = 86.
  const int y = 44 + ROW_H * row;
  const bool cursor = row == select_;
  // Touches on rows are taken only while choosing. The later steps use `Selected()` without a null
  // test, so the cursor must stay where it was.
  if (step_ == ENEMY_LIST_MAIN_SELECT) AddTouch(g, {12, y, 198, 20}, Drug(GameView::VALUE_SELECT + row));
  if (cursor) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(12, y, 198, 20);
  }
  // Row 2 of page 1 is entry 7 of the list. The entry is in turn a position in the player's box,
  // not a creature.
  const int index = page_ * ROWS + row;
  if (index < list_.Size()) {
    Enemy& e = *player().enemyBox_[list_[index]];
    g.SetColor(255, 207, 186);
    g.FillRect(13, y + 1, 19, 19);
    {
      // Keeps a sprite larger than the portrait square from spilling into the name and the
      // neighbouring rows.
      const auto clip = g.ScopedClip(13, y + 1, 18, 18);
      // The creature under the cursor walks; the others hold frame 0.
      const int frame = cursor ? apdat().resEnemy_->seb[RESENEMY_SEB_WALK_DOWN]->GetCurFrame() : 0;
      e.Draw(g, 21 + 1, y + 18, 0, RESENEMY_SEB_WALK_DOWN, frame, e.workFlash_ > 0, false, false);
    }
    g.SetColor(COLOR_COMMAND_BG);
    g.DrawRect(13, y + 1, 19, 19);
    g.SetColor(COLOR_FONT_BLACK);
    DrawFittedString(g, e.name_, 35, y + 4, 62);
    if (e.IsForce()) apdat().resWindowItem_->DrawSeb(g, 13, y + 1, RESWINDOW_MAIN_SUB, e.IsMainForce() ? 0 : 1);
    // ProUseItem raises `frame_` before it can be painted, so the effect is set one back to begin
    // at its frame 0; the lower bound covers a paint at count 0.
    if (cursor && step_ == ENEMY_LIST_USE_ITEM && useStep_ == USE_EFFECT) {
      apdat().resEffect_->DrawSeb(g, 22, y + 18, RESEFFECT_SEB_HEAL, std::max(frame_ - 1, 0));
    }
    DrawColumns(g, e, y, cursor);
  }
  if (cursor && step_ == ENEMY_LIST_MAIN_SELECT) apdat().resCom_->DrawSeb(g, 9, y + 11, RESCOM_SEB_FINGER_R);
}

void EnemyListForm::DrawColumns(Graphics& g, Enemy& e, int y, bool cursor) {
  // Draws a bar of up to 28 pixels and returns the digit images that match its colour. For 45 of
  // 150 the share is 30 percent, so the bar is orange and 45 * 28 / 150 = 8 pixels long. The
  // 64-bit product cannot overflow, a negative value draws no length, and a maximum of 0 skips
  // both divisions and counts as not low.
  const auto gauge = [&](int x, int now, int max) {
    const bool low = max > 0 && static_cast<int64_t>(now) * 100 / max < LOW_PERCENT;
    g.SetColor(11, 108, 74);
    g.FillRect(x, y + 16, 28, 2);
    g.SetColor(low ? Rgb(251, 78, 22) : Rgb(26, 255, 174));
    if (max > 0) g.FillRect(x, y + 16, static_cast<int>(static_cast<int64_t>(std::max(now, 0)) * 28 / max), 2);
    return low ? RESCOM_SEB_NUM_ORANGE : RESCOM_SEB_NUM_BLUE;
  };
  switch (columns_) {
    case ENEMY_LIST_PAGE_HP_MP: {
      // A creature held at its limit below the top level gets a lock, and its number moves 7
      // pixels left to make room for it.
      const bool locked = e.Lv_ < Enemy::LV_MAX && e.IsLvLimit();
      DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, e.Lv_, locked ? 113 : 120, y + 5, 0, Graphics::ANCHOR_CENTER);
      if (locked) apdat().resCom_->DrawSeb(g, 125, y + 3, RESCOM_SEB_LOCK_MARK);
      const int hpMax = e.GetParam(Enemy::PARAM_HP_MAX, true);
      // A dead creature gets an empty bar whatever its stored value, and a balloon takes the place
      // of the digits.
      const int hpDigits = gauge(143, e.IsDead() ? 0 : e.battleHP_, hpMax);
      if (e.IsDead()) {
        apdat().resCom_->DrawSeb(g, 143, y + 4, RESCOM_SEB_FUKIDASHI, 0);
      } else {
        DrawNumImage(g, hpDigits, e.battleHP_, 172, y + 4, 0, Graphics::ANCHOR_RIGHT);
      }
      const int mpDigits = gauge(178, e.battleMP_, e.GetParam(Enemy::PARAM_MP_MAX, true));
      DrawNumImage(g, mpDigits, e.battleMP_, 203, y + 4, 0, Graphics::ANCHOR_RIGHT);
      break;
    }
    case ENEMY_LIST_PAGE_PARAM:
      DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, e.GetParam(Enemy::PARAM_ATK_MAX, true), 120, y + 5, 0,
                   Graphics::ANCHOR_CENTER);
      DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, e.GetParam(Enemy::PARAM_DEF_MAX, true), 156, y + 5, 0,
                   Graphics::ANCHOR_CENTER);
      DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, e.GetParam(Enemy::PARAM_SPD_MAX, true), 191, y + 5, 0,
                   Graphics::ANCHOR_CENTER);
      break;
    case ENEMY_LIST_PAGE_SLOT:
      DrawEquipSlot(g, e, 104, y + 2);
      // The blinking preview of the new item's slots appears on the cursor row alone, and only
      // when the item fits.
      if (cursor && mode_ == ENEMY_LIST_MODE_EQUIP && CheckEquip(e) == EQUIP_FITS && secondTarget_ / 8 % 2 == 0) {
        DrawNewSlots(g, e, *equip_, 104, y + 2);
      }
      break;
    case ENEMY_LIST_PAGE_OTHER:
      e.DrawFeature(g, 116, y + 5, 24);
      g.SetColor(COLOR_FONT_BLACK);
      g.DrawString(e.GetPersonalityStr(), 152, y + 5);
      break;
    default:
      break;
  }
}

void EnemyListForm::DrawEquipPanel(Graphics& g, const Enemy& e) {
  g.SetColor(COLOR_COMMAND_BG);
  g.DrawRect(103, 44, 106, 102);
  g.SetColor(255, 207, 168);
  g.DrawRect(104, 45, 104, 100);
  g.SetColor(244, 245, 241);
  g.FillRect(105, 46, 103, 99);
  int y = 48;
  // `y` advances even past an empty entry, so each item keeps its own row. After the loop it
  // points to the next free row, where the line for adding is drawn: with two entries that is 48 +
  // 42 = 90.
  for (int i = 0; i < e.GetEquip().Size(); ++i, y += ROW_H) {
    const Equip* worn = e.GetEquip(i);
    if (!worn) continue;
    worn->DrawIcon(g, 105, y - 2);
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString(worn->name_, 124, y);
    DrawNumStar(g, worn->GetSlotNum(), 198, y + 5);
  }
  if (mode_ == ENEMY_LIST_MODE_EQUIP && CheckEquip(e) == EQUIP_FITS) {
    g.SetColor(COLOR_FONT_BLUE);
    g.DrawString("装備を追加する", 156, y, Graphics::ANCHOR_CENTER);
  }
  apdat().resWindowItem_->DrawSeb(g, 98, 44 + ROW_H * select_ + 7, RESWINDOW_EQUIP_BALLOON);
}

void EnemyListForm::DrawFooter(Graphics& g) {
  switch (mode_) {
    case ENEMY_LIST_MODE_STATE:
      g.SetColor(COLOR_FONT_BLUE);
      g.DrawString("タッチで詳細", 111, 155, Graphics::ANCHOR_CENTER);
      return;
    case ENEMY_LIST_MODE_BATTLE_EDIT:
      g.SetColor(COLOR_FONT_BLUE);
      g.DrawString("タッチで入替えできます", 111, 155, Graphics::ANCHOR_CENTER);
      return;
    case ENEMY_LIST_MODE_EQUIP: {
      const Enemy* e = Selected();
      if (!e) return;
      const int check = CheckEquip(*e);
      // Once the fitting has begun, the usual line stays, whatever the check says by then.
      if (check != EQUIP_FITS && step_ != ENEMY_LIST_EQUIP_CHECK) {
        g.SetColor(COLOR_RED);
        g.DrawString(check == EQUIP_SECOND_WEAPON ? "武器は二つ装備できません" : "空きｽﾛｯﾄがありません", 111, 155,
                     Graphics::ANCHOR_CENTER);
        return;
      }
      // The item's slots stand between the two halves of the line, which is centred as a whole.
      const String head = LT("<co=128,128,128>タッチ｢</co><co=30,30,30><0></co>", equip_->name_);
      const String tail = LT("<co=128,128,128>｣装備</co> <co=0,132,255>残</co>");
      const int headWidth = Lib::TagStringWidth(g, head);
      const int tailWidth = Lib::TagStringWidth(g, tail);
      // The 27 pixels allow 13 for the star and the rest for the count. With halves of 60 and 40
      // the line starts at 111 - 63 = 48, the star stands at 114, the second half at 121 and the
      // count at 163.
      int x = 111 - (headWidth + tailWidth + 27) / 2;
      g.SetColor(COLOR_FONT_BLACK);
      g.DrawString2(head, x, 155);
      x += headWidth;
      DrawNumStar(g, equip_->GetSlotNum(), x + 6, 160);
      x += 13;
      g.DrawString2(tail, x, 155);
      DrawNumImage(g, RESCOM_SEB_NUM_BLUE, equip_->GetNum(), x + tailWidth + 2, 157);
      return;
    }
    case ENEMY_LIST_MODE_USE_ITEM: {
      if (step_ == ENEMY_LIST_USE_ITEM && useStep_ != USE_EFFECT) {
        // The message rises from 175 to its resting line at 155 in 20 frames, and the clip hides
        // it while it is below the footer band. Capping the count holds it there while `frame_`
        // runs on for the blinking arrow.
        const auto clip = g.ScopedClip(0, 149, WINDOW_W, 23);
        const int rise = Graph::Easing(0, 20, 20, std::min(frame_, 20), 80);
        g.SetColor(COLOR_FONT_BLACK);
        g.DrawString(message_, 111, 175 - rise, Graphics::ANCHOR_CENTER);
        if (useStep_ == USE_WAIT_TOUCH && frame_ / 8 % 2 == 0) {
          apdat().resCom_->DrawSeb(g, 207, 166, RESCOM_SEB_MINI_ARW, RESCOM_FRAME_MINI_ARW_DOWN);
        }
        return;
      }
      const String line =
          LT("<co=128,128,128>タッチ｢</co><co=30,30,30><0></co><co=128,128,128>｣使用 <co=0,132,255>残</co></co>",
             item_->name_);
      const int width = Lib::TagStringWidth(g, line);
      g.SetColor(COLOR_FONT_BLACK);
      g.DrawString2(line, 101 - width / 2, 155);
      DrawNumImage(g, RESCOM_SEB_NUM_BLUE, item_->GetNum(), 101 + width / 2 + 2, 157);
      return;
    }
    default:
      return;
  }
}

}  // namespace orvanta
