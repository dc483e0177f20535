// The research report: the mascot tells that a research has moved, and then what its step has found.

#include <algorithm>
#include <cmath>

#include "framework/draw/graphics.h"
#include "framework/draw/matrix.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/host/canvas.h"
#include "framework/render/graph.h"
#include "game/gamedata/chip_model.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/research.h"
#include "game/gamedata/survival.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_mokiran.h"
#include "generated/res_sound.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

using data::Research;
using Find = Research::ResearchInfo::Find;

// Shows a finished research step in three stages kept in processStep_: a short report, the finds
// sliding in one after another, and a list that can be scrolled. ProReport decides success from
// the wood invested: too little sends the progress back and closes the form, while enough fills
// ary1_ with one row per find. ProListCheck animates those rows by value1_, and ProList waits for
// the player and then ends the step with ResearchEnd(). Paint draws from the same fields, so the
// rows must be built before the stage leaves the report.
enum Step : int { RESEARCH_END_STEP_REPORT, RESEARCH_END_STEP_LIST_CHECK, RESEARCH_END_STEP_LIST };
/// A research needs at least this pace, in percent of its cost an hour, for a step to succeed.
constexpr int LEAST_PACE = 2;
// Where a failed step restarts, in percent of its cost.
constexpr int FALLBACK_PERCENT = 70;
constexpr int BOX_X = 204;
constexpr int BOX_LEFT = 20;
// Distance between the tops of two boxes, so the three places are at y 51, 82 and 113.
constexpr int BOX_STEP = 31;
constexpr int VISIBLE_BOXES = 3;
// SLIDE, FLASH and SETTLE count calls of ProListCheck. FLASH is also the duration of the older
// rows' move up when a fourth or later find comes in.
constexpr int SLIDE = 20;
constexpr int FLASH = 5;
constexpr int SETTLE = 10;
constexpr int ARROW_FRAME = 3;
constexpr int TIMES_GLYPH = 13;
constexpr int OUTLINE = Graphics::GetColorOfRGB(195, 213, 229);
constexpr int LABEL = Graphics::GetColorOfRGB(185, 104, 0);

/// A find being presented.
struct Row {
  // Index into findScript_ of the current step, not the id of the thing found.
  int find = 0;
  int state = 0;  ///< 0 sliding in, 1 flashing, 2 settling.
  // Calls spent in the present state, set back to 0 on entering states 1 and 2.
  int frame = 0;
  int x = BOX_X;
  int y = 0;
  bool flash = false;
  // Set on entering state 2 and left on, so rows already presented keep their arrow while the next
  // ones arrive.
  bool arrow = false;
  // Position when the latest find finished sliding in, from which the next move up starts.
  Point saved;
};

/// A model's picture at its place in a result box, made smaller where it would not fit on the box's fill beside the
/// count: a field or a building is larger than the box is high.
void DrawModel(Graphics& g, const data::ChipModel& model, int x, int y) {
  constexpr int LEFT = 4;
  constexpr int TOP = 12;
  // Relative to the corner of the box, like LEFT and TOP.
  constexpr Box ROOM = {2, 2, 68, 26};
  const SpriteBounds b = apdat().resChip_->seb[model.seb_]->GetBoundingRect();
  // Empty bounds count as fitting, which also keeps the divisions for the scale away from zero.
  const bool fits = b.w <= 0 || b.h <= 0 ||
                    (LEFT + b.x >= ROOM.x && TOP + b.y >= ROOM.y && LEFT + b.x + b.w <= ROOM.x + ROOM.width &&
                     TOP + b.y + b.h <= ROOM.y + ROOM.height);
  if (fits) {
    model.Draw(g, x + LEFT, y + TOP);
    return;
  }
  // The tighter of the two sides decides. Bounds of 100 by 40 give 0.68 for the width and 0.65 for
  // the height, so 0.65 is used. The 1.0 keeps a small picture that merely lies outside the room
  // from being enlarged; it is only moved.
  const float scale = std::min({1.0F, static_cast<float>(ROOM.width) / static_cast<float>(b.w),
                                static_cast<float>(ROOM.height) / static_cast<float>(b.h)});
  // The scaled picture keeps the left edge of the place it has and stands in the middle of the room's height.
  const float left = static_cast<float>(x + LEFT) - scale * static_cast<float>(b.x);
  const float middle = static_cast<float>(y + ROOM.y) + static_cast<float>(ROOM.height) / 2;
  // Subtracting the scaled centre of the bounds puts the picture's middle on the room's. With b.y
  // = -30, b.h = 20 and scale 1, top is y + 35 and the picture spans y + 5 to y + 25.
  const float top = middle - scale * (static_cast<float>(b.y) + static_cast<float>(b.h) / 2);
  // The image clip would crop the picture before it is scaled; the clip, which the caller has narrowed to what shows,
  // crops it after.
  const auto unclipped = g.ScopedImageClip(NAN, NAN, NAN, NAN);
  const auto smaller = g.ScopedMatrix(Matrix::ScaleTemporary(scale, scale));
  model.Draw(g, static_cast<int>(left), static_cast<int>(top));
}

