// The end-of-game tally.

#include "game/screens/sub/records/clear_point_form.h"

#include <algorithm>
#include <climits>

#include "framework/core/property.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/sound.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/gamedata/enemy.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/random.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/records/report_parts.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_enemy.h"
#include "generated/res_event.h"

namespace orvanta {
namespace {

constexpr int WINDOW_W = 214;
constexpr int WINDOW_H = 178;
constexpr int WINDOW_OPEN_FRAMES = 15;
constexpr int LEADER_X = 107;  ///< Where the leader stands in the window; the party stands around.
constexpr int LEADER_Y = 76;
// In window coordinates, like the leader's position, since Paint moves the origin to the window's
// corner.
constexpr Box STAGE = {16, 19, 180, 80};
constexpr int BARS = ClearPoint::LINES;
constexpr int BAR_FRAMES = 9;
constexpr int LINE_FRAMES = 10;
constexpr int BARS_Y = 106;
constexpr int ROW_STEP = 22;
constexpr int NEW_RECORD_BLINK = 12;

// Callers take remainders by this count, so it must not be 0.
int FrameCount(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }

// An event that is not in the list is skipped silently, and the caller goes on.
void RunEvent(int id, int charType, const String& rep) {
  if (data::FixEvent* event = apdat().eventList_.Find(id)) event->ExeTutorial(charType, 0, rep);
}

void Fill(Graphics& g, const Box& box, int opacity) {
  const auto faded = opacity < 255 ? g.ScopedRenderMode(Graphics::OP_ADD, opacity) : Graphics::Scope();
  g.SetColor(0, 0, 0);
  g.FillRect(box.x, box.y, box.width, box.height);
}

// Equalling the stored best is no record.
bool IsNewBest(int64_t total) { return apdat().GetHighScore() < total; }

}  // namespace

String ClearPointForm::ToString() const {
  return SubForm::ToString() + " step " + processStep_ + " score " + score_.total;
}

void ClearPointForm::SetUp() {
  performers_.Clear();
  const Vector<EnemyPtr> party = player().GetForce();
  for (int i = 0; i < party.Size(); ++i) {
    Performer p;
    p.id = party[i]->id_;
    // Pairs stand left and right of the leader, each pair further out and lower: members 0 to 3
    // get offsets (-16, 0), (16, 0), (-32, 6) and (32, 6).
    const int pair = i / 2;
    p.dx = i % 2 == 1 ? pair * 16 + 16 : -pair * 16 - 16;
    p.dy = pair * 6;
    p.animation = p.dx < 0 ? RESENEMY_SEB_WALK_RIGHT : RESENEMY_SEB_WALK_DOWN;
    // Staggers the fade-in, so members appear one after another, five updates apart.
    p.delay = 5 * (i + 1);
    performers_.Add(p);
  }
  // Counted once, so the figures shown and the one Conclude stores stay the same whatever changes
  // in the game meanwhile.
  score_ = CountClearPoint();
  SetEvent(EVENT_BACK_PLAIN);
  PlayBgm(NO_BGM);
}

// Moves through the steps in the order of the enum, which matters because this method and Paint
// compare steps with >=. A step that hands over to another counting step resets `counter_`, as
// both the next step and its drawing start from 0.
bool ClearPointForm::Process() {
  formMan().DrawAllForms();
  // Earlier steps must not get here, because FadeInPerformers uses the same `delay` and `frame`
  // for the fade.
  if (processStep_ >= CLEAR_POINT_STEP_BAR_OPEN) {
    KeepTitleTune();
    MovePerformers();
    // Starts over at the largest int, since counting past it would overflow.
    frame_ = frame_ == INT_MAX ? 0 : frame_ + 1;
  }
  switch (processStep_) {
    case CLEAR_POINT_STEP_FIRST_TALK:
      // Its talk covers the tally, which waits below until the talk is over.
      RunEvent(data::EV_ENDING_TALK_1, SPEAKER_OF_TALK, "5");
      // Set before falling through, so the talk runs just once and the window starts to open in
      // the same update.
      processStep_ = CLEAR_POINT_STEP_WINDOW_OPEN;
      [[fallthrough]];
    case CLEAR_POINT_STEP_WINDOW_OPEN:
      PlayBgm(NO_BGM);
      if (++counter_ > WINDOW_OPEN_FRAMES) {
        processStep_ = CLEAR_POINT_STEP_INTODUCTION;
        counter_ = 0;
        bars_ = 1;
      }
      break;
    case CLEAR_POINT_STEP_INTODUCTION:
      ++counter_;
      if (FadeInPerformers()) {
        processStep_ = CLEAR_POINT_STEP_INTODUCTION_2;
        counter_ = 0;
      }
      break;
    case CLEAR_POINT_STEP_INTODUCTION_2:
      if (++counter_ > 20) {
        StartCheering();
        processStep_ = CLEAR_POINT_STEP_BAR_OPEN;
        counter_ = 0;
        bars_ = 1;
      }
      break;
    case CLEAR_POINT_STEP_BAR_OPEN:
      // Each bar gets 9 updates; `bars_` starts at 1, so after 27 updates it reaches 4 and the
      // step ends.
      if (++counter_ >= BAR_FRAMES) {
        counter_ = 0;
        ++bars_;
      }
      if (bars_ > BARS) {
        processStep_ = CLEAT_POINT_STEP_POINT_COL;
        counter_ = 0;
        bars_ = 0;
      }
      break;
    case CLEAT_POINT_STEP_POINT_COL:
      // Lines appear at counts 10, 20 and 30, so the step ends once the last has been shown.
      if (++counter_ > BARS * LINE_FRAMES) {
        PlaySe(RESSND_SE_KIRAN);
        processStep_ = CLEAT_POINT_STEP_TOTAL_POINT;
        counter_ = 0;
      }
      break;
    case CLEAT_POINT_STEP_TOTAL_POINT:
      // Twice the effect's length, because DrawTotal holds each of its frames for two updates.
      if (++counter_ > 2 * GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT)) processStep_ = CLEAR_POINT_STEP_END;
      break;
    default:
      SetSoftLabel(SOFT_NONE, SOFT_MODORU);
      if (canvas().CheckKeyPulse(KEY_SELECT) || IsPushSoftLabel(SOFT_MODORU)) Conclude();
      break;
  }
  return true;
}

