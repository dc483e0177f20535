// The battle's item menu, its target, and the playing-out of a used item.
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "game/battle/battle_form.h"
#include "game/battle/battle_list_command.h"
#include "game/battle/fighter.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/group.h"
#include "game/gamedata/skill_effect.h"
#include "game/gameutil/random.h"
#include "game/gameutil/windows.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"

namespace orvanta {

namespace {

// Runs the use of an item in battle through two commands: a menu that picks the item and its
// target, and a second one that plays the use out and takes one from the stock. The menu goes from
// list to target and pops itself, leaving the pick in item_ and target_, or -1 in result_ on a
// cancel. The second command is built from an item and a target index. It starts animations or a
// throw, waits until effects and fighter scripts have ended, then clears captured enemies away.
// The item's type_ decides side, targets and effect in both.
class ItemSelectCommand final : public ListCommand {
 public:
  enum Step : int {
    ITEM_SELECT_STEP_MAIN_SELECT,
    ITEM_SELECT_STEP_SELECT_TARGET,
    ITEM_SELECT_STEP_NO_ITEM,
    ITEM_SELECT_NO_CAPTURE,
  };

  explicit ItemSelectCommand(BattleForm& form) : ListCommand(TYPE_ITEM_SELECT, form) {}

  void Init() override {
    // items_ and entries_ are filled in step, so one index serves both: the list draws entries_[i]
    // and a pick reads items_[i]. An item skipped here has to be missing from both.
    for (data::Consumables& item : apdat().consList_) {
      if (item.num_ <= 0 || item.limit_ == data::Consumables::USE_LIMIT_MAIN) continue;
      items_.Add(&item);
      entries_.Add({item.name_, item.num_, item.explain_});
    }
    if (!items_.IsEmpty()) return;
    form().DeleteTelop();
    form().AddTelop("");
    form().AddTelop("アイテムを持っていません");
    processStep_ = ITEM_SELECT_STEP_NO_ITEM;
  }

  bool Updata() override;
  void Draw(Graphics& g, int ofx, int ofy) override;

  data::Consumables* item_ = nullptr;
  int Target() const { return target_; }

 private:
  // DrawBottomTarget asks this for each row before it makes the row touchable. Only a capture
  // looks at the enemy line; types 0 to 5 look at the party, where a fallen member is accepted for
  // a revival alone. The heal-all types accept any row, as the index plays no part in whom they
  // reach.
  bool CheckTouchTarget(int value) const override {
    using C = data::Consumables;
    if (processStep_ != ITEM_SELECT_STEP_SELECT_TARGET || !item_) return false;
    const int type = item_->type_;
    if (type == C::TYPE_HP_ALL_HEAL || type == C::TYPE_MP_ALL_HEAL) return true;
    const Vector<Fighter*>& force = form().force_[type == C::TYPE_CAPTURE ? 1 : 0];
    if (!force.HasIndex(value)) return false;
    if (type >= 0 && type <= 5) return type == C::TYPE_REVIVE || !force[value]->dead_;
    return type == C::TYPE_CAPTURE && !force[value]->dead_;
  }

