#pragma once

#include <array>
#include <limits>

#include "game/gamedata/search_event.h"
#include "game/gameutil/command_queue.h"
#include "game/prelude.h"

namespace orvanta {

/// One expedition of the leader along the course of an area, shown as a strip that rises from the bottom of the game
/// screen. It opens, runs (walking, meeting the events, eating, fighting), closes and ends; a suspended run keeps the
/// events that are still ahead, so that it can be resumed. UI thread only.
class SearchCourse {
 public:
  static constexpr int PLAYER_VIEW_AREA = 72;
  static constexpr int TOFF = 4;
  static constexpr int PANEL_HEIGHT = 41;
  /// The frame of the leader's harvest pose at which a find shows.
  static constexpr int SEARCH_FRAME = 40;
  /// How near the leader walks to an object before acting on it.
  static constexpr int REACH = 16;

  /// The first element of a command. The values are saved.
  enum Opcode : int {
    SCR_EMOTION = 0,
    SCR_WAIT = 1,
    SCR_SEARCH_BATTLE = 2,
    SCR_ANIME = 3,
    SCR_CHECK_TERM = 4,
    SCR_SEARCH_END = 5,
    SCR_EVENT_END = 6,
    SCR_DESTRUCT_OBJ = 7,
    SCR_GET_POINT = 8,
    SCR_SHOVEL = 9,
    SCR_OPEN_CASKET = 10,
    SCR_CALL_EVENT = 12,
    SCR_TALK_CHAR = 13,
    SCR_TALK_ENEMY = 14,
    SCR_FLYING_ObJ = 15,
    SCR_DASH_BATTLE = 16,
    SCR_DINNER = 17,
    SCR_SUSPEND = 18,
    SCR_BATTLE = 19,
    SCR_CHAR_FREE = 21,
    SCR_SLEEP = 22,
    SCR_USE_ITEM = 23,
    SCR_NORMAL_BATTLE = 24,
    SCR_EVENT_ALL_CLEAR = 25,
    SCR_IGNORE = 26,
    SCR_DETOUR = 27,
    SCR_GROW = 28,
    SCR_TALK = 29,
    SCR_ADD_RESERVE_CASKET = 30,
    SCR_ADD_EXENUM = 31,
    SCR_RESCUE_EVENT = 32,
    SCR_CHECK_GROW = 33,
  };
  /// The first element of an effect. The values are saved.
  enum EffectType : int {
    EFF_TYPE_EMOTION,
    EFF_TYPE_SMOKE,
    EFF_TYPE_CHANGE_SMOKE,
    EFF_TYPE_APPER_SMOKE_ENEMY,
    EFF_TYPE_POP_EVENT_OBJ,
    EFF_TYPE_EFFECT,
    EFF_TYPE_GET_POINT,
    EFF_TYPE_FIND_CASKET,
    EFF_TYPE_OPEN_CASKET,
    EFF_TYPE_EMOTION_2,
    EFF_TYPE_APPER_ENEMY,
    EFF_TYPE_CLEAR_FLAG,
    EFF_TYPE_GET_CASKET,
    EFF_TYPE_LV_UP,
  };
  /// The slots of a dash enemy, which rushes at the leader from the side.
  enum DashSlot : int { DASH_ANGLE, DASH_X, DASH_Y, DASH_INDEX, DASH_TIME_ZONE, DASH_FRAME, DASH_BATTLE_IN, DASH_END };
  /// The panel's steps.
  enum Step : int { STEP_OPEN, STEP_RUN, STEP_CLOSE, STEP_END };
  /// The emotion that is the speech balloon of a meal.
  static constexpr int EMOTION_MEAL = -99;
  static constexpr int NEVER = std::numeric_limits<int>::max();

  static constexpr std::array<int, 10> waveTable_ = {0, -1, -2, -2, -1, 0, 1, 2, 2, 1};
  static constexpr std::array<int, 17> jumpTable_ = {-2,  -8,  -13, -17, -20, -22, -23, -24, -24,
                                                     -23, -22, -20, -17, -13, -8,  -1,  0};
  static constexpr std::array<int, 12> TJumpTable = {2, 4, 6, 8, 10, 11, 10, 8, 6, 4, 2, 0};

  /// An event still ahead on the course: its row of the search events, and its objects as they stand now.
  struct Event {
    int index = 0;
    Vector<data::SearchEvent::Object> objects;
  };

