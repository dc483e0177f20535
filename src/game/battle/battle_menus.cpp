// The main command menu and the input of each member's command for the turn.
#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/host/touch_option.h"
#include "framework/lang/language.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_battle.h"
#include "generated/res_com.h"

namespace orvanta {

namespace {

// Drives the player's part of a battle turn, from the main menu down to each member's order, and
// draws the command rows, target rows and level line for it. The main menu pushes a submenu, keeps
// a pointer to it and reads its result_ when next updated; a completed choice queues the change to
// the enemy's thinking state, while a cancel leaves the menu open. Orders are stored in the
// Fighter objects rather than in the input command, so they outlast it. Drawing registers touch
// areas with a kind and a row, which SetTouchValue turns into a focus or target.
Canvas& Keys() { return Canvas::GetInstance(); }

/// The rows of the main menu; escaping is the right soft key's.
enum MainCommandRow : int { COMMAND_ATTACK, COMMAND_CHANGE, COMMAND_ITEM, COMMAND_ESCAPE };

/// The rows of the main menu: fight, change members, items.
struct MainRow {
  String label;
  int icon;
};
// Indexed by MainCommandRow, so the order here must match that enum up to COMMAND_ITEM.
const std::array<MainRow, 3> commandList_ = {{{"せんとう", 0}, {"いれかえ", 1}, {"どうぐ", 2}}};

/// A marker that tells the escape question from the other dialogs of the menu.
constexpr int ESCAPE_DIALOG = 2147483647;
constexpr int AURA_SE = 28;
/// The plate behind a target's name, and the room kept between its edges and the name.
constexpr int TARGET_PLATE_W = 78;
constexpr int TARGET_NAME_MARGIN = 2;

/// Draws the column of command rows at the left of the panel.
void DrawCommandColumn(Graphics& g, BattleForm& battle, int ofx, int ofy, const Vector<MainRow>& rows, int focus,
                       int barWidth, bool cursor, int touchKind) {
  g.SetColor(11, 62, 99);
  g.FillRect(73, static_cast<float>(ofy + 3), 2, 70);
  const int n = std::max(rows.Size(), 1);
  // The rows share 76 pixels, whatever their number. Three rows are 25 apart and start at ofy + 5,
  // 30 and 55; two are 38 apart and start at ofy + 12 and 50.
  const int h = 76 / n;
  for (int i = 0; i < rows.Size(); ++i) {
    const int y = h * i + ofy + h / 2 - 7;
    if (battle.resBattle_ && battle.resBattle_->seb.HasIndex(RESBATTLE_MENU_ICON)) {
      battle.resBattle_->DrawSeb(g, static_cast<float>(ofx + 4), static_cast<float>(y), RESBATTLE_MENU_ICON,
                                 rows[i].icon);
    }
    if (i == focus) {
      g.SetColor(COLOR_SELECT_BG);
      g.FillRect(static_cast<float>(ofx + 20), static_cast<float>(y), static_cast<float>(barWidth), 16);
      // The bar stays on the focused row even without the finger, so the chosen command can still
      // be seen while a target is being picked.
      if (cursor && apdat().resCom_) {
        apdat().resCom_->DrawSeb(g, static_cast<float>(ofx + 77), static_cast<float>(y + 8), RESCOM_SEB_FINGER_L,
                                 battle.loopFrame_);
      }
    }
    g.SetColor(i == focus ? DEF_COLOR_BLACK : Rgb(255, 255, 255));
    g.DrawString(rows[i].label, static_cast<float>(ofx + 21), static_cast<float>(y + 2));
    // touchKind differs between the two menus that use this column, which lets each SetTouchValue
    // recognise its own rows.
    GameView::AddTouch(g, GameView::ID_DLGSEL, ofx + 20, y, barWidth, 16, touchKind | i,
                       TouchOption::Create()->Margin(16, 16, 12, 12));
  }
}

}  // namespace

void BattleCommand::AddTouchLR(Graphics& g, int x, int y, int w) const {
  if (!apdat().resCom_) return;
  Seb& arrow = *apdat().resCom_->seb[RESCOM_SEB_SCROLL_ARROW];
  // Swings the arrows outward by 0 to 3 pixels, five draws for each step: at draw 17 the offset is
  // 17 / 5 = 3. The left one moves left by it and the right one moves right.
  const int d = (draw_ % 20) / 5;
  GameView::AddTouch(g, GameView::ID_ARROW, x - d, y + 10, arrow, RESCOM_FRAME_SCROLL_ARROW_LEFT, KEYID_LEFT,
                     TouchOption::Create()->Margin(80, 40, 50, 5));
  GameView::AddTouch(g, GameView::ID_ARROW, x + w + d - 2, y + 10, arrow, RESCOM_FRAME_SCROLL_ARROW_RIGHT, KEYID_RIGHT,
                     TouchOption::Create()->Margin(40, 80, 50, 5));
}

// Covers a box of 40 by 60 that is centred on the fighter's x and ends at its y: a fighter at 100,
// 150 gets the box from 80, 90.
void AddFigureTouch(Graphics& g, const Fighter& f, int value) {
  // The menus draw from the battle area's top left, where the figure stands.
  GameView::AddTouch(g, GameView::ID_SEL, static_cast<int>(f.x_) - 20, static_cast<int>(f.y_) - 60, 40, 60, value);
}

// One line with level and rank, preceded by the species' attribute once the species has been
// captured. The fighter must be an enemy, because its model id is used as an index into the enemy
// list.
void DrawLvInfo(Graphics& g, int x, int y, int w, const Fighter& f) {
  constexpr int RANK_STARS = 5;
  constexpr int STAR_ROOM = 2;  ///< Kept free right of the last star.
  const data::Enemy& species = apdat().enemyList_[f.Model().id_];
  const int a = w / 6;
  // Only a captured species has its attribute drawn, so only then is the rest pushed right to make
  // room: by 12 pixels at width 240 and by 8 at width 166.
  const int b = species.IsCaptured() ? w / 20 : 0;
  int c = x + b + w / 2;
  // Where the species' attribute pushes the line right, the whole line moves back far enough for the last star to
  // show whole, the attribute with it.
  int back = 0;
  if (const Seb* stars = apdat().resCom_ ? apdat().resCom_->seb[RESCOM_SEB_STAR].get() : nullptr) {
    const SpriteBounds star = stars->GetBoundingRect(1);
    // The right edge of the fifth star. At width 166 with a captured species, c is x + 91 and a is
    // 27, so that star is placed at x + 160 while the line may reach x + 164. A sprite extending
    // more than 4 pixels beyond its origin makes `back` positive.
    const int starsRight = c + a + 10 * (RANK_STARS - 1) + 2 + star.x + star.w;
    back = std::max(0, starsRight - (x + w - STAR_ROOM));
  }
  c -= back;
  if (species.IsCaptured()) {
    // The icon, then a name of up to 24 pixels: in a narrow line it keeps clear of "LV" too.
    constexpr int FEATURE_W = 11 + 24;
    // The smaller of two positions. At width 240 it is the regular one, x + 16 against x + 39; at
    // width 166 it is the one measured back from "LV", x + 11 against x + 14, each less `back`.
    species.DrawFeature(g, std::min(x + b + w / 2 - 3 * a + 4 - back, c - a - 16 - FEATURE_W - 2), y + 5, 24, true);
  }
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("LV", static_cast<float>(c - a - 16), static_cast<float>(y + 5));
  DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, f.Model().Lv_, c - a + 2, y + 6, 0, 1);
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("ﾗﾝｸ", static_cast<float>(c + a - 32 + (Language::English() ? 0 : 6)), static_cast<float>(y + 5));
  if (!apdat().resCom_) return;
  for (int i = 0; i < RANK_STARS; ++i) {
    apdat().resCom_->DrawSeb(g, static_cast<float>(c + a + 10 * i + 2), static_cast<float>(y + 10), RESCOM_SEB_STAR,
                             f.Model().racialLv_ >= i ? 1 : 0);
  }
}

