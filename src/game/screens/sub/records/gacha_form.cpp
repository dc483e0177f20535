// The lottery: trades medals for the prize of one of three covered boxes, mostly a companion.

#include <algorithm>
#include <array>
#include <optional>

#include "framework/core/log.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/app/my_config.h"
#include "game/gamedata/client.h"
#include "game/gamedata/consumables.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/equip.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/random.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/records/gacha_draw.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

using data::Enemy;

// Runs a medal lottery as a state machine: Process moves processStep_ from the greeting through
// the choice of a course, the opening curtain and the choice of a box to the result, where reveal_
// divides the animation into phases of its own. Payment, the drawing of all three boxes and the
// award happen together in ChooseBox, when a box is picked. What follows only displays boxes_, so
// chosen_ and the prizes must not change after that point. Paint reads the same state and
// registers the touch areas.
enum Step : int {
  GACHA_STEP_GREETING,
  GACHA_STEP_COURSE_SELECT,
  GACHA_STEP_CURTAIN_OPEN,
  GACHA_STEP_ITEM_SELECT,
  GACHA_STEP_RESULT,
};
/// The phases of the result: waiting, the covers lift, the prize moves to the centre, it is shown.
enum Reveal : int { REVEAL_WAIT = -1, REVEAL_LIFT, REVEAL_MOVE, REVEAL_SHOW };

constexpr int BOXES = 3;
constexpr int HOME_Y = 102;
constexpr int CENTRE_X = 111;
constexpr int DRAW_PASSES = 10;
constexpr int LIFT_FRAMES = 80;
constexpr int MOVE_FRAMES = 40;
constexpr int TITLE_COLOR = Graphics::GetColorOfRGB(88, 33, 2);
constexpr int STAGE_LINE = Graphics::GetColorOfRGB(166, 137, 50);

// At least 1, because the callers use the count as the divisor of a modulo.
int FrameCount(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }

/// One of the three boxes: its prize, and the cover over it.
struct GachaBox {
  Point home;
  Point prize;
  Point cover;
  GachaPrize content;
  // Has meaning for a companion only; GivePrize replaces the rolled level of the chosen box with
  // the one awarded.
  int lv = 1;
  int frame = 0;  ///< Of a companion's walk.
  bool coverGone = false;
  bool hidden = true;
};

// The inherited select_ holds the course, 0 for the cheap one and 1 for the expensive one, while
// chosen_ holds the box and is bound to a touch value as well as moved by the keys.
class GachaForm final : public SubForm {
 public:
  GachaForm() : SubForm(TYPE_GACHA) { BindTouchValue(GameView::VALUE_2, chosen_); }

  String ToString() const override {
    return SubForm::ToString() + " step " + processStep_ + " course " + select_ + " box " + chosen_;
  }

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  bool ChooseCourse();
  bool OpenCurtain();
  bool ChooseBox();
  void DrawBoxes();
  void GivePrize();
  bool ProResult();
  bool Leave();

  void DrawBox(Graphics& g, int n);
  void DrawPrize(Graphics& g, GachaBox& box, bool chosen);
  void DrawMessage(Graphics& g) const;
  void DrawCourses(Graphics& g);

  bool HighPrice() const { return select_ == 1; }

  int processStep_ = GACHA_STEP_GREETING;
  int curtain_ = 0;  ///< Frame of the stage curtain.
  int chosen_ = 1;   ///< The box under the cursor.
  int reveal_ = REVEAL_WAIT;
  bool lost_ = false;  ///< The prize was one more of what the player already holds the most of, and is not kept.
  std::array<GachaBox, BOXES> boxes_;
};

// Places the boxes at x 51, 111 and 171, each reset to its defaults, with the cursor on the middle
// one, 3 / 2 = 1.
void GachaForm::SetUp() {
  for (int n = 0; n < BOXES; ++n) {
    const Point home{51 + 60 * n, HOME_Y};
    boxes_[n] = GachaBox{};
    boxes_[n].home = boxes_[n].prize = boxes_[n].cover = home;
  }
  chosen_ = BOXES / 2;
}

