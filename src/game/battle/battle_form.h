#pragma once

#include <array>

#include "game/gameutil/command_queue.h"
#include "game/screens/main/my_form_base.h"
#include "game/state/player_records.h"

namespace orvanta {

class BattleCommand;

/// A turn-based battle between the player's party and one enemy group. It runs either as the battle screen, the current
/// form, or in the background of the main screen as the player's `frmBattle_`, which the game save keeps.
///
/// The battle owns every fighter that takes part. A frame first plays the effects, the fighters' queues and the
/// battle's own script; the state machine steps only once the script is empty.
class BattleForm final : public MyFormBase {
 public:
  enum State : int {
    STATE_BATTLE_IN,
    STATE_FIRST_CHECK,
    STATE_MAIN_INPUT,
    STATE_ENEMY_THINK,
    STATE_ACT_DECIDE,
    STATE_ACTION,
    STATE_TURN_END,
    STATE_STATE_ERR_RETURN,
    STATE_WIN,
    STATE_LOSE,
    STATE_ESCAPE,
    STATE_FADE_OUT,
    STATE_BATTLE_END,
  };
  enum EndState : int { END_STATE_LOSE, END_STATE_WIN, END_STATE_ESCAPE };
  enum FirstAction : int { FIRST_ACTION_STATE_NONE, FIRST_ACTION_STATE_PLAYER, FIRST_ACTION_STATE_ENEMY };
  enum Fade : int { FADE_NONE = -1, FADE_IN, FADE_OUT };
  enum StageFade : int { STAGE_FADE_NONE, STAGE_FADE_IN, STAGE_FADE_OUT };
  /// The opcodes of the battle's own script.
  enum Opcode : int {
    SCR_BATTLE_IN,
    SCR_CHANGE_STATE,
    SCR_INPUT_COMMAND,
    SCR_ITEM_EFFECT,
    SCR_CHANGE_CHAR,
    SCR_WIN,
    SCR_FIRST_SURPRISE,
    SCR_FIRST_TALK,
    SCR_END_TALK,
    SCR_CHECK_END_SCRIPT,
  };
  enum EffectKind : int { EFFECT_DAMAGE_NUM, EFFECT_NORMAL_EFFECT, EFFECT_POP_ENEMY, EFFECT_GET_CASKET };
  /// The columns of a row of the depth-sort table, and what a row stands for.
  enum ZObjColumn : int { ZOBJ_TYPE, ZOBJ_ID, ZOBJ_DEPTH, ZOBJ_X, ZOBJ_Y, ZOBJ_SCALE, ZOBJ_OPT, ZOBJ_END };
  enum ZObjType : int {
    ZTYPE_PLAYER,
    ZTYPE_ENEMY,
    ZTYPE_SKILL_EFFECT,
    ZTYPR_COMMAND_EFFECT,
    ZTYPE_FOOD_ITEM,
    ZTYPE_EFFECT,
  };
  using ZObj = std::array<int, ZOBJ_END>;

  static constexpr int PLAYER_BASE_POS = 157;
  static constexpr int ENEMY_BASE_POS = 115;
  static constexpr int ENEMY_BASE_Z = 42;
  static constexpr int FAR_INIT_POS = 20;
  static constexpr int NEAR_INIT_POS = 180;
  static constexpr int BATTILE_IN_MAX = 40;
  static constexpr int MaxFrameBattleIn = 15;
  static constexpr int FADE_MAX_FRAME = 5;
  static constexpr int BGM_INTORO = 0;
  static constexpr int BGM_MAIN = 1;
  static constexpr int TOP_HEIGHT = 52;
  static constexpr int SPACE_H_MAX = 30;
  static constexpr int BOTTOM_HEIGHT = 76;
  static constexpr int TELOP_HEIGHT = 16;
  static constexpr int TELOP_SPEED = 2;
  static constexpr int SCALE_CHANGE_DEPTH = 10;
  static constexpr int ZOBJ_ROWS = 100;
  static constexpr int ZOBJ_GROWTH = 50;
  static constexpr std::array<int, 4> damageTable = {1, 1, 0, 0};
  static constexpr std::array<std::array<int, 2>, 2> SoundList = {{{2, 1}, {2, 0}}};

