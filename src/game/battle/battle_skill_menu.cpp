// The battle's skill menu: a member's skills by their cost in MP, then the target of the chosen one.
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "game/battle/battle_form.h"
#include "game/battle/battle_list_command.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/skill.h"
#include "game/gameutil/windows.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "generated/events.h"

namespace orvanta {

namespace {

// Tests ranges of the enum, so the ailment types and the lowering types must stay contiguous; a
// type inserted between their ends would aim at enemies too. Other types aim at the player's own
// side.
bool AimsAtEnemies(int type) {
  using S = data::Skill;
  return type == S::TYPE_ATTACK || (type >= S::TYPE_POISON && type <= S::TYPE_SLEEP) ||
         (type >= S::TYPE_ATK_DOWN && type <= S::TYPE_SPD_DOWN);
}

// Works as a small state machine: the list leads to the target step, then to the check that stores
// the choice and pops the command. Too little MP returns to the list. result_ is 0 only after a
// stored choice and 1 when the menu is left without one.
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
      // skills_ and entries_ are filled in step, so the focused index of the list also finds the
      // skill. The pointers refer into skillList_, which must not be rebuilt while the menu is
      // open.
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
    // Reopens on the last used cell, with six cells to a page in two columns. Index 9 gives page
    // 1, column 1, row 1.
    page_ = last / 6;
    focusX_ = last % 6 % 2;
    focusY_ = last % 6 / 2;
    member_->commandTarget_ = 0;
  }

  bool Updata() override;
  void Draw(Graphics& g, int ofx, int ofy) override;

 private:
  const data::Skill& Focus() const { return *skills_[Focused()]; }
  // Enemies need checking only for a skill with a single target, which must exist and stand. For
  // skills on the own side or on a whole side any touched value is accepted.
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
      const bool select = Keys().CheckKeyPulse(KEY_SELECT);
      if (select && HasFocused()) {
        // MP equal to the cost is enough. Checking here keeps a skill that can't be paid for from
        // reaching the target step.
        if (member_->GetNowParam(Fighter::PARAM_MP) < Focus().useMP_) {
          battle.DeleteTelop();
          battle.AddTelop("");
          battle.AddTelop("MPがたりません");
          processStep_ = SKILL_STEP_NO_MP;
          return true;
        }
        target_ = 0;
        // Starting at the last index and stepping forward wraps to the front, so the first
        // standing enemy is marked.
        if (AimsAtEnemies(Focus().type_)) target_ = NextStanding(battle.force_[1], -1 + battle.force_[1].Size(), 1);
        processStep_ = SKILL_STEP_SELECT_TARGET;
      } else if (IsPushSoftLabel(SOFT_MODORU) || (select && Pages() == 1)) {
        // A list of one page is left by select on an empty cell too; on a longer one that cell only stays empty.
        result_ = 1;
        // Forgets the remembered cell, so the next opening starts at the first one.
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
      // Forward wins when keys of both directions are held, so the target moves at most one step
      // per round.
      const bool back = !forward && (keys.CheckKeyRepeat(KEY_LEFT) || keys.CheckKeyRepeat(KEY_UP));
      if (AimsAtEnemies(skill.type_)) {
        const Vector<Fighter*>& enemies = battle.force_[1];
        // With a skill on all enemies the keys move nothing: each standing enemy is marked, and
        // target_ keeps the value set on entering the step.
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
        // At least 1, so that the modulo below never divides by zero.
        const int n = std::max(line.Size(), 1);
        if (!all) {
          if (forward) target_ = (target_ + 1) % n;
          // Adding n - 1 steps back without going negative: with three members, 0 becomes 2.
          // Unlike the enemy side, fallen members are not skipped, so they can be chosen.
          if (back) target_ = (target_ + n - 1) % n;
        }
        for (int i = 0; i < line.Size(); ++i) {
          const bool marked = all ? !line[i]->dead_ : i == target_;
          // 2 marks a target and 1 the rest of the line. ChangeState sets the marks back to 0.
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
      // The member receives the skill and target only here, so backing out of the target step
      // stores neither.
      member_->subCommand_ = Focused();
      member_->commandTarget_ = target_;
      result_ = 0;
      battle.PopBattleCommand();
      return true;
    // Reached when the member knows no skill. Once the telop is done the command closes with the
    // result_ of 1 from Init.
    default:
      battle.SetSoftLabel(SOFT_NONE, SOFT_NONE);
      if (battle.CheckTelop()) battle.PopBattleCommand();
      return true;
  }
  return true;
}

// The steps that show neither list nor targets fall through to the telop, with a touch area that
// stands for a key press.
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

}  // namespace

std::shared_ptr<BattleCommand> CreateSkillCommand(BattleForm& form, Fighter& f, int inputChar) {
  return std::make_shared<SkillCommand>(form, f, inputChar);
}

}  // namespace orvanta