bool GachaForm::Process() {
  switch (processStep_) {
    case GACHA_STEP_GREETING: {
      data::FixEvent* first = apdat().eventList_.Find(data::EV_GACHA_SHOP_FIRST_GREETING);
      // The ordinary greeting runs only if the first one is absent or its ExeEvent returns false.
      // The step moves on either way, so the same form does not greet twice.
      if (first == nullptr || !first->ExeEvent()) {
        if (data::FixEvent* greeting = apdat().eventList_.Find(data::EV_GACHA_SHOP_GREETING)) greeting->ExeEvent();
      }
      processStep_ = GACHA_STEP_COURSE_SELECT;
      return true;
    }
    case GACHA_STEP_COURSE_SELECT:
      return ChooseCourse();
    case GACHA_STEP_CURTAIN_OPEN:
      return OpenCurtain();
    case GACHA_STEP_ITEM_SELECT:
      return ChooseBox();
    default:
      return ProResult();
  }
}

bool GachaForm::ChooseCourse() {
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  if (canvas().CheckKeyRepeat(KEY_LEFT) || canvas().CheckKeyRepeat(KEY_RIGHT)) select_ = (select_ + 1) % 2;
  if (canvas().CheckKeyPulse(KEY_SELECT)) {
    // This only checks the balance; ChooseBox takes the medals. Going back from this step
    // therefore costs nothing, and the back label is not offered again until the prize is shown.
    if (player().GetResearchPoint(Player::POINT_GOLD) < GACHA_COST[select_]) {
      return Push(CreatePointCheckDialog(Player::POINT_GOLD));
    }
    curtain_ = 0;
    processStep_ = GACHA_STEP_CURTAIN_OPEN;
    return true;
  }
  if (IsPushSoftLabel(SOFT_MODORU)) return Leave();
  return true;
}

bool GachaForm::OpenCurtain() {
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  const int frames = FrameCount(*apdat().resWindowItem_, RESWINDOW_GACHA_STAGE_CURTAIN);
  // The wrap to 0 signals the end, and curtain_ is then set to the last frame so that Paint keeps
  // drawing the curtain as the animation left it. With 10 frames it goes 8, 9, then 0, which
  // becomes 9; with a single frame the step ends on the first call.
  curtain_ = (curtain_ + 1) % frames;
  if (curtain_ == 0) {
    curtain_ = frames - 1;
    processStep_ = GACHA_STEP_ITEM_SELECT;
  }
  return true;
}

bool GachaForm::ChooseBox() {
  // Adding BOXES - 1 keeps the remainder from going negative: from box 0, (0 + 2) % 3 gives box 2.
  if (canvas().CheckKeyRepeat(KEY_LEFT)) chosen_ = (chosen_ + BOXES - 1) % BOXES;
  if (canvas().CheckKeyRepeat(KEY_RIGHT)) chosen_ = (chosen_ + 1) % BOXES;
  if (!canvas().CheckKeyPulse(KEY_SELECT)) return true;
  // chosen_ indexes boxes_ from here on, and its touch binding bypasses the wrap above, so it is
  // forced into 0 to 2 first.
  chosen_ = std::clamp(chosen_, 0, BOXES - 1);
  player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, -GACHA_COST[select_],
                            GET_COIN_TYPE::IN_GAME);
  DrawBoxes();
  GivePrize();
  reveal_ = REVEAL_WAIT;
  frame_ = 0;
  processStep_ = GACHA_STEP_RESULT;
  MyConfig::ConnectAccessCounter(String("gacha_") + select_, MyConfig::COUNT_STATE_ANALYTICS);
  // The prize is saved before it is shown, so quitting during the reveal cannot buy a second draw.
  return Push(CreateSave(true));
}

/// Fills all three boxes, drawing again while none holds a companion, ten times at most.
void GachaForm::DrawBoxes() {
  // A companion's level is rolled between 1 and the highest level among those the player holds.
  // Starting at 1 keeps that range valid when enemyBox_ is empty or has only null entries, which
  // the loop skips.
  int topLv = 1;
  for (const EnemyPtr& enemy : player().enemyBox_) {
    if (enemy) topLv = std::max(topLv, enemy->Lv_);
  }
  for (int pass = 0; pass < DRAW_PASSES; ++pass) {
    bool companion = false;
    for (GachaBox& box : boxes_) {
      box.content = ChoiceGachaItem(HighPrice());
      if (box.content.kind == GachaPrize::KIND_ENEMY) {
        box.lv = std::min(GetRand(1, topLv), Enemy::LV_MAX);
        companion = true;
      }
    }
    // A further pass refills all three boxes, discarding the earlier prizes. If none brings a
    // companion, those of the tenth pass stand.
    if (companion) return;
    Log::Info(String("モンスター含まれず=") + pass);
  }
}

