// Research: the found projects, what their current step yields, and the wood invested in them.

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/touch_option.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/gamedata/research.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/items/item_list.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"
#include "generated/res_mokiran.h"
#include "generated/res_sound.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

using data::Research;

// Lists the found researches, opens a page for one of them and lets the player put wood into its
// current step. processStep_ leads from the list to the page, on to the amount and then to a short
// animation, which returns to the list. SetUp gathers the rows as pointers into the shared
// research list, and select_ picks the one that the later steps and the drawing work on. The wood
// changes hands once, when the amount is confirmed, before the animation starts. Drawing is not
// passive: it clears newDelete_ on what it shows, and leaving the list uses that to mark
// researches as seen.
enum Step : int { RESEARCH_STEP_MAIN_SELECT, RESEARCH_STEP_CONTENTS, RESEARCH_STEP_NUM_INPUT, RESEARCH_STEP_START };
// Six rows of ROW_H from y 49 put the last one at y 129, inside the box that starts at 41 and is
// 109 high.
constexpr int RESEARCH_SHOW_MAX = 6;
constexpr int WINDOW_W = 223;
constexpr int WINDOW_H = 174;
constexpr int ROW_H = 16;
constexpr int BLUE = Graphics::GetColorOfRGB(0, 132, 255);
constexpr int RED = Graphics::GetColorOfRGB(255, 30, 30);
constexpr int GRAY = Graphics::GetColorOfRGB(128, 128, 128);
constexpr int RULE = Graphics::GetColorOfRGB(185, 168, 159);
constexpr int SMALL_FONT = 9;
// Frame drawn in place of the step number for a research that can be repeated.
constexpr int NO_STEP_GLYPH = 13;
constexpr int PERCENT_GLYPH = 11;

using Lib::Text;

// The wood the player holds now, read anew on each call; it is the upper limit of an investment.
int Wood() { return player().GetResearchPoint(Player::POINT_WOOD); }

// One form for all four steps, so the selection and scroll position survive going into a page and
// back.
class ResearchForm final : public SubForm {
 public:
  // Ties focus_ to the touch value VALUE_FOCUS. The touch areas in DrawNumInput add 0 or 1 to that
  // value, matching the two places focus_ can have.
  ResearchForm() : SubForm(TYPE_DEVELOP) { BindTouchValue(GameView::VALUE_FOCUS, focus_); }

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  // Needs a list that is not empty. ProList, Paint and DrawList test for that first, and the other
  // steps can be entered only from a selected row.
  Research& Selected() const { return *ary1_[select_]; }
  bool ProList();
  bool ProContents();
  bool ProNumInput();
  bool ProStart();
  /// To the next page in `step` whose research can take wood.
  void Page(int step);

  void DrawList(Graphics& g);
  void DrawPage(Graphics& g);
  void DrawTitle(Graphics& g, const Research& research, int y, bool alwaysNumber) const;
  void DrawNumInput(Graphics& g);

  int processStep_ = RESEARCH_STEP_MAIN_SELECT;
  // Points into apdat().researchList_, so that list must not move its elements while the form is
  // open.
  Vector<Research*> ary1_;
  int value1_ = 1;  ///< The wood to invest.
  int focus_ = 0;   ///< On the invest button.
  // Counts calls in a row with a direction key repeating, not time; it sets how fast the amount
  // changes.
  int pressTime_ = 0;
  int value2_ = 0;  ///< The phase of the animation.
  // Frame counter of phases 0, 2 and 3; it has to restart at 0 on entering each of them.
  int value3_ = 0;
  // How far the wood icon has risen, 0 to 20.
  int value4_ = 0;
};

