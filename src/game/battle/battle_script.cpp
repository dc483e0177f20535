// The battle's own script, its command stack, the entry and the talks.
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/group.h"
#include "game/gamedata/survival.h"
#include "game/gamedata/talk.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/events.h"

namespace orvanta {

namespace {

/// The talk record whose window shows the speaking creature.
constexpr int TALK_OF_CREATURE = -99;
constexpr int CREATURE_SPEAKER = 5;

}  // namespace

// Runs the queued rows. A handler that answers Waiting is called again with the same row, and
// since the row is passed by reference, c[1] can hold its progress between calls. The result is
// true only when a talk or the end check is still waiting; the other rows may wait while it stays
// false.
bool BattleForm::Script() {
  bool result = false;
  script_.Run([&](Command& c) {
    switch (c[0]) {
      case SCR_BATTLE_IN:
        return ProBattleIn() ? CommandResult::Finished : CommandResult::Waiting;
      case SCR_CHANGE_STATE:
        ChangeState(c[1]);
        return CommandResult::Finished;
      case SCR_INPUT_COMMAND:
        return ScrInputCommand(c);
      case SCR_ITEM_EFFECT:
        // The first call only pushes the command; later calls drive it through ExecuteCommand
        // until the stack is empty.
        if (c[1] == 0) {
          PushBattleCommand(MakeItemEffect(*this, apdat().consList_[c[2]], c[3]));
          c[1] = 1;
          for (Fighter* f : force_[0]) f->itemUseActNone_ = true;
          return CommandResult::Waiting;
        }
        return ExecuteCommand() ? CommandResult::Waiting : CommandResult::Finished;
      case SCR_CHANGE_CHAR:
        if (c[1] == 0) {
          PushBattleCommand(MakeChangeChar(*this));
          c[1] = 1;
          return CommandResult::Waiting;
        }
        if (ExecuteCommand()) return CommandResult::Waiting;
        // Set after the command is over, so the flag goes to the fighters in the line as it then
        // stands. The friend state is worked out afresh for the same reason.
        for (Fighter* f : force_[0]) f->itemUseActNone_ = true;
        friend_ = player().SetEnemyFriend();
        return CommandResult::Finished;
      case SCR_WIN:
        return ScrWin(c);
      case SCR_FIRST_SURPRISE:
        return ScrFirstSurprise(c);
      case SCR_FIRST_TALK:
      case SCR_END_TALK: {
        const CommandResult talk = ScrTalk(c, c[0] == SCR_FIRST_TALK);
        if (talk == CommandResult::Waiting) result = true;
        return talk;
      }
      case SCR_CHECK_END_SCRIPT: {
        const CommandResult check = ScrCheckEndScript(c);
        if (check == CommandResult::Waiting) result = true;
        return check;
      }
      default:
        return CommandResult::Finished;
    }
  });
  return result;
}

// Auto battle opens no menu: it sets the actions and queues the change to the enemy's thinking.
// Otherwise the main menu is pushed once and the row waits until the stack is empty.
CommandResult BattleForm::ScrInputCommand(Command& c) {
  if (c[1] == 0) {
    if (autoBattle_) {
      SetAutoBattle();
      AddCommandChangeState(STATE_ENEMY_THINK);
      return CommandResult::Finished;
    }
    PushBattleCommand(MakeMainCommand(*this));
    c[1] = 1;
    return CommandResult::Waiting;
  }
  return ExecuteCommand() ? CommandResult::Waiting : CommandResult::Finished;
}

CommandResult BattleForm::ScrWin(Command& c) {
  if (c[1] == 0) {
    c[1] = 1;
    // A battle of the background does not wait for its result: the game screen shows it while the battle fades out.
    if (IsExAutoBattle()) {
      // The battle ends as won even should the game screen's sub-screen start late.
      endState_ = END_STATE_WIN;
      // The result goes to the application's forms and not to command_, so with an empty stack the
      // ExecuteCommand call below ends this row in the same call.
      apdat().Push(CreateBattleWin(std::make_shared<WinCommand>(*this)));
    } else {
      PushBattleCommand(std::make_shared<WinCommand>(*this));
      return CommandResult::Waiting;
    }
  }
  return ExecuteCommand() ? CommandResult::Waiting : CommandResult::Finished;
}

// c[1] is the step, c[2] a counter and c[3] the side. Living fighters first show an emotion, the
// row then waits 11 calls, and after that the fighters start a motion one after another.
CommandResult BattleForm::ScrFirstSurprise(Command& c) {
  const Vector<Fighter*>& side = force_[c[3]];
  switch (c[1]) {
    case 0:
      c[1] = 1;
      c[2] = 0;
      for (Fighter* f : side) {
        if (!f->dead_) f->AddCommandEmotion(7, 10);
      }
      return CommandResult::Waiting;
    case 1:
      if (++c[2] > 10) {
        c[1] = 2;
        c[2] = 0;
      }
      return CommandResult::Waiting;
    default:
      // A fighter starts every 5 calls: with three of them at counts 0, 5 and 10, and the row ends
      // at 15, as 15 / 5 reaches the size. An empty side ends at once.
      if (c[2] / 5 >= side.Size()) return CommandResult::Finished;
      if (c[2] % 5 == 0) side[c[2] / 5]->AddCommandMotionToMotion(12, 0);
      ++c[2];
      return CommandResult::Waiting;
  }
}

// Shows one line for each call, with c[1] as the number of the next line. The row finishes when
// the lines run out, at once if there are none.
CommandResult BattleForm::ScrTalk(Command& c, bool first) {
  if (first && c[1] == 0) {
    static constexpr std::array<int, 4> timeEvents = {data::EV_FIRST_BATTLE_EARLY_MORNING,
                                                      data::EV_FIRST_BATTLE_DAY_TIME, data::EV_FIRST_BATTLE_EVENING,
                                                      data::EV_FIRST_BATTLE_NIGHT};
    // These events run on the first call only, before any line has been counted. A group with an
    // event of its own then skips its opening lines.
    if (timeZone_ >= 0 && timeZone_ < 4) apdat().eventList_[timeEvents[timeZone_]].ExeEvent();
    if (player().GetSurvival(data::Survival::TYPE_CARRY)) apdat().eventList_[data::EV_FIRST_TRUCK_BATTLE].ExeEvent();
    if (group_->exeEvent_ != NO) return CommandResult::Finished;
  }
  const Vector<data::Group::Speech>& talks = first ? group_->talkEvent_ : group_->endTalkEvent_;
  if (c[1] >= talks.Size()) return CommandResult::Finished;
  const data::Group::Speech& line = talks[c[1]];
  int species = group_->GetGroupLeader();
  String name = apdat().enemyList_[species].name_;
  // The leader speaks under the plain species name; any other speaker gets its enemy character
  // added, which tells apart creatures of one species.
  if (line.speaker != data::Group::Speech::LEADER) {
    species = group_->data_[line.speaker].species;
    name = apdat().enemyList_[species].name_ + String(1, static_cast<char16_t>(GetEnemyNumChar(species, line.speaker)));
  }
  ++c[1];
  SubFormPtr window = apdat().talkList_[line.talk].GetTalkType() == TALK_OF_CREATURE
                          ? MakeTalkForm(line.talk, CREATURE_SPEAKER, species, "", name)
                          : MakeTalkForm(line.talk, -99, 0);
  // A background battle opens the window on the application's forms, a battle in front on its own.
  if (IsExAutoBattle()) {
    apdat().Push(window);
  } else {
    Push(window);
  }
  return CommandResult::Waiting;
}

// Waits until no living fighter has script rows left; the dead are passed over, so their leftover
// rows cannot hold the battle up. Only then are captured fighters taken from the enemy line and
// the acting order, and one of item c[1] used up. They remain in captureBox_.
CommandResult BattleForm::ScrCheckEndScript(Command& c) {
  for (int side = 0; side < 2; ++side) {
    for (const Fighter* f : force_[side]) {
      if (!f->dead_ && !f->script_.IsEmpty()) return CommandResult::Waiting;
    }
  }
  for (Fighter* f : captureBox_) {
    force_[1].RemoveElement(f);
    process_.RemoveElement(f);
  }
  apdat().consList_[c[1]].Add(-1);
  return CommandResult::Finished;
}

// Plays the entry over many calls, with processStep_ as the step, and returns true once, on the
// call that ends it. The step is then back at 0.
bool BattleForm::ProBattleIn() {
  switch (processStep_) {
    case 0:
      battleInFrame_ = 0;
      battleIn_ =
          Vector<int>(std::max(GameView::GetInstance().GetGameWidth(), GameView::GetInstance().GetGameHeight()), 0);
      battleInCount_ = 0;
      processStep_ = 1;
      return false;
    case 1:
      // The messages are added on the 15th call of this step: a surprise or first strike has its
      // own text, and otherwise each enemy is announced.
      if (++battleInCount_ > 14) {
        if (firstActionState_ == FIRST_ACTION_STATE_ENEMY) {
          AddTelop("");
          AddTelop("不意を突かれた!");
        } else if (firstActionState_ == FIRST_ACTION_STATE_PLAYER) {
          AddTelop("");
          AddTelop("先制攻撃のチャンスだ!");
        } else {
          static const std::array<String, 4> epithets = {"朝型体質の", "健康的な", "夕暮好きの", "夜行性の"};
          const String epithet = timeZone_ >= 0 && timeZone_ < 4 ? epithets[timeZone_] : String();
          for (const Fighter* f : force_[1]) {
            // The tab separates the values for <0> and <1>: the epithet and the enemy's name.
            // Outside time zones 0 to 3 the epithet is empty.
            AddTelop(Language::LT("<co=255,255,0><0></co><1>があらわれた!", epithet + "\t" + f->GetName()));
          }
        }
        processStep_ = 2;
      }
      return false;
    case 2:
      processStep_ = 3;
      battleInCount_ = 0;
      return false;
    default: {
      int frame = battleInFrame_++;
      // Frames 0 to 38 ease the three layers towards 0; the next call sets them to exactly 0 and
      // ends the entry.
      if (frame > 38) {
        processStep_ = 0;
        farPos_ = groundPos_ = nearPos_ = 0;
        return true;
      }
      // Select jumps to frame 39, so the following call ends the entry. A background battle
      // ignores the key.
      if (!IsExAutoBattle() && canvas().CheckKeyPulse(KEY_SELECT)) frame = battleInFrame_ = 39;
      farPos_ = Graph::Easing(FAR_INIT_POS, 0, BATTILE_IN_MAX, frame, 80);
      groundPos_ = Graph::Easing(-180, 0, BATTILE_IN_MAX, frame, 80);
      nearPos_ = Graph::Easing(NEAR_INIT_POS, 0, BATTILE_IN_MAX, frame, 80);
      ++battleInCount_;
      return false;
    }
  }
}

int BattleForm::GetTouchValue(int type, int index) {
  // Drops the low 16 bits, so types that differ only there count as one kind: 0x30005 becomes
  // 0x30000.
  const int kind = type & ~0xFFFF;
  if (kind == GameView::VALUE_BATTLE_FOCUS) return command_.IsEmpty() ? -1 : command_[0]->focus_;
  return MyFormBase::GetTouchValue(kind, index);
}

void BattleForm::SetTouchValue(int type, int value) {
  const int kind = type & ~0xFFFF;
  // The top command may take the value first; only if it declines does the form receive it, with
  // the type's low bits intact.
  if (!command_.IsEmpty() && command_[0]->SetTouchValue(kind, value)) return;
  MyFormBase::SetTouchValue(type, value);
}

// The cast is unchecked: form_ must be a BattleForm, and one already held by a shared pointer.
std::shared_ptr<BattleForm> BattleCommand::Battle() const {
  return std::static_pointer_cast<BattleForm>(form_->shared_from_this());
}

// Index 0 is the top. Init does not run here but in the next ExecuteCommand.
bool BattleForm::PushBattleCommand(std::shared_ptr<BattleCommand> command) {
  command_.InsertElementAt(std::move(command), 0);
  return true;
}

// Only marks the top command, so a command can close itself during its own update. ExecuteCommand
// removes it later; until then a second call marks the same command again.
bool BattleForm::PopBattleCommand() {
  if (!command_.IsEmpty()) command_[0]->procMode_ = BattleCommand::PROC_FINISH;
  return true;
}

// One turn of the stack: remove finished commands, start new ones, then update the top one alone.
// False for an empty stack is what tells the script rows that their menu is done.
bool BattleForm::ExecuteCommand() {
  // Goes backwards because removal shifts the entries behind it. The local pointer keeps the
  // command alive while it is being removed.
  for (int i = command_.Size() - 1; i >= 0; --i) {
    const std::shared_ptr<BattleCommand> c = command_[i];
    if (c->procMode_ != BattleCommand::PROC_FINISH) continue;
    c->Finish();
    c->focusPoint_.Clear();
    for (Fighter* f : force_[0]) f->inputFocusChar_ = 0;
    command_.RemoveElement(c);
  }
  for (int i = command_.Size() - 1; i >= 0; --i) {
    const std::shared_ptr<BattleCommand> c = command_[i];
    if (c->procMode_ != BattleCommand::PROC_INIT) continue;
    c->Init();
    c->procMode_ = BattleCommand::PROC_UPDATA;
  }
  if (command_.IsEmpty()) return false;
  const std::shared_ptr<BattleCommand> top = command_[0];
  if (top->procMode_ != BattleCommand::PROC_UPDATA && top->procMode_ != BattleCommand::PROC_DRAW) return false;
  const int before = top->procMode_;
  top->Updata();
  // Both modes are compared so that a change made by Updata itself, such as PROC_FINISH from a
  // pop, is not overwritten. DrawCommand turns PROC_DRAW back after painting.
  if (before == BattleCommand::PROC_UPDATA && top->procMode_ == BattleCommand::PROC_UPDATA) {
    top->procMode_ = BattleCommand::PROC_DRAW;
  }
  return true;
}

}  // namespace orvanta
