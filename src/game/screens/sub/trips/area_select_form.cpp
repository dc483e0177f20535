// The area select: where the player looks over an exploration area and sets the party out along one of its courses,
// resumes or restarts a suspended expedition there, or breaks off the one under way.

#include <algorithm>

#include "framework/core/caught_errors.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/gamedata/area.h"
#include "game/gamedata/client.h"
#include "game/gamedata/course.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/island.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sprites.h"
#include "game/gameutil/windows.h"
#include "game/island/map_chip.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/companions/party_bar.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "game/world/search_course.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_game.h"

namespace orvanta {
namespace {

// ProMain, ProCourse, ProGo and Depart each handle one step, in this order. The course step is
// skipped when there is no choice to make, and a refused warning in ProGo leads back to the main
// step.
enum Step : int { AREA_SELECT_STEP_MAIN, AREA_SELECT_STEP_COURSE, AREA_SELECT_STEP_GO, AREA_SELECT_STEP_GO_FINAL };
/// The dialogs that the screen tells apart by their `mode_`.
enum Question : int { QUESTION_NONE, QUESTION_SUSPEND, QUESTION_RESUME };
/// `course_` when the suspended expedition is resumed.
constexpr int RESUME = -99;
// The values of `command_`. They are added to VALUE_2 for touches and flipped with `1 - command_`
// for keys, so they have to stay 0 and 1.
constexpr int COMMAND_LEFT = 0;
constexpr int COMMAND_RIGHT = 1;
// The values of `scrollValue_`, flipped in the same way between two pages.
constexpr int PAGE_AREA = 0;
constexpr int PAGE_CLIENT = 1;
constexpr int WIDTH = 223;
constexpr int HEIGHT = 174;
constexpr int COMMAND_Y = 155;
// The length in pixels of the progress track, equal to the distance between the two flags that
// DrawAreaPage puts at x 87 and 199.
constexpr int TRACK = 112;

// At least 1, because callers take a frame counter modulo this value and a picture without frames
// would otherwise divide by zero.
int FrameCount(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }

/// How hard the area looks for the party: its average level against the area's.
int DifficultyBalloon(const data::Area& area) {
  const Vector<EnemyPtr> force = player().GetForce();
  int sum = 0;
  for (const EnemyPtr& member : force) sum += member->Lv_;
  // Integer division drops the fraction: levels 10, 11 and 14 average 35 / 3 = 11, which against
  // an area of level 12 gives -1 and so BALLOON_OSORERUNA. An empty force counts as level 0
  // instead of dividing by zero.
  const int d = (force.IsEmpty() ? 0 : sum / force.Size()) - area.lv_;
  // The thresholds are tested from the highest down, so each line covers just the range below the
  // one before it.
  if (d >= 5) return BALLOON_RAKUSYOU;
  if (d >= 0) return BALLOON_YAYA_KANTAN;
  if (d >= -2) return BALLOON_OSORERUNA;
  if (d >= -5) return BALLOON_IKERUYO;
  if (d >= -7) return BALLOON_MUZUKASII;
  return BALLOON_GANBATTE;
}

// Does nothing when the event list has no such id, so a missing event leaves the player without a
// message but does not stop the screen.
void RunEvent(int id, const String& rep = {}) {
  if (data::FixEvent* ev = apdat().eventList_.Find(id)) ev->ExeTutorial(data::FixEvent::NO_SPEAKER, 0, rep);
}

// A small state machine over one map chip. Process first deals with whatever closes or holds the
// screen and then runs the handler for `processStep_`; Paint reads the same members, so a step
// change shows at the next drawing.
class AreaSelectForm final : public SubForm {
 public:
  explicit AreaSelectForm(MapChip& chip) : SubForm(TYPE_AREA_SELECT), chip_(chip) {
    // A touch on a course row or on a command is delivered as VALUE_1 or VALUE_2 plus an index.
    // These bindings route the index into the same members that the keys change, so the handlers
    // need not tell the two apart.
    BindTouchValue(GameView::VALUE_1, course_);
    BindTouchValue(GameView::VALUE_2, command_);
  }

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  bool ProMain(data::Area& area);
  bool AnswerMain(data::Area& area);
  bool Select(data::Area& area);
  bool ProCourse(const data::Area& area);
  bool ProGo(const data::Area& area);
  bool Depart(data::Area& area);