  Vector<data::Consumables*> items_;
};

bool ItemSelectCommand::Updata() {
  using C = data::Consumables;
  BattleForm& battle = form();
  Canvas& keys = Keys();
  switch (processStep_) {
    case ITEM_SELECT_STEP_MAIN_SELECT:
      battle.SetSoftLabel(SOFT_NONE, SOFT_MODORU);
      ListKeys();
      if (keys.CheckKeyPulse(KEY_SELECT) && HasFocused()) {
        target_ = 0;
        item_ = items_[Focused()];
        // An event battle refuses a capture until the player's flag is set. The refusal has its
        // own step, which returns to the list once the message is through, so another item can
        // still be picked.
        if (item_->type_ == C::TYPE_CAPTURE && battle.group_->IsEventBattle() &&
            !player().CheckEventFlag(Player::FLAG_CAPTURE_EVENT_GROUP)) {
          battle.DeleteTelop();
          battle.AddTelop("");
          battle.AddTelop("今は捕獲できない");
          processStep_ = ITEM_SELECT_NO_CAPTURE;
          return true;
        }
        // Starting from the last index and stepping by 1 wraps to index 0 first, so the cursor
        // lands on the first standing enemy. With three enemies and the first one down, index 0 is
        // passed over and target_ becomes 1.
        if (item_->type_ == C::TYPE_CAPTURE) target_ = NextStanding(battle.force_[1], battle.force_[1].Size() - 1, 1);
        if (item_->type_ == C::TYPE_REVIVE) {
          // Counting down lets the lowest index win, since later hits overwrite earlier ones: with
          // members 1 and 3 down, target_ ends as 1.
          for (int i = battle.force_[0].Size() - 1; i >= 0; --i) {
            if (battle.force_[0][i]->dead_) target_ = i;
          }
        }
        processStep_ = ITEM_SELECT_STEP_SELECT_TARGET;
      } else if (IsPushSoftLabel(SOFT_MODORU)) {
        result_ = -1;
        battle.PopBattleCommand();
      }
      return true;
    case ITEM_SELECT_STEP_SELECT_TARGET: {
      const int type = item_->type_;
      const bool forward = keys.CheckKeyRepeat(KEY_RIGHT) || keys.CheckKeyRepeat(KEY_DOWN);
      const bool back = !forward && (keys.CheckKeyRepeat(KEY_LEFT) || keys.CheckKeyRepeat(KEY_UP));
      Vector<Fighter*>& line = battle.force_[0];
      if (type == C::TYPE_HP_ALL_HEAL || type == C::TYPE_MP_ALL_HEAL) {
        for (int i = 0; i < line.Size(); ++i) {
          if (line[i]->dead_) continue;
          line[i]->inputFocusChar_ = 2;
          AddFocus(0, i);
        }
      } else if (type == C::TYPE_CAPTURE) {
        // Right and down go to the previous enemy here, unlike the other target menus.
        if (forward) target_ = NextStanding(battle.force_[1], target_, -1);
        if (back) target_ = NextStanding(battle.force_[1], target_, 1);
        AddFocus(1, target_);
      } else if (type >= 0 && type <= 5) {
        // At least 1, so that the remainders below never divide by zero on an empty line.
        const int n = std::max(line.Size(), 1);
        if (type == C::TYPE_REVIVE) {
          // A revival steps through the whole line, because the members it is meant for are the
          // ones NextStanding would skip.
          if (forward) target_ = (target_ + 1) % n;
          if (back) target_ = (target_ + n - 1) % n;
        } else {
          if (forward) target_ = NextStanding(line, target_, 1);
          if (back) target_ = NextStanding(line, target_, -1);
        }
        // The value 2 marks the aimed member and 1 the others, rewritten on each update so that it
        // follows the cursor.
        for (int i = 0; i < line.Size(); ++i) line[i]->inputFocusChar_ = i == target_ ? 2 : 1;
        AddFocus(0, target_);
      } else {
        result_ = -1;
        battle.PopBattleCommand();
        return true;
      }
      // Confirming leaves result_ alone. The opener takes anything but -1 as a pick and then reads
      // item_ and target_ from the popped menu.
      if (keys.CheckKeyPulse(KEY_SELECT)) {
        battle.PopBattleCommand();
      } else if (IsPushSoftLabel(SOFT_MODORU)) {
        // Page and focus are kept, so the list reopens where it was; target_ is set afresh at the
        // next pick.
        processStep_ = ITEM_SELECT_STEP_MAIN_SELECT;
      }
      return true;
    }
    case ITEM_SELECT_STEP_NO_ITEM:
      battle.SetSoftLabel(SOFT_NONE, SOFT_NONE);
      if (battle.CheckTelop()) {
        result_ = -1;
        battle.PopBattleCommand();
      }
      return true;
    default:
      if (battle.CheckTelop()) processStep_ = ITEM_SELECT_STEP_MAIN_SELECT;
      return true;
  }
  return true;
}

void ItemSelectCommand::Draw(Graphics& g, int ofx, int ofy) {
  using C = data::Consumables;
  if (processStep_ == ITEM_SELECT_STEP_MAIN_SELECT) return DrawBottomList(g, ofx, ofy);
  if (processStep_ == ITEM_SELECT_STEP_SELECT_TARGET && item_) {
    const int type = item_->type_;
    const bool all = type == C::TYPE_HP_ALL_HEAL || type == C::TYPE_MP_ALL_HEAL;
    return DrawBottomTarget(g, type == C::TYPE_CAPTURE ? 1 : 0, all, ofx, ofy, item_->name_);
  }
  form().DrawTelop(g, 7, 177, 226, 52);
  GameView::AddTouch(GameView::ID_KEYCLICK);
}

/// A used item: its animation on the members, or the throw of a food.
class ItemEffectCommand final : public BattleCommand {
 public:
  ItemEffectCommand(BattleForm& form, data::Consumables& item, int target)
      : BattleCommand(TYPE_ITEM_EFFECT, form), item_(&item), target_(target) {}

