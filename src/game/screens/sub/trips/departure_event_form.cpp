// The departure: the leader and the party walk across an event picture while a strip names where they are going.

#include <algorithm>
#include <limits>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/gamedata/enemy.h"
#include "game/gameutil/gauges.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_enemy.h"
#include "generated/res_game.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

/// Positions are in tenths of a pixel.
constexpr int STEP = 18;
constexpr int LEADER_START = 120;
// Members start 12 pixels left of zero, each 22 pixels behind the one before: -12, -34, -56.
constexpr int MEMBER_START = -120;
constexpr int MEMBER_GAP = 220;
// Each pass also advances frame_, so holding the select key shortens the opening and the automatic
// closing as well as the walk.
constexpr int FAST_PASSES = 4;
constexpr int OPENING = 40;  ///< Updates before the scene can be closed; the strip opens meanwhile.
// After the 121 passes that exceed this, the leader is at 120 + 121 * 18 = 2298, or pixel 229,
// beyond the picture's right edge at 198.
constexpr int CLOSING = 120;
constexpr int GROUND = 101;
constexpr int STRIP_HEIGHT = 54;
constexpr int DEPARTURE_JINGLE = RESSND_SE_LVUP;

// At least 1, because the callers use the result as a divisor.
int FrameCount(const ResourceManager& res, int seb) { return std::max(res.seb[seb]->GetMaxFrame(), 1); }

struct Walker {
  EnemyPtr creature;  ///< Null for the leader.
  // Kept in tenths so that a step of 1.8 pixels adds up exactly; it is divided by 10 only for
  // drawing.
  int position = 0;
  int frame = 0;
};

// SetUp lines up the walkers, Process moves them through Walk and decides when to close, and Paint
// draws the picture, the walkers and the strip from the same frame_ counter.
class DepartureEventForm final : public SubForm {
 public:
  explicit DepartureEventForm(String destination)
      : SubForm(TYPE_DEPARTURE_EVENT), destination_(std::move(destination)) {}

 private:
  void SetUp() override;
  bool Process() override;
  void Paint(Graphics& g) override;

  void Walk();
  void DrawWalkers(Graphics& g) const;

  String destination_;      ///< Empty for an area not yet explored.
  Vector<Walker> walkers_;  ///< The leader first.
};

void DepartureEventForm::SetUp() {
  const Vector<EnemyPtr> force = player().GetForce();
  walkers_.Clear();
  // The leader must be entry 0: DrawWalkers treats that one as the player and dereferences the
  // creature of the others.
  walkers_.Add({nullptr, LEADER_START, 0});
  for (int i = 0; i < force.Size(); ++i) {
    // Members at odd places in the force start five frames ahead, so that neighbours do not walk
    // in step.
    walkers_.Add({force[i], MEMBER_START - MEMBER_GAP * i, i % 2 == 1 ? 5 : 0});
  }
  jingle_ = DEPARTURE_JINGLE;
  SetEvent(EVENT_BACK_PLAIN);
}

bool DepartureEventForm::Process() {
  const int passes = canvas().CheckKeyState(KEY_SELECT) ? FAST_PASSES : 1;
  for (int i = 0; i < passes; ++i) Walk();
  // The keys are not looked at until frame_ passes OPENING: on the 41st update at normal pace, or
  // on the 11th, at 44, with the select key held throughout, counting from zero.
  if (frame_ <= OPENING) return true;
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  if (canvas().CheckKeyPulse(KEY_SELECT) || IsPushSoftLabel(SOFT_MODORU) || frame_ > CLOSING) return Pop();
  return true;
}