// Picks the single frame that stands for a move in its result box. A sprite not listed here shows
// its frame 0, so a move whose first frame says little needs a case of its own.
int LeaderFrameOf(int seb) {
  switch (seb) {
    case 26:
      return 44;
    case 38:
      return 37;
    case 14:
      return 21;
    case 12:
      return 17;
    case 13:
      return 19;
    case 25:
    case 9:
      return 12;
    default:
      return 0;
  }
}

// Keeps a reference to the research and writes to it: progressPoint_ on failure, ResearchEnd() on
// success. The research must therefore outlive the form.
class ResearchEndForm final : public SubForm {
 public:
  explicit ResearchEndForm(Research& research) : SubForm(TYPE_RESEARCH_END), research_(research) {}

 private:
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  bool ProReport();
  bool ProListCheck();
  bool ProList();
  void DrawReport(Graphics& g) const;
  void DrawResults(Graphics& g);
  void DrawBox(Graphics& g, const Find& find, int x, int y, bool flash, bool arrow) const;

  Research& research_;
  int processStep_ = RESEARCH_END_STEP_REPORT;
  Vector<Row> ary1_;
  // Index of the row being presented. It reaches ary1_.Size() once the last row has settled, which
  // is the signal to move on to the list.
  int value1_ = 0;
};

bool ResearchEndForm::Process() {
  switch (processStep_) {
    case RESEARCH_END_STEP_REPORT:
      return ProReport();
    case RESEARCH_END_STEP_LIST_CHECK:
      return ProListCheck();
    default:
      return ProList();
  }
}

// Runs the report stage and, on the first accepted key, settles the outcome of the step.
bool ResearchEndForm::ProReport() {
  if (frame_++ == 0) PlaySe(RESSND_SE_LVUP);
  // frame_ is already counted up here, so the key is heard from the eleventh call on. A press left
  // over from the screen before does not close the report unread.
  if (frame_ <= 10 || !canvas().CheckKeyPulse(KEY_SELECT)) return true;
  data::Table<data::FixEvent>& events = apdat().eventList_;
  if (data::FixEvent* talk = events.Find(data::EV_RESEARCH_RESULT)) {
    talk->ExeTutorial(data::FixEvent::NO_SPEAKER, 0, research_.name_);
  }
  // At least 1, because the pace below divides by it.
  const int cost = std::max(research_.GetCost(), 1);
  // Whole-number division rounds the pace down. At a cost of 500, 10 points give 2 percent and
  // succeed, while 9 give 1 and fail.
  if (research_.investPoint_ * 100 / cost < LEAST_PACE) {
    // The progress is replaced, not reduced: a cost of 500 leaves 350. The invested points stay,
    // and ResearchEnd() is not called, so the step remains to be finished.
    research_.progressPoint_ = cost * FALLBACK_PERCENT / 100;
    if (data::FixEvent* failed = events.Find(data::EV_RESEARCH_RESULT_FALSE)) failed->ExeEvent();
    return Pop();
  }
  if (data::FixEvent* succeeded = events.Find(data::EV_RESEARCH_RESULT_TRUE)) succeeded->ExeEvent();
  ary1_.Clear();
  const Vector<Find>& finds = research_.GetNowInfo().findScript_;
  for (int i = 0; i < finds.Size(); ++i) {
    // From the fourth find on, a row waits at the third place, y 113, and the older rows make room
    // for it when its turn comes.
    const int y = i < VISIBLE_BOXES ? 51 + BOX_STEP * i : 51 + BOX_STEP * (VISIBLE_BOXES - 1);
    ary1_.Add({.find = i, .y = y, .saved = {BOX_X, y}});
  }
  value1_ = 0;
  processStep_ = RESEARCH_END_STEP_LIST_CHECK;
  return true;
}