  bool Updata() override;
  void Draw(Graphics& g, int /*ofx*/, int /*ofy*/) override {
    form().DrawTelop(g, 7, 177, 226, 52);
    GameView::AddTouch(GameView::ID_KEYCLICK);
  }

 private:
  enum Step : int { ITEM_EFFECT_INIT, ITEM_EFFECT_CHECK_EFFECT, ITEM_EFFECT_TELOPCHECK };

  void Start();
  void Apply(Fighter& member);

  data::Consumables* item_;
  int target_;
};

// Turns the item into running effects, by type: one for a single target, one for each standing
// member for the heal-all types, or a capture command on the enemy. Whatever fits none of these
// pops the command here, before the stock is touched.
void ItemEffectCommand::Start() {
  using C = data::Consumables;
  BattleForm& battle = form();
  Vector<Fighter*>& line = battle.force_[0];
  auto aim = [&](int i, int wait) {
    std::shared_ptr<data::SkillEffect> effect = item_->GetBattleEffect();
    effect->PushScript();
    if (wait > 0) effect->InsertCommandWait(wait);
    effect->SetTarget(0, i, line[i]->x_, line[i]->y_, line[i]->z_ - 1);
    commandEffect_.Add(effect);
  };
  const int type = item_->type_;
  if (type >= 0 && type <= 5) {
    if (line.HasIndex(target_)) aim(target_, 0);
  } else if (type == C::TYPE_HP_ALL_HEAL || type == C::TYPE_MP_ALL_HEAL) {
    for (int i = 0; i < line.Size(); ++i) {
      // The wait grows with the index, so the animations start one after another: members 0, 1 and
      // 2 wait 0, 10 and 20. A fallen member leaves a gap in the rhythm.
      if (!line[i]->dead_) aim(i, 10 * i);
    }
  } else if (type == C::TYPE_CAPTURE && battle.force_[1].HasIndex(target_)) {
    int thrower = 0;
    // Draws again until a standing member comes up as the thrower, so the line must hold at least
    // one.
    do {
      thrower = GetRandInt(line.Size());
    } while (line[thrower]->dead_);
    battle.force_[1][target_]->AddCommandCapture(item_->id_, 0, thrower);
    battle.AddTelop(Language::LT("<0>を投げた", item_->name_));
  } else {
    battle.PopBattleCommand();
  }
}

// Queues the outcome on the member as a script command. Updata calls it when the animation has
// finished, and the new script then keeps the effect step busy until it has run.
void ItemEffectCommand::Apply(Fighter& member) {
  using C = data::Consumables;
  const int amount = item_->GetEffectNum();
  switch (item_->type_) {
    case C::TYPE_HP_HEAL:
    case C::TYPE_HP_ALL_HEAL:
      member.AddCommandHeal(amount);
      break;
    case C::TYPE_REVIVE:
      member.AddCommandRevive(amount);
      break;
    case C::TYPE_ANTIDOTE:
      member.AddCommandAntiStateErr(Fighter::BODY_STATE_POISON);
      break;
    case C::TYPE_ANTICONFU:
      member.AddCommandAntiStateErr(Fighter::BODY_STATE_CONFU);
      break;
    case C::TYPE_ANTIPARA:
      member.AddCommandAntiStateErr(Fighter::BODY_STATE_PARALYSIS);
      break;
    case C::TYPE_MP_HEAL:
    case C::TYPE_MP_ALL_HEAL:
      member.AddCommandHealMP(amount);
      break;
    default:
      break;
  }
}

bool ItemEffectCommand::Updata() {
  BattleForm& battle = form();
  if (processStep_ == ITEM_EFFECT_INIT) {
    battle.SetSoftLabel(SOFT_NONE, SOFT_NONE);
    processStep_ = ITEM_EFFECT_CHECK_EFFECT;
    // The old message must go before Start, which may add the line about the throw; the other way
    // round that line would be wiped.
    battle.DeleteTelop();
    Start();
    return true;
  }
  if (processStep_ == ITEM_EFFECT_CHECK_EFFECT) {
    // The step lasts while an effect is left or a living fighter on either side still has script
    // to run. That covers the healing queued by Apply as well as the animations.
    bool busy = !commandEffect_.IsEmpty();
    for (int side = 0; side < 2 && !busy; ++side) {
      for (const Fighter* f : battle.force_[side]) busy = busy || (!f->dead_ && !f->script_.IsEmpty());
    }
    if (!busy) {
      processStep_ = ITEM_EFFECT_TELOPCHECK;
      return true;
    }
    for (int i = commandEffect_.Size() - 1; i >= 0; --i) {
      // A copy of the pointer, not a reference: the effect is still read after RemoveElementAt has
      // dropped the list's own hold on it.
      const std::shared_ptr<data::SkillEffect> effect = commandEffect_[i];
      const bool done = effect->Updata();
      Vector<Fighter*>& line = battle.force_[0];
      // The flash is set only when none is running, so a hit that lasts several updates does not
      // restart it.
      if (effect->hitTiming_ && line.HasIndex(effect->hitIndex_) && line[effect->hitIndex_]->Model().workFlash_ < 1) {
        line[effect->hitIndex_]->Model().workFlash_ = 2;
      }
      if (!done) continue;
      commandEffect_.RemoveElementAt(i);
      if (line.HasIndex(effect->hitIndex_)) Apply(*line[effect->hitIndex_]);
      // One finished effect is dealt with per update. The lower indices not yet reached get their
      // turn on the next call.
      break;
    }
    return true;
  }
  if (!battle.CheckTelop()) return true;
  // Captured enemies leave the line only now, with scripts and message done. Removing them shifts
  // the indices of those behind, which target_ and the running effects had relied on.
  for (Fighter* f : battle.captureBox_) {
    battle.force_[1].RemoveElement(f);
    battle.process_.RemoveElement(f);
  }
  item_->Add(-1);
  battle.PopBattleCommand();
  return true;
}

}  // namespace

std::shared_ptr<BattleCommand> MakeItemSelect(BattleForm& form) { return std::make_shared<ItemSelectCommand>(form); }

std::shared_ptr<BattleCommand> MakeItemEffect(BattleForm& form, data::Consumables& item, int target) {
  return std::make_shared<ItemEffectCommand>(form, item, target);
}

// The cast is unchecked, so the caller must first make sure that type_ is TYPE_ITEM_SELECT. An id
// of -1 means that no item was ever picked.
ItemChoice ChosenItem(const BattleCommand& selection) {
  const auto& menu = static_cast<const ItemSelectCommand&>(selection);
  return {menu.item_ ? menu.item_->id_ : -1, menu.Target()};
}

}  // namespace orvanta