void ResearchForm::SetUp() {
  SetEvent(EVENT_BACK_PLAIN);
  ary1_.Clear();
  for (Research& research : apdat().researchList_) {
    // Set on every research, listed or not. Drawing a row or page clears it, so afterwards true
    // means that it was not shown during this visit.
    research.newDelete_ = true;
    // A research with all its steps done drops out, unless it asks to stay listed.
    if (research.IsFind() &&
        (research.CheckStart() != Research::CHECK_STATE_ALL_END || research.StaysListedWhenDone())) {
      ary1_.Add(&research);
    }
  }
}

bool ResearchForm::Process() {
  switch (processStep_) {
    case RESEARCH_STEP_MAIN_SELECT:
      return ProList();
    case RESEARCH_STEP_CONTENTS:
      return ProContents();
    case RESEARCH_STEP_NUM_INPUT:
      return ProNumInput();
    default:
      return ProStart();
  }
}

bool ResearchForm::ProList() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  if (!ary1_.IsEmpty()) select_ = ScrollControl(ary1_.Size(), RESEARCH_SHOW_MAX, select_);
  // The empty test must come before Selected(). A research that cannot take wood ignores the key,
  // and DrawList tells why below the box.
  if (canvas().CheckKeyPulse(KEY_SELECT) && !ary1_.IsEmpty() && Selected().CheckStart() == Research::CHECK_STATE_OK) {
    processStep_ = RESEARCH_STEP_CONTENTS;
    return true;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) {
    // Only researches whose row or page was drawn lose their new mark; one that stayed below the
    // visible rows is still new on the next visit.
    for (Research& research : apdat().researchList_) {
      if (!research.newDelete_) research.MarkSeen();
    }
    return Pop();
  }
  return true;
}

// Walks at most once round the list, so it ends even if no other research is open, and then lands
// where it began. Adding the size keeps a step back from going negative: in a list of 4, going
// back from 0 gives 3. The scroll is updated too, so that the list shows the chosen row on return.
void ResearchForm::Page(int step) {
  // Only a research that has a step to take wood can have a page.
  for (int i = 0; i < ary1_.Size(); ++i) {
    select_ = (select_ + step + ary1_.Size()) % ary1_.Size();
    if (Selected().CheckStart() == Research::CHECK_STATE_OK) break;
  }
  ScrollUpdate(ary1_.Size(), RESEARCH_SHOW_MAX, select_);
}

bool ResearchForm::ProContents() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  // Paging comes before the key, so a press in the same call applies to the page just turned to.
  if (const int step = HorizontalStep(); step != 0) Page(step);
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    // Without wood the step stays as it is. This also guarantees that the starting amount of 1 is
    // within what the player holds.
    if (Wood() < 1) return Push(MakeDialog(LT("<0>がありません", "木材"), "了解"));
    focus_ = 0;
    pressTime_ = 0;
    value1_ = 1;
    processStep_ = RESEARCH_STEP_NUM_INPUT;
    return true;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) processStep_ = RESEARCH_STEP_MAIN_SELECT;
  return true;
}

