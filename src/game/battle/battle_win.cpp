// The win result: the shares of experience, their counting into the party, and the windows of the levels gained.
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/battle/battle_command.h"
#include "game/battle/battle_form.h"
#include "game/battle/fighter.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gamedata/skill.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sounds.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/panels.h"
#include "game/state/app_data.h"
#include "game/view/game_view.h"
#include "generated/events.h"
#include "generated/res_com.h"
#include "generated/res_windowitem.h"

namespace orvanta {

namespace {

constexpr int WIN_SE = 20;
constexpr int WIN_BGM = 6;
constexpr int LVUP_SE = 16;
// The count takes one round more than this: round 0 only advances frame_, and rounds 1 to 20 add
// experience. That is why the loops compare with COUNT_FRAMES + 1.
constexpr int COUNT_FRAMES = 20;
constexpr int WINDOW_FRAMES = 6;
constexpr int PORTRAIT_WAIT = 2;
constexpr int PORTRAIT_LEVELLED = 32;
/// The creature parameters shown in the level-up window, and their names.
constexpr std::array<int, 6> SHOWN_PARAM = {data::Enemy::PARAM_HP_MAX,  data::Enemy::PARAM_MP_MAX,
                                            data::Enemy::PARAM_ATK_MAX, data::Enemy::PARAM_DEF_MAX,
                                            data::Enemy::PARAM_SPD_MAX, data::Enemy::PARAM_WORK_MAX};
// Must keep the order of SHOWN_PARAM, as DrawLevelWindow uses one index for both.
constexpr std::array<int, 6> SHOWN_NAME = {data::Enemy::NAME_HP,  data::Enemy::NAME_MP,  data::Enemy::NAME_ATK,
                                           data::Enemy::NAME_DEF, data::Enemy::NAME_SPD, data::Enemy::NAME_WORK};

}  // namespace

// The total is not divided among the party; each member's share starts from the whole. With 10 in
// total a member of the experience personality gets 12, and 3 if it stayed in reserve. A living
// member gets at least 1 even from a total of 0, a fallen one gets 0.
int WinExpShare(const Fighter& member, int totalExp) {
  if (member.dead_) return 0;
  int share = std::max(totalExp, 1);
  if (member.Model().personality_ == data::Enemy::PERSONALITY_TYPE_EXP) share = share * 120 / 100;
  if (member.enterBattle_ == 1) share = std::max(share / 4, 1);
  return share;
}

void WinCommand::Init() {
  BattleForm& battle = form();
  // Kept for the whole command, because it decides whether the telop is waited for and how the
  // result screen ends.
  background_ = battle.IsExAutoBattle();
  battle.SetSoftLabel(SOFT_NONE, SOFT_NONE);
  PlayBgm(NO_BGM);
  PlaySe(WIN_SE);
  frame_ = 0;
  data::Enemy::ForceIDSort(battle.playerAllForce_, [](Fighter* f) -> data::Enemy& { return f->Model(); });
  // workExp_ counts in hundredths of a point, so that the gauge can move by less than a point per
  // frame.
  for (Fighter* f : battle.playerAllForce_) f->Model().workExp_ = f->Model().exp_ * 100;
  for (int i = 0; i < battle.playerAllForce_.Size(); ++i) {
    Fighter* f = battle.playerAllForce_[i];
    Entry e{.creature = f->model_,
            .name = f->GetName(),
            .dead = f->dead_,
            .tookPart = f->enterBattle_ != 1,
            .share = WinExpShare(*f, battle.totalExp_),
            .before = {}};
    // Five entries to a column: entry 7 lands at x 86, y 64.
    e.x = 86 * (i / 5);
    e.y = 32 * (i % 5);
    // Staggers the portraits, each starting two rounds after the one before.
    e.wait = 2 * i;
    // The skill count and the parameters are taken before any experience is added. The level-up
    // window compares against them to find a new skill and the rises.
    e.skills = f->Model().GetSkillIndex().Size();
    e.before = f->Model().GetParamPlane();
    vec_.Add(e);
  }
  battle.DeleteTelop();
  battle.AddTelop("");
  battle.AddTelop("勝利しました!!");
  battle.endState_ = BattleForm::END_STATE_WIN;
}

// Runs the rounds that remain from the current frame_, so calling it in the middle of the count
// does not add the earlier rounds again. The answer also covers levels gained in those earlier
// rounds.
bool WinCommand::AddAllExp() {
  while (frame_ < COUNT_FRAMES + 1) AddExpRound();
  return std::ranges::any_of(vec_, [](const Entry& e) { return e.levels > 0; });
}

void WinCommand::AddExpRound() {
  if (frame_ > 0) {
    for (Entry& e : vec_) {
      // Takes the difference between two neighbouring points of one curve, so the rounds sum to
      // the curve's whole climb to share * 100 and no rounding piles up between them.
      const int d = Graph::Easing(0, e.share * 100, COUNT_FRAMES, frame_, 0) -
                    Graph::Easing(0, e.share * 100, COUNT_FRAMES, frame_ - 1, 0);
      if (d < 0) continue;
      data::Enemy& creature = *e.creature;
      creature.workExp_ += d;
      const int gained = creature.AddExp(d / 100);
      // The portrait changes and restarts its animation only at the first level gained; later ones
      // must not set it back to frame 0.
      if (gained > 0 && e.seb != PORTRAIT_LEVELLED) {
        e.seb = PORTRAIT_LEVELLED;
        e.frame = 0;
      }
      e.levels += gained;
    }
  }
  ++frame_;
}

// Callers pass 0 for the first entry with a level gained and focus_ + 1 for the following one; -1
// means none is left.
int WinCommand::NextLevelled(int from) const {
  for (int i = from; i < vec_.Size(); ++i) {
    if (vec_[i].levels > 0) return i;
  }
  return -1;
}

bool WinCommand::Updata() {
  BattleForm& battle = form();
  Canvas& keys = Canvas::GetInstance();
  // Wraps before the int could overflow. Only its blink phase is used, in eights.
  value1_ = value1_ == 2147483646 ? 0 : value1_ + 1;
  for (Entry& e : vec_) {
    // Portraits of fallen and reserve members stand still.
    if (e.dead || !e.tookPart) continue;
    const std::shared_ptr<ResourceManager>& pack = apdat().resEnemy_;
    // A missing pack or animation counts as one frame, which holds the portrait at frame 0. The
    // lower bound of 1 in the next line also guards the modulo against an empty animation.
    const int frames = pack && pack->seb.HasIndex(e.seb) && pack->seb[e.seb] ? pack->seb[e.seb]->GetMaxFrame() : 1;
    e.frame = (e.frame + 1) % std::max(frames, 1);
  }
  if (processStep_ == WIN_TELOP) {
    // In the background the telop is not drawn, so there is nothing to wait for.
    if (background_ || battle.CheckTelop()) {
      processStep_ = WIN_WINDOW_OPEN;
      PlayBgm(WIN_BGM);
    }
    return true;
  }
  const bool select = keys.CheckKeyPulse(KEY_SELECT);
  switch (processStep_) {
    case WIN_WINDOW_OPEN:
      if (++frame_ > WINDOW_FRAMES || select) {
        // frame_ is shared by several steps. The experience count needs it at 0, and the portrait
        // step between does not touch it.
        frame_ = 0;
        processStep_ = WIN_APPEAR_CHAR;
      }
      return true;
    case WIN_APPEAR_CHAR: {
      bool placed = true;
      for (Entry& e : vec_) {
        // Select puts each portrait in its final place; a slide of 8 is the end of the easing that
        // DrawPanels uses for the numbers and gauge.
        if (select) {
          e.offset = 0;
          e.slide = 8;
          continue;
        }
        // Nothing moves until the entry's wait has run out; then it slides in from 60 to the left
        // over 8 rounds.
        if (--e.wait < 0) e.offset = Graph::Easing(-60, 0, 8, e.slide++, 80);
        placed = placed && e.offset == 0;
      }
      if (select || placed) processStep_ = WIN_ADD_EXP;
      return true;
    }
    case WIN_ADD_EXP:
      // Select during the count finishes it at once. The return below keeps that same press from
      // also leaving the screen, so a further press is needed.
      if (frame_ < COUNT_FRAMES + 1) {
        if (select) {
          AddAllExp();
        } else {
          AddExpRound();
        }
        return true;
      }
      blink_ = true;
      if (!select) return true;
      blink_ = false;
      focus_ = NextLevelled(0);
      frame_ = 0;
      // With no level gained the level-up windows are skipped and the final screen comes next.
      processStep_ = focus_ == -1 ? WIN_LOOK_LV : WIN_LVUP_WINDOW_OPEN;
      return true;
    case WIN_LVUP_WINDOW_OPEN:
      if (++frame_ > WINDOW_FRAMES || select) {
        PlaySe(LVUP_SE);
        frame_ = 0;
        processStep_ = WIN_LVUP_CHECK;
      }
      return true;
    case WIN_LVUP_CHECK:
      frame_ = frame_ == 2147483646 ? 0 : frame_ + 1;
      // The rises need 20 frames to slide in, and the mark that invites the next press appears
      // only after that.
      blink_ = frame_ > 20;
      if (!select) return true;
      // An early press only ends the slide: frame_ becomes 20, the next round makes it 21, and
      // from then on a press moves ahead.
      if (!blink_) {
        frame_ = 20;
        return true;
      }
      if (vec_[focus_].creature->IsGrowUp()) {
        apdat().eventList_[data::EV_FIRST_GROW_UP_SEASON].ExeTutorial(-99, 0, vec_[focus_].creature->name_);
      }
      // The next member's window appears in this same step, without the opening movement or its
      // sound; frame_ at 0 restarts only the sliding numbers.
      focus_ = NextLevelled(focus_ + 1);
      frame_ = 0;
      if (focus_ == -1) processStep_ = WIN_LOOK_LV;
      return true;
    // The final screen, with the levels shown in place of the shares.
    default:
      blink_ = true;
      if (!select) return true;
      // The auto battle ends a battle of the background; its sub-screen closes on this answer.
      if (background_) return false;
      battle.PopBattleCommand();
      return true;
  }
}

void WinCommand::Draw(Graphics& g, int /*ofx*/, int /*ofy*/) {
  BattleForm& battle = form();
  GameView::AddTouch(GameView::ID_KEYCLICK);
  if (!background_) battle.DrawTelop(g, 7, 177, 226, 52);
  if (processStep_ == WIN_TELOP) return;
  const auto screen = g.ScopedOrigin(0, 0, false);
  const GameView& view = GameView::GetInstance();
  // Lays translucent black over the whole game screen. The mode has to be set back afterwards, or
  // the windows would be blended as well.
  g.SetRenderMode(1, 128, 127);
  g.SetColor(0, 0, 0);
  g.FillRect(0, 0, static_cast<float>(view.GetGameWidth()), static_cast<float>(view.GetGameHeight()));
  g.SetRenderMode();
  // The experience window stays open under each level-up window, with the gauges that filled.
  const String title = processStep_ == WIN_LOOK_LV ? "戦闘終了" : "経験値ゲット!";
  const Point corner = processStep_ == WIN_WINDOW_OPEN
                           ? DrawMoveWindow(g, title, 0, 190, 187, frame_, WINDOW_FRAMES, false)
                           : DrawMoveWindow(g, title, 0, 190, 187, false);
  // The contents wait until the window has reached its full size.
  if (processStep_ != WIN_WINDOW_OPEN) {
    DrawPanels(g, corner.x, corner.y);
    if ((processStep_ == WIN_ADD_EXP || processStep_ == WIN_LOOK_LV) && blink_) {
      DrawNextMark(g, corner.x + 178, corner.y + 178);
    }
  }
  if (processStep_ == WIN_LVUP_WINDOW_OPEN || processStep_ == WIN_LVUP_CHECK) DrawLevelWindow(g);
}

// Shown for eight counts of value1_ and hidden for the next eight.
void WinCommand::DrawNextMark(Graphics& g, int x, int y) const {
  if ((value1_ / 8) % 2 != 0 || !apdat().resCom_) return;
  apdat().resCom_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), RESCOM_SEB_MINI_ARW,
                           RESCOM_FRAME_MINI_ARW_DOWN);
}