  void DrawAreaPage(Graphics& g, const data::Area& area);
  void DrawClientPage(Graphics& g, const data::Area& area) const;
  void DrawCommands(Graphics& g, const data::Area& area);
  void DrawCourseChoice(Graphics& g, const data::Area& area);

  /// The expedition, when there is one in this area.
  SearchCourse* Here(const data::Area& area) const {
    // Null both when no expedition exists and when it belongs to another area; callers have to
    // test the result before using it.
    SearchCourse* run = player().searchCourse_.get();
    return run != nullptr && area.CheckSearchCourse(run) ? run : nullptr;
  }
  // UnderWay and Suspended split the same expedition by the player's state: STATE_NORMAL means
  // that it is waiting, any other state that it is running. The two are never true together.
  bool UnderWay(const data::Area& area) const {
    return Here(area) != nullptr && player().state_ != Player::STATE_NORMAL;
  }
  bool Suspended(const data::Area& area) const {
    return Here(area) != nullptr && player().state_ == Player::STATE_NORMAL;
  }
  /// Whether the party is on its way, to the area or home from its result, so that there is nothing to break off.
  bool Travelling(const data::Area& area) const {
    // UnderWay comes first because it proves that Here gives a non-null pointer, which IsEnding is
    // then called on.
    return UnderWay(area) && (player().state_ == Player::STATE_GOING || Here(area)->IsEnding());
  }

