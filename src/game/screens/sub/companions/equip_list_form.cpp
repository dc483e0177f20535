// The equipment in stock, from which one piece goes to a place of a companion's equipment.

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/companions/equip_drawing.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_sound.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

using data::Equip;

// `Check()` hands on the plain int from `Enemy::CheckEquip`, so these numbers have to agree with
// what that method returns.
enum EquipCheck : int { EQUIP_ERR_NO = 0, EQUIP_ERR_NULL = 1, EQUIP_ERR_WEPON_OVER = 2, EQUIP_ERR_SLOT_OVER = 3 };

constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
constexpr int SHOW_MAX = 6;
// A press on the result panel before this frame skips the opening; from this frame on it confirms.
constexpr int RESULT_READY = 11;
constexpr int RESULT_SKIP = 20;

// Works in two steps. While selecting, the player moves over the stock and a confirmed piece is
// checked; the result step then draws the panel over the list, and closing that panel is what
// changes the equipment. `items_` points into `apdat().equipList_`, so the elements of that list
// must stay where they are while the form is open.
class EquipListForm final : public SubForm {
 public:
  EquipListForm(data::Enemy& target, int row) : SubForm(TYPE_EQUIP_LIST), target_(target), changeIndex_(row) {}

 private:
  enum Step : int { EQUIP_LIST_SELECT, EQUIP_LIST_RESULT };

  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  // Needs a non-empty `items_`; `Process` and `Paint` both return before reaching it when the list
  // is empty.
  Equip& Highlighted() const { return *items_[select_]; }
  int Check() const { return target_.CheckEquip(Highlighted(), changeIndex_); }
  bool ProSelect();
  bool ProResult();
  void DrawWarning(Graphics& g, int check);

  // Held by reference, so the companion has to outlive the form.
  data::Enemy& target_;
  int changeIndex_;  ///< The place being filled: a worn item's, or the number of worn items to add one.
  Vector<Equip*> items_;
  Step step_ = EQUIP_LIST_SELECT;
  // Counts frames for the flashing candidate pips, apart from `frame_`, which times the result
  // panel.
  int blink_ = 0;
};

void EquipListForm::SetUp() {
  items_.Clear();
  for (Equip& equip : apdat().equipList_) {
    // True stands for "not drawn yet". `Paint` clears it for each row it draws, and leaving the
    // list reads it to tell which pieces the player has had on screen.
    equip.newDelete_ = true;
    if (equip.num_ > 0) items_.Add(&equip);
  }
  select_ = 0;
  // Opens on the piece now worn in this place if it is in the stock list; otherwise the first row
  // stays selected.
  if (const Equip* worn = target_.GetEquip(changeIndex_)) {
    for (int i = 0; i < items_.Size(); ++i) {
      if (items_[i] == worn) select_ = i;
    }
  }
  // Comes after the search, so that the scroll position fits the row chosen there.
  ScrollUpdate(items_.Size(), SHOW_MAX, select_);
}

bool EquipListForm::Process() {
  if (items_.IsEmpty()) return Pop();
  return step_ == EQUIP_LIST_SELECT ? ProSelect() : ProResult();
}

bool EquipListForm::ProSelect() {
  blink_ = blink_ == INT32_MAX ? 0 : blink_ + 1;
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  select_ = ScrollControl(items_.Size(), SHOW_MAX, select_);
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    switch (Check()) {
      case EQUIP_ERR_SLOT_OVER:
        return Push(MakeDialog("装備ｽﾛｯﾄが足りません"));
      case EQUIP_ERR_WEPON_OVER:
        // The result of this `Push` is dropped, unlike in the case above, because the event has to
        // run as well.
        Push(MakeDialog("武器は二つ装備できません"));
        apdat().eventList_[data::EV_WEPON_OVER].ExeEvent();
        return true;
      case EQUIP_ERR_NO:
        PlaySe(RESSND_SE_01);
        // `DrawEquipResult` opens its window from this counter, so it restarts before the step
        // changes. The equipment itself is still untouched here.
        frame_ = 0;
        step_ = EQUIP_LIST_RESULT;
        return true;
      // `EQUIP_ERR_NULL` ends here too: the press does nothing and the list stays open.
      default:
        return true;
    }
  }
  if (IsPushSoftLabel(SOFT_MODORU)) {
    // Marking waits until the list closes, so a new piece keeps its badge while the player
    // scrolls. A piece whose row was never drawn still has `newDelete_` set and stays new for the
    // next visit.
    for (Equip& equip : apdat().equipList_) {
      if (equip.IsFound() && !equip.newDelete_) equip.MarkSeen();
    }
    return Pop();
  }
  return true;
}