// Advances one row by one call. Each row slides in, flashes and settles before value1_ moves to
// the next.
bool ResearchEndForm::ProListCheck() {
  // Also true at once for a step without finds, which goes straight to an empty list. Otherwise
  // the list opens on its last three rows: 5 finds give a scroll value of 2 and show rows 2 to 4.
  if (value1_ >= ary1_.Size()) {
    scrollValue_ = ary1_.Size() >= VISIBLE_BOXES ? ary1_.Size() - VISIBLE_BOXES : 0;
    processStep_ = RESEARCH_END_STEP_LIST;
    return true;
  }
  Row& row = ary1_[value1_];
  const bool skip = canvas().CheckKeyPulse(KEY_SELECT);
  switch (row.state) {
    case 0:
      if (++row.frame > SLIDE) {
        PlaySe(RESSND_SE_KIRAN);
        row.state = 1;
        row.frame = 0;
        // Every row is saved, not just this one, since the next slide moves all the older rows
        // from these positions.
        for (Row& each : ary1_) each.saved = {each.x, each.y};
        return true;
      }
      // A skip jumps to the closing frame instead of the next state, so the easings below still
      // run once with their final value.
      if (skip) row.frame = SLIDE;
      row.x = Graph::Easing(BOX_X, BOX_LEFT, SLIDE, row.frame, 80);
      // The first three finds have places of their own. When row 3 comes in, rows 0 to 2 go from y
      // 51, 82 and 113 to 20, 51 and 82, and the top one leaves the clip.
      if (value1_ > VISIBLE_BOXES - 1) {
        for (int i = 0; i < value1_; ++i) {
          ary1_[i].y = Graph::Easing(ary1_[i].saved.y, ary1_[i].saved.y - BOX_STEP, FLASH, row.frame, 80);
        }
      }
      return true;
    case 1:
      row.flash = true;
      if (++row.frame > FLASH || skip) {
        row.state = 2;
        row.frame = 0;
        row.flash = false;
      }
      return true;
    default:
      row.arrow = true;
      // The key is not looked at here, so a skipped row still rests for its settling time before
      // the next one starts.
      if (++row.frame > SETTLE) {
        scrollValue_ = value1_;
        ++value1_;
      }
      return true;
  }
}

bool ResearchEndForm::ProList() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  const int n = ary1_.Size();
  // Number of scroll positions with three boxes in view: 5 finds give 3, so scrollValue_ runs from
  // 0 to 2.
  const int m = n > 2 ? n - 2 : n;
  // Adding m keeps the value from going negative at the top: with m = 3, going up from 0 gives 2.
  // The test of m avoids a remainder by zero when there are no finds.
  if (m > 0 && canvas().CheckKeyRepeat(KEY_UP)) scrollValue_ = (m + scrollValue_ - 1) % m;
  if (m > 0 && canvas().CheckKeyRepeat(KEY_DOWN)) scrollValue_ = (m + scrollValue_ + 1) % m;
  if (canvas().CheckKeyPulse(KEY_SELECT) || IsPushSoftLabel(SOFT_MODORU)) {
    // The step is closed only on leaving, after the drawing has finished with end_ and
    // GetNowInfo() for the step being reported.
    research_.ResearchEnd();
    return Pop();
  }
  return true;
}

// ---- Drawing.

void ResearchEndForm::Paint(Graphics& g) {
  if (processStep_ == RESEARCH_END_STEP_REPORT) {
    DrawReport(g);
  } else {
    DrawResults(g);
  }
}

