// The party formation: which companions fight, in which slot, and which three stand in front.

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/battle/battle_form.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/maths.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/companions/party_bar.h"
#include "game/screens/sub/menu_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

using data::Enemy;

/// Answers of the change menu.
enum ChangeAnswer : int { CHANGE_NONE = 0, CHANGE_SWAP = 1, CHANGE_STATE = 2, CHANGE_EQUIP = 3 };
/// Which rows the change menu offers.
enum ChangeMenuMode : int { CHANGE_MENU_ALL = 0, CHANGE_MENU_SWAP_ONLY = 1, CHANGE_MENU_BATTLE = 2 };

constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
// The first row of this many slots is also the front of the party: Close and CountMembers rely on
// that.
constexpr int COLUMNS = 3;
// Cards 59 wide at this pitch leave a gap of 8, with their left edges at 14, 81 and 148.
constexpr int CARD_PITCH = 67;
constexpr int CARD_W = 59;
constexpr int BONUS_FRAMES = 30;
constexpr int SMALL_CARD_LAYOUT = 4;  ///< From this party size on, the cards are small and in rows.
constexpr int COLOR_NAME = Rgb(0, 132, 255);
constexpr int COLOR_LABEL = Rgb(128, 128, 128);
constexpr int DASH_GLYPH = 10;
constexpr int LV_GLYPH = 12;
constexpr int EMPTY_BALLOON_FRAME = 5;
// The MP figure uses the same limit.
constexpr int LOW_HP_PERCENT = 30;

/// The small menu of a chosen slot. Its result is a `ChangeAnswer`, or `NO_RESULT` when backed out of.
class BattleEditChangeMenu final : public MenuForm {
 public:
  BattleEditChangeMenu(int mode, Point position) : MenuForm(TYPE_BATTLE_EDIT_CHANGE_MENU, position) { mode_ = mode; }

 private:
  void SetUp() override {
    switch (mode_) {
      case CHANGE_MENU_ALL:
        menus_ = {MENU_CHANGE, MENU_STATE, MENU_CHANGE_EQUIP};
        break;
      case CHANGE_MENU_SWAP_ONLY:
        menus_ = {MENU_CHANGE};
        break;
      case CHANGE_MENU_BATTLE:
        menus_ = {MENU_CHANGE, MENU_STATE};
        break;
      default:
        break;
    }
  }

  bool Process() override {
    // Left and right close the menu too. CHANGE_NONE takes the default branch in ProChangeMenu, so
    // nothing changes.
    if (canvas().CheckKeyPulse(KEY_LEFT) || canvas().CheckKeyPulse(KEY_RIGHT)) {
      result_ = CHANGE_NONE;
      return Leave();
    }
    const std::optional<MenuId> row = FrameMenu(NO_RESULT);
    if (!row) return true;
    result_ = row == MENU_CHANGE_EQUIP ? CHANGE_EQUIP
              : row == MENU_STATE      ? CHANGE_STATE
              : row == MENU_CHANGE     ? CHANGE_SWAP
                                       : CHANGE_NONE;
    return Leave();
  }
};

// Changes take effect at once: they are written to the creatures in the player's box as slot
// numbers, and slots_ is a view of them that Refill rebuilds. Closing therefore has nothing to
// commit, and only checks that the party may be left as it is.
class BattleEditForm final : public SubForm {
 public:
  explicit BattleEditForm(int mode) : SubForm(TYPE_BATTLE_EDIT) {
    mode_ = mode;
    BindTouchValue(GameView::VALUE_2, column_);
  }

  void SetTouchValue(int type, int value) override;