bool EquipListForm::ProResult() {
  // Without soft keys, OK is the one way on from this step.
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  ++frame_;
  if (!IsOk()) return true;
  // An early press finishes the opening instead of confirming: pressed at frame 4, the counter
  // jumps to 20, and the next press falls through to the change below.
  if (frame_ < RESULT_READY) {
    frame_ = RESULT_SKIP;
    return true;
  }
  Equip& chosen = Highlighted();
  target_.ChangeEquip(chosen, changeIndex_);
  // This way out marks the chosen piece alone, not the other rows that were drawn.
  if (chosen.IsFound() && !chosen.newDelete_) chosen.MarkSeen();
  return Pop();
}

// ---- Drawing.

void EquipListForm::Paint(Graphics& g) {
  orvanta::DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "そうび一覧", true);
  const ResourceManager& items = *apdat().resWindowItem_;
  const ResourceManager& com = *apdat().resCom_;
  items.DrawSeb(g, 9, 21, RESWINDOW_EQUIP_BACK);
  g.SetColor(97, 92, 55);
  g.DrawString("そうび", 18, 26);
  DrawEquipSlot(g, target_, 111, 23, changeIndex_);
  if (items_.IsEmpty()) return;
  const int check = Check();
  // The pips show for 8 frames out of every 16, and just for a piece that passes the check, since
  // `DrawNewSlots` does not test the fit.
  if (check == EQUIP_ERR_NO && blink_ % 16 < 8) DrawNewSlots(g, target_, Highlighted(), 111, 23, changeIndex_);
  DrawWarning(g, check);
  DrawScroll(g, 216, 42, 109, items_.Size(), SHOW_MAX);
  DrawBox(g, 9, 41, 204, 109);
  for (int k = 0; k < SHOW_MAX && scrollValue_ + k < items_.Size(); ++k) {
    const int index = scrollValue_ + k;
    Equip& equip = *items_[index];
    const int b = 56 + 16 * k;
    // Rows take touches while selecting. In the result step they are left out, and a touch on the
    // whole screen is added further down instead.
    if (step_ == EQUIP_LIST_SELECT) {
      GameView::AddTouch(g, GameView::ID_SLIST, 17, b - 8, 189, 15, GameView::VALUE_SELECT + index,
                         TouchOption::Create(TouchOption::FLAG_MARKER));
    }
    if (index == select_) {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(17, b - 8, 189, 15);
      if (step_ == EQUIP_LIST_SELECT) com.DrawSeb(g, 211, b, RESCOM_SEB_FINGER_L);
    }
    // The row is on screen now, so the piece counts as seen once the list closes.
    equip.newDelete_ = false;
    equip.DrawIcon(g, 20, b - 8);
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString(equip.name_, 41, b - 7);
    DrawNumStar(g, equip.GetSlotNum(), 134, b - 1);
    DrawNumImage(g, RESCOM_SEB_NUM_BLUE, equip.GetNum(), 194, b - 5, 0, Graphics::ANCHOR_RIGHT);
    // Across the list's left edge, which is at 9, as in the other lists that badge their rows.
    if (equip.IsNew()) DrawNewMark(g, 4, b - 4);
  }
  g.SetColor(222, 222, 222);
  g.FillRect(151, 42, 2, 106);
  g.SetColor(COLOR_FONT_BLUE);
  DrawFittedString(g, Highlighted().GetExplain(), 111, 155, 204, Graphics::ANCHOR_CENTER);
  if (step_ == EQUIP_LIST_RESULT) {
    AddScreenTouch(g);
    const auto origin = g.ScopedOrigin(0, 0, false);
    DrawEquipResult(g, Highlighted(), target_, frame_);
  }
}

void EquipListForm::DrawWarning(Graphics& g, int check) {
  if (check != EQUIP_ERR_WEPON_OVER && check != EQUIP_ERR_SLOT_OVER) return;
  const String text = check == EQUIP_ERR_WEPON_OVER ? "武器ｵｰﾊﾞｰ" : "不足";
  const int w = g.StringWidth(text);
  // Centres a badge of w + 12 on x 159: a text 24 wide gives left 141, and the text begins 6
  // further in at 147.
  const int left = 159 - (w + 12) / 2;
  g.SetColor(254, 170, 97);
  g.DrawRect(left, 22, w + 11, 16);
  g.SetColor(254, 249, 245);
  g.DrawRect(left + 1, 23, w + 9, 14);
  g.SetColor(255, 220, 110);
  g.FillRect(left + 2, 24, w + 8, 13);
  g.SetColor(255, 0, 0);
  g.DrawString(text, left + 6, 25);
}

}  // namespace

SubFormPtr CreateEquipList(data::Enemy& target, int row) { return std::make_shared<EquipListForm>(target, row); }

}  // namespace orvanta