  // Held by reference, so the chip has to outlive the form. Its area is fetched again on each
  // update and drawing, with a null check each time.
  MapChip& chip_;
  int processStep_ = AREA_SELECT_STEP_MAIN;
  int course_ = 0;  ///< In the open courses, or `RESUME`.
  int command_ = COMMAND_RIGHT;
};

void AreaSelectForm::SetUp() {
  command_ = COMMAND_RIGHT;
  // A null `resEvent_` is the sign that the screen cannot open. A chip without an area, an area
  // without an open course and a failed load all leave it null, and Process then pops the form on
  // its first update.
  resEvent_ = nullptr;
  const data::Area* area = chip_.GetArea();
  if (area == nullptr) return;
  const Vector<data::Course*> open = area->GetOpenCourse();
  if (open.IsEmpty()) return;
  try {
    // The strip is taken from the first open course, whichever course the player picks later.
    resEvent_ = open[0]->LoadResource();
  } catch (const std::exception& e) {
    // Without the strip's picture there is nothing to show: the screen closes at once.
    ReportCaught(e, "AreaSelect");
  }
}

bool AreaSelectForm::Process() {
  data::Area* area = chip_.GetArea();
  if (!resEvent_ || area == nullptr) return Pop();
  // While this event runs it takes the whole update, so no key reaches the screen behind it.
  if (data::FixEvent* first = apdat().eventList_.Find(data::EV_FIRST_SELECT_AREA); first && first->ExeEvent()) {
    return true;
  }
  const SearchCourse* run = player().searchCourse_.get();
  // An expedition running in another area blocks this one: a dialog names that area and the form
  // closes. A merely suspended one elsewhere passes, and ProGo deals with the treasure that it may
  // still hold.
  if (run != nullptr && !area->CheckSearchCourse(run) && player().state_ != Player::STATE_NORMAL) {
    apdat().Push(MakeDialog(Language::LT("<0>を\n探検中です", run->GetArea().name_)));
    return Pop();
  }
  switch (processStep_) {
    case AREA_SELECT_STEP_MAIN:
      return ProMain(*area);
    case AREA_SELECT_STEP_COURSE:
      return ProCourse(*area);
    case AREA_SELECT_STEP_GO:
      return ProGo(*area);
    // AREA_SELECT_STEP_GO_FINAL ends up here, one update after ProGo chose it.
    default:
      return Depart(*area);
  }
}

bool AreaSelectForm::ProMain(data::Area& area) {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  // An open question is read before the keys. When AnswerMain returns false, the main step goes on
  // with its normal input in the same update.
  if (dialog_ && AnswerMain(area)) return true;
  if (IsPushSoftLabel(SOFT_MODORU)) return Pop();
  ++frame_;
  Canvas& keys = canvas();
  // With two pages, up and down both come to the same flip.
  if (keys.CheckKeyRepeat(KEY_UP) || keys.CheckKeyRepeat(KEY_DOWN)) scrollValue_ = 1 - scrollValue_;
  // An expedition under way has a single command, so there is nothing to move between and
  // `command_` stays as it is.
  if ((keys.CheckKeyRepeat(KEY_LEFT) || keys.CheckKeyRepeat(KEY_RIGHT)) && !UnderWay(area)) command_ = 1 - command_;
  if (!keys.CheckKeyPulse(KEY_SELECT)) return true;
  return Select(area);
}

/// Reads the answer of the question that is open, once. True when it ends the update.
bool AreaSelectForm::AnswerMain(data::Area& area) {
  // TakeDialog may give nothing, in which case no answer is acted on. `mode_` was set when the
  // question was pushed and tells which one this is; `result_` is the index of the chosen label.
  const SubFormPtr answered = TakeDialog();
  if (!answered) return false;
  if (answered->mode_ == QUESTION_RESUME) {
    if (answered->result_ == 1) {
      // The second label, starting over, drops the old expedition at once, before a course is
      // chosen and before ProGo runs.
      player().ResetSearch();
      course_ = 0;
      if (area.GetOpenCourse().Size() > 1) {
        command_ = COMMAND_LEFT;
        processStep_ = AREA_SELECT_STEP_COURSE;
      } else {
        processStep_ = AREA_SELECT_STEP_GO;
      }
      return true;
    }
    if (answered->result_ == 0) {
      // The marker replaces an index into the open courses, so ProGo skips its comparison and
      // Depart takes the course from the expedition itself.
      course_ = RESUME;
      processStep_ = AREA_SELECT_STEP_GO;
      return true;
    }
  } else if (answered->mode_ == QUESTION_SUSPEND && answered->result_ == 0) {
    // Suspending only adds a command to the running expedition and closes the screen; the player's
    // state is not changed here.
    if (player().searchCourse_) player().searchCourse_->AddCommandSuspend();
    return Pop();
  }
  return false;
}

// Acts on the decision key. The checks run in a fixed order: an expedition under way, then the
// left command, then the party's health, then food, and last whether to resume or to pick a
// course. The first that applies ends the call.
bool AreaSelectForm::Select(data::Area& area) {
  Player& me = player();
  if (UnderWay(area)) {
    // The key is swallowed while the party travels, which matches DrawCommands showing a plain
    // notice there.
    if (Travelling(area)) return true;
    const String text = me.IsCharSearchMap() ? Language::LT("探検を中断し\n<0>に戻りますか", me.islandName_)
                                             : String("探検を中断しますか");
    Push(text, "はい\tいいえ", 1);
    dialog_->mode_ = QUESTION_SUSPEND;
    return true;
  }
  // The left command has two meanings, chosen by the same IsCharSearchMap test that picks its
  // label in DrawCommands: going home from a search map, or editing the party.
  if (command_ == COMMAND_LEFT) {
    if (me.IsCharSearchMap()) {
      apdat().Push(CreateReturnHome(true));
      return Pop();
    }
    return PushDialog(CreateBattleEdit(BATTLE_EDIT_MODE_ALL));
  }
  const Vector<EnemyPtr> force = me.GetForce();
  // One member is enough, but it needs a force id of at most 2 and some battle HP left; others in
  // the force do not count.
  const bool ableToFight = std::any_of(force.begin(), force.end(), [](const EnemyPtr& member) {
    return member->GetForceID() <= 2 && member->battleHP_ > 0;
  });
  if (!ableToFight) {
    RunEvent(data::EV_AREA_SELECT_MAIN_ALL_DEAD);
    return true;
  }
  // This only tests the food, and having exactly the cost is enough. Depart does the paying, so
  // turning back before then costs nothing.
  if (me.GetResearchPoint(Player::POINT_FOOD) < area.GetDepartureCost()) {
    RunEvent(data::EV_AREA_SELECT_UNDER_COST, Player::GetPointName(Player::POINT_FOOD));
    return true;
  }
  // Clears an earlier pick, which is still set when the player declined the treasure warning and
  // came back to the main step.
  course_ = 0;
  if (const SearchCourse* run = Here(area)) {
    Push(Language::LT("現在<0>%地点にいます", run->GetSearchRatio()).Trim(), "つづきから\tはじめから", 0);
    dialog_->mode_ = QUESTION_RESUME;
    return true;
  }
  // SetUp has made sure that at least one course was open, so a size of 1 leaves no choice and the
  // chooser is skipped.
  if (area.GetOpenCourse().Size() == 1) {
    processStep_ = AREA_SELECT_STEP_GO;
  } else {
    command_ = COMMAND_LEFT;
    processStep_ = AREA_SELECT_STEP_COURSE;
  }
  return true;
}

bool AreaSelectForm::ProCourse(const data::Area& area) {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  // Never below 1, since it is the divisor of the wrap-around. With three courses, up from 0 gives
  // (0 + 3 - 1) % 3 = 2 and down from 2 gives (2 + 3 + 1) % 3 = 0.
  const int n = std::max(area.GetOpenCourse().Size(), 1);
  Canvas& keys = canvas();
  if (keys.CheckKeyRepeat(KEY_UP)) course_ = (course_ + n - 1) % n;
  if (keys.CheckKeyRepeat(KEY_DOWN)) course_ = (course_ + n + 1) % n;
  if (keys.CheckKeyPulse(KEY_SELECT)) {
    processStep_ = AREA_SELECT_STEP_GO;
  } else if (IsPushSoftLabel(SOFT_MODORU)) {
    // Going back here closes the whole screen, not just the chooser.
    return Pop();
  }
  return true;
}

// Runs on each update while its warning is open, and does nothing until the answer comes. Yes (0)
// leads to the departure, any other result back to the main step.
bool AreaSelectForm::ProGo(const data::Area& area) {
  if (dialog_) {
    if (const SubFormPtr answered = TakeDialog()) {
      processStep_ = answered->result_ == 0 ? AREA_SELECT_STEP_GO_FINAL : AREA_SELECT_STEP_MAIN;
    }
    return true;
  }
  const Player& me = player();
  const Vector<data::Course*> open = area.GetOpenCourse();
  // Treasure in reserve is lost only by leaving for a different course than that of the present
  // expedition. The test for RESUME comes first because -99 must never be used as an index into
  // the open courses.
  if (course_ != RESUME && me.searchCourse_ && !me.reserveCasket_.IsEmpty() &&
      me.searchCourse_->GetCourse().id_ != open[course_]->id_) {
    RunEvent(data::EV_AREA_SELECT_SUSPEND_THROW_CASKET,
             me.searchCourse_->GetCourse().name_ + "\t" + me.reserveCasket_.Size());
    Push("宝箱を失いますが\n出発しますか", "はい\tいいえ", 1);
    return true;
  }
  // With nothing to lose, the departure needs no further question.
  processStep_ = AREA_SELECT_STEP_GO_FINAL;
  return true;
}

bool AreaSelectForm::Depart(data::Area& area) {
  Player& me = player();
  // The resumed course comes from the expedition, so `searchCourse_` has to be set whenever
  // `course_` is RESUME; Select asks that question only when Here found one.
  data::Course& course = course_ == RESUME ? me.searchCourse_->GetCourse() : *area.GetOpenCourse()[course_];
  const int cost = area.GetDepartureCost();
  me.GoSearchArea(course);
  // Every departure pays, a resumed one too.
  me.AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_FOOD, -cost, GET_COIN_TYPE::IN_GAME);
  area.new_ = NO;
  // An area already searched to its end passes the course's name to the departure event.
  const String destination = area.IsSearchEnd() ? course.name_ : String();
  // The form leaves the stack before the departure event is pushed, so the event does not lie on
  // top of it.
  Pop();
  apdat().Push(CreateDepartureEvent(destination));
  return true;
}

// ---- Drawing.

void AreaSelectForm::Paint(Graphics& g) {
  const data::Area* area = chip_.GetArea();
  // Nothing is drawn in the final step, so the window is already gone in the frame before Depart
  // runs.
  if (processStep_ == AREA_SELECT_STEP_GO_FINAL || !resEvent_ || area == nullptr) return;
  const data::Island& island = area->GetIsLand();
  orvanta::DrawWindow(g, WIDTH, HEIGHT, WINDOW_OFFSET_Y, "探検エリア", true);
  const ResourceManager& game = *apdat().resGame_;
  game.DrawSeb(g, 22, 37, RESGAME_SEB_BOTTOM_ISLAND);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(island.GetName(), 41, 26);
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("開拓", Language::Japanese() ? 138 : 112, 26);
  g.SetColor(255, 255, 255);
  g.DrawRect(164, 26, 52, 11);
  g.SetColor(254, 191, 83);
  g.FillRect(165, 27, 51, 10);
  const int ratio = island.GetClearAreaRatio();
  int x = 166;
  // One full heart for each 20 %, and a further one in frame 1 for a remainder of 10 or more. A
  // ratio of 70 gives three full hearts and then that frame at x 196.
  for (int i = 0; i < ratio / 20; ++i, x += 10)
    apdat().resEffect_->DrawSeb(g, x, 28, RESEFFECT_SEB_WINDOW_ITEM_HEART, 0);
  if (ratio % 20 >= 10) apdat().resEffect_->DrawSeb(g, x, 28, RESEFFECT_SEB_WINDOW_ITEM_HEART, 1);
  orvanta::DrawBox(g, 9, 41, 204, 109);
  DrawScroll(g, 216, 40, 109, 2, 1);
  if (scrollValue_ == PAGE_CLIENT) {
    DrawClientPage(g, *area);
  } else {
    DrawAreaPage(g, *area);
  }
  DrawCommands(g, *area);
  if (processStep_ == AREA_SELECT_STEP_COURSE) DrawCourseChoice(g, *area);
}

void AreaSelectForm::DrawClientPage(Graphics& g, const data::Area& area) const {
  g.SetColor(208, 233, 247);
  g.FillRect(17, 47, 188, 72);
  g.SetColor(129, 192, 227);
  g.FillRect(19, 49, 184, 68);
  // The text, the client and the address of the page all turn on this one flag: before the area is
  // searched to its end the `before` set is used, afterwards the `after` set.
  const bool before = !area.IsSearchEnd();
  TextLayout::Draw(g, before ? area.beforeTxt_ : area.afterTxt_, 26, 56, 168, 69, COLOR_FONT_BLACK, 10,
                   Graphics::ANCHOR_DEFAULT);
  // An id of -1 stands for no client. That and an id missing from the list both leave the page
  // with its text alone.
  const int clientID = before ? area.beforeClient_ : area.afterClient_;
  const data::Client* client = clientID == -1 ? nullptr : apdat().clientList_.Find(clientID);
  if (client == nullptr) return;
  g.SetColor(COLOR_FONT_GRAY);
  g.DrawString(Language::LT("<0>さんの情報", client->name_), 111, 129, Graphics::ANCHOR_CENTER);
  client->Draw(g, 193, 142);
  DrawBalloon(g, DifficultyBalloon(area), 193, 125);
}

void AreaSelectForm::DrawAreaPage(Graphics& g, const data::Area& area) {
  const ResourceManager& com = *apdat().resCom_;
  const bool hidden = !area.IsSearchEnd();
  g.SetColor(232, 232, 232);
  g.FillRect(15, 44, 60, 60);
  {
    // The chip's picture may be larger than the grey square, and the clip keeps it inside; the
    // inner scope ends it before the labels are drawn.
    const auto clip = g.ScopedImageClip(15, 44, 60, 60);
    chip_.Draw(g, 15, 65, hidden);
  }
  g.SetColor(COLOR_FONT_BLACK);
  // Short of the food icon, which a wider word touched.
  DrawFittedString(g, "費用", 12, 92, 24);
  com.DrawSeb(g, 37, 92, RESCOM_SEB_RESEARCH_POINT_ICON, RESCOM_FRAME_RESEARCH_POINT_ICON_FOOD);
  DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, area.GetDepartureCost(), 67, 93, 0, 2);
  // Moves up and down by one pixel every four frames.
  if (hidden) com.DrawSeb(g, 44, 65 - frame_ / 4 % 2, RESCOM_SEB_FEEL_ICON, 2);

