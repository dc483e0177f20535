// The tactics of battles left to the companions: whether they fight alone, capture, and how each one fights.

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/res_enemy.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

using data::Enemy;

// Runs in three steps held in step_: a yes/no dialog, a menu of these rows, and the choice of each
// member's focus. Process hands each frame to the current step's method, while Paint uses the same
// step_, row_ and select_ to decide what is highlighted and touchable. Changes are written at once
// to the player and to the party's creatures, so closing with the back key keeps them just as the
// decide row does.
enum Row : int { ROW_OPERATION, ROW_CAPTURE, ROW_DECIDE, ROW_COUNT };
/// The focus of a member's fighting.
enum Focus : int8_t { ACTION_AI_ATTACK = 0, ACTION_AI_SKILL = 2 };

constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
constexpr int SHOW_MAX = 3;

class OperationsForm final : public SubForm {
 public:
  OperationsForm() : SubForm(TYPE_OPERATIONS) { BindTouchValue(GameView::VALUE_1, row_); }

 private:
  enum Step : int { OPERATIONS_STEP_DIALOG, OPERATIONS_STEP_MAIN_SELECT, OPERATIONS_STEP_SELECT_OPERATION };

  // The list is taken once, so select_ and the scroll position refer to the same members for as
  // long as the form is open.
  void SetUp() override { party_ = player().GetForce(); }
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  bool ProDialog();
  bool ProMain();
  bool ProOperation();
  void DrawMember(Graphics& g, int k);
  String Explanation() const;

  Step step_ = OPERATIONS_STEP_DIALOG;
  Vector<EnemyPtr> party_;
  int row_ = ROW_OPERATION;
  bool asked_ = false;
};

bool OperationsForm::Process() {
  // The counter restarts at 0, because adding one to INT32_MAX would overflow a signed int.
  frame_ = frame_ == INT32_MAX ? 0 : frame_ + 1;
  switch (step_) {
    case OPERATIONS_STEP_DIALOG:
      return ProDialog();
    case OPERATIONS_STEP_MAIN_SELECT:
      return ProMain();
    default:
      return ProOperation();
  }
}

bool OperationsForm::ProDialog() {
  // The first pass only pushes the question, and later passes look for its answer. The last
  // argument is the index of the answer that matches the present setting: 0 for yes, 1 for no.
  if (!asked_) {
    asked_ = true;
    return PushDialog(MakeDialog("戦闘を仲間にまかせますか", "はい\tいいえ", player().IsAutoBattle() ? 0 : 1));
  }
  const SubFormPtr answer = TakeDialog();
  // Without an answer the step stays as it is, and the next frame looks again.
  if (!answer) return true;
  // Backing out also gives the battles back to the player.
  const bool leave = answer->result_ == 0;
  player().autoBattleMode_ = leave ? YES : NO;
  if (!leave) return Pop();
  apdat().eventList_[data::EV_FIRST_SELECT_AUTO_BATTLE].ExeEvent();
  step_ = OPERATIONS_STEP_MAIN_SELECT;
  return true;
}

bool OperationsForm::ProMain() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  Canvas& keys = canvas();
  if (keys.CheckKeyRepeat(KEY_UP)) {
    // Adding 2 modulo 3 moves one row up without a negative value: row 0 gives 2, and row 2 gives
    // 4 % 3 = 1.
    row_ = (row_ + 2) % ROW_COUNT;
    return true;
  }
  if (keys.CheckKeyRepeat(KEY_DOWN)) {
    // Adding 4 modulo 3 moves one row down: row 2 gives 6 % 3 = 0.
    row_ = (row_ + 4) % ROW_COUNT;
    return true;
  }
  if (row_ == ROW_CAPTURE && HorizontalStep() != 0) {
    player().autoCapture_ = player().IsAutoCapture() ? NO : YES;
    return true;
  }
  if (keys.CheckKeyPulse(KEY_SELECT)) {
    // An empty party never gets to the member step, where ProOperation and Explanation index
    // party_[select_] without a check.
    if (row_ == ROW_OPERATION && !party_.IsEmpty()) step_ = OPERATIONS_STEP_SELECT_OPERATION;
    if (row_ == ROW_DECIDE) return Pop();
    return true;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop();
  return true;
}

bool OperationsForm::ProOperation() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  // The selection is settled before it is used as an index below.
  select_ = ScrollControl(party_.Size(), SHOW_MAX, select_);
  if (HorizontalStep() != 0) {
    Enemy& member = *party_[select_];
    // Whatever is not the attack focus turns into it, so a stored value of 1 would go to 0 first
    // and then alternate between 2 and 0.
    member.battleAI_ = member.battleAI_ == ACTION_AI_ATTACK ? ACTION_AI_SKILL : ACTION_AI_ATTACK;
    return true;
  }
  if (canvas().CheckKeyPulse(KEY_SELECT) || IsPushSoftLabel(SOFT_MODORU)) step_ = OPERATIONS_STEP_MAIN_SELECT;
  return true;
}

// ---- Drawing.