 private:
  // From MAIN_SELECT, a filled slot leads to CHANGE_MENU, and its swap answer on to CHANGE_MAIN,
  // where the target is picked. An empty slot can lead to CHANGE_WINDOW, which waits for the list
  // of creatures in reserve. Each path ends in MAIN_SELECT again.
  enum Step : int {
    BATTLE_EDIT_MAIN_SELECT,
    BATTLE_EDIT_CHANGE_MENU,
    BATTLE_EDIT_CHANGE_WINDOW,
    BATTLE_EDIT_CHANGE_MAIN
  };
  struct Cell {
    int row, column;
  };

  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  bool ProMainSelect();
  bool ProChangeMenu();
  bool ProChangeWindow();
  bool ProChangeMain();
  /// Moves a cell by the arrow keys, wrapping within the rows and within the row. True when a key acted.
  bool MoveByKeys(Cell& cell) const;
  bool SelectSlot();
  bool Close();
  bool Remove();
  /// Gives the creatures' slots back to `slots_`.
  void Refill() { slots_ = PartySlots(player().GetForceMax()); }
  /// Runs the bonus check, and starts the bonus balloons when it holds.
  bool CheckBonus();

  // At least one row, so that MoveByKeys never takes a remainder by zero rows.
  int RowCount() const { return std::max(1, GetPageMax(slots_.Size(), COLUMNS)); }
  // The last row may be shorter: with 5 slots, row 1 has min(3, 5 - 3) = 2 cells.
  int RowLength(int row) const { return std::min(COLUMNS, slots_.Size() - row * COLUMNS); }
  // Row 1, column 2 is slot 5. The same number is what SetForceID stores in a creature.
  int SlotOf(const Cell& cell) const { return cell.row * COLUMNS + cell.column; }
  /// The creature in a slot, or null.
  Enemy* At(const Cell& cell) const;
  int CountMembers(bool frontOnly) const;
  bool IsBattle() const { return mode_ == BATTLE_EDIT_MODE_BATTLE; }

  void DrawCard(Graphics& g, const Cell& cell, bool large);
  void DrawCreature(Graphics& g, const Cell& cell, bool large);
  void DrawInfo(Graphics& g);

  Step step_ = BATTLE_EDIT_MAIN_SELECT;
  Vector<int> slots_;  ///< The box position of each slot's creature, or -1.
  Cell cursor_{0, 0};
  Cell target_{0, 0};  ///< Where the creature under the cursor goes, while swapping.
  // An alias for the touch binding made in the constructor, so that a touched column lands in the
  // cursor. It stays valid when cursor_ is assigned as a whole.
  int& column_ = cursor_.column;
  int bonusFrames_ = 0;  ///< Counts down while the bonus balloons show.
};

Enemy* BattleEditForm::At(const Cell& cell) const {
  const int slot = SlotOf(cell);
  // A slot past the end counts as empty, just like one marked -1.
  if (slot >= slots_.Size() || slots_[slot] == -1) return nullptr;
  return player().enemyBox_[slots_[slot]].get();
}

int BattleEditForm::CountMembers(bool frontOnly) const {
  // A party may have fewer slots than a full front row, and the range must not run past them.
  const int end = frontOnly ? std::min(COLUMNS, slots_.Size()) : slots_.Size();
  return static_cast<int>(std::count_if(slots_.begin(), slots_.begin() + end, [](int box) { return box != -1; }));
}

bool BattleEditForm::CheckBonus() {
  if (!player().SetEnemyFriend()) return false;
  bonusFrames_ = BONUS_FRAMES;
  return true;
}

void BattleEditForm::SetUp() {
  Refill();
  SetEvent(0);
  cursor_ = {0, 0};
  if (IsBattle()) apdat().frmBattle_->ReflectionParam();
  // The event runs on opening and after a creature is brought in from the list. After a swap,
  // ProChangeMain starts the balloons without it.
  if (CheckBonus()) apdat().eventList_[data::EV_FIRST_FRIEND_MOVE].ExeEvent();
}

void BattleEditForm::SetTouchValue(int type, int value) {
  if ((type & ~0xFFFF) == GameView::VALUE_BATTLE_EDIT_MAP) {
    // The lower 16 bits carry the cell as DrawCard packed it, row * 100 + column: 102 is row 1,
    // column 2.
    const int cell = value & 0xFFFF;
    cursor_ = {cell / 100, cell % 100};
    return;
  }
  SubForm::SetTouchValue(type, value);
}