void DepartureEventForm::Walk() {
  const int leaderFrames = FrameCount(*apdat().resBody_, RESBODY_SEB_SWIM_WALK_RIGHT);
  const int creatureFrames = FrameCount(*apdat().resEnemy_, RESENEMY_SEB_WALK_RIGHT);
  for (Walker& walker : walkers_) {
    walker.position += STEP;
    walker.frame = (walker.frame + 1) % (walker.creature ? creatureFrames : leaderFrames);
  }
  // Restarts at 0 instead of overflowing, which is undefined for a signed int.
  frame_ = frame_ == std::numeric_limits<int>::max() ? 0 : frame_ + 1;
}

void DepartureEventForm::Paint(Graphics& g) {
  orvanta::DrawWindow(g, 218, 179, WINDOW_OFFSET_Y, "イベント", true);
  orvanta::DrawBox(g, 10, 26, 198, 144);
  resEvent_->DrawSeb(g, 19, 34, 0);
  {
    const auto clip = g.ScopedImageClip(20, 35, 178, 78);
    DrawWalkers(g);
  }
  {
    // The text is drawn at its final place from the start; the growing clip height uncovers it
    // from the top down.
    const int height = frame_ < OPENING + 1 ? Graph::Easing(0, STRIP_HEIGHT, OPENING, frame_, 80) : STRIP_HEIGHT;
    const auto clip = g.ScopedImageClip(0, 114, 218, height);
    const String text =
        destination_.IsEmpty() ? String("未開の探検地帯に向かいます") : Language::LT("<0>に向かいます", destination_);
    // The grey copy one pixel lower acts as a shadow and has to be drawn before the blue one.
    g.SetColor(214, 214, 214);
    g.DrawString(text, 109, 137, Graphics::ANCHOR_CENTER);
    g.SetColor(COLOR_FONT_BLUE);
    g.DrawString(text, 109, 136, Graphics::ANCHOR_CENTER);
    // Shown for eight frames and hidden for the next eight.
    if (frame_ / 8 % 2 == 0) apdat().resCom_->DrawSeb(g, 195, 163, RESCOM_SEB_MINI_ARW, RESCOM_FRAME_MINI_ARW_DOWN);
  }
  AddScreenTouch(g);
}

void DepartureEventForm::DrawWalkers(Graphics& g) const {
  const Player& me = player();
  const bool truck = me.CheckEnemyTruck();
  // Back to front, so that members nearer the head of the line cover those behind them; the leader
  // is drawn last of all.
  for (int k = walkers_.Size() - 1; k >= 1; --k) {
    const Walker& walker = walkers_[k];
    data::Enemy& creature = *walker.creature;
    const int x = walker.position / 10 - (truck ? 20 : 0);
    creature.Draw(g, x, GROUND, 0, RESENEMY_SEB_WALK_RIGHT, walker.frame, creature.workFlash_ > 0, true, false, false);
    if (creature.battleHP_ < 1) {
      // Neighbouring balloons bob in opposite phase. During frames 4 to 7 those with odd k sit one
      // pixel lower, and during frames 8 to 11 those with even k do.
      const bool up = (frame_ / 4 % 2 == 1) == (k % 2 == 1);
      DrawBalloon(g, BALLOON_OOKEGA, x, 105 - creature.GetSizeHeight(data::Enemy::scaleDraw_) + (up ? 1 : 0));
    }
  }
  const Walker& leader = walkers_[0];
  const int x = leader.position / 10;
  if (truck) {
    apdat().resGame_->DrawSeb(g, x - 20, GROUND, RESGAME_SEB_TRUCK,
                              leader.frame % FrameCount(*apdat().resGame_, RESGAME_SEB_TRUCK));
  }
  // Walk wraps the leader's frame by the length of another sequence, so it is reduced again to
  // stay within the one drawn here.
  me.Draw(g, x, GROUND, RESBODY_SEB_WALK_RIGHT, leader.frame % FrameCount(*apdat().resBody_, RESBODY_SEB_WALK_RIGHT));
}

}  // namespace

SubFormPtr CreateDepartureEvent(const String& text) { return std::make_shared<DepartureEventForm>(text); }

}  // namespace orvanta
