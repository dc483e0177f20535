// The companion list: the owned creatures five to a page, to look at, to choose, to feed an item or to equip.

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/skill.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/sub/companions/equip_drawing.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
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

enum ListMode : int {
  ENEMY_LIST_MODE_USE_ITEM = -1,
  ENEMY_LIST_MODE_BATTLE_EDIT = -2,
  ENEMY_LIST_MODE_EQUIP = -3,
  ENEMY_LIST_MODE_STATE = -4,
};
enum Columns : int {
  ENEMY_LIST_PAGE_HP_MP,
  ENEMY_LIST_PAGE_PARAM,
  ENEMY_LIST_PAGE_SLOT,
  ENEMY_LIST_PAGE_EQUIP,
  ENEMY_LIST_PAGE_OTHER,
  ENEMY_LIST_PAGE_END,
};
enum Step : int { ENEMY_LIST_MAIN_SELECT, ENEMY_LIST_USE_ITEM, ENEMY_LIST_EQUIP_CHECK };
/// The phases of an item's use.
enum UseStep : int { USE_EFFECT, USE_VALUES_MOVE, USE_WAIT_TOUCH };
/// What `Enemy::CheckEquip` says.
enum EquipCheck : int { EQUIP_FITS = 0, EQUIP_NO_ITEM = 1, EQUIP_SECOND_WEAPON = 2, EQUIP_NO_SLOT = 3 };

constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
constexpr int ROWS = 5;
constexpr int ROW_H = 21;
constexpr int MOVE_FRAMES = 20;
constexpr int EQUIP_SKIP_FRAMES = 10;
constexpr int EQUIP_MAX = 5;
constexpr int PARAM_VALUE_MAX = 99;
constexpr int LOW_PERCENT = 31;
constexpr int COLOR_HEADER = Rgb(134, 92, 72);
constexpr int COLOR_RED = Rgb(255, 30, 30);

bool HasEffect(const Consumables& item, const Enemy& e) {
  if (e.IsDead()) return item.type_ == Consumables::TYPE_REVIVE;
  switch (item.type_) {
    case Consumables::TYPE_REVIVE:
      return false;
    case Consumables::TYPE_HP_HEAL:
      return e.battleHP_ < e.GetParam(Enemy::PARAM_HP_MAX, true);
    case Consumables::TYPE_MP_HEAL:
      return e.battleMP_ < e.GetParam(Enemy::PARAM_MP_MAX, true);
    case Consumables::TYPE_LV_UP:
      return !e.IsLvMax() && !e.IsLvLimit();
    case Consumables::TYPE_PARAM_UP_WISE:
      return e.GetParam(Enemy::PARAM_WISE, false) < PARAM_VALUE_MAX;
    case Consumables::TYPE_SLOT_UP:
      return e.equipMax_ < EQUIP_MAX;
    default:
      return true;
  }
}

/// The column set that shows what an item changes.
int ColumnsFor(int type) {
  switch (type) {
    case Consumables::TYPE_HP_HEAL:
    case Consumables::TYPE_MP_HEAL:
    case Consumables::TYPE_REVIVE:
    case Consumables::TYPE_PARAM_UP_HP:
    case Consumables::TYPE_PARAM_UP_MP:
    case Consumables::TYPE_LV_UP:
      return ENEMY_LIST_PAGE_HP_MP;
    case Consumables::TYPE_SLOT_UP:
      return ENEMY_LIST_PAGE_SLOT;
    default:
      return ENEMY_LIST_PAGE_PARAM;
  }
}

bool IsParamUp(int type) { return type >= Consumables::TYPE_PARAM_UP_HP && type <= Consumables::TYPE_PARAM_UP_SPD; }

class EnemyListForm final : public SubForm {
 public:
  EnemyListForm(int mode, Consumables* item, Equip* equip) : SubForm(TYPE_ENEMY_LIST), item_(item), equip_(equip) {
    mode_ = mode;
    result_ = NO_RESULT;
  }

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  int Index() const { return page_ * ROWS + select_; }
  /// The creature on the cursor row, or null for an empty row.
  Enemy* Selected() const { return Index() < list_.Size() ? player().enemyBox_[list_[Index()]].get() : nullptr; }
  int CheckEquip(const Enemy& e) const { return e.CheckEquip(equip_); }

  bool ProMainSelect();
  bool Choose(Enemy& e);
  bool ProUseItem();
  void StartValues(Enemy& e);
  void MoveValues(Enemy& e);
  bool ProEquipCheck();