// Edits value1_ between 1 and the wood held. Nothing is booked until the key is pressed with the
// focus on the button.
bool ResearchForm::ProNumInput() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  if (const SubFormPtr answered = TakeDialog()) {
    // The first answer agrees to go back, and the amount is simply dropped. With the other answer
    // the input goes on in this same call.
    if (answered->result_ == 0) {
      processStep_ = RESEARCH_STEP_CONTENTS;
      return true;
    }
  }
  Canvas& keys = canvas();
  if (focus_ == 0) {
    // The first 21 repeats add 1, the next 20 add 5 and later ones 10. Held from 1, with enough
    // wood, the amount passes 22 and then 122. Changing direction without a pause keeps the speed.
    const int step = pressTime_ < 21 ? 1 : pressTime_ <= 40 ? 5 : 10;
    if (keys.CheckKeyRepeat(KEY_RIGHT) || keys.CheckKeyRepeat(KEY_UP)) {
      value1_ = std::min(Wood(), value1_ + step);
      ++pressTime_;
    } else if (keys.CheckKeyRepeat(KEY_LEFT) || keys.CheckKeyRepeat(KEY_DOWN)) {
      value1_ = std::max(1, value1_ - step);
      ++pressTime_;
    } else {
      // A call without a direction key returns to steps of 1.
      pressTime_ = 0;
    }
  } else if (keys.CheckKeyPulse(KEY_UP) || keys.CheckKeyPulse(KEY_DOWN)) {
    focus_ = 0;
    return true;
  }
  if (keys.CheckKeyPulse(KEY_SELECT)) {
    // The first press only moves to the button, so investing takes two presses.
    if (focus_ == 0) {
      focus_ = 1;
      return true;
    }
    // The animation starts from its first phase; values left from an earlier investment would cut
    // it short.
    value2_ = value3_ = value4_ = 0;
    // The same amount goes in here and out of the wood below, so the two must stay together. With
    // 30 invested and 120 held, an amount of 20 leaves 50 and 100.
    Selected().investPoint_ += value1_;
    player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_WOOD, -value1_);
    processStep_ = RESEARCH_STEP_START;
    return true;
  }
  // The answer is picked up by TakeDialog() at the top of this method.
  if (IsPushSoftLabel(SOFT_MODORU)) return PushDialog(MakeDialog("反映せずに戻りますか", "はい\tいいえ"));
  return true;
}

// Plays the animation after an investment: a pause, the icon's rise, its blinking, then the
// closing message. The wood is already booked, so skipping changes nothing but the picture.
bool ResearchForm::ProStart() {
  if (value2_ < 3 && canvas().CheckKeyPulse(KEY_SELECT)) {
    // Sets what the earlier phases would have left behind: the message at its start and the icon
    // counter at its end, which keeps the mascot in its explaining pose.
    value2_ = 3;
    value3_ = 0;
    value4_ = 20;
  }
  switch (value2_) {
    case 0:
      SetSoftLabel(SOFT_NONE, SOFT_NONE);
      if (++value3_ > 9) value2_ = 1;
      return true;
    case 1:
      if (++value4_ > 20) {
        value2_ = 2;
        // Phase 0 left this at 10, which would shorten the blinking.
        value3_ = 0;
        value4_ = 20;
      }
      return true;
    case 2:
      if (++value3_ > 20) {
        PlaySe(RESSND_SE_KIRAN);
        value2_ = 3;
        value3_ = 0;
      }
      return true;
    default:
      SetSoftLabel(SOFT_NONE, SOFT_MODORU);
      // Stops at 22 because DrawPage starts the message two frames late: 22 - 2 is 20, the end of
      // its easing.
      value3_ = std::min(value3_ + 1, 22);
      if (canvas().CheckKeyPulse(KEY_SELECT) || IsPushSoftLabel(SOFT_MODORU)) {
        formMan().DrawAllForms();
        processStep_ = RESEARCH_STEP_MAIN_SELECT;
      }
      return true;
  }
}

// ---- Drawing.

void ResearchForm::Paint(Graphics& g) {
  // The empty case belongs to the list, since DrawPage needs a selected research.
  if (processStep_ == RESEARCH_STEP_MAIN_SELECT || ary1_.IsEmpty()) {
    DrawList(g);
    return;
  }
  DrawPage(g);
  if (processStep_ == RESEARCH_STEP_NUM_INPUT) DrawNumInput(g);
}