void WinCommand::DrawPanels(Graphics& g, int ox, int oy) {
  const std::shared_ptr<ResourceManager>& com = apdat().resCom_;
  const bool marks = (value1_ / 8) % 2 == 0;
  for (const Entry& e : vec_) {
    const int x = ox + e.x;
    const int y = oy + e.y;
    data::Enemy& creature = *e.creature;
    // Clips to the 30 by 30 box, so a portrait sliding in shows only inside its frame.
    g.SetClip(static_cast<float>(x + 10), static_cast<float>(y + 20), 30, 30);
    g.SetColor(e.dead ? Rgb(85, 92, 188) : Rgb(153, 172, 237));
    g.FillRect(static_cast<float>(x + e.offset + 10), static_cast<float>(y + 20), 30, 30);
    creature.Draw(g, x + e.offset + 25, y + 48 + (creature.size_ == data::Enemy::SIZE_L ? 20 : 0), 0, e.seb, e.frame,
                  creature.workFlash_ > 0, true, false);
    g.ClearClip();
    // The balloon is wider than the portrait's box, which would cut its word.
    if (e.dead) DrawBalloon(g, BALLOON_OOKEGA, x + e.offset + 25, y + 40);
    // The final screen shows the level instead of share and gauge, in yellow when it rose. The
    // limit mark appears only below level 99.
    if (processStep_ == WIN_LOOK_LV) {
      if (com) com->DrawSeb(g, static_cast<float>(x + 42), static_cast<float>(y + 30), RESCOM_SEB_LEVEL, 0);
      DrawNumImage(g, e.levels > 0 ? RESCOM_SEB_NUM_YELLOW_2 : RESCOM_SEB_NUM_BLUE, creature.Lv_, x + 58, y + 29);
      if (creature.Lv_ < 99 && creature.IsLvLimit() && com) {
        com->DrawSeb(g, static_cast<float>(x + 76), static_cast<float>(y + 27), RESCOM_SEB_LIMIT_MARK, 0);
      }
      continue;
    }
    // Share and gauge slide in with the portrait's own counter, inside a clip that hides them
    // until they arrive.
    const int s = Graph::Easing(-50, 0, 8, e.slide, 80);
    g.SetClip(static_cast<float>(x + 41), static_cast<float>(y + 28), 50, 20);
    if (e.share > 0) {
      if (com) com->DrawSeb(g, static_cast<float>(x + s + 41), static_cast<float>(y + 31), RESCOM_SEB_NUM_BLUE, 14);
      DrawNumImage(g, RESCOM_SEB_NUM_BLUE, e.share, x + s + 50, y + 30);
    }
    const int lv = creature.Lv_;
    // The experience between this level and the next, in hundredths like workExp_. At least 1, so
    // that equal thresholds cannot cause a division by zero.
    const int span = std::max((data::Enemy::GetLvExp(lv + 1) - data::Enemy::GetLvExp(lv)) * 100, 1);
    // The factor 105 fills the gauge slightly early: with a span of 1000, a progress of 500 gives
    // 52 and 960 already gives 100. The clamp holds it there.
    const int percent = std::clamp((creature.workExp_ - 100 * data::Enemy::GetLvExp(lv)) * 105 / span, 0, 100);
    if (apdat().resWindowItem_) DrawMater(g, *apdat().resWindowItem_, RESWINDOW_EXP_GAUGE, x + s + 41, y + 40, percent);
    g.ClearClip();
    if (processStep_ == WIN_ADD_EXP && e.levels > 0 && marks && com) {
      com->DrawSeb(g, static_cast<float>(x + 42), static_cast<float>(y + 20), RESCOM_SEB_LEVELUP, 0);
    }
  }
}