  void DrawHeader(Graphics& g);
  void DrawRow(Graphics& g, int row);
  void DrawColumns(Graphics& g, Enemy& e, int y, bool cursor);
  void DrawEquipPanel(Graphics& g, const Enemy& e);
  void DrawFooter(Graphics& g);

  Consumables* item_;
  Equip* equip_;
  Vector<int> list_;  ///< Box positions, in list order.
  Step step_ = ENEMY_LIST_MAIN_SELECT;
  UseStep useStep_ = USE_EFFECT;
  int page_ = 0;
  int columns_ = ENEMY_LIST_PAGE_HP_MP;
  int target_ = 0;        ///< Where the item takes the first value.
  int secondTarget_ = 0;  ///< Where it takes the second, or the blink counter outside an item's use.
  String message_;
};

void EnemyListForm::SetUp() {
  list_.Clear();
  const Vector<EnemyPtr>& box = player().enemyBox_;
  const bool reserveOnly = mode_ == ENEMY_LIST_MODE_BATTLE_EDIT || player().frmBattle_ != nullptr;
  if (!reserveOnly) {
    for (const EnemyPtr& member : player().GetForce()) {
      if (member->GetForceID() < player().GetForceMax()) list_.Add(box.IndexOf(member));
    }
  }
  for (int i = 0; i < box.Size(); ++i) {
    if (!box[i]->IsForce()) list_.Add(i);
  }
  if (mode_ == ENEMY_LIST_MODE_EQUIP) columns_ = ENEMY_LIST_PAGE_SLOT;
}

bool EnemyListForm::Process() {
  if (step_ != ENEMY_LIST_USE_ITEM) secondTarget_ = secondTarget_ == INT32_MAX ? 0 : secondTarget_ + 1;
  switch (step_) {
    case ENEMY_LIST_MAIN_SELECT:
      return ProMainSelect();
    case ENEMY_LIST_USE_ITEM:
      return ProUseItem();
    default:
      return ProEquipCheck();
  }
}