namespace {

/// Each member's command for the turn, one after another.
class InputCommand final : public BattleCommand {
 public:
  enum Step : int {
    INPUT_STATE_INIT,
    INPUT_STATE_CHECK,
    INPUT_STATE_ERR,
    INPUT_STATE_INPUT,
    INPUT_STATE_SELECT_ATTACK,
    INPUT_STATE_SELECT_SKILL,
    INPUT_STATE_SELECT_DEFENCE,
    INPUT_STATE_SELECT_AURA,
  };

  explicit InputCommand(BattleForm& form) : BattleCommand(TYPE_INPUT, form) {}

  // Clears the marks of the whole line, then starts with the check step, because the first member
  // may be unable to act.
  void Init() override {
    for (Fighter* f : Line()) f->inputCommand_ = false;
    inputChar_ = inputSelect_ = inputSubSelect_ = 0;
    processStep_ = INPUT_STATE_CHECK;
  }

  bool Updata() override;
  void Draw(Graphics& g, int ofx, int ofy) override;

  // The command rows stay touchable while a target is being picked, so touching one returns to the
  // command step with that row focused. A touched enemy only moves the target and leaves the step
  // as it is.
  bool SetTouchValue(int type, int value) override {
    if (type == GameView::VALUE_BATTLE_INPUT_SELECT) {
      inputSelect_ = value;
      processStep_ = INPUT_STATE_INPUT;
      return true;
    }
    if (type == GameView::VALUE_BATTLE_SUB_INPUT) {
      inputSubSelect_ = value;
      return true;
    }
    return false;
  }

