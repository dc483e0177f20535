#pragma once

#include <array>

#include "game/gameutil/command_queue.h"
#include "game/prelude.h"

namespace orvanta {

/// One combatant of a battle: a companion from the creature box, or a wild creature of the enemy group, for as long as
/// the battle lasts. The battle owns every fighter; the sides, the action order and the capture box point at them.
///
/// What a fighter does on the stage runs through its action queue `script_`, which `Updata` works off once per battle
/// update. The queue is saved with the battle, so its opcodes and the layout of each command are save data.
class Fighter {
 public:
  enum Side : int { TYPE_PLAYER, TYPE_ENEMY };
  enum Param : int { PARAM_HP, PARAM_MP, PARAM_ATK, PARAM_DEF, PARAM_SPD, PARAM_KNOW, PARAM_END };
  enum BodyState : int { BODY_STATE_POISON, BODY_STATE_SLEEP, BODY_STATE_PARALYSIS, BODY_STATE_CONFU, BODY_STATE_END };
  enum DamageKind : int {
    DAMAGE_NORMAL,
    DAMAGE_SKILL,
    DAMAGE_POISON,
    DAMAGE_CRITICAL,
    DAMAGE_GOOD_ATTRIBUTE,
    DAMAGE_BAD_ATTRIBUTE,
  };
  enum ErrActType : int {
    ERR_ACT_TYPE_DEAD,
    ERR_ACT_TYPE_SLEEP,
    ERR_ACT_TYPE_PARALYSIS,
    ERR_ACT_TYPE_CONFU,
    ERR_ACT_TYPE_POISON,
  };
  enum MainCommand : int { COMMAND_ATTACK, COMMAND_SKILL, COMMAND_DEFENCE };
  enum ActionAI : int {
    ACTION_AI_ATTACK,
    ACTION_AI_DEFENCE,
    ACTION_AI_SKILL,
    ACTION_AI_TECHNICAL,
    ACTION_AI_HEAL,
    ACTION_ESCAPE,
    ACTION_AI_END,
  };
  enum GetSkillKind : int {
    GET_SKILL_TYPE_ATTACK,
    GET_SKILL_TYPE_HEAL,
    GET_SKILL_TYPE_TECHNICAL,
    GET_SKILL_TYPE_PARAM_UP,
  };
  enum AuraGain : int { ADD_AURA_TYPE_DAMAGE, ADD_AURA_TYPE_ATTACK };
  /// The opcodes of the action queue.
  enum Opcode : int {
    SCR_ATTACK,
    SCR_WAIT,
    SCR_DAMAGE,
    SCR_DEAD_CHECK,
    SCR_PLAY_MOTION,
    SCR_DEFENCE,
    SCR_START_AURA,
    SCR_DELETE_TELOP,
    SCR_HEAL,
    SCR_REVIVE,
    SCR_HEAL_MP,
    SCR_ANTI_STATE_ERR,
    SCR_CAPTURE,
    SCR_NOT_EAT,
    SCR_CAPUTRE_OK,
    SCR_MOVE_X,
    SCR_SKILL,
    SCR_STATE_ERR,
    SCR_STATE_UP,
    SCR_STATE_ALL_HEAL,
    SCR_AURA_UP,
    SCR_ENDWAIT,
    SCR_FADE_IN,
    SCR_EMOTION,
    SCR_MOTION_TO_MOTION,
    SCR_ENEMY_ESCAPE,
    SCR_WEAKNESS,
    SCR_DEAD_POP_ENEMY,
  };

  static constexpr int AURA_VALUE_MAX = 100;
  static constexpr int AURA_TIME = 3;
  static constexpr int ACTION_WAIT = 10;

  /// A row of the main command menu: its label and the frame of its icon.
  struct CommandRow {
    String label;
    int icon;
  };
  static const std::array<CommandRow, 3> command_;
  /// The sway of an ailing fighter, indexed by (`stateErrWaveFrame_` / 4) mod 8.
  static constexpr std::array<int, 8> stateErrWaveTable_ = {-1, -1, 0, 0, 1, 1, 0, 0};
  static inline int stateErrWaveFrame_ = 0;