void GachaForm::GivePrize() {
  GachaBox& box = boxes_[chosen_];
  lost_ = false;
  const auto raise = [this](auto& row) {
    // Has to be read before the count rises: at 98 the prize is kept and the count becomes 99,
    // while at 99 lost_ is set and the clamp brings 100 back to 99. Tested afterwards, the 99th
    // piece would be reported as lost.
    lost_ = row.num_ >= 99;
    row.num_ = static_cast<int8_t>(std::clamp(row.num_ + 1, 0, 99));
    row.MarkFound();
  };
  switch (box.content.kind) {
    case GachaPrize::KIND_EQUIP:
      if (data::Equip* equip = apdat().equipList_.Find(box.content.row)) raise(*equip);
      break;
    case GachaPrize::KIND_ITEM:
      if (data::Consumables* item = apdat().consList_.Find(box.content.row)) raise(*item);
      break;
    case GachaPrize::KIND_ENEMY:
      if (Enemy* species = apdat().enemyList_.Find(box.content.row)) {
        // Stored back in the box so that the level DrawPrize shows is the level of the companion
        // handed over.
        box.lv = GachaPrizeLv(box.lv, HighPrice());
        // It waits in the capture queue until the main screen introduces it.
        player().captureEnemy_.Add(species->GetGachaEnemy(box.lv, GachaRacialLv(HighPrice())));
      }
      break;
    default:
      break;
  }
}

bool GachaForm::ProResult() {
  const bool skip = canvas().CheckKeyPulse(KEY_SELECT);
  switch (reveal_) {
    case REVEAL_WAIT:
      if (skip) reveal_ = REVEAL_LIFT;
      return true;
    case REVEAL_LIFT: {
      // f is the count before this frame and frame_ the count after it, so the easing gets 1 to 40
      // in the first half and, less 40, 1 to 40 again in the second: f = 40 gives 41 - 40 = 1.
      const int f = frame_++;
      if (skip) frame_ = LIFT_FRAMES;
      if (!skip && f < 40) {
        for (GachaBox& box : boxes_) {
          box.hidden = false;
          box.cover.y = Graph::Easing(box.home.y, box.home.y - 5, 40, frame_, 80);
        }
      } else if (!skip && f <= 79) {
        for (GachaBox& box : boxes_) {
          box.hidden = false;
          box.cover.y = Graph::Easing(box.home.y - 5, 20, 20, frame_ - 40, 80);
        }
      } else {
        // Reached after 80 frames or at once on a skip, so it sets the flags of all boxes itself
        // instead of relying on the branches above. A cover.y of 0 also takes the box's number off
        // the stage: DrawBox places it 23 above the cover, at -23, while the clip begins at 47.
        for (int n = 0; n < BOXES; ++n) {
          boxes_[n].coverGone = true;
          boxes_[n].cover.y = 0;
          boxes_[n].hidden = n != chosen_;
        }
        frame_ = 0;
        reveal_ = REVEAL_MOVE;
      }
      return true;
    }
    case REVEAL_MOVE: {
      ++frame_;
      // A skip does not change the phase by itself: it sets the count to 40, the easing below
      // places the prize for that frame, and the next call without a press counts 41 and goes on
      // to the showing.
      if (skip) {
        frame_ = MOVE_FRAMES;
      } else if (frame_ > MOVE_FRAMES) {
        // The prize stays where the move left it, in the centre.
        frame_ = 0;
        reveal_ = REVEAL_SHOW;
        return true;
      }
      GachaBox& box = boxes_[chosen_];
      box.prize.x = Graph::Easing(box.home.x, CENTRE_X, 30, frame_, 80);
      return true;
    }
    default: {
      SetSoftLabel(SOFT_NONE, SOFT_MODORU);
      GachaBox& box = boxes_[chosen_];
      if (box.content.kind == GachaPrize::KIND_ENEMY) {
        box.frame = (box.frame + 1) % FrameCount(*apdat().resEnemy_, RESENEMY_SEB_WALK_RIGHT);
      }
      if (skip || IsPushSoftLabel(SOFT_MODORU)) return Leave();
      return true;
    }
  }
}

// Serves both the way back from the course choice and the end of the reveal. self holds a
// reference because Pop may release the last other one while this method is still running.
bool GachaForm::Leave() {
  const auto self = shared_from_this();
  Pop();
  data::FixEvent* first = apdat().eventList_.Find(data::EV_GACHA_FIRST_END_TALK);
  if (first == nullptr || !first->ExeEvent()) {
    if (data::FixEvent* talk = apdat().eventList_.Find(data::EV_GACHA_END_TALK)) talk->ExeEvent();
  }
  return true;
}