 private:
  Vector<Fighter*>& Line() const { return form().force_[0]; }
  Vector<Fighter*>& Enemies() const { return form().force_[1]; }
  // Valid only while inputChar_ is inside the line. The check step tests this before the other
  // steps use it, and Draw tests it for itself.
  Fighter& Member() const { return *Line()[inputChar_]; }
  void Next();
  void Back();
  void Choose(int row);
  int StepEnemy(int from, int dir) const;

  int inputChar_ = 0;
  int inputSelect_ = 0;
  int inputSubSelect_ = 0;
  // Kept after the push so that the menu's result_ can still be read once it has left the battle's
  // command stack.
  std::shared_ptr<BattleCommand> skillMenu_;
};

// Marks the member as done and hands over to the check step for the next one. After the last
// member it closes the input with result_ 1, which the main menu takes as a finished turn.
void InputCommand::Next() {
  Member().inputCommand_ = true;
  if (++inputChar_ < Line().Size()) {
    processStep_ = INPUT_STATE_CHECK;
    return;
  }
  result_ = 1;
  form().PopBattleCommand();
}

// Goes back to the nearest earlier member able to act and reopens that one's order. From member 2
// with member 1 unable to act, it lands on member 0. With nobody left to return to, it closes with
// result_ 0 and the main menu takes over.
void InputCommand::Back() {
  for (int i = inputChar_ - 1; i >= 0; --i) {
    if (!Line()[i]->ActCheck()) continue;
    inputChar_ = i;
    Line()[i]->inputCommand_ = false;
    processStep_ = INPUT_STATE_CHECK;
    return;
  }
  result_ = 0;
  form().PopBattleCommand();
}

// Looks for a standing enemy in the given direction, wrapping at both ends, and tries `from`
// itself last. It returns `from` when none stands.
int InputCommand::StepEnemy(int from, int dir) const {
  const int n = Enemies().Size();
  for (int k = 1; k <= n; ++k) {
    const int i = ((from + dir * k) % n + n) % n;
    if (!Enemies()[i]->dead_) return i;
  }
  return from;
}

void InputCommand::Choose(int row) {
  Fighter& m = Member();
  // The former target or skill is kept as long as the same row is chosen again. Another row gives
  // subCommand_ another meaning, so the old number must not carry over.
  if (row != m.mainCommand_) {
    m.mainCommand_ = row;
    m.subCommand_ = 0;
    m.commandTarget_ = 0;
  }
  inputSubSelect_ = m.subCommand_;
  if (row == Fighter::COMMAND_ATTACK) {
    // For an attack subCommand_ is an enemy index, and the enemy remembered from an earlier order
    // may have fallen or left the line.
    if (!Enemies().HasIndex(inputSubSelect_) || Enemies()[inputSubSelect_]->dead_) {
      // Starting at the last index makes the first step wrap to 0, so the search yields the first
      // standing enemy.
      inputSubSelect_ = StepEnemy(-1 + Enemies().Size(), 1);
    }
    processStep_ = INPUT_STATE_SELECT_ATTACK;
  } else if (row == Fighter::COMMAND_SKILL) {
    processStep_ = INPUT_STATE_SELECT_SKILL;
    skillMenu_ = CreateSkillCommand(form(), m, inputChar_);
    form().PushBattleCommand(skillMenu_);
  } else {
    // Defence has nothing more to pick; the next update confirms it through Next.
    processStep_ = INPUT_STATE_SELECT_DEFENCE;
  }
}

bool InputCommand::Updata() {
  BattleForm& battle = form();
  switch (processStep_) {
    case INPUT_STATE_CHECK: {
      battle.SetSoftLabel(SOFT_NONE, SOFT_NONE);
      // Reached when the line ends in members who are skipped: those raise inputChar_ without
      // going through Next, so the end has to be caught here too.
      if (inputChar_ >= Line().Size()) {
        result_ = 1;
        battle.PopBattleCommand();
        return true;
      }
      Fighter& m = Member();
      if (!m.ActCheck()) {
        m.inputCommand_ = true;
        // A fallen member is passed over in silence, while one who stands but cannot act gets a
        // message and a step that waits for it.
        if (m.dead_) {
          ++inputChar_;
          return true;
        }
        battle.AddTelop("");
        battle.AddTelop(m.GetActErrStr());
        processStep_ = INPUT_STATE_ERR;
        return true;
      }
      processStep_ = INPUT_STATE_INPUT;
      // The cursor opens on the member's last command, so repeating it takes a single press.
      inputSelect_ = m.mainCommand_;
      return true;
    }
    case INPUT_STATE_ERR:
      if (!battle.CheckTelop()) return true;
      battle.DeleteTelop();
      ++inputChar_;
      processStep_ = INPUT_STATE_CHECK;
      return true;
    case INPUT_STATE_INPUT: {
      Fighter& m = Member();
      AddFocus(0, inputChar_);
      for (int i = 0; i < Line().Size(); ++i) Line()[i]->inputFocusChar_ = i == inputChar_ ? 2 : 1;
      const bool auraFull = m.auraValue_ >= Fighter::AURA_VALUE_MAX;
      battle.SetSoftLabel(auraFull ? SOFT_AURA : SOFT_NONE, SOFT_MODORU);
      data::FixEvent& tutorial = apdat().eventList_[data::EV_FIRST_AURA];
      // Comes before the keys are read: until the tutorial has been counted as run, a full aura
      // leads there and the member's input waits.
      if (auraFull && tutorial.exeNum_ < 1) {
        tutorial.ExeTutorial(-99, 0, m.Model().name_);
        return true;
      }
      Canvas& keys = Keys();
      // Adding 2 and taking the remainder by 3 moves up one row, from 0 to 2.
      if (keys.CheckKeyRepeat(KEY_UP)) inputSelect_ = (inputSelect_ + 2) % 3;
      if (keys.CheckKeyRepeat(KEY_DOWN)) inputSelect_ = (inputSelect_ + 1) % 3;
      if (IsPushSoftLabel(SOFT_AURA)) {
        processStep_ = INPUT_STATE_SELECT_AURA;
        if (auraFull) {
          // Starting the aura empties the gauge but does not use up the member's order: after the
          // message the input step returns for the same member, on row 0.
          m.auraValue_ = 0;
          m.auraTime_ = Fighter::AURA_TIME;
          PlaySe(AURA_SE);
          m.AddStartAuraTelop();
        }
      } else if (keys.CheckKeyPulse(KEY_SELECT)) {
        Choose(inputSelect_);
      } else if (inputSelect_ == Fighter::COMMAND_SKILL && keys.CheckKeyPulse(KEY_RIGHT)) {
        Choose(inputSelect_);
      } else if (IsPushSoftLabel(SOFT_MODORU)) {
        Back();
      }
      return true;
    }
    case INPUT_STATE_SELECT_ATTACK: {
      battle.SetSoftLabel(SOFT_NONE, SOFT_MODORU);
      if (inputSelect_ != Fighter::COMMAND_ATTACK) {
        processStep_ = INPUT_STATE_INPUT;
        return true;
      }
      if (Member().IsAllAttack()) {
        for (int i = 0; i < Enemies().Size(); ++i) {
          if (!Enemies()[i]->dead_) AddFocus(1, i);
        }
      } else {
        AddFocus(1, inputSubSelect_);
      }
      Canvas& keys = Keys();
      if (keys.CheckKeyRepeat(KEY_LEFT) || keys.CheckKeyRepeat(KEY_UP)) {
        inputSubSelect_ = StepEnemy(inputSubSelect_, -1);
      } else if (keys.CheckKeyRepeat(KEY_RIGHT) || keys.CheckKeyRepeat(KEY_DOWN)) {
        inputSubSelect_ = StepEnemy(inputSubSelect_, 1);
      } else if (keys.CheckKeyPulse(KEY_SELECT)) {
        // Must come before Next, which moves inputChar_ on; afterwards Member() would be someone
        // else.
        Member().subCommand_ = inputSubSelect_;
        Next();
      } else if (IsPushSoftLabel(SOFT_MODORU)) {
        processStep_ = INPUT_STATE_INPUT;
      }
      return true;
    }
    case INPUT_STATE_SELECT_SKILL:
      // The menu is still open as long as the battle's command list holds it, and its result_
      // means nothing until then. Afterwards 0 stands for a chosen skill and anything else returns
      // to the command rows, unlike this command's own result_, where 1 is success.
      if (battle.command_.Contains(skillMenu_)) return true;
      if (skillMenu_ && skillMenu_->result_ == 0) {
        skillMenu_ = nullptr;
        Next();
        return true;
      }
      skillMenu_ = nullptr;
      processStep_ = INPUT_STATE_INPUT;
      return true;
    case INPUT_STATE_SELECT_DEFENCE:
      Next();
      return true;
    case INPUT_STATE_SELECT_AURA:
      battle.SetSoftLabel(SOFT_NONE, SOFT_MODORU);
      // The message can be waited out or cut short with the soft key; either way it is deleted, so
      // that it does not linger behind the command rows.
      if (battle.CheckTelop() || IsPushSoftLabel(SOFT_MODORU)) {
        inputSelect_ = 0;
        battle.DeleteTelop();
        processStep_ = INPUT_STATE_INPUT;
      }
      return true;
    default:
      return true;
  }
  return true;
}

void InputCommand::Draw(Graphics& g, int ofx, int ofy) {
  BattleForm& battle = form();
  // Nothing is drawn during the check step, when the member at inputChar_ is not yet known to take
  // input. The index test protects the uses of Member() further down.
  if (processStep_ == INPUT_STATE_CHECK || !Line().HasIndex(inputChar_)) return;
  if (processStep_ == INPUT_STATE_ERR || processStep_ == INPUT_STATE_SELECT_AURA) {
    battle.DrawTelop(g, 7, 177, 226, 52);
    GameView::AddTouch(GameView::ID_KEYCLICK);
    return;
  }
  Vector<MainRow> rows;
  for (const Fighter::CommandRow& row : Fighter::command_) rows.Add({row.label, row.icon});
  DrawCommandColumn(g, battle, ofx, ofy, rows, inputSelect_, 49, processStep_ == INPUT_STATE_INPUT,
                    GameView::VALUE_BATTLE_INPUT_SELECT);
  if (processStep_ == INPUT_STATE_INPUT) {
    g.SetColor(255, 255, 255);
    g.DrawString2(Language::LT("<0>はどうする？", Member().Model().name_), 159, static_cast<float>(ofy + 31), 2);
    return;
  }
  if (processStep_ != INPUT_STATE_SELECT_ATTACK) return;
  int k = 0;
  const bool all = Member().IsAllAttack();
  for (int i = 0; i < Enemies().Size(); ++i) {
    const Fighter& enemy = *Enemies()[i];
    if (enemy.dead_) continue;
    // k counts only the standing enemies, so the rows close up over the fallen. The touch values
    // below still carry i, the index in the enemy line, which is what inputSubSelect_ holds.
    const int y = ofy + 6 + 16 * k++;
    // A name longer than the row's plate, such as a lettered English one, widens the plate and pushes its ailments
    // right, so that the plate is behind the whole name.
    const String name = enemy.GetName();
    // With a margin of 2 on both sides, a name of 60 pixels keeps the plate at 78 and one of 90
    // widens it to 94.
    const int plate = std::max(TARGET_PLATE_W, g.StringWidth(name) + 2 * TARGET_NAME_MARGIN);
    if (all || i == inputSubSelect_) {
      g.SetColor(COLOR_SELECT_BG);
      g.FillRect(static_cast<float>(ofx + 84), static_cast<float>(y), static_cast<float>(plate), 16);
      if (apdat().resCom_) {
        apdat().resCom_->DrawSeb(g, static_cast<float>(ofx + 84), static_cast<float>(y + 8), RESCOM_SEB_FINGER_R,
                                 battle.loopFrame_);
      }
    }
    g.SetColor(all || i == inputSubSelect_ ? DEF_COLOR_BLACK : Rgb(255, 255, 255));
    g.DrawString(name, static_cast<float>(ofx + 84 + TARGET_NAME_MARGIN), static_cast<float>(y + 2));
    // The conditions are marked up in their colours.
    g.DrawString2(enemy.GetActErrAllName(true), static_cast<float>(ofx + 84 + plate + 4), static_cast<float>(y + 2));
    GameView::AddTouch(g, GameView::ID_SEL, ofx + 84, y, plate, 16, GameView::VALUE_BATTLE_SUB_INPUT | i);
    AddFigureTouch(g, enemy, GameView::VALUE_BATTLE_SUB_INPUT | i);
  }
  g.SetColor(11, 62, 99);
  g.FillRect(static_cast<float>(ofx + 74), static_cast<float>(ofy + 55), 166, 1);
  g.SetColor(71, 108, 135);
  g.FillRect(static_cast<float>(ofx + 74), static_cast<float>(ofy + 56), 166, 1);
  if (Enemies().HasIndex(inputSubSelect_)) DrawLvInfo(g, ofx + 74, ofy + 55, 166, *Enemies()[inputSubSelect_]);
}

/// The menu that opens the player's turn: fight, change members or items; auto battle and escape on the soft keys.
class MainCommand final : public BattleCommand {
 public:
  explicit MainCommand(BattleForm& form) : BattleCommand(TYPE_MAIN_COMMAND, form) {}