bool EnemyListForm::ProMainSelect() {
  SetSoftLabel(SOFT_KIRIKAE, SOFT_MODORU);
  const int pages = GetPageMax(list_.Size(), ROWS);
  if (pages > 0) {
    if (const int step = HorizontalStep(); step != 0) {
      page_ = (page_ + step + pages) % pages;
      return true;
    }
  }
  Canvas& keys = canvas();
  if (keys.CheckKeyRepeat(KEY_UP)) {
    select_ = (select_ + ROWS - 1) % ROWS;
    return true;
  }
  if (keys.CheckKeyRepeat(KEY_DOWN)) {
    select_ = (select_ + 1) % ROWS;
    return true;
  }
  if (IsPushSoftLabel(SOFT_KIRIKAE)) {
    columns_ = (columns_ + 1) % ENEMY_LIST_PAGE_END;
    return true;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop(NO_RESULT);
  if (keys.CheckKeyPulse(KEY_SELECT)) {
    if (Enemy* e = Selected()) return Choose(*e);
  }
  return true;
}

bool EnemyListForm::Choose(Enemy& e) {
  switch (mode_) {
    case ENEMY_LIST_MODE_STATE:
      return Push(CreateEnemyState(list_, Index(), false));
    case ENEMY_LIST_MODE_BATTLE_EDIT:
      return Pop(e.boxID_);
    case ENEMY_LIST_MODE_EQUIP:
      switch (CheckEquip(e)) {
        case EQUIP_NO_SLOT:
          return Push(MakeDialog("装備ｽﾛｯﾄが足りません"));
        case EQUIP_SECOND_WEAPON:
          Push(MakeDialog("武器は二つ装備できません"));
          apdat().eventList_[data::EV_WEPON_OVER].ExeEvent();
          return true;
        case EQUIP_FITS:
          frame_ = 0;
          step_ = ENEMY_LIST_EQUIP_CHECK;
          return true;
        default:
          return true;
      }
    case ENEMY_LIST_MODE_USE_ITEM:
      if (!HasEffect(*item_, e)) return Push(MakeDialog(LT("<0>に効果はありません", e.name_)));
      columns_ = ColumnsFor(item_->type_);
      useStep_ = USE_EFFECT;
      frame_ = 0;
      target_ = 0;
      step_ = ENEMY_LIST_USE_ITEM;
      return true;
    default:
      return true;
  }
}

bool EnemyListForm::ProUseItem() {
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  Enemy& e = *Selected();
  switch (useStep_) {
    case USE_EFFECT:
      ++frame_;
      if (CheckEffectHit(RESEFFECT_SEB_HEAL, frame_) && e.workFlash_ <= 0) e.workFlash_ = 2;
      if (frame_ > GetEffectMaxFrame(RESEFFECT_SEB_HEAL) + 5) StartValues(e);
      return true;
    case USE_VALUES_MOVE:
      MoveValues(e);
      return true;
    default:
      frame_ = frame_ == INT32_MAX ? 0 : frame_ + 1;
      if (!IsOk()) return true;
      item_->Add(-1);
      step_ = ENEMY_LIST_MAIN_SELECT;
      if (item_->GetNum() < 1) return Pop(NO_RESULT);
      return true;
  }
}

void EnemyListForm::StartValues(Enemy& e) {
  useStep_ = USE_VALUES_MOVE;
  frame_ = 0;
  const int amount = item_->GetEffectNum();
  target_ = secondTarget_ = 0;
  message_ = {};
  const int hpMax = e.GetParam(Enemy::PARAM_HP_MAX, true);
  switch (item_->type_) {
    case Consumables::TYPE_REVIVE:
      target_ = amount * hpMax / 100;
      message_ = LT("<0>は復帰した", e.name_);
      break;
    case Consumables::TYPE_HP_HEAL:
      target_ = std::min(e.battleHP_ + amount, hpMax);
      message_ = LT("HPが<0>回復した", amount);
      break;
    case Consumables::TYPE_MP_HEAL:
      target_ = std::min(e.battleMP_ + amount, e.GetParam(Enemy::PARAM_MP_MAX, true));
      message_ = LT("MPが<0>回復した", amount);
      break;
    case Consumables::TYPE_PARAM_UP_WISE:
      target_ = secondTarget_ = amount + e.addWise_;
      message_ = LT("<0>が<1>上昇した", String("賢さ") + "\t" + amount);
      break;
    case Consumables::TYPE_LV_UP:
      message_ = LT("<0>のレベルが上がった", e.name_);
      break;
    case Consumables::TYPE_SLOT_UP:
      message_ = LT("<0>の装備ｽﾛｯﾄ数が上がった", e.name_);
      break;
    default:
      if (IsParamUp(item_->type_)) {
        const int k = item_->type_ - Consumables::TYPE_PARAM_UP_HP;
        target_ = amount + e.GetAddParam(2 * k);
        secondTarget_ = amount + e.GetAddParam(2 * k + 1);
        message_ = LT("<0>の最大値が<1>上昇した", Enemy::GetParamName(k, false) + "\t" + amount);
      }
      break;
  }
}

void EnemyListForm::MoveValues(Enemy& e) {
  if (frame_ >= MOVE_FRAMES) {
    if (item_->type_ == Consumables::TYPE_SLOT_UP) ++e.equipMax_;
    if (item_->type_ == Consumables::TYPE_LV_UP) e.ItemLvUp();
    useStep_ = USE_WAIT_TOUCH;
    frame_ = 0;
    return;
  }
  const int f = ++frame_;
  switch (item_->type_) {
    case Consumables::TYPE_HP_HEAL:
    case Consumables::TYPE_REVIVE:
      e.battleHP_ = Graph::Easing(e.battleHP_, target_, MOVE_FRAMES, f, 80);
      break;
    case Consumables::TYPE_MP_HEAL:
      e.battleMP_ = Graph::Easing(e.battleMP_, target_, MOVE_FRAMES, f, 80);
      break;
    case Consumables::TYPE_PARAM_UP_WISE:
      e.addWise_ = std::max(0, target_);
      break;
    default:
      if (IsParamUp(item_->type_)) {
        const int k = item_->type_ - Consumables::TYPE_PARAM_UP_HP;
        e.SetAddParam(2 * k, std::max(0, Graph::Easing(e.GetAddParam(2 * k), target_, MOVE_FRAMES, f, 100)));
        e.SetAddParam(2 * k + 1,
                      std::max(0, Graph::Easing(e.GetAddParam(2 * k + 1), secondTarget_, MOVE_FRAMES, f, 100)));
      }
      break;
  }
}

bool EnemyListForm::ProEquipCheck() {
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  ++frame_;
  if (!IsOk()) return true;
  if (frame_ <= EQUIP_SKIP_FRAMES) {
    frame_ = MOVE_FRAMES;
    return true;
  }
  Selected()->Equip(*equip_);
  return Pop(NO_RESULT);
}

// ---- Drawing.

void EnemyListForm::Paint(Graphics& g) {
  const int pages = GetPageMax(list_.Size(), ROWS);
  DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "仲間一覧", page_, pages > 1 ? pages : 0, true);
  DrawHeader(g);
  DrawBox(g, 9, 41, 204, 109);
  for (int row = 0; row < ROWS; ++row) DrawRow(g, row);
  g.SetColor(201, 247, 193);
  g.FillRect(99, 44, 2, 103);
  if (columns_ == ENEMY_LIST_PAGE_EQUIP) {
    if (const Enemy* e = Selected()) DrawEquipPanel(g, *e);
  }
  DrawFooter(g);
  if (step_ == ENEMY_LIST_USE_ITEM || step_ == ENEMY_LIST_EQUIP_CHECK) AddScreenTouch(g);
  if (step_ == ENEMY_LIST_EQUIP_CHECK) {
    const auto origin = g.ScopedOrigin(0, 0, false);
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
  const int y = 44 + ROW_H * row;
  const bool cursor = row == select_;
  if (step_ == ENEMY_LIST_MAIN_SELECT) AddTouch(g, {12, y, 198, 20}, Drug(GameView::VALUE_SELECT + row));
  if (cursor) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(12, y, 198, 20);
  }
  const int index = page_ * ROWS + row;
  if (index < list_.Size()) {
    Enemy& e = *player().enemyBox_[list_[index]];
    g.SetColor(255, 207, 186);
    g.FillRect(13, y + 1, 19, 19);
    {
      const auto clip = g.ScopedClip(13, y + 1, 18, 18);
      const int frame = cursor ? apdat().resEnemy_->seb[RESENEMY_SEB_WALK_DOWN]->GetCurFrame() : 0;
      e.Draw(g, 21 + 1, y + 18, 0, RESENEMY_SEB_WALK_DOWN, frame, e.workFlash_ > 0, false, false);
    }
    g.SetColor(COLOR_COMMAND_BG);
    g.DrawRect(13, y + 1, 19, 19);
    g.SetColor(COLOR_FONT_BLACK);
    DrawFittedString(g, e.name_, 35, y + 4, 62);
    if (e.IsForce()) apdat().resWindowItem_->DrawSeb(g, 13, y + 1, RESWINDOW_MAIN_SUB, e.IsMainForce() ? 0 : 1);
    if (cursor && step_ == ENEMY_LIST_USE_ITEM && useStep_ == USE_EFFECT) {
      apdat().resEffect_->DrawSeb(g, 22, y + 18, RESEFFECT_SEB_HEAL, std::max(frame_ - 1, 0));
    }
    DrawColumns(g, e, y, cursor);
  }
  if (cursor && step_ == ENEMY_LIST_MAIN_SELECT) apdat().resCom_->DrawSeb(g, 9, y + 11, RESCOM_SEB_FINGER_R);
}