  BattleForm();
  ~BattleForm() override;

  /// The course fought on, the enemy group and the time of day (0 to 3, or -1).
  void SetArea(std::shared_ptr<data::Course> course, data::Group& group, int timeZone);
  bool Init() override;
  bool Update() override;
  bool Resume() override { return true; }
  bool Finish() override;
  void Draw(Graphics& g) override;
  /// Draws a background battle into the game screen, the top of its stage at (x, y); w and h are not used.
  void DrawAutoBattle(Graphics& g, int x, int y, int w, int h);
  String ToString() const override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  /// Advances the battle by one frame; false once it is over for whoever drives it.
  bool _updata();
  void Save(OutputStream& os) const;
  /// Rebuilds a battle written by `Save`, with the creature box of the player whose game is loaded.
  void Load(InputStream& in, const Vector<EnemyPtr>& box);

  /// Readies a battle that has run in the background to be shown: sets `initCansel_`, and moves every fighter of the
  /// party 25 pixels down.
  void PrepareToJoin();
  bool IsExAutoBattle() const;
  /// The creature box that the party comes from.
  const Vector<EnemyPtr>& playerBox() const { return *box_; }
  bool IsHighSpeed() const { return state_ == STATE_ACTION && (frameSkip_ || autoBattle_); }

  void ChangeState(int state);
  void SetAutoBattle();
  /// Writes each companion's HP, MP and aura back into its creature.
  void ReflectionParam();
  /// The letter of a new enemy of species `id`.
  int GetEnemyNumbar(int id);
  /// The letter of the enemy of row `row` of the group.
  int GetEnemyNumChar(int type, int row) const;
  /// The lone weak enemy and the capture food that the companions may throw at it, in a background battle.
  struct AutoCapture {
    Fighter* target;
    Vector<data::Consumables*> items;
  };
  std::optional<AutoCapture> CheckAutoCapture() const;

  // ---- The script, the command stack, the telops and the effects.

  void AddCommand(Command command) { script_.Add(std::move(command)); }
  void AddCommandBattleIn() { AddCommand({SCR_BATTLE_IN}); }
  void AddCommandChangeState(int state) { AddCommand({SCR_CHANGE_STATE, state}); }
  void AddCommandInputCommand() { AddCommand({SCR_INPUT_COMMAND, 0}); }
  void AddCommandItemEffect(int itemID, int target) { AddCommand({SCR_ITEM_EFFECT, 0, itemID, target}); }
  void AddCommandChangeChar() { AddCommand({SCR_CHANGE_CHAR, 0}); }
  void AddCommandWin() { AddCommand({SCR_WIN, 0}); }
  void AddCommandFirstSurprise(int type) { AddCommand({SCR_FIRST_SURPRISE, 0, 1, type}); }
  void AddCommandFirstTalk() { AddCommand({SCR_FIRST_TALK, 0}); }
  void AddCommandEndTalk() { AddCommand({SCR_END_TALK, 0}); }
  void AddCommandCheckEndScript(int itemID) { AddCommand({SCR_CHECK_END_SCRIPT, itemID}); }

  bool PushBattleCommand(std::shared_ptr<BattleCommand> command);
  bool PopBattleCommand();
  bool ExecuteCommand();

  void AddTelop(const String& str);
  void DeleteTelop() { telop_.Clear(); }
  /// True once the telops have been read: at once without any, or in a background battle.
  bool CheckTelop();
  void AddEffDamageNum(int type, int point, int8_t critical, int x, int y);
  void AddEffect(int seb, int x, int y, int z);
  void AddEffectPopEnemy(int type, int modelID, int seb, int x, int y, int z);
  void AddEffectGetCasket(int x, int y, int z, int wait);
  int GetEffectNum(int type) const;
  /// The telops in a box of the panel; the command menus draw them too.
  void DrawTelop(Graphics& g, int x, int y, int w, int h);
  void DrawTelop(Graphics& g);