  explicit SearchCourse(data::Course& course);
  SearchCourse(const SearchCourse&) = delete;
  SearchCourse& operator=(const SearchCourse&) = delete;

  void Save(OutputStream& os) const;
  /// Throws for a short stream or a course that is not in the table.
  static std::shared_ptr<SearchCourse> Load(InputStream& in);
  void Dispose() { res_.reset(); }

  data::Course& GetCourse() const;
  data::Area& GetArea() const;

  // ---- Its life: start.cpp.

  /// A fresh start: draws and places the events of the course.
  void StartSearch();
  /// Resumes a suspended run 20 pixels back from the event that stopped it.
  void ReStart();
  /// Breaks the run off and sends the leader and the party home; with `force` at once.
  void Suspend(bool force);
  void ForceEnd() { forceEnd_ = YES; }
  bool IsForceEnd() const { return forceEnd_ == YES; }
  bool IsActive() const { return active_ == YES; }
  bool IsCourseClear() const { return courseClear_ == YES; }
  /// Whether the run has shown its result or been ended, and is only winding up: it can no longer be broken off.
  bool IsEnding() const { return clearFlag_ == YES || forceEnd_ == YES; }
  bool IsPerfect() const { return perfect_ == YES; }
  /// Notes an `Island::Achievement`.
  void AddAchievePoint(int type) { achievePoint_.Add(type); }

  // ---- One update: walking.cpp.

  /// True exactly when the end step has finished.
  bool ProSearch();
  /// The walking step.
  void Control();
  void UpdataEventObj();
  /// True while a dash battle is under way or has just been triggered.
  bool UpdataDashEnemy();
  int GetDashEnemyNextTime() const;
  int GetHungryMax() const;
  /// Counts hunger down; true when it starts a meal or a return.
  bool CheckHungry();
  /// The food eaten at a meal.
  int GetEatNum() const;
  /// The progress in percent.
  int GetSearchRatio() const;

  // ---- The commands: script.cpp and script_steps.cpp.

  /// Runs the queue; false when the running step is over.
  bool Script();

  void AddCommand(Command script) { script_.Add(std::move(script)); }
  void ClearScript() { script_.Clear(); }
  void AddCommandEmotion(int type);
  void InsertCommandEmotion(int type);
  void AddCommandWait(int wait);
  void InsertCommandWait(int wait);
  void AddCommandSearchBattle();
  void InsertCommandAnime(int seb);
  void AddCommandCheckTerm();
  void AddCommandSearchEnd();
  void AddCommandEventEnd();
  void AddCommandDestructObj(int seb);
  void AddCommandGetPoint();
  void AddCommandShovel();
  void AddCommandOpenCasket();
  void AddCommandOpenExCasket();
  void AddCommandCallEvent(int index);
  void AddCommandTalkChar(int talk, int charID);
  void AddCommandEnemy(int talk, int enemyID);
  void AddCommandFlyingObj(int objID);
  void InsertCommandDashBattle(int dashEnemyIndex, int groupIndex, int timeZone);
  void AddCommandDinner();
  void InsertCommandDinner();
  void AddCommandSuspend();
  void InsertCommandSuspend();
  void AddCommandBattle(int groupID, int timeZone);
  void InsertCommandBattle(int groupID, int timeZone);
  void AddCommandCharFree();
  void AddCommandSleep();
  void AddCommandUseItem(int type, int deadCount);
  void AddCommandNormalBattle();
  void AddCommandEventAllClear();
  void AddCommandIgnore();
  void AddCommandDetour();
  void AddCommandGrow();
  void AddCommandTalk(int index);
  void AddCommandAddReserveCasket(const Vector<int>& info);
  void AddCommandAddExeNum();
  void AddCommandResucueEvent(int eventID, int index);
  void AddCommandCheckGrow();

  // ---- Effects and drawing: effects.cpp and drawing.cpp.