  apdat().resGame_->DrawSeb(g, 85, 46, RESGAME_SEB_AREA_INFO);
  const Box paper = NameBannerPaper(85, 46);
  g.NoteBox(paper.x, paper.y, paper.width, paper.height);
  const String title = area.name_ + " Lv" + static_cast<int>(area.lv_);
  const int newMark = area.IsNew() ? 15 : 0;
  // A long name is narrowed onto the paper, beside the new mark.
  const int room = NAME_BANNER_ROOM - newMark;
  // Centres the mark and the title together around x 146. A title 60 wide with the 15 of the mark
  // starts at 146 - 75 / 2 = 109, and its text at 124. The width is capped at `room`, as
  // DrawFittedString narrows it to that.
  const int left = 146 - (std::min(g.StringWidth(title), room) + newMark) / 2;
  if (newMark > 0) com.DrawSeb(g, left, 51, RESCOM_SEB_HATU);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFittedString(g, title, left + newMark, 51, room);

  g.SetColor(232, 232, 232);
  g.FillRect(83, 70, 123, 33);
  g.SetColor(195, 195, 195);
  g.FillRect(84, 71, 121, 31);
  if (hidden) {
    // An unexplored area shows no scenery, just 31 rows of one pixel that lighten from grey 139
    // towards 195.
    for (int i = 0; i < 31; ++i) {
      const int grey = Graph::Easing(139, 195, 31, i, 80);
      g.SetColor(grey, grey, grey);
      g.FillRect(85, 72 + i, 120, 1);
    }
  } else {
    // The course's far band is wider than the strip: only the strip shows of it.
    const auto clip = g.ScopedImageClip(85, 72, 120, 31);
    DrawLong(g, *resEvent_, 0, 0, -1, 85, 72, 120);
  }