// ---- Drawing.

void GachaForm::Paint(Graphics& g) {
  const ResourceManager& items = *apdat().resWindowItem_;
  const ResourceManager& game = *apdat().resGame_;
  orvanta::DrawWindow(g, 223, 174, WINDOW_OFFSET_Y, "運試し", true);
  items.DrawSeb(g, 7, 21, RESWINDOW_INFO_BAR);
  game.DrawSeb(g, 40, 38, RESGAME_SEB_CASKET, 0);
  game.DrawSeb(g, 182, 38, RESGAME_SEB_CASKET, 0);
  g.SetColor(TITLE_COLOR);
  g.DrawString("おまかせ人材ｾﾝﾀｰ", 111, 26, Graphics::ANCHOR_CENTER);

  // The qualifier is needed because the member DrawBox(g, n) hides the free function of that name.
  orvanta::DrawBox(g, 9, 41, 204, 109);
  g.SetColor(STAGE_LINE);
  g.DrawRect(22, 46, 179, 79);
  {
    const auto clip = g.ScopedImageClip(23, 47, 178, 78);
    items.DrawSeb(g, 23, 47, RESWINDOW_GACHA_STAGE);
    for (int n = 0; n < BOXES; ++n) DrawBox(g, n);
    items.DrawSeb(g, 23, 47, RESWINDOW_GACHA_STAGE_CURTAIN, curtain_);
  }
  if (const data::Client* clerk = apdat().clientList_.Find(4)) clerk->Draw(g, 191, 123);
  if (processStep_ == GACHA_STEP_COURSE_SELECT) DrawBalloon(g, BALLOON_IRASSYAI, 190, 106);
  if (processStep_ == GACHA_STEP_CURTAIN_OPEN) DrawBalloon(g, BALLOON_START, 190, 106);
  // The English of the course offer is long; it and the course labels below it are set smaller.
  std::optional<Graphics::Scope> small;
  // The optional keeps the font scope alive until Paint returns, so it covers both calls below; a
  // scope declared inside the if would end with that statement.
  if (processStep_ == GACHA_STEP_COURSE_SELECT && Language::English()) small.emplace(g.ScopedFont(9));
  DrawMessage(g);
  if (processStep_ == GACHA_STEP_COURSE_SELECT) DrawCourses(g);
  if (processStep_ == GACHA_STEP_RESULT && reveal_ != REVEAL_MOVE) AddScreenTouch(g);
}

void GachaForm::DrawBox(Graphics& g, int n) {
  GachaBox& box = boxes_[n];
  const bool chosen = n == chosen_;
  const bool lifting = processStep_ == GACHA_STEP_RESULT && reveal_ == REVEAL_LIFT;
  DrawPrize(g, box, chosen && lifting);
  const ResourceManager& com = *apdat().resCom_;
  const Point c = box.cover;
  if (!box.coverGone) {
    apdat().resWindowItem_->DrawSeb(g, c.x, c.y, RESWINDOW_GACHA_CURTAIN);
    const bool choosing = processStep_ == GACHA_STEP_ITEM_SELECT;
    if (chosen && (lifting || choosing)) {
      g.SetColor(COLOR_COMMAND_BG);
      g.FillRect(c.x - 16, c.y - 35, 33, 33);
    }
    if (chosen && choosing) {
      com.DrawSeb(g, c.x - 23, c.y - 27, RESCOM_SEB_SCROLL_ARROW, RESCOM_FRAME_SCROLL_ARROW_LEFT);
      com.DrawSeb(g, c.x + 23, c.y - 27, RESCOM_SEB_SCROLL_ARROW, RESCOM_FRAME_SCROLL_ARROW_RIGHT);
      com.DrawSeb(g, c.x + 25, c.y - 16, RESCOM_SEB_FINGER_L);
    }
    // Touch areas exist only while a box is being chosen. A tap that moved chosen_ later would
    // reveal another box than the one GivePrize has awarded.
    if (choosing) AddTouch(g, {c.x - 16, c.y - 35, 33, 33}, Drug(Tv(GameView::VALUE_2, n)));
  }
  DrawNumImage(g, RESCOM_SEB_NUM3, n + 1, c.x, c.y - 23, 0, Graphics::ANCHOR_CENTER);
}

