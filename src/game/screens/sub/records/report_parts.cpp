#include "game/screens/sub/records/report_parts.h"

#include <algorithm>
#include <climits>

#include "framework/draw/font.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/seb.h"
#include "framework/draw/text_layout.h"
#include "framework/lang/language.h"
#include "framework/render/graph.h"
#include "game/gameutil/sprites.h"
#include "game/screens/main/map_effects.h"
#include "game/screens/main/my_form_base.h"
#include "game/state/app_data.h"
#include "game/state/player.h"
#include "generated/res_body.h"
#include "generated/res_com.h"
#include "generated/res_effect.h"
#include "generated/res_windowitem.h"

namespace orvanta {
namespace {

constexpr int WAITING_DOTS = 4;
constexpr int BAR_OPEN_FRAMES = 8;
constexpr int NAME_FRAMES = 11;
constexpr int HOP_END = 4096;  ///< The hop's parameter runs in fixed point up to here.
constexpr int HOP_STEP = 409;
/// Where a result bar's label is written, from the bar's top left corner: its dark part, up to the pale plate of the
/// values.
constexpr Box LABEL_PLATE{0, 0, 94, 18};

}  // namespace

String WaitingText(const String& message, int frame) {
  String text = Language::LT(message);
  for (int i = 0; i < WAITING_DOTS; ++i) text += i < frame / 4 ? "." : " ";
  return text;
}

void DrawWaitingWindow(MyFormBase& form, Graphics& g, const String& text) {
  g.SetOrigin(0, 0);
  form.DrawWindow(g, {.width = 210,
                      .height = 110,
                      .title = "メッセージ",
                      .sideSpace = 12,
                      .topSpace = 9,
                      .bottomSpace = 28,
                      .flag = MyFormBase::WNDFLAG_BOX});
  // Relative to the window's corner, where DrawWindow leaves the origin: centred in the window's box.
  TextLayout::Draw(g, text, 30, 30, 180, 32, Rgb(6, 6, 6), 6, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

void DrawResultBar(Graphics& g, int x, int y) {
  const Seb& bar = *apdat().resWindowItem_->seb[RESWINDOW_SEARCH_END_BAR];
  apdat().resWindowItem_->DrawSeb(g, x, y, RESWINDOW_SEARCH_END_BAR, RESWINDOW_FRAME_SEARCH_END_BAR_WHOLE);
  const Box area = GetBRectSeb(bar, x, y, RESWINDOW_FRAME_SEARCH_END_BAR_WHOLE);
  g.NoteBox(static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
            static_cast<float>(area.height));
  // The label has a box of its own, so that one too long for its part shows as such, also towards the values.
  g.NoteBox(static_cast<float>(area.x + LABEL_PLATE.x), static_cast<float>(area.y + LABEL_PLATE.y),
            static_cast<float>(LABEL_PLATE.width), static_cast<float>(LABEL_PLATE.height));
}

int ResultRowTextY(Graphics& g, int barY) {
  const SpriteBounds bar =
      apdat().resWindowItem_->seb[RESWINDOW_SEARCH_END_BAR]->GetBoundingRect(RESWINDOW_FRAME_SEARCH_END_BAR_WHOLE);
  return barY + bar.y + (bar.h - g.GetFont().GetHeight()) / 2;
}

void DrawOpeningResultBar(Graphics& g, int x, int y, int frame) {
  const ResourceManager& items = *apdat().resWindowItem_;
  const Seb& bar = *items.seb[RESWINDOW_SEARCH_END_BAR];
  int right = x;  // Where the part drawn last ends now.
  for (int line = 0; line < std::min(bar.GetLayersNum(), 2); ++line) {
    const Sprite part = bar.GetSprite(RESWINDOW_FRAME_SEARCH_END_BAR_PARTS, line);
    if (!part) continue;
    const int width = Graph::Easing(0, part.w, BAR_OPEN_FRAMES, frame, 0);
    // The first part stays in place; the second one follows the first's right edge as it grows.
    const int dx = line == 0 ? 0 : right - (x + part.transX);
    const auto clip = g.ScopedImageClip(static_cast<float>(x + dx + part.transX), static_cast<float>(y + part.transY),
                                        static_cast<float>(width), static_cast<float>(part.h));
    items.DrawSeb(g, x + dx, y, RESWINDOW_SEARCH_END_BAR, RESWINDOW_FRAME_SEARCH_END_BAR_PARTS, line);
    right = x + dx + part.transX + width;
  }
}

namespace report {

void Advance(int& step, int& frame) {
  switch (step) {
    case STEP_EFFECT:
      frame = (frame + 1) % std::max(GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT), 1);
      if (frame == 0) step = STEP_NAME;
      return;
    case STEP_NAME:
      if (++frame >= NAME_FRAMES) {
        frame = 0;
        step = STEP_HOP;
      }
      return;
    case STEP_HOP:
      frame += HOP_STEP;
      if (frame > HOP_END) {
        frame = 0;
        step = STEP_WAIT;
      }
      return;
    default:
      frame = frame == INT_MAX ? 0 : frame + 1;
      return;
  }
}

int NameSlide(int step, int frame) { return step == STEP_NAME ? Graph::Easing(80, 0, 10, frame, 80) : 0; }

int MarkHop(int step, int frame) { return step == STEP_HOP ? Graph::Bezier(0, 0, 0, -5, 0, 0, frame).y : 0; }

void DrawStage(Graphics& g, int x, int step, int frame) {
  apdat().resWindowItem_->DrawSeb(g, x, 28, RESWINDOW_FOUNDATION);
  apdat().resCom_->DrawSeb(g, x + 25, 47, RESCOM_SEB_GET);
  if (step == STEP_EFFECT) apdat().resEffect_->DrawSeb(g, x + 36, 52, RESEFFECT_SEB_GET_EFFECT, frame);
  const int jumps = std::max(apdat().resBody_->seb[RESBODY_SEB_JOY_JUMP_RIGHT]->GetMaxFrame(), 1);
  player().Draw(g, x + 38, 89, RESBODY_SEB_JOY_JUMP_RIGHT, step == STEP_WAIT ? frame % jumps : 0);
}

}  // namespace report
}  // namespace orvanta