  /// Before `Load`.
  Fighter() = default;
  /// A companion (`type` 0, whose `nameNum` is ignored) or a wild creature with the letter `nameNum`.
  Fighter(int type, EnemyPtr model, int nameNum, BattleForm& form);
  Fighter(const Fighter&) = delete;
  Fighter& operator=(const Fighter&) = delete;

  // ---- Parameters and state.

  int GetMaxParam(int type) const { return paramMax_.at(type); }
  int GetNowParam(int type) const { return paramNow_.at(type); }
  /// Kept between 0 and the maximum.
  void SetNowParam(int type, int val);
  void AddNowParam(int type, int val);
  /// The current value as a percentage of the maximum; 0 when the maximum is 0.
  int GetParamRatio(int type) const;
  bool IsDead() const { return dead_; }
  bool BodyStateCheck(int state) const { return bodyStateErrTime_.at(state) > 0; }
  /// Whether any of the ailments is active.
  bool BodyStateCheck(std::initializer_list<int> states) const;
  /// Whether it can choose a command: not knocked out, asleep, paralysed or confused.
  bool ActCheck() const;
  bool IsAuraTime() const { return auraTime_ > 0; }
  bool IsAuraMax() const { return auraValue_ > 99; }
  void SubAuraTime();
  /// Raises the gauge after a hit taken (`ADD_AURA_TYPE_DAMAGE`) or dealt; nothing while the aura is on.
  void AddAuraValue(int type);
  /// Starts the aura when the gauge is full.
  bool StartAuraTime();
  void AddStartAuraTelop();
  bool IsAllAttack() const;
  Vector<Fighter*>& GetMyForce() const;
  Vector<Fighter*>& GetOtherForce() const;
  /// Whether a member of its own side is knocked out.
  bool ForceDeadCheck() const;

  // ---- Rules.

  /// Whether an ordinary attack on `target` hits.
  bool HitCheck(const Fighter& target) const;
  bool CriticalCheck() const;
  int GetDamage(const Fighter& target) const { return GetDamage(target, 0, -1); }
  /// The damage of one hit; `skillAttribute` -1 is an ordinary attack. At least 1.
  int GetDamage(const Fighter& target, int skillPow, int skillAttribute) const;
  /// A critical hit's damage from the ordinary damage: half as much again, or 4 to 6 below 2.
  static int CriticalDamage(int damage);
  /// The experience that defeating it yields.
  int GetExp() const;
  /// The casket that this enemy drops, if any.
  std::optional<Vector<int>> GetCasketInfo() const;
  /// Whether the enemy eats the food thrown at it.
  bool FoodEatCheck(const data::Consumables& item) const;
  /// Whether the enemy that has eaten joins the player; raises `captureRatio_` either way.
  bool CheckCapture(const data::Consumables& item);

  // ---- Texts.

  String GetName() const;
  String GetActErrStr(int type = -1) const;
  String GetActErrReturnStr(int type = -1) const;
  String GetActErrAllName(bool short_) const;
  String GetNotEffectStr() const;
  String ToString() const;

  // ---- Drawing.

  /// On the stage at the offset (ofx, ofy).
  void Draw(Graphics& g, int ofx, int ofy, bool shadow);
  /// A 27 by 6 gauge centred on x, green for the party (`type` 0) and purple for enemies.
  static void DrawHPMater(Graphics& g, int x, int y, int now, int max, int type);

  // ---- Turns and the queue.

  /// Queues this turn's action, or says that its turn is over.
  bool Action();
  /// Lets its tactic choose and queue this turn's action against `targetForce`.
  void SetActionAI(int targetType, const Vector<Fighter*>& targetForce);
  void SetAIRandomAttack(int targetType, const Vector<Fighter*>& targetForce);
  void SetAISkill(const Vector<int>& skills);
  /// Every skill it can afford, by index in its skill list. The kind does not filter.
  Vector<int> GetSkillType(int type) const;
  /// A random standing member of `force`, or -1.
  static int GetRandomTarget(const Vector<Fighter*>& force);