bool BattleEditForm::Process() {
  // A frame in which this event runs goes no further, so neither keys nor counters move.
  if (apdat().eventList_[data::EV_FIRST_MENU_SELECT_BATTLE_MEMBAR].ExeEvent()) return true;
  // The counter starts over at its largest value, since going past it would overflow a signed
  // integer.
  frame_ = frame_ == INT32_MAX ? 0 : frame_ + 1;
  bonusFrames_ = std::max(0, bonusFrames_ - 1);
  switch (step_) {
    case BATTLE_EDIT_MAIN_SELECT:
      return ProMainSelect();
    case BATTLE_EDIT_CHANGE_MENU:
      return ProChangeMenu();
    case BATTLE_EDIT_CHANGE_WINDOW:
      return ProChangeWindow();
    default:
      return ProChangeMain();
  }
}

bool BattleEditForm::MoveByKeys(Cell& cell) const {
  Canvas& keys = canvas();
  const int rows = RowCount();
  // Up and down are looked at first, so with a sideways key held as well, the move is vertical.
  if (keys.CheckKeyRepeat(KEY_UP) || keys.CheckKeyRepeat(KEY_DOWN)) {
    // Adding the row count keeps the sum from going negative: up from row 0 of 2 gives (0 - 1 + 2)
    // % 2 = 1.
    cell.row = (cell.row + (keys.CheckKeyRepeat(KEY_UP) ? -1 : 1) + rows) % rows;
    // The new row may be shorter. Column 2 in a row of two cells becomes column 0, not the last
    // one.
    cell.column %= RowLength(cell.row);
    return true;
  }
  if (keys.CheckKeyRepeat(KEY_LEFT) || keys.CheckKeyRepeat(KEY_RIGHT)) {
    const int length = RowLength(cell.row);
    cell.column = (cell.column + (keys.CheckKeyRepeat(KEY_LEFT) ? -1 : 1) + length) % length;
    return true;
  }
  return false;
}

bool BattleEditForm::ProMainSelect() {
  // The label for taking a creature out is not offered in battle, and the check for it further
  // down has the same condition.
  SetSoftLabel(IsBattle() ? SOFT_NONE : SOFT_HAZUSU, SOFT_MODORU);
  if (MoveByKeys(cursor_)) return true;
  if (canvas().CheckKeyPulse(KEY_SELECT)) return SelectSlot();
  if (IsPushSoftLabel(SOFT_MODORU)) return Close();
  if (!IsBattle() && IsPushSoftLabel(SOFT_HAZUSU)) return Remove();
  return true;
}

bool BattleEditForm::SelectSlot() {
  // In battle an empty slot opens the menu as well. It offers just the swap there, which can bring
  // a creature over from another slot.
  if (At(cursor_) || mode_ == BATTLE_EDIT_MODE_BATTLE) {
    step_ = BATTLE_EDIT_CHANGE_MENU;
    return true;
  }
  if (mode_ == BATTLE_EDIT_MODE_SEARCH) {
    apdat().eventList_[data::EV_BATTLE_EDIT_MEMBER_NOT_CHANGE].ExeEvent();
    return true;
  }
  // With every creature already in the party, the list to choose from would have nothing to offer.
  const bool reserve = std::ranges::any_of(player().enemyBox_, [](const EnemyPtr& e) { return !e->IsForce(); });
  if (!reserve) {
    apdat().eventList_[data::EV_BATTLE_EDIT_NO_SUB_MEMBER].ExeEvent();
    return true;
  }
  // The step changes before the dialog opens, so that the answer is picked up by ProChangeWindow.
  step_ = BATTLE_EDIT_CHANGE_WINDOW;
  return PushDialog(CreateEnemyListToChoose());
}