  // ---- Drawing.

  /// Whether the battle stands in the middle of a wide screen, with the panels at its sides.
  static bool IsSide();
  /// Whether something at this depth is near enough to be drawn with scaled sprites.
  static bool ScaleCheck(int depth) { return depth < SCALE_CHANGE_DEPTH; }
  /// From `startPos` to `endPos` over `maxFrame` frames, slow at both ends.
  static int GetPosByCos(int maxFrame, int counter, int startPos, int endPos);
  void SetStageFade(int type);
  /// Makes the layer into which the stage is drawn, and binds it to this battle. A joined battle gets it too.
  void MakeOffscreen();
  void ReleaseOffscreen();
  bool HasOffscreen() const { return imgGameScreen_ != nullptr; }

  // The depth sort of what stands on the stage. The table is kept between frames and only grows.
  void ClearZSortObjects() { zSize_ = 0; }
  void AddZObj(int type, int id, float depth, float x, float y, int opt = 0);
  void AddZObj(int type, int id, float depth, float x, float y, int8_t scale, int opt = 0);
  void RegistZsortEffect(int ofx, int ofy);
  /// Farthest first; rows of equal depth keep the order in which they were added.
  void ZSort();
  void DrawZSort(Graphics& g);
  const Vector<ZObj>& zObj() const { return zObj_; }
  int zSize() const { return zSize_; }

  /// A line of the message strip and its height in it.
  struct Telop {
    String text;
    int y = 0;
  };

  // ---- State.

  std::shared_ptr<data::Course> course_;
  data::Group* group_ = nullptr;
  std::array<Vector<Fighter*>, 2> force_;
  Vector<Fighter*> process_;
  Vector<Fighter*> playerAllForce_;
  int state_ = STATE_BATTLE_IN;
  int processStep_ = 0;
  int farPos_ = 0;
  int groundPos_ = 0;
  int nearPos_ = 0;
  Vector<Telop> telop_;
  int loopFrame_ = 0;
  int totalExp_ = 0;
  int fadeFrame_ = 0;
  int fadeType_ = FADE_NONE;
  bool autoBattle_ = false;
  bool drawRefreshCansel_ = false;
  int endState_ = END_STATE_LOSE;
  Vector<int> sound_;
  bool battleIntroBgm_ = false;
  Vector<Command> effect_;
  Vector<int> enemyNumbar_;
  CommandQueue script_;
  Vector<std::shared_ptr<BattleCommand>> command_;  ///< The top is at index 0.
  Vector<std::shared_ptr<data::SkillEffect>> skillEffect_;
  Vector<Fighter*> captureBox_;
  bool friend_ = false;
  int firstActionState_ = FIRST_ACTION_STATE_NONE;
  bool frameSkip_ = false;
  static inline int flash_ = 0;  ///< The frames for which the field is still to flash white.
  int timeZone_ = -1;
  int highSpeedArrow_ = 0;
  int battleInCount_ = 0;
  Vector<int> battleIn_;
  int battleInFrame_ = 0;
  int stateErrReturnchar_ = -1;
  bool telopBlinkFlag_ = false;
  int stageFadeMode_ = STAGE_FADE_NONE;
  int stageFadeFrame_ = 0;
  /// Set when a background battle is joined: `Init` then keeps the battle as it stands.
  bool initCansel_ = false;
  std::shared_ptr<ResourceManager> resFar_;
  std::shared_ptr<ResourceManager> resGround_;
  std::shared_ptr<ResourceManager> resLeft_;
  std::shared_ptr<ResourceManager> resNear_;
  std::shared_ptr<ResourceManager> resBattle_;
  std::shared_ptr<Offscreen> imgGameScreen_;

