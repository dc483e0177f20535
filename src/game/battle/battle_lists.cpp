// The skill and item menus of the battle, and the playing-out of a used item.
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/host/touch_option.h"
#include "framework/lang/language.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/group.h"
#include "game/gamedata/skill.h"
#include "game/gamedata/skill_effect.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/random.h"
#include "game/gameutil/windows.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_com.h"

namespace orvanta {

namespace {

Canvas& Keys() { return Canvas::GetInstance(); }

bool AimsAtEnemies(int type) {
  using S = data::Skill;
  return type == S::TYPE_ATTACK || (type >= S::TYPE_POISON && type <= S::TYPE_SLEEP) ||
         (type >= S::TYPE_ATK_DOWN && type <= S::TYPE_SPD_DOWN);
}

/// The next standing member of `force` after `from` in direction `dir`, cyclic; `from` when none stands.
int NextStanding(const Vector<Fighter*>& force, int from, int dir) {
  const int n = force.Size();
  for (int k = 1; k <= n; ++k) {
    const int i = ((from + dir * k) % n + n) % n;
    if (!force[i]->dead_) return i;
  }
  return from;
}

/// One entry of a two-column list of six a page.
struct ListEntry {
  String name;
  int number;
  String explain;
};

/// A menu of entries in pages of six, two columns by three rows.
class ListCommand : public BattleCommand {
 public:
  using BattleCommand::BattleCommand;

  bool SetTouchValue(int type, int value) override {
    if (type == GameView::VALUE_BATTLE_FOCUS_XY) {
      focusX_ = value % 2;
      focusY_ = value / 2;
      return true;
    }
    if (type == GameView::VALUE_BATTLE_TARGET) {
      target_ = value;
      return true;
    }
    return false;
  }

 protected:
  int Pages() const { return std::max(GetPageMax(entries_.Size(), 6), 1); }
  int Focused() const { return page_ * 6 + focusX_ + 2 * focusY_; }
  bool HasFocused() const { return entries_.HasIndex(Focused()); }

  void ListKeys() {
    Canvas& keys = Keys();
    if (keys.CheckKeyRepeat(KEY_LEFT)) {
      if (--focusX_ < 0) {
        focusX_ = 1;
        page_ = (page_ + Pages() - 1) % Pages();
      }
    } else if (keys.CheckKeyRepeat(KEY_RIGHT)) {
      if (++focusX_ > 1) {
        focusX_ = 0;
        page_ = (page_ + 1) % Pages();
      }
    } else if (keys.CheckKeyRepeat(KEY_UP)) {
      focusY_ = (focusY_ + 2) % 3;
    } else if (keys.CheckKeyRepeat(KEY_DOWN)) {
      focusY_ = (focusY_ + 4) % 3;
    }
  }

  void DrawBottomList(Graphics& g, int ofx, int ofy) {
    if (Pages() > 1) DrawPageBox(g, ofx, ofy);
    for (int k = 0; k < 6; ++k) {
      const int index = page_ * 6 + k;
      const int x = ofx + 117 * (k % 2);
      const int y = ofy + 16 * (k / 2);
      const bool focused = k == focusX_ + 2 * focusY_;
      if (focused) {
        g.SetColor(COLOR_COMMAND_BG);
        g.FillRect(static_cast<float>(x + 4), static_cast<float>(y + 7), 109, 15);
        if (apdat().resCom_) {
          apdat().resCom_->DrawSeb(g, static_cast<float>(x + 117), static_cast<float>(y + 17), RESCOM_SEB_FINGER_L,
                                   form().loopFrame_);
        }
      }
      GameView::AddTouch(g, GameView::ID_SEL, x + 4, y + 7, 109, 15, GameView::VALUE_BATTLE_FOCUS_XY | k,
                         TouchOption::Create()->Margin(7, 7, 7, 7));
      if (!entries_.HasIndex(index)) continue;
      g.SetColor(focused ? DEF_COLOR_BLACK : Rgb(255, 255, 255));
      g.DrawString(entries_[index].name, static_cast<float>(x + 6), static_cast<float>(y + 9));
      g.SetColor(focused ? DEF_COLOR_BLACK : Rgb(191, 195, 98));
      g.DrawString(entries_[index].number, static_cast<float>(x + 97), static_cast<float>(y + 10));
    }
    g.SetColor(11, 62, 99);
    g.FillRect(static_cast<float>(ofx), static_cast<float>(ofy + 55), 240, 1);
    g.SetColor(71, 108, 135);
    g.FillRect(static_cast<float>(ofx), static_cast<float>(ofy + 56), 240, 1);
    if (HasFocused()) {
      g.SetColor(COLOR_FONT_GRAY);
      g.DrawString2(entries_[Focused()].explain, static_cast<float>(ofx + 120), static_cast<float>(ofy + 60), 2);
    }
  }