// Leaving needs someone in the front row. In battle, or when the player is not in the normal
// state, one of the front creatures must also have HP left; living ones in the back rows do not
// count.
bool BattleEditForm::Close() {
  if (CountMembers(true) == 0) {
    apdat().eventList_[data::EV_BATTLE_EDIT_NO_MAIN_MEMBER].ExeEvent();
    return true;
  }
  if (!IsBattle() && player().state_ == Player::STATE_NORMAL) return Pop();
  for (int column = 0; column < RowLength(0); ++column) {
    if (const Enemy* member = At({0, column}); member && member->battleHP_ > 0) return Pop();
  }
  apdat().eventList_[data::EV_BATTLE_EDIT_ALL_DEAD].ExeEvent();
  return true;
}

bool BattleEditForm::Remove() {
  Enemy* member = At(cursor_);
  if (!member) return true;
  if (mode_ == BATTLE_EDIT_MODE_SEARCH) {
    apdat().eventList_[data::EV_BATTLE_EDIT_MEMBER_NOT_REMOVE].ExeEvent();
    return true;
  }
  // The creature to be taken out is counted too, so fewer than two means that it is the last one.
  if (CountMembers(false) < 2) {
    apdat().eventList_[data::EV_BATTLE_EDIT_LAST_REMOVE].ExeEvent();
    return true;
  }
  // The others keep their bonus marks until the next change.
  member->RemoveForce();
  // Just this slot is cleared, with neither Refill nor the bonus check.
  slots_[SlotOf(cursor_)] = -1;
  formMan().DrawAllForms();
  return true;
}

// Runs on each frame while the menu is up. The first call finds neither an answer nor an open
// dialog and pushes the menu, the following ones wait, and the one that gets the answer acts on
// it.
bool BattleEditForm::ProChangeMenu() {
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  const SubFormPtr answered = TakeDialog();
  if (!answered) {
    if (dialog_) return true;
    const int menuMode = !At(cursor_) ? CHANGE_MENU_SWAP_ONLY : IsBattle() ? CHANGE_MENU_BATTLE : CHANGE_MENU_ALL;
    const Point at{cursor_.column * CARD_PITCH + 10, WINDOW_OFFSET_Y + cursor_.row * 42 + 92};
    return PushDialog(std::make_shared<BattleEditChangeMenu>(menuMode, at));
  }
  // Selection is the default for what follows: backing out ends here, and so does coming back from
  // the state or equipment screen. The swap alone sets another step.
  step_ = BATTLE_EDIT_MAIN_SELECT;
  switch (answered->result_) {
    case CHANGE_STATE:
    case CHANGE_EQUIP: {
      Vector<int> party;
      int focus = 0;
      for (int slot = 0; slot < slots_.Size(); ++slot) {
        if (slots_[slot] == -1) continue;
        // The focus counts filled slots, as the list passed on has no gaps. With slots {4, -1, 9}
        // and the cursor on the third, the party is {4, 9} and the focus 1.
        if (slot == SlotOf(cursor_)) focus = party.Size();
        party.Add(slots_[slot]);
      }
      return Push(CreateEnemyState(party, focus, IsBattle(), answered->result_ == CHANGE_EQUIP));
    }
    case CHANGE_SWAP:
      // The target starts on the creature itself, so confirming without moving gives it the slot
      // it already has.
      target_ = cursor_;
      step_ = BATTLE_EDIT_CHANGE_MAIN;
      return true;
    default:
      return true;
  }
}

bool BattleEditForm::ProChangeWindow() {
  const SubFormPtr answered = TakeDialog();
  if (!answered) return true;
  step_ = BATTLE_EDIT_MAIN_SELECT;
  if (answered->result_ == NO_RESULT) return true;
  // Whoever is in the slot leaves before the new one gets its number, or two creatures would claim
  // the same slot.
  if (Enemy* leaving = At(cursor_)) leaving->RemoveForce();
  // The answer is a creature's boxID_, not its position in the box, so it has to be searched for.
  // If it is not found, the party stays without a new member.
  const auto chosen = std::ranges::find(player().enemyBox_, answered->result_, &Enemy::boxID_);
  if (chosen != player().enemyBox_.end()) (*chosen)->SetForceID(SlotOf(cursor_));
  Refill();
  if (CheckBonus()) apdat().eventList_[data::EV_FIRST_FRIEND_MOVE].ExeEvent();
  return true;
}