 private:
  /// Makes a fighter that the battle owns.
  Fighter& MakeFighter(int type, EnemyPtr model, int nameNum);
  Fighter& LoadFighter(InputStream& in, const Vector<EnemyPtr>& box);

  void _init();
  void InitParty();
  void InitEnemies();
  void InitEnemy(int species, int areaLv, data::Area* area);
  void InitFirstStrike();

  bool StepState();
  void StepFirstCheck();
  void StepMainInput();
  void StepActDecide();
  void StepAction();
  void StepTurnEnd();
  void StepLose();
  void StepEscape();
  void StepFadeOut();
  bool StepBattleEnd();
  void EndSeaTrip();
  void AutoCaptureThrow(const AutoCapture& capture);
  bool ProStateErrReturn();
  void PoisonDamage(Fighter& f);
  bool SideAlive(int side) const;
  int NextAilingPlayer(int from) const;

  bool Script();
  CommandResult RunScript(Command& c);
  CommandResult ScrInputCommand(Command& c);
  CommandResult ScrWin(Command& c);
  CommandResult ScrFirstSurprise(Command& c);
  CommandResult ScrTalk(Command& c, bool first);
  CommandResult ScrCheckEndScript(Command& c);
  bool ProBattleIn();
  void UpdataTelop();
  void UpdataEffect();
  void UpdataSkill();
  void ResolveSkill(const data::SkillEffect& effect, Fighter& target);
  void UpdataStageFade();
  void RemoveFled();

  /// The rows by which the sky above the stage grows on a tall screen.
  static int GetSkySpace();
  void LoadResource();
  void ReleaseResource();
  bool DynamicRender(Graphics& g);
  void DrawStage(Graphics& g, int ofx, int ofy);
  /// Paints the sky above the stage by the time of day.
  void DrawSkyStrips(Graphics& g, int x, int y, int w, int length);
  void DrawEffect(Graphics& g, int index, int ofx, int ofy);
  void DrawFocus(Graphics& g);
  void DrawHighSpeedArrow(Graphics& g);
  void DrawUpinfo(Graphics& g);
  void DrawMemberBox(Graphics& g, const Fighter& f, int index);
  void DrawPanel(Graphics& g, int y0);
  void DrawBottomInfo(Graphics& g);
  bool DrawCommand(Graphics& g, int ofx, int ofy);
  bool DrawBattleIn(Graphics& g, int ofy);
  void drawBattleInSub(Graphics& g, bool isOpen, int red, int green, int blue);
  void DrawStageFade(Graphics& g, int x, int y, int w, int h);
  void DrawFade(Graphics& g, int x, int y, int w, int h);
  void DrawAutoBattleStage(Graphics& g, int ofx, int ofy);
  /// The fighters that stand, where each side is drawn from, and their thrown food; `lift` raises the party by size.
  void AddStageObjects(Point player, Point enemy, Point food, bool lift);
  static void DrawRepeat(Graphics& g, const std::shared_ptr<ResourceManager>& res, int seb, int x, int y);

  Vector<std::unique_ptr<Fighter>> fighters_;  ///< Every fighter of the battle, in the order made.
  Vector<ZObj> zObj_ = Vector<ZObj>(ZOBJ_ROWS, ZObj{});
  int zSize_ = 0;
  int drawCount_ = 0;
  const Vector<EnemyPtr>* box_ = nullptr;
};

/// Starts the battle of a creature met on a voyage: on the battle screen, or in the background when the player leaves
/// battles to the companions.
void StartSailingBattle(const Encounter& met, bool byAir);
/// Starts a battle met on an expedition along `course` with that group and time of day: on the battle screen, or with
/// `background` as the player's battle in the background, which the expedition waits on.
void StartSearchBattle(data::Course& course, int groupID, int timeZone, bool background);

}  // namespace orvanta