  /// Above the list: which page of how many, between arrows that turn it.
  void DrawPageBox(Graphics& g, int ofx, int ofy) {
    g.SetColor(126, 193, 241);
    g.FillRect(static_cast<float>(ofx + 80), static_cast<float>(ofy - 14), 86, 14);
    g.SetColor(11, 62, 99);
    g.DrawRect(static_cast<float>(ofx + 80), static_cast<float>(ofy - 14), 86, 14);
    AddTouchLR(g, ofx + 89, ofy - 18, 69);
    DrawNumImage(g, RESCOM_SEB_NUM_BLUE, page_ + 1, ofx + 118, ofy - 11, 0, Graphics::ANCHOR_RIGHT);
    if (apdat().resCom_) {
      apdat().resCom_->DrawSeb(g, static_cast<float>(ofx + 120), static_cast<float>(ofy - 11), RESCOM_SEB_NUM_BLUE, 16);
    }
    DrawNumImage(g, RESCOM_SEB_NUM_BLUE, Pages(), ofx + 143, ofy - 11, 0, Graphics::ANCHOR_RIGHT);
  }

  /// One row for each fighter of the side; `all` marks every standing one.
  void DrawBottomTarget(Graphics& g, int side, bool all, int ofx, int ofy, const String& name) {
    const Vector<Fighter*>& force = form().force_[side];
    for (int i = 0; i < force.Size(); ++i) {
      const Fighter& f = *force[i];
      const int y = ofy + 6 + 16 * i;
      const bool chosen = i == target_ || (all && !f.dead_);
      if (chosen) {
        g.SetColor(COLOR_COMMAND_BG);
        g.FillRect(static_cast<float>(ofx + 14), static_cast<float>(y), 99, 15);
        if (apdat().resCom_) {
          apdat().resCom_->DrawSeb(g, static_cast<float>(ofx + 12), static_cast<float>(y + 7), RESCOM_SEB_FINGER_R,
                                   form().loopFrame_);
        }
      }
      g.SetColor(chosen ? DEF_COLOR_BLACK : Rgb(255, 255, 255));
      g.DrawString(f.GetName(), static_cast<float>(ofx + 21), static_cast<float>(y + 1));
      g.DrawString(f.GetActErrAllName(false), static_cast<float>(ofx + 123), static_cast<float>(y + 1));
      if (CheckTouchTarget(i)) {
        GameView::AddTouch(g, GameView::ID_SEL, ofx + 14, y, 99, 15, GameView::VALUE_BATTLE_TARGET | i);
        AddFigureTouch(g, f, GameView::VALUE_BATTLE_TARGET | i);
      }
    }
    if (side == 1 && force.HasIndex(target_)) DrawLvInfo(g, ofx, ofy + 55, 240, *force[target_]);
    g.SetColor(COLOR_FONT_GRAY);
    if (side == 0) {
      g.DrawString2(Language::LT("<co=128,128,128>｢</co><0><co=128,128,128>｣を使います</co>", name),
                    static_cast<float>(ofx + 120), static_cast<float>(ofy + 60), 2);
    }
  }

  Vector<ListEntry> entries_;
  int page_ = 0;
  int focusX_ = 0;
  int focusY_ = 0;
  int target_ = 0;
};

class SkillCommand final : public ListCommand {
 public:
  enum Step : int {
    SKILL_STEP_SELECT,
    SKILL_STEP_NO_MP,
    SKILL_STEP_SELECT_TARGET,
    SKILL_STEP_INPUT_CHECK,
    SKILL_STEP_NO_SKILL
  };

  SkillCommand(BattleForm& form, Fighter& member, int inputChar)
      : ListCommand(TYPE_SKILL, form), member_(&member), inputChar_(inputChar) {}

  void Init() override {
    form().DeleteTelop();
    result_ = 1;
    for (const data::Enemy::KnownSkill& known : member_->Model().GetSkillIndex()) {
      const data::Skill& skill = apdat().skillList_[known.id];
      skills_.Add(&skill);
      entries_.Add({skill.name_, skill.useMP_, skill.GetExplain()});
    }
    if (skills_.IsEmpty()) {
      form().AddTelop("");
      form().AddTelop("とくぎを覚えていません");
      processStep_ = SKILL_STEP_NO_SKILL;
      return;
    }
    const int last = member_->subCommand_;
    page_ = last / 6;
    focusX_ = last % 6 % 2;
    focusY_ = last % 6 / 2;
    member_->commandTarget_ = 0;
  }