void ResearchForm::DrawList(Graphics& g) {
  orvanta::DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "研究", true);
  const ResourceManager& com = *apdat().resCom_;
  const ResourceManager& items = *apdat().resWindowItem_;
  const bool english = Language::English();
  DrawBox(g, 9, 41, 204, 109);
  com.DrawSeb(g, english ? 28 : 51, 23, RESCOM_SEB_RESEARCH_POINT_ICON, Player::POINT_WOOD);
  Text(g, "を投入して研究", 111, 25, BLUE, Graphics::ANCHOR_CENTER);
  DrawScroll(g, 215, 41, 109, ary1_.Size(), RESEARCH_SHOW_MAX);
  // Holds the smaller English font for the rows only; the reset after the loop gives the hint
  // below its normal size back.
  std::optional<Graphics::Scope> font;
  if (english) font.emplace(g.ScopedFont(SMALL_FONT));
  for (int k = 0; k < RESEARCH_SHOW_MAX && scrollValue_ + k < ary1_.Size(); ++k) {
    const int index = scrollValue_ + k;
    Research& research = *ary1_[index];
    // Done while drawing, so just the rows that came into view count as shown.
    research.newDelete_ = false;
    const int y = 49 + ROW_H * k;
    if (index == select_) {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(13, y, 195, 15);
      com.DrawSeb(g, 215, y + 7, RESCOM_SEB_FINGER_L);
    }
    // Carries the index in the whole list, not the row on screen, so a touch picks the right
    // research when scrolled.
    GameView::AddTouch(g, GameView::ID_SLIST, 13, y, 195, 15, GameView::VALUE_SELECT + index);
    Text(g, research.name_, 20, y + 2, COLOR_FONT_BLACK);
    if (research.IsNew()) DrawNewMark(g, 2, y + 4);
    if (!research.IsExeNow()) {
      // One badge for each step. With 3 steps and end_ = 1, the first is drawn as done and the
      // others get the icon with the numbers 2 and 3.
      for (int i = 0; i < research.info_.Size(); ++i) {
        const bool done = i < research.end_;
        items.DrawSeb(g, 96 + 18 * i, y, RESWINDOW_RESEARCH_BASE,
                      done ? RESWINDOW_FRAME_RESEARCH_BASE_DONE : RESWINDOW_FRAME_RESEARCH_BASE_OPEN);
        if (done) continue;
        research.DrawIcon(g, 97 + 18 * i, y - 1);
        if (!research.IsRepeatable()) {
          DrawNumImage(g, RESCOM_SEB_NUM_MINI, i + 1, 108 + 18 * i, y + 8);
        } else {
          com.DrawSeb(g, 102 + 18 * i, y + 8, RESCOM_SEB_NUM_MINI, NO_STEP_GLYPH);
        }
      }
    } else {
      // A research under way shows just its current step, which leaves room for the progress.
      items.DrawSeb(g, 105, y, RESWINDOW_RESEARCH_BASE, 0);
      research.DrawIcon(g, 106, y - 1);
      DrawNumImage(g, RESCOM_SEB_NUM_MINI, research.end_ + 1, 116, y + 7);
      items.DrawSeb(g, 124, y + 1, RESWINDOW_RESEARCHING);
      if (research.CheckStart() == Research::CHECK_STATE_OK) {
        DrawNumImage(g, RESCOM_SEB_NUM2, research.GetProgressRatio(), 192, y + 3, 0, Graphics::ANCHOR_RIGHT);
      }
      com.DrawSeb(g, 194, y + 3, RESCOM_SEB_NUM2, PERCENT_GLYPH);
    }
  }
  font.reset();
  g.SetColor(RULE);
  g.DrawLine(90, 41, 90, 149);
  if (ary1_.IsEmpty()) {
    // The studies are found when the first study is built, so an empty list says why it is empty: nothing found yet,
    // or every study found is done.
    bool found = false;
    for (const Research& research : apdat().researchList_) found = found || research.IsFound();
    Text(g, found ? "すべての研究が完了しました" : "研究所が建つと研究できます", 111, 155, found ? RED : BLUE,
         Graphics::ANCHOR_CENTER);
    // Must return here, as the hint below asks the selected research.
    return;
  }
  switch (Selected().CheckStart()) {
    case Research::CHECK_STATE_OK:
      Text(g, "タッチで研究内容を見る", 111, 155, BLUE, Graphics::ANCHOR_CENTER);
      break;
    case Research::CHECK_STATE_ALL_END:
      Text(g, "すべての研究が完了しました", 111, 155, RED, Graphics::ANCHOR_CENTER);
      break;
    default:
      Text(g, "研究できません", 111, 155, RED, Graphics::ANCHOR_CENTER);
      break;
  }
}