  /// One battle update: the animation frame, then the queue.
  void Updata(int thisIndex, bool endWaitSkip);
  void Script(int thisIndex, bool endWaitSkip);
  void Frame();
  int GetMotion() const { return overwriteMotion_ != -1 ? overwriteMotion_ : motion_; }
  void SetOverwriteMotion(int motion) {
    overwriteMotion_ = motion;
    frame_ = 0;
  }
  /// The animation of its current motion; null while the creature set is not loaded.
  Seb* GetSeb() const;
  /// The number of frames of its current animation, 1 while none is loaded.
  int GetMaxFrame() const;
  /// Whether line 0 of the current frame is a cue, where a hit lands or a step is taken.
  bool IsCueFrame() const;

  void AddCommand(Command command) { script_.Add(std::move(command)); }
  void AddCommandAttack(int targetType, int target) { AddCommand({SCR_ATTACK, targetType, target, 0, 0, 1, 0, 1}); }
  void AddCommandWait(int wait) { AddCommand({SCR_WAIT, wait}); }
  void AddCommandDamage(int damage, int damageType) { AddCommand({SCR_DAMAGE, damage, damageType, 0, 0, 0}); }
  void AddCommandDeadCheck() { AddCommand({SCR_DEAD_CHECK, 0, 0}); }
  void AddCommandPlayMotion(int motion) { AddCommand({SCR_PLAY_MOTION, motion, 0}); }
  void AddCommandDefence() { AddCommand({SCR_DEFENCE, 0, 0}); }
  void AddCommandStartAura() { AddCommand({SCR_START_AURA}); }
  void AddCommandDeleteTelop() { AddCommand({SCR_DELETE_TELOP}); }
  void AddCommandHeal(int point) { AddCommand({SCR_HEAL, point, 0, 0, 0, 0}); }
  void AddCommandRevive(int ratio) { AddCommand({SCR_REVIVE, ratio, 0, 0, 0, 0}); }
  void AddCommandHealMP(int point) { AddCommand({SCR_HEAL_MP, point, 0, 0, 0, 1}); }
  void AddCommandAntiStateErr(int state) { AddCommand({SCR_ANTI_STATE_ERR, state}); }
  void AddCommandCapture(int itemIndex, int scrType, int scrIndex) {
    AddCommand({SCR_CAPTURE, itemIndex, scrType, scrIndex, 0, 0, 0, 0, 0, 0});
  }
  void AddCommandNotEat(int itemIndex) { AddCommand({SCR_NOT_EAT, 0, 0, 0, 0, 0, itemIndex}); }
  void AddCommandCaptureOk() { AddCommand({SCR_CAPUTRE_OK, 0, 0}); }
  void AddCommandMoveX(int dest, int goalFrame) { AddCommand({SCR_MOVE_X, dest, goalFrame, 0, 0, 0}); }
  void AddCommandSkill(int skillIndex, int target) { AddCommand({SCR_SKILL, 0, 0, skillIndex, target}); }
  void AddCommandStateErr(int type, int time) { AddCommand({SCR_STATE_ERR, type, time}); }
  void AddCommandStateUp(int type, int val) { AddCommand({SCR_STATE_UP, type, val}); }
  void AddCommandStateAllHeal() { AddCommand({SCR_STATE_ALL_HEAL}); }
  void AddCommandAuraUp(int val) { AddCommand({SCR_AURA_UP, val}); }
  void AddCommandEndWait() { AddCommand({SCR_ENDWAIT, 20}); }
  void AddCommandFadeIn() { AddCommand({SCR_FADE_IN}); }
  void AddCommandEmotion(int type, int time) { AddCommand({SCR_EMOTION, type, time}); }
  void AddCommandMotionToMotion(int before, int after) { AddCommand({SCR_MOTION_TO_MOTION, 0, before, after}); }
  void AddCommandEnemyEscape() { AddCommand({SCR_ENEMY_ESCAPE, 0}); }
  void AddCommandWeakness() { AddCommand({SCR_WEAKNESS, 0, 0}); }
  void AddCommandDeadPopEnemy() { AddCommand({SCR_DEAD_POP_ENEMY, 0, 0}); }

