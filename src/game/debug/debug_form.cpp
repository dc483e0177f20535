/*
 * Each step runs the base form's version first and then adds its own: the back soft key pops the
 * screen, and a version number of 105 is written as "ver 1.05".
 */
#include "game/debug/debug_form.h"

#include "framework/draw/graphics.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/windows.h"

namespace orvanta {

bool DebugForm::Init() {
  MyFormBase::Init();
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  return true;
}

bool DebugForm::Update() {
  MyFormBase::Update();
  return IsPushSoftLabel(SOFT_MODORU) ? Pop() : true;
}

void DebugForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  orvanta::DrawWindow(g, 160, 60, 0, "DEBUG", true);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(String("ver ") + APPLI_VERSION / 100 + "." + Format(APPLI_VERSION % 100, 2, u'0'), 80, 30,
               Graphics::ANCHOR_CENTER);
}

}  // namespace orvanta