  void Init() override {
    // focus_ is a position in this list, not a MainCommandRow. Without the row for changing
    // members the list is attack and item, so focus 1 means items; the drawing and the
    // confirmation both translate through it.
    useCommand_.Clear();
    useCommand_.Add(COMMAND_ATTACK);
    if (player().CheckEnemyTruck()) useCommand_.Add(COMMAND_CHANGE);
    useCommand_.Add(COMMAND_ITEM);
  }

  bool Updata() override;
  void Draw(Graphics& g, int ofx, int ofy) override {
    Vector<MainRow> rows;
    for (int row : useCommand_) rows.Add(commandList_[row]);
    DrawCommandColumn(g, form(), ofx, ofy, rows, focus_, 51, true, GameView::VALUE_BATTLE_FOCUS);
    form().DrawTelop(g, 80, ofy + 12, 154, 52);
  }

  bool SetTouchValue(int type, int value) override {
    if (type != GameView::VALUE_BATTLE_FOCUS) return false;
    focus_ = value;
    return true;
  }

 private:
  Vector<int> useCommand_;
  // The submenu last opened, held until its result has been read.
  std::shared_ptr<BattleCommand> command_;
};

bool MainCommand::Updata() {
  BattleForm& battle = form();
  // Tested before anything else, so with auto battle on the menu hands the turn over without
  // waiting for a key.
  if (battle.autoBattle_) {
    battle.SetAutoBattle();
    battle.AddCommandChangeState(BattleForm::STATE_ENEMY_THINK);
    battle.PopBattleCommand();
    return true;
  }
  if (SubFormPtr dialog = battle.TakeDialog()) {
    if (dialog->type_ == TYPE_BATTLE_EDIT) {
      // A changed party costs the turn: the exchange is queued ahead of the enemy's thinking. If
      // nothing changed, the menu stays open and oldForceID_ is brought level with the present
      // places.
      if (PartyChanged(battle)) {
        battle.AddCommandChangeChar();
        battle.AddCommandChangeState(BattleForm::STATE_ENEMY_THINK);
        battle.PopBattleCommand();
        return true;
      }
      for (Fighter* f : battle.force_[0]) f->oldForceID_ = f->Model().forceID_;
    } else if (dialog->humanCharaIndex_ == ESCAPE_DIALOG && dialog->result_ == 0) {
      battle.AddCommandChangeState(BattleForm::STATE_ESCAPE);
      battle.PopBattleCommand();
      return true;
    }
  }
  if (command_) {
    // Taken out of command_ so that the result is read once only. There is no test whether the
    // submenu is still open, so this relies on the menu not being updated while another command
    // lies on top of it.
    const std::shared_ptr<BattleCommand> done = std::exchange(command_, nullptr);
    if (done->type_ == TYPE_ITEM_SELECT && done->result_ != -1) {
      const ItemChoice choice = ChosenItem(*done);
      // An item stands in for the members' orders this turn: its effect is queued first and the
      // enemy's thinking after it, with no member input between. A cancelled menu has -1 and falls
      // through to the keys.
      battle.AddCommandItemEffect(choice.itemID, choice.target);
      battle.AddCommandChangeState(BattleForm::STATE_ENEMY_THINK);
      battle.PopBattleCommand();
      return true;
    }
    if (done->type_ == TYPE_INPUT && done->result_ == 1) {
      battle.AddCommandChangeState(BattleForm::STATE_ENEMY_THINK);
      battle.PopBattleCommand();
      return true;
    }
  }
  battle.SetSoftLabel(SOFT_AUTO, SOFT_ESCAPE);
  const int n = useCommand_.Size();
  Canvas& keys = Keys();
  if (keys.CheckKeyRepeat(KEY_UP)) {
    // Adding n first keeps the sum from going negative: with three rows, up from 0 gives (3 + 0 -
    // 1) % 3 = 2.
    focus_ = (n + focus_ - 1) % n;
  } else if (keys.CheckKeyRepeat(KEY_DOWN)) {
    focus_ = (n + focus_ + 1) % n;
  } else if (keys.CheckKeyPulse(KEY_SELECT)) {
    // Touch writes focus_ without a range check, so it is clamped before it is used as an index.
    const int row = useCommand_[std::clamp(focus_, 0, n - 1)];
    if (row == COMMAND_ATTACK) {
      command_ = std::make_shared<InputCommand>(battle);
      battle.PushBattleCommand(command_);
    } else if (row == COMMAND_CHANGE) {
      battle.PushDialog(CreateBattleEdit(1));
    } else {
      command_ = MakeItemSelect(battle);
      battle.PushBattleCommand(command_);
    }
  } else if (IsPushSoftLabel(SOFT_AUTO)) {
    // Only sets the flag; the next update acts on it at the top.
    battle.autoBattle_ = true;
  } else if (IsPushSoftLabel(SOFT_SETTEI)) {
    battle.Push(CreateConfig());
  } else if (IsPushSoftLabel(SOFT_ESCAPE)) {
    SubFormPtr question = MakeDialog("戦闘から離脱し\n拠点に帰ります", "はい\tいいえ");
    // The answer arrives through TakeDialog on a later update, and this mark is how it is
    // recognised there.
    question->humanCharaIndex_ = ESCAPE_DIALOG;
    battle.PushDialog(question);
  }
  return true;
}

}  // namespace

std::shared_ptr<BattleCommand> MakeMainCommand(BattleForm& form) { return std::make_shared<MainCommand>(form); }

}  // namespace orvanta