  // ---- Saving.

  void SetForce(Vector<Fighter*>& player, Vector<Fighter*>& enemy) {
    playerForce_ = &player;
    enemyForce_ = &enemy;
  }
  void Dispose() { model_ = nullptr; }
  void Save(OutputStream& os) const;
  /// `box` is the creature box of the player whose game is loaded.
  void Load(InputStream& stream, BattleForm& form, const Vector<EnemyPtr>& box);

  data::Enemy& Model() const { return *model_; }

  EnemyPtr model_;
  int type_ = TYPE_PLAYER;
  float x_ = 0;
  float y_ = 0;
  float z_ = 0;
  int motion_ = 0;
  int overwriteMotion_ = -1;
  int frame_ = 0;
  int8_t hide_ = 1;  ///< 0 once a capture has taken the creature away.
  int actionAI_ = ACTION_AI_ATTACK;
  std::array<int, PARAM_END> paramNow_{};
  std::array<int, PARAM_END> paramMax_{};
  bool dead_ = false;
  bool itemUseActNone_ = false;
  bool actNoneDecide_ = false;
  bool poisonDamageCheck_ = false;
  int actionStep_ = 0;
  std::array<int, BODY_STATE_END> bodyStateErrTime_{};
  CommandQueue script_;
  bool inputCommand_ = false;
  int mainCommand_ = COMMAND_ATTACK;
  int subCommand_ = 0;
  int commandTarget_ = 0;
  int inputFocusChar_ = 0;
  Vector<Fighter*>* playerForce_ = nullptr;
  Vector<Fighter*>* enemyForce_ = nullptr;
  int auraValue_ = 0;
  int auraTime_ = 0;
  int8_t defence_ = 1;  ///< 0 while it defends.
  int nameNum_ = 0;
  int throwItemIndex_ = -1;
  float throwItemX_ = 0;
  float throwItemY_ = 0;
  float throwItemZ_ = 0;
  int throwItemEatRatio_ = 0;
  int emotionBalloon_ = -1;
  int captureRatio_ = 0;
  int oldForceID_ = -1;
  int8_t enterBattle_ = 1;  ///< 0 for a party member that entered the battle.
  int8_t escapeFlag_ = 1;   ///< 0 once it has fled.
  int8_t weakWord_ = 1;
  int8_t allHitFlag_ = 1;
  BattleForm* form_ = nullptr;

 private:
  using Result = CommandResult;

  Fighter* SideMember(int side, int index) const;
  int SpriteHeight(const Fighter& who) const;

  Result ScrAttack(Command& c);
  Result ScrWait(Command& c);
  Result ScrDamage(Command& c);
  Result ScrDeadCheck(Command& c);
  Result ScrPlayMotion(Command& c);
  Result ScrDefence();
  Result ScrStartAura();
  Result ScrHeal(Command& c);
  Result ScrRevive(Command& c);
  Result ScrAntiStateErr(Command& c);
  Result ScrCapture(Command& c);
  Result ScrNotEat(Command& c);
  Result ScrCaptureOk(Command& c);
  Result ScrMoveX(Command& c);
  Result ScrSkill(Command& c);
  Result ScrStateErr(Command& c);
  Result ScrStateUp(Command& c);
  Result ScrStateAllHeal();
  Result ScrAuraUp(Command& c);
  Result ScrEndWait(Command& c, bool endWaitSkip);
  Result ScrEmotion(Command& c);
  Result ScrMotionToMotion(Command& c);
  Result ScrEnemyEscape(Command& c);
  Result ScrWeakness(Command& c);
  Result ScrDeadPopEnemy(Command& c, int thisIndex);
  /// Eases HP or MP from the command's start value towards its end; true once it is there.
  bool EaseRecovery(Command& c, int counter, int param, int from, int to);
  int AttackKind(const Fighter& target, bool critical) const;
  void StartHitEffect(int side, int index, const Fighter& target, bool critical) const;
};

}  // namespace orvanta
