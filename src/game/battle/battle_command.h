#pragma once

#include <array>

#include "game/prelude.h"

namespace orvanta {

/// One menu on the battle's command stack. Only the top one is updated and touched; it pops itself when done.
class BattleCommand {
 public:
  enum Type : int {
    TYPE_MAIN_COMMAND,
    TYPE_ITEM_SELECT,
    TYPE_INPUT,
    TYPE_ITEM_EFFECT,
    TYPE_CHANGE_CHAR,
    TYPE_WIN,
    TYPE_SKILL,
  };
  enum ProcMode : int { PROC_INIT, PROC_UPDATA, PROC_DRAW, PROC_FINISH };

  BattleCommand(int type, BattleForm& form) : type_(type), form_(&form) {}
  virtual ~BattleCommand() = default;

  virtual void Init() {}
  /// One update while it is the top menu. False once it has ended for a host other than the battle, which goes by its
  /// pop.
  virtual bool Updata() { return true; }
  virtual void Finish() {}
  /// At the command panel, whose top left is (ofx, ofy).
  virtual void Draw(Graphics& /*g*/, int /*ofx*/, int /*ofy*/) {}
  /// A target marker {side, index}; the battle draws them.
  void AddFocus(int type, int index) { focusPoint_.Add({type, index}); }
  /// The left and right arrows around a field, which press those keys when touched.
  void AddTouchLR(Graphics& g, int x, int y, int w) const;
  /// True when it takes the touch.
  virtual bool SetTouchValue(int /*type*/, int /*value*/) { return false; }
  /// Whether the fighter at `value` of the side being aimed at may be touched as the target now: only in the target
  /// steps of the item and skill menus.
  virtual bool CheckTouchTarget(int /*value*/) const { return false; }
  String ToString() const { return String("BattleCommand:") + type_ + "," + processStep_; }

  int type_;
  int procMode_ = PROC_INIT;
  int processStep_ = 0;
  int focus_ = 0;
  int result_ = 0;
  int draw_ = 0;  ///< Counts its drawings, which bob the arrows.
  Vector<std::array<int, 2>> focusPoint_;
  /// The animations that it plays on the stage, which the battle draws in depth order.
  Vector<std::shared_ptr<data::SkillEffect>> commandEffect_;

  /// The battle that it belongs to, kept alive by whoever holds the result.
  std::shared_ptr<BattleForm> Battle() const;

 protected:
  BattleForm& form() const { return *form_; }

 private:
  BattleForm* form_;
};

/// A touch area of `value` over a fighter's figure on the stage.
void AddFigureTouch(Graphics& g, const Fighter& f, int value);

/// Under a list: the species' element once it has been captured, the level and five stars of rank.
void DrawLvInfo(Graphics& g, int x, int y, int w, const Fighter& f);

/// The main command menu, from which a turn's commands are entered.
std::shared_ptr<BattleCommand> MakeMainCommand(BattleForm& form);

/// The skill menu of party member `f`, at `inputChar` in the line.
std::shared_ptr<BattleCommand> CreateSkillCommand(BattleForm& form, Fighter& f, int inputChar);
/// The item menu, whose `result_` is -1 when nothing was chosen.
std::shared_ptr<BattleCommand> MakeItemSelect(BattleForm& form);
/// What an item menu that has closed with `result_` 0 chose.
struct ItemChoice {
  int itemID;
  int target;
};
ItemChoice ChosenItem(const BattleCommand& selection);
/// The playing-out of an item used on `target`.
std::shared_ptr<BattleCommand> MakeItemEffect(BattleForm& form, data::Consumables& item, int target);

/// The exchange of members after the formation screen has changed the front row.
std::shared_ptr<BattleCommand> MakeChangeChar(BattleForm& form);
/// Whether the formation screen has changed who fights, or where.
bool PartyChanged(const BattleForm& battle);

/// The experience that a party member gets of a won battle's `totalExp`: nothing when knocked out, a fifth more for
/// the personality that learns fast, and a quarter for a reserve member that did not fight, never below 1.
int WinExpShare(const Fighter& member, int totalExp);

/// The win: "勝利しました!!", then the experience rolls into the party, and a window shows each level gained. A battle
/// in the background shows it in the battle-win sub-screen, over the game screen, where the victory message passes by
/// itself and the last window is closed by whoever hosts it.
class WinCommand final : public BattleCommand {
 public:
  enum Step : int {
    WIN_TELOP,
    WIN_WINDOW_OPEN,
    WIN_APPEAR_CHAR,
    WIN_ADD_EXP,
    WIN_LVUP_WINDOW_OPEN,
    WIN_LVUP_CHECK,
    WIN_LOOK_LV,
  };

  explicit WinCommand(BattleForm& form) : BattleCommand(TYPE_WIN, form) {}
  void Init() override;
  /// False once the last window has been read in a background battle; on the battle screen it pops itself instead.
  bool Updata() override;
  void Draw(Graphics& g, int ofx, int ofy) override;

  /// Adds every share that is still to count, as select does, and tells whether anyone gained a level.
  bool AddAllExp();

 private:
  /// A member's panel in the window. It keeps its creature, which outlives a background battle that has ended.
  struct Entry {
    EnemyPtr creature;
    String name;
    bool dead = false;
    bool tookPart = true;
    int share = 0;
    int levels = 0;
    int x = 0;
    int y = 0;
    int offset = -60;  ///< Of its slide into the window.
    int wait = 0;      ///< Updates before it slides in.
    int slide = 0;
    int seb = 2;  ///< Of its portrait.
    int frame = 0;
    int skills = 0;      ///< The skills that it knew before.
    Vector<int> before;  ///< Its parameters before the experience.
  };

  void AddExpRound();
  int NextLevelled(int from) const;
  void DrawPanels(Graphics& g, int ox, int oy);
  void DrawLevelWindow(Graphics& g);
  void DrawNextMark(Graphics& g, int x, int y) const;

  Vector<Entry> vec_;
  int frame_ = 0;
  int value1_ = 0;
  bool blink_ = false;
  bool background_ = false;
};

}  // namespace orvanta