bool BattleEditForm::ProChangeMain() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  if (MoveByKeys(target_)) return true;
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    // Both creatures are looked up before either number changes. With one in slot 0 and another in
    // slot 4, they trade 0 and 4; if the target is empty, just the first one moves, and the same
    // holds the other way round.
    Enemy* moving = At(cursor_);
    Enemy* other = At(target_);
    if (moving) moving->SetForceID(SlotOf(target_));
    if (other) other->SetForceID(SlotOf(cursor_));
    Refill();
    // The cursor follows the creature to its new place.
    cursor_ = target_;
    CheckBonus();
    step_ = BATTLE_EDIT_MAIN_SELECT;
    formMan().DrawAllForms();
    return true;
  }
  // Backing out leaves both the cursor and the party as they were, since nothing is written before
  // the choice is confirmed.
  if (IsPushSoftLabel(SOFT_MODORU)) {
    step_ = BATTLE_EDIT_MAIN_SELECT;
    formMan().DrawAllForms();
  }
  return true;
}

// ---- Drawing.

void BattleEditForm::Paint(Graphics& g) {
  orvanta::DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "戦闘編成", true);
  DrawBox(g, 9, 23, 204, 131);
  // The walk is moved on here, once per paint. DrawCreature just reads its frame, so all animated
  // creatures keep in step.
  apdat().resEnemy_->seb[RESENEMY_SEB_WALK_DOWN]->Frame();
  const bool large = slots_.Size() < SMALL_CARD_LAYOUT;
  if (!large) {
    g.SetColor(202, 202, 202);
    // The line runs in the gap between the front row, whose cards end at 66, and the second row,
    // which starts at 69.
    g.DrawLine(10, 68, 211, 68);
  }
  // All cards are drawn before any creature, so that a card in a lower row does not cover a
  // balloon rising from the row above or below it.
  for (int row = 0; row < RowCount(); ++row) {
    for (int column = 0; column < RowLength(row); ++column) DrawCard(g, {row, column}, large);
  }
  for (int row = 0; row < RowCount(); ++row) {
    for (int column = 0; column < RowLength(row); ++column) DrawCreature(g, {row, column}, large);
  }
  DrawInfo(g);
}

