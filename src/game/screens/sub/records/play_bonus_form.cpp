// The play-time bonus: a band over the island that offers the medals saved up by playing.

#include <algorithm>

#include "framework/core/caught_errors.h"
#include "framework/core/property.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/form_manager_base.h"
#include "framework/host/keys.h"
#include "framework/render/graph.h"
#include "game/app/form_manager.h"
#include "game/app/my_config.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/sounds.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/my_form_base.h"
#include "game/screens/sub/companions/fitted_text.h"
#include "game/screens/sub/panels.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_game.h"
#include "generated/res_sound.h"

namespace orvanta {
namespace {

// Runs a pop-up in four steps: a band widens, a box slides in, the amount counts up, and then the
// player takes the bonus or puts it off. `step_` and `frame_` carry the whole animation: Process
// advances them, while Paint, DrawBox and ShownCount only read them. Keys are read in the last
// step alone. The amount stays in the system save rather than in the form, so putting it off
// leaves it untouched, and taking it means clearing that entry.
enum Step : int { STEP_BAND_OPEN, STEP_BOX_IN, STEP_COUNT_UP, STEP_CHOICE };
// The values are compared with `select_` and double as indexes of `commands` in DrawBox, so both
// orders must agree.
enum Choice : int { CHOICE_TAKE, CHOICE_LATER };

constexpr int STEP_FRAMES = 10;
constexpr int LAYOUT_SIZE = 240;  // The centred square that the band is laid out in.
constexpr int BAND = Graphics::GetColorOfRGB(101, 160, 182);
constexpr int BAND_LINE = Graphics::GetColorOfRGB(130, 181, 197);

// A reference into the system save: Take clears the entry by assigning through it.
int& StoredBonus() { return apdat().sysSave_->ints[SYSSAVEI_PLAY_BONUS_GOLD]; }

class PlayBonusForm final : public SubForm {
 public:
  PlayBonusForm() : SubForm(TYPE_PLAY_BONUS) {}

 private:
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  bool Take();
  void DrawBand(Graphics& g, int width, int top) const;
  void DrawBox(Graphics& g);
  int ShownCount() const;