// focus_ must name an entry. Updata ensures this by leaving the level-up steps as soon as
// NextLevelled answers -1.
void WinCommand::DrawLevelWindow(Graphics& g) {
  const Entry& e = vec_[focus_];
  data::Enemy& creature = *e.creature;
  if (processStep_ == WIN_LVUP_WINDOW_OPEN) {
    DrawMoveWindow(g, e.name, 0, 190, 109, frame_, WINDOW_FRAMES, false);
    return;
  }
  const Point c = DrawMoveWindow(g, e.name, 0, 190, 109, false);
  if (creature.IsGrowUp() && apdat().resCom_) {
    apdat().resCom_->DrawSeb(g, static_cast<float>(c.x - 13), static_cast<float>(c.y + 10), RESCOM_SEB_GROW_MARK, 0);
  }
  g.SetColor(255, 255, 255);
  g.DrawString2(Language::LT("LV <0>になった", creature.Lv_), static_cast<float>(c.x + 95),
                static_cast<float>(c.y + 19), 2);
  for (int k = 0; k < 6; ++k) {
    // Two columns of three rows: k 3 is the right cell of the second row, 84 to the right and 17
    // down.
    const int x = c.x + 84 * (k % 2);
    const int y = c.y + 17 * (k / 2) + 36;
    g.SetColor(170, 197, 255);
    // A name as wide as the gap before its rise is shrunk, so that it never runs into the "+".
    DrawFittedString(g, data::Enemy::GetParamName(SHOWN_NAME[k], false), x + 23, y, 40);
    // Measured from the snapshot taken in Init, so several levels gained at once show as one sum.
    // A parameter that did not rise shows its name alone.
    const int rise = creature.GetParamPlane()[SHOWN_PARAM[k]] - e.before[SHOWN_PARAM[k]];
    if (rise <= 0) continue;
    g.SetClip(static_cast<float>(x + 63), static_cast<float>(c.y + 17 * (k / 2) + 30), 41, 20);
    g.SetColor(255, 255, 255);
    // Later parameters start lower, at 20 * (k + 1), but all of them arrive at frame 20. The clip
    // hides each number until it enters its own row.
    const int slide = Graph::Easing(20 * (k + 1), 0, 20, frame_, 80);
    g.DrawString(String("+") + rise, static_cast<float>(x + 65), static_cast<float>(y + slide));
    g.ClearClip();
  }
  const Vector<data::Enemy::KnownSkill>& skills = creature.GetSkillIndex();
  // A longer list than before the battle means a skill was learned. Only the last entry is named,
  // even when several are new.
  if (skills.Size() > e.skills && !skills.IsEmpty()) {
    g.SetClip(static_cast<float>(c.x), static_cast<float>(c.y + 83), 190, 22);
    g.SetColor(255, 255, 255);
    const String name = apdat().skillList_[skills[skills.Size() - 1].id].name_;
    g.DrawString2(Language::LT("<0>を覚えた", name), static_cast<float>(c.x + 95),
                  static_cast<float>(c.y + 87 + Graph::Easing(120, 0, 20, frame_, 80)), 2);
    g.ClearClip();
  }
  if (blink_) DrawNextMark(g, c.x + 179, c.y + 100);
}

}  // namespace orvanta