void BattleEditForm::DrawCard(Graphics& g, const Cell& cell, bool large) {
  const ResourceManager& com = *apdat().resCom_;
  const int left = 14 + CARD_PITCH * cell.column;
  const int top = large ? 34 : 27 + 42 * cell.row;
  const int height = large ? 107 : 39;
  const bool front = cell.row == 0;
  // Large cards form a single row, so the column is enough and goes through the binding to
  // column_. Small ones need the row as well, which SetTouchValue unpacks.
  if (large) {
    AddTouch(g, {left, top, CARD_W, height}, Drug(GameView::VALUE_2 + cell.column));
  } else {
    AddTouch(g, {left, top, CARD_W, height}, Drug(GameView::VALUE_BATTLE_EDIT_MAP + cell.row * 100 + cell.column));
  }
  g.SetColor(222, 222, 222);
  g.DrawRect(left, top, CARD_W, height);
  g.DrawRect(left, top, CARD_W, 10);
  g.SetColor(202, 202, 202);
  g.DrawRect(left + 1, top + 11, 57, height - 12);
  if (front) {
    g.SetColor(84, 156, 246);
  } else {
    g.SetColor(255, 183, 133);
  }
  g.FillRect(left + 1, top + 1, 58, 9);
  const ResourceManager& items = *apdat().resWindowItem_;
  if (large) {
    items.DrawSeb(g, left + 40, 37, RESWINDOW_MAIN_SUB, 0);
  } else {
    items.DrawSeb(g, left + 35 + (Language::English() ? 0 : 5), top + 3, RESWINDOW_MAIN_SUB, front ? 0 : 1);
  }

  const Box picture{left + 2, top + 12, 56, height - 13};
  const Enemy* creature = At(cell);
  {
    const auto clip = g.ScopedClip(picture.x, picture.y, picture.width, picture.height);
    // Front slots show the event picture, if there is one, whether filled or not. Behind them, an
    // empty slot gets a plain grey area.
    if (front && resEvent_) {
      for (int x = picture.x; x < picture.x + picture.width; x += 64) resEvent_->DrawSeb(g, x, picture.y, 0);
    } else if (!creature) {
      g.SetColor(222, 222, 222);
      g.FillRect(picture.x, picture.y, picture.width, picture.height);
    }
  }
  if (creature) {
    creature->DrawAttribute(g, left + 2, top + 1);
    // The arrow blinks, 20 frames on and 20 off: frame 19 gives 19 / 20 % 2 = 0 and shows it,
    // frame 20 gives 1 and hides it.
    if (!creature->IsDead() && creature->friend_ == YES && frame_ / 20 % 2 == 0) {
      com.DrawSeb(g, left + 2, top + 1, RESCOM_SEB_UP_ARROW, 1);
    }
    // The level, right-aligned, leaves a column between the Lv sign, nine pixels wide, and a level of two digits.
    DrawComMark(g, left + 14, top + 2, RESCOM_SEB_NUM_MINI, LV_GLYPH);
    DrawNumImage(g, RESCOM_SEB_NUM_MINI, creature->Lv_, left + 34, top + 2, 0, Graphics::ANCHOR_RIGHT);
  } else {
    com.DrawSeb(g, left + 2, top + 2, RESCOM_SEB_NUM_MINI, LV_GLYPH);
    com.DrawSeb(g, left + 12, top + 2, RESCOM_SEB_NUM_MINI, DASH_GLYPH);
    com.DrawSeb(g, left + 17, top + 2, RESCOM_SEB_NUM_MINI, DASH_GLYPH);
    com.DrawSeb(g, picture.x + picture.width / 2 - 24, picture.y + picture.height / 2 - 4, RESCOM_SEB_FUKIDASHI,
                EMPTY_BALLOON_FRAME);
  }

  const bool isCursor = cell.row == cursor_.row && cell.column == cursor_.column;
  const bool isTarget = step_ == BATTLE_EDIT_CHANGE_MAIN && cell.row == target_.row && cell.column == target_.column;
  const bool swapping = step_ == BATTLE_EDIT_CHANGE_MAIN;
  // Orange marks the cell that the select key would act on. While swapping that is the target, and
  // the cell the creature comes from turns green unless the target lies on it.
  const bool orange = isTarget || (isCursor && !swapping);
  if (orange || isCursor) {
    const int outer = orange ? Rgb(255, 148, 124) : Rgb(124, 255, 155);
    const int middle = orange ? Rgb(255, 189, 73) : Rgb(73, 255, 198);
    // Three nested frames, each one pixel further in, with the middle one in the second colour.
    for (int k = 0; k < 3; ++k) {
      g.SetColor(k == 1 ? middle : outer);
      g.DrawRect(picture.x + k, picture.y + k, picture.width - 1 - 2 * k, picture.height - 1 - 2 * k);
    }
    // The finger is left out while the menu or the list is open, as the keys do not move this
    // cursor then.
    if (orange && (step_ == BATTLE_EDIT_MAIN_SELECT || swapping)) {
      com.DrawSeb(g, left + 4, top + height - 6, RESCOM_SEB_FINGER_R);
    }
  }
}