  /// The panel; `ofy` is the bottom edge of the game area.
  void DrawSearch(Graphics& g, int ofx, int ofy, int areaW, int areaH);
  /// The figure of points gained, at its `frame` of rising.
  static void DrawPoint(Graphics& g, int x, int y, int type, int value, int frame);
  void UpdataEffect();
  void AddEffectEmotion(int type);
  void AddEffectSmoke(int x, int y);
  void AddEffectChangeSmoke(int x, int y);
  void AddEffectApperSmokeEnemy(int enemyIndex, int x, int y);
  void AddEffectPopEventObj(int index, int objID);
  void AddEffect(int seb, int x, int y);
  void AddEffectGetPoint(int type, int num, int x, int y);
  void AddEffectFindCasket(int x, int y, bool creatureInside);
  void AddEffectOpenCasket(int x, int y, const Vector<int>& info);
  void AddEffectEmotion2(int type, int x, int y, int time);
  void AddEffectApperEnemy(int index, int x, int y);
  void AddEffectClearFlag(int x, int y);
  void AddEffectgetCasket(int x, int y, int type);
  void AddEffectLvUp(int x, int y);
  void DeleteEffect(int type);
  /// The first effect of the kind, or null.
  Vector<int>* GetFirstEffect(int type);
  int CheckEffectNum(int type) const;
  void ClearEffect() { effect_.Clear(); }
  int GetPlayerSeb() const { return playerOverwriteSeb_ == -1 ? playerSeb_ : playerOverwriteSeb_; }

  // ---- State. The flags use 0 for yes, as they are saved.

  Flag active_ = NO;
  Vector<Event> event_;  ///< Nearest first.
  float playerPosX_ = 0;
  float playerPosY_ = 0;
  int playerSeb_ = 0;
  int playerFrame_ = 0;
  int playerOverwriteSeb_ = -1;
  Flag clearFlag_ = NO;  ///< The course has been cleared in this run.
  int playerHungry_ = 0;
  int processStep_ = STEP_OPEN;
  int openFrame_ = 0;
  int openHeight_ = 0;
  CommandQueue script_;
  Vector<Vector<int>> effect_;
  /// The reward of the casket that `AddCommandOpenExCasket` opens.
  std::optional<Vector<int>> casketInfo_;
  Flag forceEnd_ = NO;
  int dashEnemyWait_ = 0;
  Vector<Vector<int>> dashEnemy_;
  /// The objects of events that were ignored or walked around; they sink out of the strip.
  Vector<Vector<data::SearchEvent::Object>> dummyEvObj_;
  Vector<int> achievePoint_;  ///< `Island::Achievement`s earned in this run.
  Flag courseClear_ = NO;     ///< The run ended with the whole course cleared.
  /// The question of an area's growth while it is open. Not saved: a run loaded at that step asks again.
  SubFormPtr dialog_;
  Flag perfect_ = NO;  ///< NO once the run has been broken off.
  float drawSailingCam_ = 0;

 private:
  SearchCourse() = default;

  // Step lists of the commands, in script_steps.cpp.
  CommandResult SearchBattle(Command& c);
  CommandResult DestructObj(Command& c);
  CommandResult GetPoint(Command& c);
  CommandResult Shovel(Command& c);
  CommandResult OpenCasket(Command& c);
  CommandResult DashBattle(Command& c);
  CommandResult Dinner(Command& c);
  CommandResult Battle(Command& c);
  CommandResult Sleep(Command& c);
  CommandResult NormalBattle(Command& c);
  CommandResult EventAllClear(Command& c);
  CommandResult Ignore(Command& c);
  CommandResult Detour(Command& c);
  CommandResult Grow(Command& c);
  CommandResult CheckGrow(Command& c);
  CommandResult UseItem(Command& c);
  CommandResult Handle(Command& c);

  // Shared pieces of the commands.
  data::SearchEvent& GetSearchEvent() const;
  data::SearchEvent::Object& FirstObject();
  void WalkStep();
  void Animate();
  void Hold();
  void Release();
  int BodyFrames(int seb) const;
  /// A creature of group `group` appears in smoke at the first object.
  void CreatureInTheWay(int group);
  void ReserveCasket(int type, const Vector<int>& info);
  void PayPoints(int kind, int amount);
  void QueueFalseScript();

  void DrawEventObj(Graphics& g, int ofx, int ofy) const;
  void DrawDashEnemy(Graphics& g, int ofx, int ofy) const;
  void DrawEffect(Graphics& g, int ofx, int ofy);
  void DrawLeader(Graphics& g, int x0, int y0, int q) const;
  /// The party in a row from x leftwards, at the leader's height; standing still while the leader does not walk.
  void DrawParty(Graphics& g, int x, int y, bool walking) const;
  void DrawHungerMeter(Graphics& g, int ofx, int top) const;

  data::Course* course_ = nullptr;
  std::shared_ptr<ResourceManager> res_;
  Vector<int> backObjPos_;
  bool stepOver_ = false;  ///< A handler has ended the running step.
};

}  // namespace orvanta