void EnemyListForm::DrawColumns(Graphics& g, Enemy& e, int y, bool cursor) {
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
      const bool locked = e.Lv_ < Enemy::LV_MAX && e.IsLvLimit();
      DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, e.Lv_, locked ? 113 : 120, y + 5, 0, Graphics::ANCHOR_CENTER);
      if (locked) apdat().resCom_->DrawSeb(g, 125, y + 3, RESCOM_SEB_LOCK_MARK);
      const int hpMax = e.GetParam(Enemy::PARAM_HP_MAX, true);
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
        const auto clip = g.ScopedClip(0, 149, WINDOW_W, 23);
        const int rise = Graph::Easing(0, 20, 20, std::min(frame_, 20), 80);
        g.SetColor(COLOR_FONT_BLACK);
        g.DrawString(message_, 111, 175 - rise, Graphics::ANCHOR_CENTER);
        if (useStep_ == USE_WAIT_TOUCH && frame_ / 8 % 2 == 0) {
          apdat().resCom_->DrawSeb(g, 207, 166, RESCOM_SEB_MINI_ARW, RESCOM_FRAME_MINI_ARW_DOWN);
        }
        return;
      }
      const String line = LT(
          "<co=128,128,128>タッチ｢</co><co=30,30,30><0></co><co=128,128,128>｣使用 <co=0,132,255>残</co>", item_->name_);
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

}  // namespace

SubFormPtr CreateEnemyList() { return std::make_shared<EnemyListForm>(ENEMY_LIST_MODE_STATE, nullptr, nullptr); }
SubFormPtr CreateEnemyListToChoose() {
  return std::make_shared<EnemyListForm>(ENEMY_LIST_MODE_BATTLE_EDIT, nullptr, nullptr);
}
SubFormPtr CreateEnemyListToUse(Consumables& item) {
  return std::make_shared<EnemyListForm>(ENEMY_LIST_MODE_USE_ITEM, &item, nullptr);
}
SubFormPtr CreateEnemyListToEquip(Equip& equip) {
  return std::make_shared<EnemyListForm>(ENEMY_LIST_MODE_EQUIP, nullptr, &equip);
}

}  // namespace orvanta