  bool Updata() override;
  void Draw(Graphics& g, int ofx, int ofy) override;

 private:
  const data::Skill& Focus() const { return *skills_[Focused()]; }
  bool CheckTouchTarget(int value) const override {
    if (processStep_ != SKILL_STEP_SELECT_TARGET || !HasFocused()) return false;
    const data::Skill& skill = Focus();
    if (!AimsAtEnemies(skill.type_) || skill.range_ == data::Skill::RANGE_ALL) return true;
    const Vector<Fighter*>& enemies = form().force_[1];
    return enemies.HasIndex(value) && !enemies[value]->dead_;
  }

  Fighter* member_;
  int inputChar_;
  Vector<const data::Skill*> skills_;
};

bool SkillCommand::Updata() {
  BattleForm& battle = form();
  switch (processStep_) {
    case SKILL_STEP_SELECT: {
      apdat().eventList_[data::EV_FIRST_SELECT_SKILL].ExeEvent();
      battle.SetSoftLabel(SOFT_NONE, SOFT_MODORU);
      AddFocus(0, inputChar_);
      ListKeys();
      if (Keys().CheckKeyPulse(KEY_SELECT) && HasFocused()) {
        if (member_->GetNowParam(Fighter::PARAM_MP) < Focus().useMP_) {
          battle.DeleteTelop();
          battle.AddTelop("");
          battle.AddTelop("MPがたりません");
          processStep_ = SKILL_STEP_NO_MP;
          return true;
        }
        target_ = 0;
        if (AimsAtEnemies(Focus().type_)) target_ = NextStanding(battle.force_[1], -1 + battle.force_[1].Size(), 1);
        processStep_ = SKILL_STEP_SELECT_TARGET;
      } else if (IsPushSoftLabel(SOFT_MODORU)) {
        result_ = 1;
        member_->subCommand_ = 0;
        battle.PopBattleCommand();
      }
      return true;
    }
    case SKILL_STEP_NO_MP:
      if (battle.CheckTelop()) processStep_ = SKILL_STEP_SELECT;
      return true;
    case SKILL_STEP_SELECT_TARGET: {
      battle.SetSoftLabel(SOFT_NONE, SOFT_MODORU);
      const data::Skill& skill = Focus();
      const bool all = skill.range_ == data::Skill::RANGE_ALL;
      Canvas& keys = Keys();
      const bool forward = keys.CheckKeyRepeat(KEY_RIGHT) || keys.CheckKeyRepeat(KEY_DOWN);
      const bool back = !forward && (keys.CheckKeyRepeat(KEY_LEFT) || keys.CheckKeyRepeat(KEY_UP));
      if (AimsAtEnemies(skill.type_)) {
        const Vector<Fighter*>& enemies = battle.force_[1];
        if (all) {
          for (int i = 0; i < enemies.Size(); ++i) {
            if (!enemies[i]->dead_) AddFocus(1, i);
          }
        } else {
          if (forward) target_ = NextStanding(enemies, target_, 1);
          if (back) target_ = NextStanding(enemies, target_, -1);
          AddFocus(1, target_);
        }
      } else {
        const Vector<Fighter*>& line = battle.force_[0];
        const int n = std::max(line.Size(), 1);
        if (!all) {
          if (forward) target_ = (target_ + 1) % n;
          if (back) target_ = (target_ + n - 1) % n;
        }
        for (int i = 0; i < line.Size(); ++i) {
          const bool marked = all ? !line[i]->dead_ : i == target_;
          line[i]->inputFocusChar_ = marked ? 2 : 1;
          if (marked) AddFocus(0, i);
        }
      }
      if (keys.CheckKeyPulse(KEY_SELECT)) {
        processStep_ = SKILL_STEP_INPUT_CHECK;
      } else if (IsPushSoftLabel(SOFT_MODORU)) {
        processStep_ = SKILL_STEP_SELECT;
      }
      return true;
    }
    case SKILL_STEP_INPUT_CHECK:
      member_->subCommand_ = Focused();
      member_->commandTarget_ = target_;
      result_ = 0;
      battle.PopBattleCommand();
      return true;
    default:
      battle.SetSoftLabel(SOFT_NONE, SOFT_NONE);
      if (battle.CheckTelop()) battle.PopBattleCommand();
      return true;
  }
  return true;
}

void SkillCommand::Draw(Graphics& g, int ofx, int ofy) {
  if (processStep_ == SKILL_STEP_SELECT) return DrawBottomList(g, ofx, ofy);
  if (processStep_ == SKILL_STEP_SELECT_TARGET) {
    const data::Skill& skill = Focus();
    return DrawBottomTarget(g, AimsAtEnemies(skill.type_) ? 1 : 0, skill.range_ == data::Skill::RANGE_ALL, ofx, ofy,
                            skill.name_);
  }
  form().DrawTelop(g, 7, 177, 226, 52);
  GameView::AddTouch(GameView::ID_KEYCLICK);
}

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
        if (item_->type_ == C::TYPE_CAPTURE && battle.group_->IsEventBattle() &&
            !player().CheckEventFlag(Player::FLAG_CAPTURE_EVENT_GROUP)) {
          battle.DeleteTelop();
          battle.AddTelop("");
          battle.AddTelop("今は捕獲できない");
          processStep_ = ITEM_SELECT_NO_CAPTURE;
          return true;
        }
        if (item_->type_ == C::TYPE_CAPTURE) target_ = NextStanding(battle.force_[1], battle.force_[1].Size() - 1, 1);
        if (item_->type_ == C::TYPE_REVIVE) {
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
        const int n = std::max(line.Size(), 1);
        if (type == C::TYPE_REVIVE) {
          if (forward) target_ = (target_ + 1) % n;
          if (back) target_ = (target_ + n - 1) % n;
        } else {
          if (forward) target_ = NextStanding(line, target_, 1);
          if (back) target_ = NextStanding(line, target_, -1);
        }
        for (int i = 0; i < line.Size(); ++i) line[i]->inputFocusChar_ = i == target_ ? 2 : 1;
        AddFocus(0, target_);
      } else {
        result_ = -1;
        battle.PopBattleCommand();
        return true;
      }
      if (keys.CheckKeyPulse(KEY_SELECT)) {
        battle.PopBattleCommand();
      } else if (IsPushSoftLabel(SOFT_MODORU)) {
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
      if (!line[i]->dead_) aim(i, 10 * i);
    }
  } else if (type == C::TYPE_CAPTURE && battle.force_[1].HasIndex(target_)) {
    int thrower = 0;
    do {
      thrower = GetRandInt(line.Size());
    } while (line[thrower]->dead_);
    battle.force_[1][target_]->AddCommandCapture(item_->id_, 0, thrower);
    battle.AddTelop(Language::LT("<0>を投げた", item_->name_));
  } else {
    battle.PopBattleCommand();
  }
}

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
    battle.DeleteTelop();
    Start();
    return true;
  }
  if (processStep_ == ITEM_EFFECT_CHECK_EFFECT) {
    bool busy = !commandEffect_.IsEmpty();
    for (int side = 0; side < 2 && !busy; ++side) {
      for (const Fighter* f : battle.force_[side]) busy = busy || (!f->dead_ && !f->script_.IsEmpty());
    }
    if (!busy) {
      processStep_ = ITEM_EFFECT_TELOPCHECK;
      return true;
    }
    for (int i = commandEffect_.Size() - 1; i >= 0; --i) {
      const std::shared_ptr<data::SkillEffect> effect = commandEffect_[i];
      const bool done = effect->Updata();
      Vector<Fighter*>& line = battle.force_[0];
      if (effect->hitTiming_ && line.HasIndex(effect->hitIndex_) && line[effect->hitIndex_]->Model().workFlash_ < 1) {
        line[effect->hitIndex_]->Model().workFlash_ = 2;
      }
      if (!done) continue;
      commandEffect_.RemoveElementAt(i);
      if (line.HasIndex(effect->hitIndex_)) Apply(*line[effect->hitIndex_]);
      break;
    }
    return true;
  }
  if (!battle.CheckTelop()) return true;
  for (Fighter* f : battle.captureBox_) {
    battle.force_[1].RemoveElement(f);
    battle.process_.RemoveElement(f);
  }
  item_->Add(-1);
  battle.PopBattleCommand();
  return true;
}

}  // namespace

std::shared_ptr<BattleCommand> CreateSkillCommand(BattleForm& form, Fighter& f, int inputChar) {
  return std::make_shared<SkillCommand>(form, f, inputChar);
}

std::shared_ptr<BattleCommand> MakeItemSelect(BattleForm& form) { return std::make_shared<ItemSelectCommand>(form); }

std::shared_ptr<BattleCommand> MakeItemEffect(BattleForm& form, data::Consumables& item, int target) {
  return std::make_shared<ItemEffectCommand>(form, item, target);
}

ItemChoice ChosenItem(const BattleCommand& selection) {
  const auto& menu = static_cast<const ItemSelectCommand&>(selection);
  return {menu.item_ ? menu.item_->id_ : -1, menu.Target()};
}

}  // namespace orvanta