void BattleEditForm::DrawCreature(Graphics& g, const Cell& cell, bool large) {
  Enemy* creature = At(cell);
  if (!creature) return;
  const int left = 14 + CARD_PITCH * cell.column;
  const int top = large ? 34 : 27 + 42 * cell.row;
  const int height = large ? 107 : 39;
  const bool isCursor = cell.row == cursor_.row && cell.column == cursor_.column;
  const bool isTarget = step_ == BATTLE_EDIT_CHANGE_MAIN && cell.row == target_.row && cell.column == target_.column;
  const bool animates = isCursor || isTarget;
  const int down = creature->IsDead() ? 10 : 0;
  // A dead creature is drawn 10 pixels lower. The clip below keeps it inside the picture area of
  // its card.
  const int feet = (large ? 85 : 43 + cell.row * 42) + down;
  {
    const auto clip = g.ScopedClip(left + 2, top + 12, 56, height - 13);
    const int frame = animates ? apdat().resEnemy_->seb[RESENEMY_SEB_WALK_DOWN]->GetCurFrame() : 0;
    creature->Draw(g, left + 31, feet, creature->GetSizeHeight(false), RESENEMY_SEB_WALK_DOWN, frame,
                   creature->workFlash_ > 0, true, false);
    if (creature->IsDead()) {
      const auto shade = g.ScopedRenderMode(Graphics::OP_ADD, 128, 127);
      g.SetColor(Graphics::BLACK);
      g.FillRect(left + 2, top + 12, 56, height - 13);
    }
  }
  // Balloons are placed at the head and drawn after the clip has ended, so they may reach out of
  // the card.
  const int head = feet - creature->GetSizeHeight(false);
  if (creature->IsDead()) DrawBalloon(g, BALLOON_OOKEGA, left + 31, head);
  if (step_ == BATTLE_EDIT_CHANGE_MAIN && isCursor && !isTarget) DrawBalloon(g, BALLOON_IDOU_MOTO, left + 31, head);
  if (bonusFrames_ > 0 && creature->friend_ == YES) {
    // Integer division makes the balloon hop by one pixel every four frames: at 30 this is 6 - 7 =
    // -1, at 27 it is 6 - 6 = 0.
    const int bob = bonusFrames_ / 8 * 2 - bonusFrames_ / 4;
    DrawBalloon(g, BALLOON_NAKAYOSHI, left + 31, head + bob);
  }
}

void BattleEditForm::DrawInfo(Graphics& g) {
  // While swapping, the line shows the creature at the target, so that it can be compared before
  // confirming.
  const Cell& shown = step_ == BATTLE_EDIT_CHANGE_MAIN ? target_ : cursor_;
  if (const Enemy* creature = At(shown)) {
    g.SetColor(COLOR_NAME);
    DrawFittedString(g, creature->name_, 10, 157, 64);
    const auto value = [&](int now, int maxType, int label, int centre) {
      g.SetColor(COLOR_LABEL);
      g.DrawString(label == 0 ? "HP" : "MP", label == 0 ? 76 : 154, 157);
      const int max = creature->GetParam(maxType, true);
      // A maximum of zero is kept out of the division, and the product is taken in 64 bits so that
      // a large value cannot overflow. The percentage is rounded down: 4 of 13 gives 400 / 13 = 30
      // and still counts as low.
      const bool low = max > 0 && static_cast<int64_t>(now) * 100 / max <= LOW_HP_PERCENT;
      const String text =
          (low ? "<co=FF0000>" + String::ValueOf(now) + "</co>" : String::ValueOf(now)) + "/" + String::ValueOf(max);
      Lib::DrawTagString(g, text, centre, 157, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
    };
    value(creature->battleHP_, Enemy::PARAM_HP_MAX, 0, 119);
    value(creature->battleMP_, Enemy::PARAM_MP_MAX, 1, 192);
  }
  const ResourceManager& items = *apdat().resWindowItem_;
  if (step_ == BATTLE_EDIT_CHANGE_MAIN) {
    // This hint appears under the conditions in which Remove can succeed: not while searching, not
    // in battle, and with at least two members.
    items.DrawSeb(g, 111, 175, RESWINDOW_REMOVE_ENEMY, 1);
  } else if (mode_ == BATTLE_EDIT_MODE_ALL && CountMembers(false) >= 2) {
    items.DrawSeb(g, 111, 175, RESWINDOW_REMOVE_ENEMY, 0);
  }
}

}  // namespace

// The mode decides what may change. BATTLE_EDIT_MODE_ALL allows swapping, bringing in and taking
// out; in search and in battle the members stay the same and can only trade places, and closing is
// checked more strictly in battle.
SubFormPtr CreateBattleEdit(int mode) { return std::make_shared<BattleEditForm>(mode); }

}  // namespace orvanta