void ClearPointForm::KeepTitleTune() {
  if (!MyConfig::SOUND_LOAD_OK || intro_ || !apdat().resSound_) return;
  const auto& intro = apdat().resSound_->sound[RESSND_BGM_TITLE_MAE];
  // The paused state of the first track is the cue to start the second one; `intro_` then keeps
  // this from happening again.
  if (intro && intro->GetState() == SoundBase::PAUSED) {
    PlayBgm(RESSND_BGM_TITLE_USHIRO);
    intro_ = true;
  }
}

void ClearPointForm::MovePerformers() {
  for (Performer& p : performers_) {
    // A delay of 3 waits three updates and moves on the fourth. Putting it back to 0 lets the
    // member move on every later update and keeps the count from sinking.
    if (--p.delay >= 0) continue;
    p.delay = 0;
    p.frame = (p.frame + 1) % FrameCount(*apdat().resEnemy_, p.animation);
  }
}

// Returns true once the whole party is opaque, which is at once if the party is empty. There is no
// early exit on a faint member, since every member has to be advanced on each call.
bool ClearPointForm::FadeInPerformers() {
  bool all = true;
  for (Performer& p : performers_) {
    // With a delay of 5 the fade starts on the fifth call and is complete at its tenth frame, on
    // the fourteenth.
    if (p.delay-- <= 1) {
      ++p.frame;
      p.opacity = Graph::Easing(0, 255, 10, p.frame, 0);
    }
    all = all && p.opacity > 254;
  }
  return all;
}

