// The companion list's steps: choosing a creature, feeding it the item with its values moving, and fitting the
// equipment.

#include "game/screens/sub/companions/enemy_list_form.h"

#include <algorithm>

#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/render/graph.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/events.h"
#include "generated/res_effect.h"

namespace orvanta {
namespace {

using data::Consumables;
using data::Enemy;
using data::Equip;

// Runs the companion list as a small state machine. Process calls the handler of the current step:
// choosing, using an item or confirming equipment. Choose moves from the first to one of the
// others, or opens another form or returns a result, depending on the mode. An item's use passes
// through the effect, the moving values and a wait for a press, and the item is counted down only
// at the end. `frame_` is shared by these phases and by the drawing, so it goes back to 0 wherever
// a new animation starts.
constexpr int MOVE_FRAMES = 20;
constexpr int EQUIP_SKIP_FRAMES = 10;
constexpr int EQUIP_MAX = 5;
constexpr int PARAM_VALUE_MAX = 99;

// Decides whether an item may be used at all. A dead creature accepts only a revival and a living
// one refuses it; healing needs a gauge below its maximum. Types not named here are let through
// without a limit.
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
      return EnemyListForm::ENEMY_LIST_PAGE_HP_MP;
    case Consumables::TYPE_SLOT_UP:
      return EnemyListForm::ENEMY_LIST_PAGE_SLOT;
    default:
      return EnemyListForm::ENEMY_LIST_PAGE_PARAM;
  }
}

// Relies on the types from HP to SPD being consecutive, as do the parameter indexes worked out
// from them below.
bool IsParamUp(int type) { return type >= Consumables::TYPE_PARAM_UP_HP && type <= Consumables::TYPE_PARAM_UP_SPD; }

}  // namespace

// The last page may have fewer than five creatures while the cursor still visits all five rows,
// hence the null.
Enemy* EnemyListForm::Selected() const {
  return Index() < list_.Size() ? player().enemyBox_[list_[Index()]].get() : nullptr;
}

int EnemyListForm::CheckEquip(const Enemy& e) const { return e.CheckEquip(equip_); }

void EnemyListForm::SetUp() {
  list_.Clear();
  const Vector<EnemyPtr>& box = player().enemyBox_;
  // During a battle, or when choosing a replacement for one, the party members are left out of the
  // list.
  const bool reserveOnly = mode_ == ENEMY_LIST_MODE_BATTLE_EDIT || player().frmBattle_ != nullptr;
  if (!reserveOnly) {
    for (const EnemyPtr& member : player().GetForce()) {
      // Members whose force ID is at or above the maximum are not added here. The party comes
      // first, and the loop below adds those who are not in it.
      if (member->GetForceID() < player().GetForceMax()) list_.Add(box.IndexOf(member));
    }
  }
  for (int i = 0; i < box.Size(); ++i) {
    if (!box[i]->IsForce()) list_.Add(i);
  }
  if (mode_ == ENEMY_LIST_MODE_EQUIP) columns_ = ENEMY_LIST_PAGE_SLOT;
}

bool EnemyListForm::Process() {
  // The same field holds a target value during an item's use, so the blink count must stand still
  // then or it would shift that target.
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
  // Guards the remainder below against a page count of 0.
  if (pages > 0) {
    if (const int step = HorizontalStep(); step != 0) {
      page_ = (page_ + step + pages) % pages;
      return true;
    }
  }
  Canvas& keys = canvas();
  if (keys.CheckKeyRepeat(KEY_UP)) {
    // Wraps from row 0 to row 4, and stops on empty rows as well.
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
    // A press on an empty row does nothing.
    if (Enemy* e = Selected()) return Choose(*e);
  }
  return true;
}