  int step_ = STEP_BAND_OPEN;
  bool jinglePlayed_ = false;
};

bool PlayBonusForm::Process() {
  if (!jinglePlayed_) {
    jinglePlayed_ = true;
    PlaySe(RESSND_SE_PINGPONG);
  }
  formMan().DrawAllForms();
  if (step_ != STEP_CHOICE) {
    // Each animated step lasts 11 updates: `frame_` climbs from 0 to 10, and the next update
    // resets it and moves on. The tenth frame is where the easings of length 10 end.
    if (++frame_ > STEP_FRAMES) {
      frame_ = 0;
      ++step_;
    }
    return true;
  }
  // In the choice `frame_` drives the leader's jump instead. The lower bound of 1 keeps the
  // remainder from dividing by zero.
  frame_ = (frame_ + 1) % std::max(apdat().resBody_->seb[RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame(), 1);
  // With two commands either key means "the other one", and both in one update still move the
  // cursor once.
  if (canvas().CheckKeyRepeat(KEY_LEFT) || canvas().CheckKeyRepeat(KEY_RIGHT)) select_ = (select_ + 1) % 2;
  if (!canvas().CheckKeyPulse(KEY_SELECT)) return true;
  if (select_ == CHOICE_LATER) return Pop();  // The bonus waits for a later run.
  return Take();
}

/// The stored bonus is cleared and saved before the report credits it, so that it can never be taken twice.
bool PlayBonusForm::Take() {
  // Created first, because it needs the amount that the next line sets to zero.
  const SubFormPtr report = CreateGoldGetDialog(StoredBonus(), GOLD_GET_MODE_PLAY_BONUS, true);
  StoredBonus() = 0;
  try {
    apdat().SaveSystem();
  } catch (const std::exception& error) {
    // A failed save does not stop the report: the entry in memory is already zero.
    ReportCaught(error, "PlayBonusForm::Take");
  }
  // Holds the form through Pop, which may drop the last other reference, because Push is still
  // called on it.
  const auto self = shared_from_this();
  Pop();
  return Push(report);
}

// The number in the box: 0 while it slides in, then eased up to the stored amount, which is given
// exactly from frame 10 on.
int PlayBonusForm::ShownCount() const {
  switch (step_) {
    case STEP_BOX_IN:
      return 0;
    case STEP_COUNT_UP:
      return frame_ < STEP_FRAMES ? Graph::Easing(0, StoredBonus(), 10, frame_, 80) : StoredBonus();
    default:
      return StoredBonus();
  }
}

void PlayBonusForm::Paint(Graphics& g) {
  const int w = SCREEN_WIDTH;
  const int top = WINDOW_OFFSET_Y + (SCREEN_HEIGHT - LAYOUT_SIZE) / 2;
  if (step_ == STEP_BAND_OPEN) {
    const int bw = Graph::Easing(1, w, 10, frame_, 80);
    const int bh = Graph::Easing(1, 66, 10, frame_, 80);
    // The band grows around a fixed middle. At its full height of 66, y is top + 120 - 33 = top +
    // 87 and the lines lie at top + 92 and top + 148, just where the later steps draw them, so
    // nothing jumps.
    const int y = top + 120 - bh / 2;
    g.SetColor(BAND);
    g.FillRect(w / 2 - bw / 2, y, bw, bh);
    g.SetColor(BAND_LINE);
    g.FillRect(w / 2 - bw / 2, y + 5, bw, 1);
    g.FillRect(w / 2 - bw / 2, y + bh - 5, bw, 1);
    return;
  }
  g.SetColor(BAND);
  g.FillRect(0, top + 87, w, 66);
  g.SetColor(BAND_LINE);
  g.FillRect(0, top + 92, w, 1);
  g.FillRect(0, top + 148, w, 1);
  DrawBox(g);
}

void PlayBonusForm::DrawBox(Graphics& g) {
  const int ox = (SCREEN_WIDTH - LAYOUT_SIZE) / 2;
  const int oy = (SCREEN_HEIGHT - LAYOUT_SIZE) / 2;
  const int slide = step_ == STEP_BOX_IN && frame_ < STEP_FRAMES ? Graph::Easing(240, 0, 10, frame_, 80) : 0;
  const int x = ox + 18 + slide;
  const int y = oy + WINDOW_OFFSET_Y + 104;
  DrawExBox(g, x, y, 204, 54);
  const auto origin = g.ScopedOrigin(x, y, true);
  const ResourceManager& com = *apdat().resCom_;
  apdat().resGame_->DrawSeb(g, 43, -23, RESGAME_SEB_AREA_INFO, 0);
  const Box paper = NameBannerPaper(43, -23);
  g.NoteBox(paper.x, paper.y, paper.width, paper.height);
  g.SetColor(COLOR_FONT_BLACK);
  // The room for the title runs from its own start at 65 to one pixel inside the paper's right
  // edge.
  DrawFittedString(g, "ﾌﾟﾚｲ時間ﾎﾞｰﾅｽ", 65, -18, paper.x + paper.width - 1 - 65);
  com.DrawSeb(g, 61, 11, RESCOM_SEB_RESEARCH_POINT_ICON, RESCOM_FRAME_RESEARCH_POINT_ICON_MEDAL);
  DrawNumImage(g, RESCOM_SEB_NUM3, ShownCount(), 90, 12, 0, Graphics::ANCHOR_CENTER);
  com.DrawSeb(g, 102, 13, RESCOM_SEB_GET);
  const bool choosing = step_ == STEP_CHOICE;
  if (choosing && StoredBonus() >= MyConfig::PLAY_BONUS_MAX) {
    g.SetColor(COLOR_FONT_GRAY);
    g.DrawString("(最大です)", 137, 12);
  }
  const struct {
    const char* label;
    int x;
  } commands[] = {{"受け取る", 43}, {"また次回", 116}};
  for (int i = 0; i < 2; ++i) {
    const bool on = choosing && select_ == i;
    DrawCommand(g, commands[i].label, commands[i].x, 37,
                {.active = on, .cursor = on, .margin = 4, .touch = Drug(Tv(GameView::VALUE_SELECT, i))});
  }
  // Before the choice `frame_` times the steps, so the leader stands still on frame 0.
  player().Draw(g, 13, 50, RESBODY_SEB_JOY_JUMP_RIGHT, choosing ? frame_ : 0);
  // Set after the leader is drawn, so that it cuts only the operator, at the box's height of 54.
  const auto clip = g.ScopedImageClip(0, 0, SCREEN_WIDTH, 54);
  apdat().resGame_->DrawSeb(g, 188, 60, RESGAME_SEB_OPERATOR);
}

}  // namespace

SubFormPtr CreatePlayBonus() { return std::make_shared<PlayBonusForm>(); }

}  // namespace orvanta