  const SearchCourse* run = Here(area);
  const int ratio = run != nullptr ? run->GetSearchRatio() : 0;
  // Scales the percentage to the track: 50 % gives 56, which puts the walker at x 144. Without an
  // expedition here it walks on the spot at the left flag, and no number is drawn.
  const int p = ratio * TRACK / 100;
  const Player& me = player();
  me.Draw(g, 88 + p, 98, RESBODY_SEB_WALK_RIGHT, frame_ % FrameCount(*apdat().resBody_, RESBODY_SEB_WALK_RIGHT));
  for (const int flagX : {87, 199}) {
    g.SetColor(255, 138, 0);
    g.FillRect(flagX, 95, 5, 4);
    g.SetColor(255, 217, 0);
    g.FillRect(flagX, 96, 4, 3);
  }
  g.SetColor(255, 138, 0);
  g.FillRect(92, 97, 106, 1);
  if (run != nullptr) {
    DrawNumImage(g, RESCOM_SEB_NUM2, ratio, 93 + p, 91, 0, Graphics::ANCHOR_RIGHT);
    com.DrawSeb(g, 93 + p, 91, RESCOM_SEB_NUM2, 11);
  }
  DrawBattleMembar(g, 111, 105, 2, false);
}

void AreaSelectForm::DrawCommands(Graphics& g, const data::Area& area) {
  const Player& me = player();
  const int leftX = Language::Japanese() ? 38 : 15;
  const String left = me.IsCharSearchMap() ? String("家に帰る") : String("ﾒﾝﾊﾞｰ変更");
  const ResourceManager& com = *apdat().resCom_;
  // This branch returns early, so the two normal commands are neither drawn nor open to touch
  // while an expedition is under way.
  if (UnderWay(area)) {
    g.SetColor(COLOR_FONT_GRAY);
    g.DrawString(left, leftX, COMMAND_Y);
    if (Travelling(area)) {
      g.SetColor(COLOR_FONT_BLACK);
      g.DrawString("移動中です", 145, COMMAND_Y);
      com.DrawSeb(g, 137, 168, RESCOM_SEB_COMMAND_MARK);
    } else {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(131, 154, 65, 15);
      g.SetColor(255, 0, 0);
      g.DrawString("中断する", 145, COMMAND_Y);
      com.DrawSeb(g, 137, 168, RESCOM_SEB_COMMAND_MARK);
      com.DrawSeb(g, 203, 161, RESCOM_SEB_FINGER_L);
      AddTouch(g, {131, 154, 65, 15}, Click());
    }
    return;
  }
  const bool main = processStep_ == AREA_SELECT_STEP_MAIN;
  const String right = Suspended(area) ? String("続きから再開") : String("探検に出発");
  // Both commands share this style. The chosen one stays highlighted in the course step, but the
  // cursor and the touch areas exist in the main step alone, so a tap cannot change `command_`
  // behind the chooser.
  const auto style = [&](int which) {
    const bool active = command_ == which;
    return CommandStyle{.active = active,
                        .cursor = active && main,
                        .margin = 4,
                        .touch = main ? Drug(GameView::VALUE_2 + which) : TouchCommand{}};
  };
  DrawCommand(g, left, leftX, COMMAND_Y, style(COMMAND_LEFT));
  DrawCommand(g, right, 131, COMMAND_Y, style(COMMAND_RIGHT));
}