void ResearchEndForm::DrawReport(Graphics& g) const {
  AddScreenTouch(g);
  orvanta::DrawWindow(g, 214, 117, WINDOW_OFFSET_Y, "ﾓｷﾗﾝ少年から報告", true);
  orvanta::DrawBox(g, 6, 24, 202, 84);
  const ResourceManager& items = *apdat().resWindowItem_;
  items.DrawSeb(g, 11, 28, RESWINDOW_LAB_DESK);
  items.DrawSeb(g, 19, 61, RESWINDOW_LAB_SHELF);
  apdat().resMokiran_->DrawSeb(g, 72, 88, RESMOKIRAN_SEB_STAND);
  apdat().resCom_->DrawSeb(g, 72, 60, RESCOM_SEB_FEEL_ICON, 7);
  research_.DrawIcon(g, 102, 41);
  // end_ counts the finished steps, so the one being reported is end_ + 1.
  DrawNumImage(g, RESCOM_SEB_NUM_MINI, research_.end_ + 1, 112, 49);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawText(research_.name_, 122, 42, 72, Graphics::ANCHOR_DEFAULT);
  g.DrawString("研究に動きがあった", 94, 65);
  g.DrawString("ようです", 94, 82);
  // Blinks, eight calls on and eight off, by the counter that ProReport advances.
  if (frame_ / 8 % 2 == 0) apdat().resCom_->DrawSeb(g, 195, 102, RESCOM_SEB_MINI_ARW, ARROW_FRAME);
}

// Not const, because the cheering animation of the final list advances frame_ here: its speed
// follows the paints, not Process.
void ResearchEndForm::DrawResults(Graphics& g) {
  orvanta::DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, "研究完成", true);
  orvanta::DrawBox(g, 9, 24, 204, 129);
  research_.DrawIcon(g, 33, 27);
  DrawNumImage(g, RESCOM_SEB_NUM_MINI, research_.end_ + 1, 43, 35);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(research_.name_, 53, 29);
  g.SetColor(COLOR_FONT_GRAY);
  g.DrawText("研究報告", 139, 29, 64, Graphics::ANCHOR_DEFAULT);
  g.SetColor(OUTLINE);
  g.FillRect(10, 44, 202, 1);
  g.DrawRect(17, 49, 187, 95);
  const Vector<Find>& finds = research_.GetNowInfo().findScript_;
  const Player& me = player();
  // The figures stand under the list, outside its clip. A cheering leader is taller than the room below the list,
  // so the list is drawn after them and keeps its last row whole.
  if (processStep_ == RESEARCH_END_STEP_LIST_CHECK) {
    DrawScroll(g, 215, 45, 109, std::max(value1_ - 2, 0), 1);
    me.Draw(g, 31, 169, 1, 0);
    apdat().resMokiran_->DrawSeb(g, 194, 169, RESMOKIRAN_SEB_STAND);
    const auto clip = g.ScopedImageClip(17, 49, 188, 96);
    const auto shapes = g.ScopedClip(17, 49, 188, 96);
    // Later rows are drawn first, so a new box at the third place slides in beneath the older one
    // that is still moving up from there. Rows after value1_ have not had their turn and stay
    // hidden.
    for (int i = ary1_.Size() - 1; i >= 0; --i) {
      const Row& row = ary1_[i];
      if (i > value1_) continue;
      DrawBox(g, finds[row.find], row.x, row.y, row.flash, row.arrow);
    }
    return;
  }
  const int n = ary1_.Size();
  DrawScroll(g, 215, 45, 109, n > 2 ? n - 2 : n, 1);
  // At least 1, since the frame counter is divided by it below.
  const int frames = std::max(apdat().resBody_->seb[RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame(), 1);
  me.Draw(g, 31, 169, RESBODY_SEB_JOY_JUMP_RIGHT, ++frame_ % frames);
  apdat().resMokiran_->DrawSeb(g, 194, 169, RESMOKIRAN_SEB_EXPLAIN);
  // The places are fixed here and the rows' animated positions are ignored; the second condition
  // stops short when fewer than three finds remain below the scroll value.
  for (int k = 0; k < VISIBLE_BOXES && scrollValue_ + k < n; ++k) {
    DrawBox(g, finds[ary1_[scrollValue_ + k].find], BOX_LEFT, 51 + BOX_STEP * k, false, false);
  }
  DrawBalloon(g, BALLOON_DEKIMASHITA, 193, 150);
  DrawCommand(g, "了解", 111, 156,
              {.anchor = Graphics::ANCHOR_CENTER, .active = true, .cursor = true, .touch = Click()});
}