bool EnemyListForm::Choose(Enemy& e) {
  switch (mode_) {
    case ENEMY_LIST_MODE_STATE:
      return Push(CreateEnemyState(list_, Index(), false));
    case ENEMY_LIST_MODE_BATTLE_EDIT:
      // The caller receives the creature's own box ID, not its row or its place in the list.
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
          // The result animation and the early-press test in ProEquipCheck both count from here.
          frame_ = 0;
          step_ = ENEMY_LIST_EQUIP_CHECK;
          return true;
        default:
          return true;
      }
    case ENEMY_LIST_MODE_USE_ITEM:
      // Refused before anything starts, so the item is not spent and the list stays open.
      if (!HasEffect(*item_, e)) return Push(MakeDialog(LT("<0>に効果はありません", e.name_)));
      // Switches to columns picked by the item's type, so that a healed gauge is seen moving.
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
  // With both soft keys off, the use cannot be left halfway.
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  Enemy& e = *Selected();
  switch (useStep_) {
    case USE_EFFECT:
      ++frame_;
      // A new flash starts only after the last has run out, so hits close together do not restart
      // it.
      if (CheckEffectHit(RESEFFECT_SEB_HEAL, frame_) && e.workFlash_ <= 0) e.workFlash_ = 2;
      // Waits five frames beyond the end of the effect before the values begin to move.
      if (frame_ > GetEffectMaxFrame(RESEFFECT_SEB_HEAL) + 5) StartValues(e);
      return true;
    case USE_VALUES_MOVE:
      MoveValues(e);
      return true;
    default:
      frame_ = frame_ == INT32_MAX ? 0 : frame_ + 1;
      if (!IsOk()) return true;
      // One item is spent per completed use. If some remain, the list goes back to choosing and
      // the same item can be given again; with none left the form closes.
      item_->Add(-1);
      step_ = ENEMY_LIST_MAIN_SELECT;
      if (item_->GetNum() < 1) return Pop(NO_RESULT);
      return true;
  }
}

// Works out the final values once, before anything moves. MoveValues then heads for a fixed
// target, so repeating it each frame does not add the amount again.
void EnemyListForm::StartValues(Enemy& e) {
  useStep_ = USE_VALUES_MOVE;
  frame_ = 0;
  const int amount = item_->GetEffectNum();
  target_ = secondTarget_ = 0;
  message_ = {};
  const int hpMax = e.GetParam(Enemy::PARAM_HP_MAX, true);
  switch (item_->type_) {
    case Consumables::TYPE_REVIVE:
      // The effect is a percentage of the maximum: 50 with a maximum of 120 revives to 60.
      target_ = amount * hpMax / 100;
      message_ = LT("<0>は復帰した", e.name_);
      break;
    case Consumables::TYPE_HP_HEAL:
      // At 80 of 100 HP, an item worth 50 gives a target of 100 and a message of 20.
      target_ = std::min(e.battleHP_ + amount, hpMax);
      // Say what the gauge gains, which a heal past the top is cut to.
      message_ = LT("HPが<0>回復した", target_ - e.battleHP_);
      break;
    case Consumables::TYPE_MP_HEAL:
      target_ = std::min(e.battleMP_ + amount, e.GetParam(Enemy::PARAM_MP_MAX, true));
      message_ = LT("MPが<0>回復した", target_ - e.battleMP_);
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
        // Each parameter has a pair of added values, at 2k and 2k + 1. The HP type gives k = 0 and
        // the pair 0 and 1; the type after it gives 2 and 3.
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
    // Level and slot gains are whole steps, so they are applied once when the count is over. The
    // change of phase below keeps this branch from running again.
    if (item_->type_ == Consumables::TYPE_SLOT_UP) ++e.equipMax_;
    if (item_->type_ == Consumables::TYPE_LV_UP) e.ItemLvUp();
    // The count goes on, so that the message, which has risen into place, stays there.
    useStep_ = USE_WAIT_TOUCH;
    return;
  }
  const int f = ++frame_;
  switch (item_->type_) {
    case Consumables::TYPE_HP_HEAL:
    case Consumables::TYPE_REVIVE:
      // Eases from the value as it stands now, not from a stored start, towards the fixed target;
      // the frame number runs from 1 to 20.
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
  // A press within the first ten frames only skips the animation. Pressed at frame 4, the count
  // jumps to 20, and the next press, now past the limit, fits the equipment.
  if (frame_ <= EQUIP_SKIP_FRAMES) {
    frame_ = MOVE_FRAMES;
    return true;
  }
  Selected()->Equip(*equip_);
  return Pop(NO_RESULT);
}

SubFormPtr CreateEnemyList() {
  return std::make_shared<EnemyListForm>(EnemyListForm::ENEMY_LIST_MODE_STATE, nullptr, nullptr);
}
SubFormPtr CreateEnemyListToChoose() {
  return std::make_shared<EnemyListForm>(EnemyListForm::ENEMY_LIST_MODE_BATTLE_EDIT, nullptr, nullptr);
}
// The form keeps a pointer to the item, so the item must outlive it. The same holds for the
// equipment below; the pointer a mode does not use is null.
SubFormPtr CreateEnemyListToUse(Consumables& item) {
  return std::make_shared<EnemyListForm>(EnemyListForm::ENEMY_LIST_MODE_USE_ITEM, &item, nullptr);
}
SubFormPtr CreateEnemyListToEquip(Equip& equip) {
  return std::make_shared<EnemyListForm>(EnemyListForm::ENEMY_LIST_MODE_EQUIP, nullptr, &equip);
}

}  // namespace orvanta
