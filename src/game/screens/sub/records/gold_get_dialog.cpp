// The report of medals handed to the player, which credits them when it is closed.

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/gamedata/fix_event.h"
#include "game/gameutil/numbers.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/sub/records/report_parts.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/events.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

using namespace report;

// Plays a short report animation and then waits to be dismissed. Process lets Advance carry step_
// and frame_ forward from STEP_EFFECT, and only in STEP_WAIT does it take input, credit the medals
// if asked to, run the bonus event and pop the form. Paint draws from the same two values, adding
// more of the text with each later step.
int BodyFrames() { return std::max(apdat().resBody_->seb[RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame(), 1); }

class GoldGetDialog final : public SubForm {
 public:
  GoldGetDialog(int value, int mode, bool add) : SubForm(TYPE_GOLD_GET_DIALOG), medals_(value), credit_(add) {
    // Assigned in the body because mode_ is inherited, and a member initialiser list cannot name a
    // base class's field.
    mode_ = mode;
  }

  String ToString() const override {
    return SubForm::ToString() + " step " + step_ + " medals " + medals_ + (credit_ ? " credits" : "");
  }

 private:
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return step_; }

  void DrawTexts(Graphics& g) const;

  int step_ = STEP_EFFECT;
  int medals_;
  bool credit_;  ///< False when the caller has credited the medals already.
};

bool GoldGetDialog::Process() {
  if (step_ != STEP_WAIT) {
    Advance(step_, frame_);
    return true;
  }
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  // Still called while waiting, since Paint uses frame_ in this step for the jumping figure and
  // the blinking arrow.
  Advance(step_, frame_);
  if (!canvas().CheckKeyPulse(KEY_SELECT) && !IsPushSoftLabel(SOFT_MODORU)) return true;
  // Lies behind the input check and is followed by Pop, so the medals are credited on dismissal
  // and not once per frame.
  if (credit_) {
    player().AddResearchPoint(Player::RESEARCH_ADD_OTHER, Player::POINT_GOLD, medals_, GET_COIN_TYPE::START_UP);
  }
  if (mode_ == GOLD_GET_MODE_PLAY_BONUS) {
    if (data::FixEvent* first = apdat().eventList_.Find(data::EV_FIRST_PLAY_BONUS)) first->ExeEvent();
  }
  return Pop();
}

void GoldGetDialog::Paint(Graphics& g) {
  const ResourceManager& com = *apdat().resCom_;
  orvanta::DrawWindow(g, 214, 117, WINDOW_OFFSET_Y, "報告", true);
  orvanta::DrawBox(g, 6, 24, 202, 84);
  apdat().resWindowItem_->DrawSeb(g, 11, 28, RESWINDOW_FOUNDATION);
  com.DrawSeb(g, 18, 43, RESCOM_SEB_RESEARCH_POINT_ICON, RESCOM_FRAME_RESEARCH_POINT_ICON_MEDAL);
  DrawNumImage(g, RESCOM_SEB_NUM3, medals_, 45, 45, 0, Graphics::ANCHOR_CENTER);
  com.DrawSeb(g, 56, 47, RESCOM_SEB_GET);
  if (step_ == STEP_EFFECT) apdat().resEffect_->DrawSeb(g, 27, 52, RESEFFECT_SEB_GET_EFFECT, frame_);
  player().Draw(g, 49, 89, RESBODY_SEB_JOY_JUMP_RIGHT, step_ == STEP_WAIT ? frame_ % BodyFrames() : 0);
  DrawTexts(g);
  AddScreenTouch(g);
}

// The early returns build the text up in stages: nothing during the effect, the headline in
// STEP_NAME, then the hopping mark as well, and the sentence and arrow only in STEP_WAIT.
void GoldGetDialog::DrawTexts(Graphics& g) const {
  if (step_ == STEP_EFFECT) return;
  const String medal = Player::GetPointName(Player::POINT_GOLD);
  {
    // Cuts the headline off at the edges of its strip while it slides; the braces lift the clip
    // before the mark is drawn.
    const auto clip = g.ScopedImageClip(123, 41, 88, 16);
    g.SetColor(COLOR_FONT_BLUE);
    g.DrawString(Language::LT("<0>をGET!", medal), 125 + NameSlide(step_, frame_), 43);
  }
  if (step_ == STEP_NAME) return;
  apdat().resCom_->DrawSeb(g, 111, 47 + MarkHop(step_, frame_), RESCOM_SEB_FEEL_ICON, RESCOM_FRAME_FEEL_ICON_IMPACT);
  if (step_ != STEP_WAIT) return;
  g.SetColor(COLOR_FONT_BLACK);
  if (Language::English()) {
    g.DrawString(Language::LT("<0>を発見して手にいれました。", medal), 95, 65);
  } else {
    g.DrawString(medal + "を発見して手に", 95, 65);
    g.DrawString("いれました。", 95, 82);
  }
  // Blinks with a period of 16 frames: 0 to 7 give 0 and show the arrow, 8 to 15 give 1 and hide
  // it.
  if (frame_ / 8 % 2 == 0) {
    apdat().resCom_->DrawSeb(g, 195, 102, RESCOM_SEB_MINI_ARW, RESCOM_FRAME_MINI_ARW_DOWN);
  }
}

}  // namespace

SubFormPtr CreateGoldGetDialog(int value, int mode, bool add) {
  return std::make_shared<GoldGetDialog>(value, mode, add);
}

}  // namespace orvanta