// Hands `delay` and `frame` over from the fade to MovePerformers; the random delay of 0 to 9
// updates keeps the members from all jumping in step.
void ClearPointForm::StartCheering() {
  PlayBgm(RESSND_BGM_TITLE_MAE);
  for (Performer& p : performers_) {
    p.animation = p.dx < 0 ? RESENEMY_SEB_LVUP : RESENEMY_SEB_LVUP_LEFT;
    p.delay = GetRandInt(10);
    p.frame = 0;
  }
}

void ClearPointForm::Conclude() {
  // Asked before the best score is overwritten, because the answer also picks the talk below.
  const bool best = IsNewBest(score_.total);
  if (best) {
    apdat().SetHighScore(score_.total);
    apdat().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME] = player().islandName_;
  }
  RunEvent(best ? data::EV_ENDING_HIGH_SCORE : data::EV_ENDING_LOW_SCORE, SPEAKER_OF_TALK, CommaSeparate(score_.total));
  RunEvent(data::EV_ENDING_TALK_2, data::FixEvent::NO_SPEAKER, {});
  player().EventFlagOn(Player::FLAG_ENDING);
  apdat().SaveNextGame();
  RunEvent(data::EV_TAKE_DATA_TALK, data::FixEvent::NO_SPEAKER, {});
  Pop();
}

void ClearPointForm::Paint(Graphics& g) {
  AddScreenTouch(g);
  if (processStep_ == CLEAR_POINT_STEP_FIRST_TALK) return;
  if (processStep_ == CLEAR_POINT_STEP_WINDOW_OPEN) {
    DrawMoveWindow(g, "クリアポイントの計算", WINDOW_OFFSET_Y, WINDOW_W, WINDOW_H, counter_, WINDOW_OPEN_FRAMES, true);
    return;
  }
  const String title = processStep_ == CLEAR_POINT_STEP_END ? "おつかれさま" : "クリアポイントの計算";
  const Point corner = DrawMoveWindow(g, title, WINDOW_OFFSET_Y, WINDOW_W, WINDOW_H, true);
  g.SetOrigin(corner.x, corner.y);
  DrawStage(g);
  // Must follow DrawStage, whose backdrop would otherwise cover the total.
  if (processStep_ >= CLEAT_POINT_STEP_TOTAL_POINT) DrawTotal(g);
  if (processStep_ >= CLEAR_POINT_STEP_BAR_OPEN) DrawBars(g);
  if (processStep_ >= CLEAT_POINT_STEP_POINT_COL) DrawScoreLines(g);
}

void ClearPointForm::DrawStage(Graphics& g) const {
  const ResourceManager& creatures = *apdat().resEnemy_;
  auto performer = [&](const Performer& p, int frame) {
    const auto faded = p.opacity < 255 ? g.ScopedRenderMode(Graphics::OP_ADD, p.opacity) : Graphics::Scope();
    apdat().enemyList_[p.id].Draw(g, LEADER_X + p.dx, LEADER_Y + p.dy, 0, p.animation, frame);
  };
  switch (processStep_) {
    case CLEAR_POINT_STEP_INTODUCTION: {
      Fill(g, STAGE, 255);
      {
        // The leader fades in by the step's counter over ten updates, the members by their own
        // opacity.
        const int opacity = Graph::Easing(0, 255, 10, counter_, 0);
        const auto faded = g.ScopedRenderMode(Graphics::OP_ADD, opacity);
        player().Draw(g, LEADER_X, LEADER_Y, RESBODY_SEB_WALK_DOWN, 0);
      }
      for (const Performer& p : performers_) {
        if (p.opacity > 0) performer(p, 0);
      }
      return;
    }
    case CLEAR_POINT_STEP_INTODUCTION_2:
      resEvent_->DrawSeb(g, STAGE.x, STAGE.y, RESEVENT_BACK_PLAIN_SCENE, 0);
      // The black cover lifts from the backdrop over 20 updates; the figures are drawn after it,
      // so it does not darken them.
      Fill(g, STAGE, Graph::Easing(255, 0, 20, counter_, 0));
      player().Draw(g, LEADER_X, LEADER_Y, RESBODY_SEB_WALK_DOWN, 0);
      for (const Performer& p : performers_) performer(p, 0);
      return;
    default:
      resEvent_->DrawSeb(g, STAGE.x, STAGE.y, RESEVENT_BACK_PLAIN_SCENE, 0);
      player().Draw(g, LEADER_X, LEADER_Y, RESBODY_SEB_JOY_JUMP,
                    frame_ % FrameCount(*apdat().resBody_, RESBODY_SEB_JOY_JUMP));
      for (const Performer& p : performers_) performer(p, p.frame % FrameCount(creatures, p.animation));
      return;
  }
}

