// The battle's frame and its thirteen states.
#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/sound.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/motion.h"
#include "game/gameutil/arrays.h"
#include "game/gameutil/isometric.h"
#include "game/gameutil/random.h"
#include "game/gameutil/sounds.h"
#include "game/island/human.h"
#include "game/screens/main/game_form.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/res_sound.h"

namespace orvanta {

// Drives a battle from its opening to the return to the game, one step at a time. Update runs
// _updata once or twice per screen frame; each step advances effects, skills and fighters, then
// the script, and only with an empty script does StepState act. States move on through ChangeState
// or a queued change, and use processStep_ as their own progress counter, which they expect to be
// 0 on entry. A turn goes from input through ordering and actions to the turn's end and the
// ailment countdown, then back to input, until one side is beaten or the party escapes. After the
// fade, StepBattleEnd settles the result once.
bool BattleForm::Update() {
  MyFormBase::Update();
  // The main tune follows once the intro has played out.
  if (MyConfig::SOUND_LOAD_OK && !battleIntroBgm_ && !sound_.IsEmpty() && apdat().resSound_ &&
      apdat().resSound_->sound.HasIndex(sound_[BGM_INTORO]) && apdat().resSound_->sound[sound_[BGM_INTORO]] &&
      apdat().resSound_->sound[sound_[BGM_INTORO]]->GetState() == SoundBase::PAUSED) {
    PlayBgm(sound_[BGM_MAIN]);
    // Keeps the main tune from being started again on each later frame.
    battleIntroBgm_ = true;
  }
  int repeat = 1;
  // Below 30 frames per second, a skipped or automatic action phase takes two battle steps per
  // screen frame. frameSkip_ here is the value left by the previous step.
  if (state_ == STATE_ACTION && (frameSkip_ || autoBattle_)) repeat = FormManager::GetInstance().GetFps() < 30 ? 2 : 1;
  for (int i = 0; i < repeat; ++i) {
    if (!_updata()) break;
  }
  return true;
}

bool BattleForm::_updata() {
  // Wraps to 0 one short of the largest int, so the counter cannot overflow.
  loopFrame_ = loopFrame_ == 2147483646 ? 0 : loopFrame_ + 1;
  ++Fighter::stateErrWaveFrame_;
  UpdataEffect();
  UpdataTelop();
  UpdataStageFade();
  UpdataSkill();
  // Holding the select key hurries the fighters, but a background battle ignores the keys.
  const bool skip = !IsExAutoBattle() && canvas().CheckKeyState(KEY_SELECT);
  for (int side = 0; side < 2; ++side) {
    for (int i = force_[side].Size() - 1; i >= 0; --i) {
      // The index is checked again because the list may shrink while the loop runs.
      if (!force_[side].HasIndex(i)) continue;
      force_[side][i]->Updata(i, skip);
    }
  }
  // Done after the loop over the fighters, so that no list loses an entry while they are being
  // updated.
  RemoveFled();
  frameSkip_ = state_ == STATE_ACTION && skip;
  // A script that empties in this step may still hold the state machine until the next one,
  // depending on what Script returns.
  if (Script() || !script_.IsEmpty()) return true;
  try {
    return StepState();
  } catch (const std::exception& e) {
    // The state of all fighters goes in front of the message. Errors thrown before this block, by
    // effects or the script, are not wrapped.
    throw InvalidOperationException(ToString() + e.what());
  }
}

// An escapeFlag_ of 0 marks an enemy as gone. It leaves both its side and the acting order, while
// fighters_ still owns the object.
void BattleForm::RemoveFled() {
  for (int i = force_[1].Size() - 1; i >= 0; --i) {
    Fighter* f = force_[1][i];
    if (f->escapeFlag_ != 0) continue;
    force_[1].RemoveElementAt(i);
    process_.RemoveElement(f);
  }
}

// States that queue commands are not entered twice by mistake: the filled script holds back this
// method until the queued state change has run.
bool BattleForm::StepState() {
  switch (state_) {
    case STATE_BATTLE_IN:
      AddCommandBattleIn();
      AddCommandChangeState(STATE_FIRST_CHECK);
      AddCommandFirstTalk();
      return true;
    case STATE_FIRST_CHECK:
      StepFirstCheck();
      return true;
    case STATE_MAIN_INPUT:
      StepMainInput();
      return true;
    case STATE_ENEMY_THINK:
      // The side can be empty without a kill, when its enemies have fled; that counts as a win.
      ChangeState(force_[1].IsEmpty() ? STATE_WIN : STATE_ACT_DECIDE);
      return true;
    case STATE_ACT_DECIDE:
      StepActDecide();
      return true;
    case STATE_ACTION:
      StepAction();
      return true;
    case STATE_TURN_END:
      StepTurnEnd();
      return true;
    case STATE_STATE_ERR_RETURN:
      if (ProStateErrReturn()) ChangeState(STATE_MAIN_INPUT);
      return true;
    case STATE_WIN:
      AddCommandEndTalk();
      AddCommandWin();
      AddCommandChangeState(STATE_FADE_OUT);
      return true;
    case STATE_LOSE:
      StepLose();
      return true;
    case STATE_ESCAPE:
      StepEscape();
      return true;
    case STATE_FADE_OUT: {
      StepFadeOut();
      // False only on the battle screen, in the step that reaches the end. A background battle
      // goes on to StepBattleEnd, which then reports the end itself.
      return !(state_ == STATE_BATTLE_END && !IsExAutoBattle());
    }
    default:
      return StepBattleEnd();
  }
}

// The side passed to the surprise is the one caught out. If the enemy strikes first, input is
// skipped for this turn. firstActionState_ stays set, as StepActDecide still needs it.
void BattleForm::StepFirstCheck() {
  if (firstActionState_ == FIRST_ACTION_STATE_ENEMY) {
    AddCommandFirstSurprise(Fighter::TYPE_PLAYER);
    AddCommandChangeState(STATE_ENEMY_THINK);
  } else if (firstActionState_ == FIRST_ACTION_STATE_PLAYER) {
    AddCommandFirstSurprise(Fighter::TYPE_ENEMY);
    AddCommandChangeState(STATE_MAIN_INPUT);
  } else {
    AddCommandChangeState(STATE_MAIN_INPUT);
  }
}

void BattleForm::StepMainInput() {
  if (!IsExAutoBattle()) {
    AddCommandInputCommand();
    return;
  }
  if (std::optional<AutoCapture> capture = CheckAutoCapture()) AutoCaptureThrow(*capture);
  AddCommandChangeState(STATE_ENEMY_THINK);
}

// Offers a throw only if capture food is in stock and exactly one enemy lives, with an HP ratio of
// 30 or less; a ratio of 31 is refused.
std::optional<BattleForm::AutoCapture> BattleForm::CheckAutoCapture() const {
  if (!IsExAutoBattle() || !player().IsAutoCapture()) return std::nullopt;
  // A fault in the check only costs the throw; the companions fight on.
  try {
    AutoCapture capture{nullptr, {}};
    for (data::Consumables& item : apdat().consList_) {
      // The pointers lead into the player's item list, so the result must be used before that list
      // changes.
      if (item.type_ == data::Consumables::TYPE_CAPTURE && item.num_ > 0) capture.items.Add(&item);
    }
    if (capture.items.IsEmpty()) return std::nullopt;
    for (Fighter* f : force_[1]) {
      if (f->dead_) continue;
      // A second living enemy rules out the throw.
      if (capture.target) return std::nullopt;
      capture.target = f;
    }
    if (!capture.target || capture.target->GetParamRatio(Fighter::PARAM_HP) > 30) return std::nullopt;
    return capture;
  } catch (const std::exception& e) {
    ReportCaught(e, "automatic capture check");
    return std::nullopt;
  }
}

void BattleForm::AutoCaptureThrow(const AutoCapture& capture) {
  int thrower = 0;
  do {
    // Draws until a living companion comes up, so the party must have at least one.
    thrower = GetRandInt(force_[0].Size());
  } while (force_[0][thrower]->dead_);
  auto choose = [&](bool matching) -> data::Consumables* {
    data::Consumables* best = nullptr;
    for (data::Consumables* item : capture.items) {
      // The first pass accepts only food of the target's attribute; the second, run when that
      // finds nothing, accepts any.
      if (matching && item->captureType_ != capture.target->Model().attribute_) continue;
      if (!best) {
        best = item;
      } else {
        const int bestRoll = best->GetEffectNum();
        // The effect value is fetched anew for each comparison, and on a tie the earlier item
        // stays.
        if (item->GetEffectNum() > bestRoll) best = item;
      }
    }
    return best;
  };
  data::Consumables* item = choose(true);
  if (!item) item = choose(false);
  capture.target->AddCommandCapture(item->id_, 0, thrower);
  // Set for the whole party, the dead included, and cleared again by StepTurnEnd.
  for (Fighter* f : force_[0]) f->itemUseActNone_ = true;
  AddCommandCheckEndScript(item->id_);
}

// Fills the acting order with living fighters. After a first strike only the striking side is
// added, so the other side does not act in that turn.
void BattleForm::StepActDecide() {
  process_.Clear();
  auto addLiving = [&](int side) {
    for (Fighter* f : force_[side]) {
      if (!f->dead_) process_.Add(f);
    }
  };
  if (firstActionState_ == FIRST_ACTION_STATE_ENEMY) {
    addLiving(1);
  } else if (firstActionState_ == FIRST_ACTION_STATE_PLAYER) {
    addLiving(0);
  } else {
    addLiving(0);
    addLiving(1);
  }
  // Cleared here so that the advantage lasts a single turn.
  firstActionState_ = FIRST_ACTION_STATE_NONE;
  // An exchange sort, which is not stable: equal speeds come out in the order that it leaves.
  Lib::Sort(true, process_, [](const Fighter* f) { return f->GetNowParam(Fighter::PARAM_SPD); });
  for (Fighter* f : process_) {
    f->actionStep_ = 0;
    f->actNoneDecide_ = !f->ActCheck();
    // Reset each turn, so poison can hurt a fighter once per turn.
    f->poisonDamageCheck_ = false;
  }
  ChangeState(STATE_ACTION);
}

// An empty side counts as not alive.
bool BattleForm::SideAlive(int side) const {
  return std::ranges::any_of(force_[side], [](const Fighter* f) { return !f->dead_; });
}

void BattleForm::StepAction() {
  SetSoftLabel(autoBattle_ ? SOFT_KAIJO : SOFT_NONE, SOFT_NONE);
  if (autoBattle_ && canvas().CheckKeyPulse(KEY_SOFT1)) autoBattle_ = false;
  // The next action waits until effects have ended and, below, until the queues of all fighters
  // are empty, so actions do not overlap.
  if (!effect_.IsEmpty()) return;
  if (force_[0].IsEmpty() || force_[1].IsEmpty()) return ChangeState(STATE_TURN_END);
  for (int side = 0; side < 2; ++side) {
    for (const Fighter* f : force_[side]) {
      if (!f->script_.IsEmpty()) return;
    }
  }
  if (processStep_ >= process_.Size()) return ChangeState(STATE_TURN_END);
  Fighter& f = *process_[processStep_];
  // Called again in each step until the fighter reports that its action is complete.
  if (!f.Action()) return;
  DeleteTelop();
  // A poisoned survivor does not pass the turn on yet. Its damage is queued first, and
  // processStep_ moves only when this point is reached again with the check flag set, so a death
  // by poison is seen before the next fighter acts.
  if (f.dead_ || f.poisonDamageCheck_ || !f.BodyStateCheck(Fighter::BODY_STATE_POISON)) {
    friend_ = player().SetEnemyFriend();
    if (!SideAlive(0) || !SideAlive(1)) return ChangeState(STATE_TURN_END);
    ++processStep_;
    return;
  }
  PoisonDamage(f);
}

void BattleForm::PoisonDamage(Fighter& f) {
  f.poisonDamageCheck_ = true;
  // About 5 percent of the maximum HP, counted in whole hundreds and still scaled by 100. For 350
  // HP, 3 * 5 * 100 = 1500 gives 15 damage; below 100 HP the product is 0 and the damage is 1 to
  // 5.
  const int d = (f.GetMaxParam(Fighter::PARAM_HP) / 100) * 5 * GetRand(90, 110);
  f.AddCommandDamage(d < 500 ? GetRand(1, 5) : d / 100, Fighter::DAMAGE_POISON);
}

void BattleForm::StepTurnEnd() {
  DeleteTelop();
  friend_ = player().SetEnemyFriend();
  for (int side = 0; side < 2; ++side) {
    for (Fighter* f : force_[side]) {
      f->defence_ = 1;
      f->SubAuraTime();
      f->itemUseActNone_ = false;
      f->script_.Clear();
    }
  }
  // Tested before the win, so a turn that fells both sides is a defeat.
  if (!SideAlive(0)) return ChangeState(STATE_LOSE);
  if (!SideAlive(1)) return ChangeState(STATE_WIN);
  ChangeState(STATE_STATE_ERR_RETURN);
}

// Returns the size of the party when no living companion from that index on has an ailment left.
int BattleForm::NextAilingPlayer(int from) const {
  for (int i = from; i < force_[0].Size(); ++i) {
    const Fighter& f = *force_[0][i];
    if (!f.dead_ && std::ranges::any_of(f.bodyStateErrTime_, [](int t) { return t > 0; })) return i;
  }
  return force_[0].Size();
}

// Counts down ailments and returns true when done. Step 0 finds the first ailing companion, steps
// 1 and 2 alternate between counting and waiting for the messages to be read, and the last step
// handles the enemies.
bool BattleForm::ProStateErrReturn() {
  // Indexed by body state, so the entries must keep the order of those states.
  static constexpr std::array<int, Fighter::BODY_STATE_END> returnKind = {
      Fighter::ERR_ACT_TYPE_POISON, Fighter::ERR_ACT_TYPE_SLEEP, Fighter::ERR_ACT_TYPE_PARALYSIS,
      Fighter::ERR_ACT_TYPE_CONFU};
  switch (processStep_) {
    case 0:
      stateErrReturnchar_ = NextAilingPlayer(0);
      processStep_ = stateErrReturnchar_ < force_[0].Size() ? 1 : 3;
      return false;
    case 1: {
      if (stateErrReturnchar_ >= force_[0].Size()) {
        processStep_ = 3;
        return false;
      }
      Fighter& f = *force_[0][stateErrReturnchar_];
      for (int k = 0; k < Fighter::BODY_STATE_END; ++k) {
        const int old = f.bodyStateErrTime_[k];
        f.bodyStateErrTime_[k] = std::max(old - 1, 0);
        // Only an ailment that ends now is announced: a time going from 1 to 0 qualifies, one
        // going from 2 to 1 or already at 0 does not.
        if (old >= 1 && !f.BodyStateCheck(k)) AddTelop(f.GetActErrReturnStr(returnKind[k]));
      }
      processStep_ = 2;
      return false;
    }
    case 2:
      // Passes at once if nothing was announced.
      if (!CheckTelop()) return false;
      DeleteTelop();
      stateErrReturnchar_ = NextAilingPlayer(stateErrReturnchar_ + 1);
      processStep_ = 1;
      return false;
    default:
      // Enemies count down without messages. This runs once, since returning true makes the caller
      // change the state.
      for (Fighter* f : force_[1]) {
        if (f->dead_) continue;
        for (int& t : f->bodyStateErrTime_) t = std::max(t - 1, 0);
      }
      return true;
  }
}

void BattleForm::StepLose() {
  if (processStep_ == 0) {
    // The automatic fight's release key has nothing left to release.
    SetSoftLabel(SOFT_NONE, SOFT_NONE);
    PlayBgm(NO_BGM);
    PlaySe(RESSND_SE_KANASHIMI);
    AddTelop("");
    AddTelop("全滅しました…");
  }
  // CheckTelop is first asked in the eleventh step, so it takes no key press before then.
  if (++processStep_ > 10 && CheckTelop()) {
    endState_ = END_STATE_LOSE;
    ChangeState(STATE_FADE_OUT);
  }
}

void BattleForm::StepEscape() {
  if (processStep_ == 0) {
    for (int i = 0; i < force_[0].Size(); ++i) {
      Fighter& f = *force_[0][i];
      if (f.dead_) continue;
      // Staggers the runners: the companion at index 2 waits 10.
      f.AddCommandWait(5 * i);
      f.AddCommandPlayMotion(data::Motion::ESCAPE);
    }
    AddTelop("");
    AddTelop("逃げだしました");
    PlaySe(RESSND_SE_RUNAWAY);
    processStep_ = 1;
    return;
  }
  endState_ = END_STATE_ESCAPE;
  bool anyRunning = false;
  for (Fighter* f : force_[0]) {
    // An empty queue means that this companion has finished running; the fade starts when all
    // living ones have.
    if (f->dead_ || f->script_.IsEmpty()) continue;
    anyRunning = true;
    if (f->IsCueFrame()) {
      f->x_ -= 10;
      f->y_ += 5;
    }
  }
  if (!anyRunning) ChangeState(STATE_FADE_OUT);
}

void BattleForm::StepFadeOut() {
  if (processStep_ == 0) {
    fadeFrame_ = 0;
    fadeType_ = FADE_OUT;
    processStep_ = 1;
  }
  // With a maximum of 5, the sixth call ends the fade.
  if (++fadeFrame_ < FADE_MAX_FRAME + 1) return;
  ChangeState(STATE_BATTLE_END);
  const bool hasArea = course_->GetArea() != nullptr;
  if (endState_ == END_STATE_ESCAPE) {
    apdat().eventList_[data::EV_BATTLE_ESCAPE_TALK].ExeEvent();
  } else if (endState_ == END_STATE_LOSE) {
    if (hasArea) {
      // Looked at here because StepBattleEnd later removes the reserved casket.
      const bool casket = !player().reserveCasket_.IsEmpty();
      apdat().eventList_[casket ? data::EV_BATTLE_DESTROY_CASKET_THROW : data::EV_BATTLE_DESTROY_TALK].ExeEvent();
    } else {
      apdat().eventList_[data::EV_MAP_BATTLE_DESTROY_TALK].ExeEvent();
    }
  }
}

bool BattleForm::StepBattleEnd() {
  // The game screen may still run this battle once more before it takes over.
  if (processStep_ != 0) return !IsExAutoBattle();
  // Marks the settlement as done, so that a further call cannot count the defeat or leave the
  // battle twice.
  processStep_ = 1;
  ReflectionParam();
  ReleaseOffscreen();
  Player& me = player();
  const bool won = endState_ == END_STATE_WIN;
  auto returnToGame = [&] {
    // A background battle has no screen to leave.
    if (IsExAutoBattle()) return;
    apdat().frmGame_->SetFadeType(GameForm::FADE_IN);
    FormManager::GetInstance().ChangeCurrentForm(apdat().frmGame_);
  };
  if (course_->GetArea()) {
    // Holds the expedition alive through the calls below.
    const std::shared_ptr<SearchCourse> search = me.searchCourse_;
    if (search) search->ClearEffect();
    if (endState_ == END_STATE_LOSE) {
      ++me.destroyTeam_;
      me.RemoveReserveCasket();
    }
    returnToGame();
    // A party that did not win goes home, and the view goes with it.
    if (search && !won) {
      search->Suspend(true);
      if (me.human_ && me.human_->HasHome()) {
        const Point home = GetCellCenter(me.human_->homeX_, me.human_->homeY_);
        me.SetCursor(Player::MAP_HOME, home.x, home.y);
      }
    }
  } else {
    if (endState_ == END_STATE_LOSE) ++me.destroyTeam_;
    returnToGame();
    // Both a defeat and an escape end the voyage.
    if (!won) EndSeaTrip();
  }
  return !IsExAutoBattle();
}

void BattleForm::EndSeaTrip() {
  Player& me = player();
  // Old commands are cleared before the way home is set, here and for the creatures below;
  // clearing afterwards could discard it.
  me.human_->ClearScript();
  me.human_->GoHome(true);
  me.human_->mapMoveMode_ = 0;
  const Vector<HumanPtr>& creatures = apdat().humans_[HUMAN_ENEMY];
  for (int i = 0; i < creatures.Size(); ++i) {
    Human& h = *creatures[i];
    if (!h.enemyModel_ || !h.enemyModel_->IsForce()) continue;
    h.ClearScript();
    // Creatures leave one after another: index 0 waits 10 and index 2 waits 30. Skipped creatures
    // still take up their index, which leaves a gap.
    h.AddCommandWait(10 * (i + 1));
    h.AddCommandHide(0);
    h.GoHome();
  }
  me.state_ = Player::STATE_NORMAL;
  me.ClearSailingBottomInfo();
  if (apdat().frmGame_) apdat().frmGame_->sailing_.Close();
  apdat().Push(CreateReturnHome(false));
}

// Lists each fighter as side, index and its own text, then the open commands; _updata puts this in
// front of an error message.
String BattleForm::ToString() const {
  String text = String("BattleForm:-1,-1\n");
  for (int side = 0; side < 2; ++side) {
    for (int j = 0; j < force_[side].Size(); ++j) {
      text += String() + side + ":" + j + ":" + force_[side][j]->ToString() + "\n";
    }
  }
  for (const std::shared_ptr<BattleCommand>& c : command_) text += c->ToString();
  return text;
}

}  // namespace orvanta