// Centres the name and hangs the badge to its left by half the name's width. A name 60 wide starts
// at 81 and its badge stands at 61. With alwaysNumber, a repeatable research shows its step number
// too.
void ResearchForm::DrawTitle(Graphics& g, const Research& research, int y, bool alwaysNumber) const {
  const int w = g.StringWidth(research.name_);
  Text(g, research.name_, 111, y, COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER);
  apdat().resWindowItem_->DrawSeb(g, 91 - w / 2, y - 3, RESWINDOW_RESEARCH_BASE, 0);
  research.DrawIcon(g, 92 - w / 2, y - 4);
  if (alwaysNumber || !research.IsRepeatable()) {
    DrawNumImage(g, RESCOM_SEB_NUM_MINI, research.end_ + 1, 102 - w / 2, y + 4);
  } else {
    apdat().resCom_->DrawSeb(g, 98 - w / 2, y + 4, RESCOM_SEB_NUM_MINI, NO_STEP_GLYPH);
  }
}

void ResearchForm::DrawPage(Graphics& g) {
  DrawWindow(g, WINDOW_W, WINDOW_H, WINDOW_OFFSET_Y, "研究", select_, ary1_.Size(), true);
  Research& research = Selected();
  const ResourceManager& com = *apdat().resCom_;
  if (research.IsNew()) {
    DrawNewMark(g, 9, 27);
    // A page reached by turning counts as shown even if its row was not in view.
    research.newDelete_ = false;
  }
  DrawBox(g, 9, 41, 204, 109);
  DrawTitle(g, research, 25, false);
  // The explanation, the progress and the hourly rate are drawn only for a research that can take
  // wood.
  const bool open = research.CheckStart() == Research::CHECK_STATE_OK;
  if (research.IsExeNow() && open) {
    apdat().resWindowItem_->DrawSeb(g, 152, 25, RESWINDOW_RESEARCHING);
    DrawNumImage(g, RESCOM_SEB_NUM2, research.GetProgressRatio(), 210, 27, 0, Graphics::ANCHOR_RIGHT);
    com.DrawSeb(g, 210, 27, RESCOM_SEB_NUM2, PERCENT_GLYPH);
  }
  if (processStep_ != RESEARCH_STEP_START) {
    if (open) {
      g.SetColor(COLOR_FONT_BLACK);
      g.DrawText(research.GetNowInfo().explain_, 29, 47, 168, Graphics::ANCHOR_DEFAULT);
    }
    apdat().resMokiran_->DrawSeb(g, 195, 129, RESMOKIRAN_SEB_EXPLAIN);
  } else {
    if (resEvent_) resEvent_->DrawSeb(g, 21, 46, 0);
    apdat().resMokiran_->DrawSeb(g, 121, 107, value4_ > 1 ? RESMOKIRAN_SEB_EXPLAIN : RESMOKIRAN_SEB_STAND);
    if (value2_ < 2) {
      // Rises from y 95 to 52 while value4_ goes from 0 to 20; the blinking below goes on at that
      // same height.
      com.DrawSeb(g, 100, 95 - Graph::Easing(0, 43, 20, value4_, 80), RESCOM_SEB_RESEARCH_POINT_ICON, 1);
    } else if (value2_ == 2) {
      // Two frames on, two off.
      if (value3_ / 2 % 2 == 0) com.DrawSeb(g, 100, 52, RESCOM_SEB_RESEARCH_POINT_ICON, 1);
    } else {
      DrawNamebox(g, "一生懸命開発します", 111, 53 + Graph::Easing(5, 10, 20, std::max(value3_ - 2, 0), 80));
    }
  }
  g.SetColor(RULE);
  g.DrawLine(9, 130, 212, 130);
  if (open)
    Text(g, LT("1時間で <0>％研究が進みます", research.GetOneHourRatio()), 111, 134, BLUE, Graphics::ANCHOR_CENTER);
  com.DrawSeb(g, 14, 153, RESCOM_SEB_RESEARCH_POINT_ICON, 1);
  // Includes the new wood as soon as the animation runs, because ProNumInput adds it before
  // changing the step.
  DrawNumImage(g, RESCOM_SEB_NUM_BLUE, research.investPoint_, 64, 156, 0, Graphics::ANCHOR_RIGHT);
  Text(g, "投入済", 68, 155, GRAY);
  if (processStep_ == RESEARCH_STEP_START) {
    // The button lights up in the last phase, when the key leaves the page instead of skipping.
    const bool last = value2_ == 3;
    DrawCommand(g, "了解", 149, 155, {.active = last, .cursor = last, .touch = Click()});
  } else {
    const bool contents = processStep_ == RESEARCH_STEP_CONTENTS;
    // While the amount window lies over the page, the button keeps its look but has no cursor and
    // an empty touch, so it does not compete with the window's own button.
    DrawCommand(g, "投資する", 149, 155,
                {.active = true, .cursor = contents, .touch = contents ? Click() : TouchCommand{}});
  }
}