void ClearPointForm::DrawTotal(Graphics& g) const {
  g.SetColor(255, 204, 217);
  g.DrawRect(27, 25, 164, 20);
  g.SetColor(252, 255, 213);
  g.FillRect(28, 26, 163, 19);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("最終ｽｺｱ", 34, 30);
  // A longer label than the Japanese one pushes the grade to the right.
  const int gradeX = std::max(81, 34 + g.StringWidth(Language::TranslateText("最終ｽｺｱ")) + 4);
  apdat().resCom_->DrawSeb(g, gradeX, 31, RESCOM_SEB_GRADE, GetClearPointRank(score_.total));
  DrawCommaNum(g, RESCOM_SEB_NUM_YELLOW_2, score_.total, 186, 31, Graphics::ANCHOR_RIGHT);
  if (processStep_ == CLEAT_POINT_STEP_TOTAL_POINT && counter_ / 2 < GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT)) {
    DrawEffect(g, 85, 35, RESEFFECT_SEB_GET_EFFECT, counter_ / 2);
  }
  // The mark blinks, shown for 12 updates and hidden for the next 12.
  if (processStep_ == CLEAR_POINT_STEP_END && IsNewBest(score_.total) && frame_ / NEW_RECORD_BLINK % 2 == 0) {
    apdat().resCom_->DrawSeb(g, 131, 16, RESCOM_SEB_NEW_RECORD, 0);
  }
}

void ClearPointForm::DrawBars(Graphics& g) const {
  const bool opening = processStep_ == CLEAR_POINT_STEP_BAR_OPEN;
  const int bars = opening ? std::min(bars_, BARS) : BARS;
  for (int k = 0; k < bars; ++k) {
    const int y = BARS_Y + ROW_STEP * k;
    // Only the newest bar is drawn opening, at the step's counter; those above it are already
    // complete.
    if (opening && k == bars - 1) {
      DrawOpeningResultBar(g, 4, y, counter_);
    } else {
      DrawResultBar(g, 4, y);
    }
  }
}

void ClearPointForm::DrawScoreLines(Graphics& g) const {
  // In the order of ClearPoint::Line, as `k` indexes both the labels and the score lines.
  static constexpr const char* LABELS[BARS] = {"ﾄﾛﾌｨ合計", "最終資金", "全滅回数"};
  const int lines = processStep_ == CLEAT_POINT_STEP_POINT_COL ? std::min(counter_ / LINE_FRAMES, BARS) : BARS;
  for (int k = 0; k < lines; ++k) {
    const int y = ResultRowTextY(g, BARS_Y + ROW_STEP * k);
    g.SetColor(Graphics::WHITE);
    g.DrawString(LABELS[k], 49, y, Graphics::ANCHOR_CENTER);
    String value = CommaSeparate(score_.lines[k]) + "P";
    // The colour tag is why the value goes through TextLayout, while the plain label uses
    // DrawString.
    if (k == ClearPoint::LINE_WIPE_OUT) value = "<co=255,0,0>" + value + "</co>";
    TextLayout::Draw(g, value, 192, y, Rgb(15, 60, 94), Graphics::ANCHOR_RIGHT);
  }
}

SubFormPtr CreateClearPoint() { return std::make_shared<ClearPointForm>(); }

}  // namespace orvanta