// Draws one find with its corner at x, y. An id that its table does not hold leaves the picture
// and name out but still draws the box and label.
void ResearchEndForm::DrawBox(Graphics& g, const Find& find, int x, int y, bool flash, bool arrow) const {
  g.SetColor(OUTLINE);
  g.DrawRect(x, y, 181, 29);
  g.SetColor(244, 245, 241);
  g.FillRect(x + 1, y + 1, 180, 28);
  // What a box holds stays on its fill: the image clip crops pictures, and the clip any glow.
  const auto clip = g.ScopedImageClip(x + 1, y + 1, 180, 28);
  const auto shapes = g.ScopedClip(x + 1, y + 1, 180, 28);
  String name;
  String label;
  int nameX = x + 37;
  int nameY = y + 12;
  const ResourceManager& com = *apdat().resCom_;
  switch (find.kind) {
    case Research::ResearchInfo::GET_SURVIVAL:
      if (const data::Survival* tool = apdat().survivalList_.Find(find.id)) {
        name = tool->name_;
        // A move without a sprite of its own, marked by -1, is shown by its icon; the others are
        // shown by the leader performing them.
        if (tool->mainSeb_ == -1) {
          tool->DrawIcon(g, x + 8, y + 9);
        } else {
          player().DrawUnlit(g, x + 19, y + 25, tool->mainSeb_, LeaderFrameOf(tool->mainSeb_));
        }
      }
      label = "動きｹﾞｯﾄ";
      break;
    case Research::ResearchInfo::GET_BUILD:
      if (const data::ChipModel* model = apdat().chipModel_.Find(find.id)) DrawModel(g, *model, x, y);
      // A single find carries no number. A building has no name set either, so its picture alone
      // tells what it is.
      if (find.count > 1) {
        com.DrawSeb(g, x + 72, y + 11, RESCOM_SEB_NUM_YELLOW_2, TIMES_GLYPH);
        DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, find.count, x + 89, y + 10);
      }
      label = "建築可能";
      break;
    case Research::ResearchInfo::GET_ITEM: {
      // The count is what the bag takes when the report closes, so that a nearly full bag is not promised more.
      int count = find.count;
      if (const data::Consumables* item = apdat().consList_.Find(find.id)) {
        item->DrawIcon(g, x + 8, y + 8);
        name = item->name_;
        // With room for 3 more, a find of 5 shows 3. A full bag gives 0, and like a count of 1 it
        // is drawn without a number.
        count = std::min(count, std::max(data::Consumables::MAX_NUM - item->num_, 0));
      }
      if (count > 1) {
        com.DrawSeb(g, x + 88, y + 11, RESCOM_SEB_NUM_YELLOW_2, TIMES_GLYPH);
        DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, count, x + 101, y + 10);
      }
      nameX -= 12;
      nameY -= 2;
      label = "道具GET";
      break;
    }
    // Any kind not handled above is looked up as equipment.
    default:
      if (const data::Equip* equip = apdat().equipList_.Find(find.id)) {
        equip->DrawIcon(g, x + 4, y + 8);
        name = equip->name_;
      }
      label = "装備GET";
      break;
  }
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString(name, static_cast<float>(nameX), static_cast<float>(nameY));
  if (flash) {
    g.SetColor(Graphics::WHITE);
    // Covers the frame as well as the fill of the label, so the whole plate turns white for the
    // flash.
    g.FillRect(x + 116, y + 6, 55, 20);
  } else {
    g.SetColor(209, 169, 43);
    g.DrawRect(x + 116, y + 6, 54, 19);
    g.SetColor(245, 196, 49);
    g.FillRect(x + 117, y + 7, 53, 18);
  }
  g.NoteBox(x + 116, y + 6, 54, 19);
  g.SetColor(LABEL);
  g.DrawText(label, static_cast<float>(x + 120), static_cast<float>(y + 10), 52, Graphics::ANCHOR_DEFAULT);
  if (arrow) com.DrawSeb(g, x + 172, y + 23, RESCOM_SEB_MINI_ARW, ARROW_FRAME);
}

}  // namespace

SubFormPtr CreateResearchEnd(data::Research& res) { return std::make_shared<ResearchEndForm>(res); }

}  // namespace orvanta
