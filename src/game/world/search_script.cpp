// The commands of an expedition: what the events' scripts queue, and the interpreter that works them off.

#include <stdexcept>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "game/app/my_config.h"
#include "game/gamedata/course.h"
#include "game/gamedata/group.h"
#include "game/gamedata/search_event.h"
#include "game/gameutil/event_queue.h"
#include "game/island/human.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/world/search_course.h"
#include "generated/events.h"

namespace orvanta {

namespace {

/// A scripted event of the expedition that, once the research is open, brings the mascot's remark after it.
int PairedEvent(int index) {
  switch (index) {
    case data::EV_HEAL_SPOT_ADD_TALK:
      return data::EV_HEAL_SPOT_MOKIRAN;
    case data::EV_BREAK_STONE_ADD_TALK:
      return data::EV_BREAK_STONE_MOKIRAN;
    case data::EV_BREAK_WOOD_ADD_TALK:
      return data::EV_BREAK_WOOD_MOKIRAN;
    case data::EV_BREAK_GLASS_ADD_TALK:
      return data::EV_BREAK_GLASS_MOKIRAN;
    case data::EV_SHOVEL_ADD_TALK:
      return data::EV_SHOVEL_MOKIRAN;
    case data::EV_GROW_ADD_TALK:
      return data::EV_GROW_MOKIRAN;
    default:
      // Stands for an event without a remark; SCR_CALL_EVENT tests for it before starting a second
      // event.
      return -1;
  }
}

constexpr int SPEAKER_CHARACTER = 4;
constexpr int SPEAKER_CREATURE = 5;

}  // namespace

// ---- Builders.

void SearchCourse::AddCommandEmotion(int type) { AddCommand({SCR_EMOTION, type}); }
// The Insert builders put their command at the front of the queue, ahead of what is already
// waiting. A handler uses them to have something done before the script goes on.
void SearchCourse::InsertCommandEmotion(int type) { script_.InsertFirst({SCR_EMOTION, type}); }
void SearchCourse::AddCommandWait(int wait) { AddCommand({SCR_WAIT, wait}); }
void SearchCourse::InsertCommandWait(int wait) { script_.InsertFirst({SCR_WAIT, wait}); }
// Slot 0 is the opcode and slot 1 the handler's step. The zeros are room for the handler's own
// values, so a builder must lay out as many slots as its handler indexes.
void SearchCourse::AddCommandSearchBattle() { AddCommand({SCR_SEARCH_BATTLE, 0, 0, 0, 0}); }
void SearchCourse::InsertCommandAnime(int seb) { script_.InsertFirst({SCR_ANIME, seb, 0}); }
void SearchCourse::AddCommandCheckTerm() { AddCommand({SCR_CHECK_TERM}); }
void SearchCourse::AddCommandSearchEnd() { AddCommand({SCR_SEARCH_END}); }
void SearchCourse::AddCommandEventEnd() { AddCommand({SCR_EVENT_END}); }
// The tool's animation sits in slot 2, behind the step, and the handler writes up to slot 7.
void SearchCourse::AddCommandDestructObj(int seb) { AddCommand({SCR_DESTRUCT_OBJ, 0, seb, 0, 0, 0, 0, 0}); }
void SearchCourse::AddCommandGetPoint() { AddCommand({SCR_GET_POINT, 0, 0, 0}); }
// Slot 3 starts at -1, which Shovel reads as no creature.
void SearchCourse::AddCommandShovel() { AddCommand({SCR_SHOVEL, 0, 0, -1}); }
// The 1 in slot 6 makes OpenCasket draw the content from the course.
void SearchCourse::AddCommandOpenCasket() { AddCommand({SCR_OPEN_CASKET, 0, 0, 0, 0, 0, 1, 0}); }
// The 0 in slot 6 makes OpenCasket use the content already held in casketInfo_.
void SearchCourse::AddCommandOpenExCasket() { AddCommand({SCR_OPEN_CASKET, 0, 0, 0, 0, 0, 0, 0}); }
void SearchCourse::AddCommandCallEvent(int index) { AddCommand({SCR_CALL_EVENT, index}); }
void SearchCourse::AddCommandTalkChar(int talk, int charID) { AddCommand({SCR_TALK_CHAR, talk, charID}); }
void SearchCourse::AddCommandEnemy(int talk, int enemyID) { AddCommand({SCR_TALK_ENEMY, talk, enemyID}); }
// Needs a current event and a valid objID, because both are indexed without a check.
void SearchCourse::AddCommandFlyingObj(int objID) {
  const data::SearchEvent::Object& object = event_[0].objects[objID];
  AddCommand({SCR_FLYING_ObJ, objID, 0, object.x, object.y});
}
// The index is resolved only when the command runs, so dashEnemy_ must keep its order until then.
void SearchCourse::InsertCommandDashBattle(int dashEnemyIndex, int groupIndex, int timeZone) {
  script_.InsertFirst({SCR_DASH_BATTLE, dashEnemyIndex, groupIndex, timeZone, 0});
}
void SearchCourse::AddCommandDinner() { AddCommand({SCR_DINNER, 0}); }
void SearchCourse::InsertCommandDinner() { script_.InsertFirst({SCR_DINNER, 0}); }
void SearchCourse::AddCommandSuspend() { AddCommand({SCR_SUSPEND}); }
void SearchCourse::InsertCommandSuspend() { script_.InsertFirst({SCR_SUSPEND}); }
void SearchCourse::AddCommandBattle(int groupID, int timeZone) {
  // A debug setting can leave out battles. Commands that queue one must therefore also work when
  // nothing was added, as their next step simply follows.
  if (Config::DEBUG && MyConfig::noBattle_) return;
  AddCommand({SCR_BATTLE, groupID, timeZone, 0});
}
void SearchCourse::InsertCommandBattle(int groupID, int timeZone) {
  if (Config::DEBUG && MyConfig::noBattle_) return;
  script_.InsertFirst({SCR_BATTLE, groupID, timeZone, 0});
}
void SearchCourse::AddCommandCharFree() { AddCommand({SCR_CHAR_FREE}); }
void SearchCourse::AddCommandSleep() { AddCommand({SCR_SLEEP, 0, 0, 0}); }
void SearchCourse::AddCommandUseItem(int type, int deadCount) { AddCommand({SCR_USE_ITEM, type, deadCount}); }
void SearchCourse::AddCommandNormalBattle() { AddCommand({SCR_NORMAL_BATTLE, 0, 0, 0, 0}); }
void SearchCourse::AddCommandEventAllClear() { AddCommand({SCR_EVENT_ALL_CLEAR, 0, 0, 0}); }
void SearchCourse::AddCommandIgnore() { AddCommand({SCR_IGNORE, 0, 0, 0, 0, 0}); }
void SearchCourse::AddCommandDetour() { AddCommand({SCR_DETOUR, 1, 0, 0, 0, 0, 0}); }
void SearchCourse::AddCommandGrow() { AddCommand({SCR_GROW, 0, 0, 0, 1}); }
void SearchCourse::AddCommandTalk(int index) { AddCommand({SCR_TALK, index}); }
// The only command of variable length here: the info is spread over the slots from 1 on, and
// Handle gathers them again up to the command's size.
void SearchCourse::AddCommandAddReserveCasket(const Vector<int>& info) {
  Command command = {SCR_ADD_RESERVE_CASKET};
  for (int value : info) command.Add(value);
  AddCommand(std::move(command));
}
void SearchCourse::AddCommandAddExeNum() { AddCommand({SCR_ADD_EXENUM}); }
void SearchCourse::AddCommandResucueEvent(int eventID, int index) { AddCommand({SCR_RESCUE_EVENT, eventID, index}); }
void SearchCourse::AddCommandCheckGrow() { AddCommand({SCR_CHECK_GROW, 0}); }

// ---- The interpreter.

bool SearchCourse::Script() {
  if (event_.IsEmpty()) return false;
  stepOver_ = false;
  script_.Run([this](Command& c) {
    CommandResult result;
    try {
      result = Handle(c);
    } catch (...) {
      // A debug build logs the failing command's slots; the exception goes on to the caller in
      // either case.
      if (Config::DEBUG) {
        String line = "script=";
        for (int value : c) line = line + value + ",";
        Log::Info(line);
      }
      throw;
    }
    // With no event left the rest of the queue waits for the next update.
    if (result == CommandResult::Finished && event_.IsEmpty()) return CommandResult::FinishedAndWait;
    return result;
  });
  return !stepOver_;
}

// Runs one command for one step. Short commands are done in place, and longer ones go to a method
// that keeps its progress in the command's slots, so c is changed between calls.
CommandResult SearchCourse::Handle(Command& c) {
  using R = CommandResult;
  switch (c[0]) {
    case SCR_EMOTION:
      // Clears the bubble still showing, so that two don't overlap above the leader.
      DeleteEffect(EFF_TYPE_EMOTION);
      AddEffectEmotion(c[1]);
      return R::Finished;
    case SCR_WAIT:
      // A wait of 3 finishes on its third call; 0 and 1 both finish on the first.
      return --c[1] > 0 ? R::Waiting : R::Finished;
    case SCR_SEARCH_BATTLE:
      return SearchBattle(c);
    case SCR_ANIME:
      playerOverwriteSeb_ = c[1];
      // The frame is kept in slot 2 and copied to the leader. The command ends when the frame
      // wraps to 0, and -1 gives him his own pose back.
      c[2] = (c[2] + 1) % BodyFrames(c[1]);
      playerFrame_ = c[2];
      if (c[2] != 0) return R::Waiting;
      playerOverwriteSeb_ = -1;
      return R::Finished;
    case SCR_CHECK_TERM: {
      const data::SearchEvent& event = GetSearchEvent();
      // Queues one of the event's two outcomes rather than running it here. The count of runs is
      // queued after the commands of success, so a failed check doesn't count.
      if (event.CheckTerm(*this)) {
        event.AddCommandTrue(*this);
        AddCommandAddExeNum();
      } else {
        event.AddCommandFalse(*this);
      }
      return R::Finished;
    }
    case SCR_SEARCH_END:
      // Drops whatever is still queued, whereas SCR_SUSPEND ends the step but keeps the queue.
      script_.Clear();
      stepOver_ = true;
      return R::FinishedAndWait;
    case SCR_EVENT_END:
      // Effects must have run out first: the flying objects refer to their event by index, and
      // removing event 0 would shift those indices.
      if (!effect_.IsEmpty()) return R::Waiting;
      Release();
      ClearEffect();
      // The last event isn't removed here; SCR_EVENT_ALL_CLEAR is queued to deal with it.
      if (event_.Size() < 2) {
        AddCommandEventAllClear();
      } else {
        event_.RemoveElementAt(0);
      }
      return R::Finished;
    case SCR_DESTRUCT_OBJ:
      return DestructObj(c);
    case SCR_GET_POINT:
      return GetPoint(c);
    case SCR_SHOVEL:
      return Shovel(c);
    case SCR_OPEN_CASKET:
      return OpenCasket(c);
    case SCR_CALL_EVENT:
      // The remark is tried only if the event itself has started and the research flag is set, so
      // it can't appear alone.
      if (StartEvent(c[1]) && player().CheckEventFlag(Player::FLAG_RESEARCH_OK)) {
        const int paired = PairedEvent(c[1]);
        if (paired != -1) StartEvent(paired);
      }
      return R::Finished;
    case SCR_TALK_CHAR:
      // Once a form is pushed, the commands behind it wait for the next update; the other talk
      // commands and the rescue event do the same.
      apdat().Push(MakeTalkForm(c[1], SPEAKER_CHARACTER, c[2]));
      return R::FinishedAndWait;
    case SCR_TALK_ENEMY:
      apdat().Push(MakeTalkForm(c[1], SPEAKER_CREATURE, c[2], ""));
      return R::FinishedAndWait;
    case SCR_FLYING_ObJ:
      AddEffectPopEventObj(0, c[1]);
      return R::Finished;
    case SCR_DASH_BATTLE:
      return DashBattle(c);
    case SCR_DINNER:
      return Dinner(c);
    case SCR_SUSPEND:
      // The queue stays as it is, so the script goes on from the next command later.
      stepOver_ = true;
      return R::FinishedAndWait;
    case SCR_BATTLE:
      return Battle(c);
    case SCR_CHAR_FREE:
      // Sets a mark on the captives and leaves them in the event's objects.
      for (data::SearchEvent::Object& object : event_[0].objects) {
        if (object.type == data::SearchEvent::SHOW_CAUGHT || object.type == data::SearchEvent::SHOW_MOKIRAN) {
          object.freed = true;
        }
      }
      return R::Finished;
    case SCR_SLEEP:
      return Sleep(c);
    case SCR_USE_ITEM:
      return UseItem(c);
    case SCR_NORMAL_BATTLE:
      return NormalBattle(c);
    case SCR_EVENT_ALL_CLEAR:
      return EventAllClear(c);
    case SCR_IGNORE:
      return Ignore(c);
    case SCR_DETOUR:
      return Detour(c);
    case SCR_GROW:
      return Grow(c);
    case SCR_TALK:
      apdat().Push(MakeTalkForm(c[1], data::FixEvent::NO_SPEAKER, 0));
      return R::FinishedAndWait;
    case SCR_ADD_RESERVE_CASKET: {
      // Takes the info back out of the slots behind the opcode, in the order the builder wrote
      // them.
      Vector<int> info;
      for (int i = 1; i < c.Size(); ++i) info.Add(c[i]);
      player().AddReserveCasket(Player::CASKET_TYPE_RED, std::move(info));
      return R::FinishedAndWait;
    }
    case SCR_ADD_EXENUM:
      // Counts on the shared event data, not on the expedition's own copy of its objects.
      ++GetSearchEvent().exeNum_;
      return R::Finished;
    case SCR_RESCUE_EVENT:
      apdat().Push(CreateRescueEvent(c[1], c[2]));
      return R::FinishedAndWait;
    case SCR_CHECK_GROW:
      return CheckGrow(c);
    default:
      // No builder makes another opcode; a damaged save could, and it is dropped.
      Log::Info(String("unknown expedition command ") + c[0]);
      return R::Finished;
  }
}

}  // namespace orvanta