void OperationsForm::Paint(Graphics& g) {
  // The window stays undrawn until the question has been answered with yes.
  if (step_ == OPERATIONS_STEP_DIALOG) return;
  const bool main = step_ == OPERATIONS_STEP_MAIN_SELECT;
  orvanta::DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "おまかせ作戦司令", true);
  DrawCommand(g, "作戦変更", 111, 26,
              {.anchor = Graphics::ANCHOR_CENTER,
               .active = row_ == ROW_OPERATION,
               .cursor = row_ == ROW_OPERATION && main,
               .touch = Drug(GameView::VALUE_1 + ROW_OPERATION)});
  DrawBox(g, 9, 41, 204, 68);
  DrawScroll(g, 215, 41, 69, party_.Size(), SHOW_MAX);
  // Stops at the end of the party as well as after three rows: with 4 members scrolled by 2, only
  // k = 0 and k = 1 are drawn.
  for (int k = 0; k < SHOW_MAX && scrollValue_ + k < party_.Size(); ++k) DrawMember(g, k);
  g.SetColor(201, 247, 193);
  g.FillRect(99, 44, 2, 61);

  DrawBox(g, 9, 110, 204, 21);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("自動捕獲", 25, 114);
  if (main) AddTouch(g, {150, 114, 45, 13}, Drug(GameView::VALUE_1 + ROW_CAPTURE));
  if (main && row_ == ROW_CAPTURE) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(150, 114, 45, 13);
    AddTouchLR(g, 143, 110, 57);
  }
  g.SetColor(main ? COLOR_FONT_BLACK : COLOR_FONT_GRAY);
  g.DrawString(player().IsAutoCapture() ? "する" : "しない", 173, 115, Graphics::ANCHOR_CENTER);

  DrawBox(g, 9, 132, 204, 21);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(Explanation(), 111, 136, Graphics::ANCHOR_CENTER);
  DrawCommand(g, "決定", 111, 156,
              {.anchor = Graphics::ANCHOR_CENTER,
               .active = row_ == ROW_DECIDE,
               .cursor = row_ == ROW_DECIDE,
               .color = main ? COLOR_FONT_BLACK : COLOR_FONT_GRAY,
               .touch = main ? Drug(GameView::VALUE_1 + ROW_DECIDE) : TouchCommand{}});
}

void OperationsForm::DrawMember(Graphics& g, int k) {
  const int index = scrollValue_ + k;
  Enemy& member = *party_[index];
  // Rows are 21 pixels apart, so the tops are 44, 65 and 86, and the last row ends at 106, inside
  // the box that spans 41 to 109.
  const int top = 44 + 21 * k;
  const bool chosen = step_ == OPERATIONS_STEP_SELECT_OPERATION && index == select_;
  if (step_ == OPERATIONS_STEP_SELECT_OPERATION) {
    // The touch value carries the index in the party, not the row on screen, so it stays right
    // when the list is scrolled.
    GameView::AddTouch(g, GameView::ID_SLIST, 12, top, 198, 20, GameView::VALUE_SELECT + index);
  }
  if (chosen) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(12, top, 198, 20);
    AddTouchLR(g, 122, top - 1, 69);
  }
  g.SetColor(255, 207, 186);
  g.FillRect(13, top + 1, 19, 19);
  {
    // The clip lives only in this block. It has to end before the border, name and focus are
    // drawn, since they lie outside its 18 by 18 area.
    const auto clip = g.ScopedClip(13, top + 1, 18, 18);
    // Only the chosen member follows the walking animation; the others stand on frame 0.
    const int frame = chosen ? apdat().resEnemy_->seb[RESENEMY_SEB_WALK_DOWN]->GetCurFrame() : 0;
    // Half the height above 20 is added to the vertical position, so a creature 30 high is drawn 5
    // pixels lower and the clip cuts its lower part.
    member.Draw(g, 21, top + 21 + (member.GetSizeHeight(false) - 20) / 2, 0, RESENEMY_SEB_WALK_DOWN, frame, false,
                false, false);
  }
  g.SetColor(COLOR_COMMAND_BG);
  g.DrawRect(12, top, 19, 19);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(member.name_, 35, top + 4);
  g.DrawString(member.battleAI_ == ACTION_AI_ATTACK ? "攻撃重視" : "特技重視", 134, top + 4);
  // Party slots 0 to 2 get one label and later slots the other, the same split that the party bar
  // makes between front row and reserve.
  apdat().resWindowItem_->DrawSeb(g, 13, top + 1, RESWINDOW_MAIN_SUB, member.GetForceID() > 2 ? 1 : 0);
}

String OperationsForm::Explanation() const {
  if (step_ == OPERATIONS_STEP_SELECT_OPERATION) {
    // Paint calls this in the member step too, which is entered only with a party that has
    // members. A focus other than the two known values gives an empty line.
    const int ai = party_[select_]->battleAI_;
    if (ai == ACTION_AI_SKILL) return "主に特技を使用します";
    if (ai == ACTION_AI_ATTACK) return "主に通常攻撃をします";
    return {};
  }
  if (row_ == ROW_OPERATION) return "戦闘中の行動方針を決めます";
  if (row_ == ROW_CAPTURE) return player().IsAutoCapture() ? "敵が弱っている場合に捕獲します" : "自動捕獲をしません";
  return {};
}

}  // namespace

SubFormPtr CreateOperations() { return std::make_shared<OperationsForm>(); }

}  // namespace orvanta