void GachaForm::DrawPrize(Graphics& g, GachaBox& box, bool highlight) {
  if (box.hidden || box.content.kind == GachaPrize::KIND_NONE || box.content.row < 0) return;
  const int x = box.prize.x;
  const int y = box.prize.y;
  if (highlight) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(x - 16, y - 31, 33, 33);
  }
  switch (box.content.kind) {
    case GachaPrize::KIND_EQUIP:
      if (const data::Equip* equip = apdat().equipList_.Find(box.content.row)) equip->DrawIcon(g, x - 8, y - 16);
      break;
    case GachaPrize::KIND_ITEM:
      if (const data::Consumables* item = apdat().consList_.Find(box.content.row)) item->DrawIcon(g, x - 8, y - 16);
      break;
    default:
      if (Enemy* enemy = apdat().enemyList_.Find(box.content.row)) {
        enemy->Draw(g, x, y, 0, RESENEMY_SEB_WALK_RIGHT, box.frame, enemy->workFlash_ > 0, true, false, false);
        apdat().resCom_->DrawSeb(g, x - 12, y - 1, RESCOM_SEB_LEVEL);
        DrawNumImage(g, RESCOM_SEB_NUM2, box.lv, x + 3, y - 2);
      }
      break;
  }
}

void GachaForm::DrawMessage(Graphics& g) const {
  String text;
  switch (processStep_) {
    case GACHA_STEP_COURSE_SELECT:
      // Both placeholders are filled from one string, in which a tab separates the word for medals
      // from the price.
      text = Language::LT(HighPrice() ? "<0><1>枚でいい仲間がみつかるかも" : "<0><1>枚で普通の仲間がみつかるかも",
                          String("ﾒﾀﾞﾙ\t") + GACHA_COST[select_]);
      break;
    case GACHA_STEP_ITEM_SELECT:
      text = "好きな番号を選んでください";
      break;
    case GACHA_STEP_RESULT:
      if (reveal_ == REVEAL_SHOW) {
        const GachaBox& box = boxes_[chosen_];
        String name;
        if (box.content.kind == GachaPrize::KIND_EQUIP) {
          if (const data::Equip* e = apdat().equipList_.Find(box.content.row)) name = e->name_;
        } else if (box.content.kind == GachaPrize::KIND_ITEM) {
          if (const data::Consumables* c = apdat().consList_.Find(box.content.row)) name = c->name_;
        } else if (const Enemy* e = apdat().enemyList_.Find(box.content.row)) {
          name = e->name_;
        }
        // A count already at its most stays there: the prize is not kept, and the stage says so.
        text = Language::LT(lost_ ? "｢<0>｣はもう持てません" : "｢<0>｣を手に入れました", name);
      } else if (reveal_ != REVEAL_MOVE) {
        // Waiting and lifting share this prompt; during the move the text stays empty and the
        // check below draws nothing.
        text = "さぁ、開封してみましょう!";
      }
      break;
    default:
      break;
  }
  if (text.IsEmpty()) return;
  g.SetColor(COLOR_FONT_GRAY);
  g.DrawString(text, 111, 132, Graphics::ANCHOR_CENTER);
}

void GachaForm::DrawCourses(Graphics& g) {
  const ResourceManager& com = *apdat().resCom_;
  g.SetColor(COLOR_COMMAND_BG);
  // The courses are 106 apart, so the highlight starts at x 15 or 121; the touch areas below use
  // the same rectangles.
  g.FillRect(15 + 106 * select_, 154, 84, 15);
  g.SetColor(COLOR_FONT_BLACK);
  com.DrawSeb(g, 17, 154, RESCOM_SEB_RESEARCH_POINT_ICON, RESCOM_FRAME_RESEARCH_POINT_ICON_MEDAL);
  g.DrawString("格安コース", 33, 155);
  com.DrawSeb(g, 123, 154, RESCOM_SEB_RESEARCH_POINT_ICON, RESCOM_FRAME_RESEARCH_POINT_ICON_MEDAL);
  g.DrawString("高級コース", 139, 155);
  for (int i = 0; i < 2; ++i) AddTouch(g, {15 + 106 * i, 154, 84, 15}, Drug(Tv(GameView::VALUE_SELECT, i)));
  com.DrawSeb(g, 106 + 106 * select_, 161, RESCOM_SEB_FINGER_L);
}

}  // namespace

SubFormPtr CreateGacha() { return std::make_shared<GachaForm>(); }

}  // namespace orvanta