void AreaSelectForm::DrawCourseChoice(Graphics& g, const data::Area& area) {
  const Vector<data::Course*> open = area.GetOpenCourse();
  const int n = open.Size();
  g.SetRenderMode(Graphics::OP_ADD, 128, 127);
  g.SetColor(0, 0, 0);
  g.FillRect(0, 0, WIDTH, HEIGHT);
  // Puts the normal mode back before the window is drawn, which would otherwise be blended like
  // the dark sheet.
  g.SetRenderMode();
  // The window grows by 17 pixels a course: three courses make it 130 high, with rows at y 47, 64
  // and 81 and the hint at 111.
  const int height = 17 * n + 79;
  const auto origin = g.ScopedOrigin((SCREEN_WIDTH - 146) / 2, WINDOW_OFFSET_Y + (SCREEN_HEIGHT - height) / 2, false);
  DrawMiniWindow(g, 0, 0, 146, height);
  orvanta::DrawBox(g, 11, 23, 127, 17 * n + 33);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("コースの選択", 73, 9, Graphics::ANCHOR_CENTER);
  for (int i = 0; i < n; ++i) {
    const int y = 47 + 17 * i;
    if (i == course_) {
      g.SetColor(COLOR_SELECT_BG);
      g.FillRect(18, y - 7, 111, 15);
      apdat().resCom_->DrawSeb(g, 137, y, RESCOM_SEB_FINGER_L);
    }
    // The row's index reaches `course_` through the VALUE_1 binding, which is why it has to match
    // the order of GetOpenCourse.
    AddTouch(g, {18, y - 7, 111, 15}, Drug_sel(GameView::VALUE_1 + i, 1));
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString(open[i]->name_, 44, y - 5);
  }
  g.SetColor(COLOR_FONT_BLUE);
  g.DrawString("タッチで探検に出発", 73, 17 * n + 60, Graphics::ANCHOR_CENTER);
}

}  // namespace

SubFormPtr CreateAreaSelect(MapChip& chip) { return std::make_shared<AreaSelectForm>(chip); }

}  // namespace orvanta