void ResearchForm::DrawNumInput(Graphics& g) {
  const Research& research = Selected();
  {
    // The inner block ends this mode before the window is drawn, so only the page behind is
    // dimmed.
    const auto dim = g.ScopedRenderMode(Graphics::OP_ADD, 128, 127);
    g.SetColor(Graphics::BLACK);
    g.FillRect(0, 0, WINDOW_W, WINDOW_H);
  }
  DrawMiniWindow(g, 38, 23, 146, 128);
  DrawTitle(g, research, 26, true);
  {
    std::optional<Graphics::Scope> font;
    if (Language::English()) font.emplace(g.ScopedFont(SMALL_FONT));
    // A preview: the rate is asked for the invested wood plus the amount being entered. With 100
    // invested and 20 entered, it is the rate for 120.
    Text(g, LT("1時間で 研究 <0>% 進む", research.GetOneHourRatio(research.investPoint_ + value1_)), 111, 45, BLUE,
         Graphics::ANCHOR_CENTER);
  }
  DrawBox(g, 46, 60, 129, 69);
  g.SetColor(181, 232, 205);
  g.FillRect(55, 87, 16, 16);
  const ResourceManager& com = *apdat().resCom_;
  com.DrawSeb(g, 55, 87, RESCOM_SEB_RESEARCH_POINT_ICON, 1);
  DrawNumImage(g, RESCOM_SEB_NUM_BLUE, value1_, 145, 90, 0, Graphics::ANCHOR_RIGHT);
  if (focus_ == 0) {
    // Moves the arrows outward by 0 to 3 pixels, one every five counts.
    const int b = draw_ % 20 / 5;
    GameView::AddTouch(g, GameView::ID_ARROW_PRESS, 96 - b, 96, *com.seb[RESCOM_SEB_SCROLL_ARROW], 0, KEYID_LEFT);
    GameView::AddTouch(g, GameView::ID_ARROW_PRESS, 160 + b, 94, *com.seb[RESCOM_SEB_SCROLL_ARROW], 1, KEYID_RIGHT);
  } else {
    // With the focus on the button the arrows are gone, and touching the amount brings the focus
    // back to it.
    AddTouch(g, {106, 87, 40, 15}, Drug_sel(GameView::VALUE_FOCUS + 0, 1));
  }
  DrawCommand(g, "タッチで投資", 111, 133,
              {.anchor = Graphics::ANCHOR_CENTER,
               .active = focus_ == 1,
               .cursor = focus_ == 1,
               .touch = Drug_sel(GameView::VALUE_FOCUS + 1, 1)});
}

}  // namespace

SubFormPtr CreateResearch() { return std::make_shared<ResearchForm>(); }

}  // namespace orvanta
