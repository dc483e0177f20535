/*
 * Paints the top-level game surface and hands touch values on to the top form. A paint draws the
 * forms first, then compares the view's size with that of the last paint, and lays the side pad
 * and any debug figures on top. The Set and Get overloads all narrow down to one accessor call,
 * with the top form as the default accessor. Positions and widths shared with the on-screen pad
 * are converted here between the two surfaces' scales.
 */
#include "game/view/game_view.h"

#include "framework/core/config.h"
#include "framework/core/jsystem.h"
#include "game/screens/main/game_form.h"
#include "game/state/constants.h"
#include "game/view/game_pad.h"
#include "game/view/side_pad.h"
#include "game/view/view_context.h"

namespace orvanta {

using namespace view;

namespace {

/// A debug figure in white on a dark box.
void DrawFigure(Graphics& g, const String& text, int x, int y, int width) {
  {
    // The inner block ends this mode before the text is drawn; otherwise the text would be blended
    // too.
    const auto mode = g.ScopedRenderMode(Graphics::OP_ADD, 128, 128);
    g.SetColor(Graphics::BLACK);
    g.FillRect(x, y, width, 14);
  }
  g.SetColor(Graphics::WHITE);
  g.DrawString(text, x + 1, y + 1);
}

}  // namespace

// The side pad receives a view that is still being built: its scale is not set until the
// constructor's body runs.
GameView::GameView() : sidePad_(std::make_unique<SidePad>(*this)) { SetScaleRatio(App().GetScaleRatio()); }

// Defined here because the header just declares SidePad, and unique_ptr needs the complete type to
// delete it.
GameView::~GameView() = default;

namespace {
Discardable<GameView> instance;
}  // namespace

GameView& GameView::GetInstance() { return instance.Get(); }

void GameView::Discard() { instance.Discard(); }

// Null when there is no form. The raw pointer does not keep the form alive, so it must not be
// stored.
TouchValueAccessor* GameView::GetTouchValueAccessor() { return Forms().GetTopForm().get(); }

void GameView::Set(TouchValueAccessor& va, int type, int value, const TouchComponent* c) {
  // A type of 0 means that the area has no value of its own; its extend values are still set.
  if (touch_value::Type(type) != 0) va.SetTouchValue(touch_value::Type(type), value);
  if (c == nullptr || c->option == nullptr) return;
  for (const int extend : c->option->extendValues) {
    va.SetTouchValue(touch_value::Type(extend), touch_value::Value(extend));
  }
}

void GameView::Set(int type, int value, const TouchComponent* c) {
  if (const FormPtr top = Forms().GetTopForm()) Set(*top, type, value, c);
}

void GameView::Set(TouchValueAccessor& va, int value, const TouchComponent* c) {
  // The whole value goes in as the type, since the callee strips it: VALUE_SELECT + 3 sets
  // VALUE_SELECT to 3.
  Set(va, value, touch_value::Value(value), c);
}

void GameView::Set(int value, const TouchComponent* c) { Set(value, touch_value::Value(value), c); }

int GameView::Get(TouchValueAccessor& va, int type) { return va.GetTouchValue(touch_value::Type(type), 0); }

int GameView::Get(int type) {
  const FormPtr top = Forms().GetTopForm();
  return top ? Get(*top, type) : 0;
}

int GameView::GetKey(const TouchComponent& c, int defaultKey) {
  return c.option != nullptr && !c.option->keys.IsEmpty() ? c.option->keys[0] : defaultKey;
}

bool GameView::CheckMarker(int64_t key) { return GetInstance().markComponentKey_ == key; }

void GameView::ClearMarker() {
  GameView& self = GetInstance();
  self.markComponentKey_ = NO_MARKER;
  self.markComponentFrame_ = 0;
}

bool GameView::IsSidePadOpen() const { return sidePad_->IsOpen(); }

int GameView::GetSidePadX() const {
  return GamePad::GetInstance().IsOverlap() ? sidePad_->Slide((GetGameWidth() - GAME_SIDE) / 2) : 0;
}

int GameView::GetSideSoftWidth() const {
  const GamePad& pad = GamePad::GetInstance();
  if (!pad.IsOverlap()) return 0;
  // Pad units go through pixels to view units: 82 at a pad ratio of 150 and a view ratio of 300
  // give 41. The 0.01 keeps a result such as 40.9999 from being cut to 40.
  return static_cast<int>(pad.GetSideSize() * pad.GetScaleRatio() / GetScaleRatio() + 0.01F);
}

void GameView::Draw(Graphics& g) {
  DrawForms(g);
  TrackSize();
  sidePad_->Draw(g);

  const GamePad& pad = GamePad::GetInstance();
  if (Forms().IsPause() || pad.hide_) return;
  if (pad.visibleTouchRange_) DrawTouchCross(g);
  if (Config::SHOW_FPS) DrawFrameRate(g);
}

void GameView::DrawForms(Graphics& g) {
  const SurfaceScope surface(g, *this);
  g.Scale(GetScaleRatio());
  const auto font = g.ScopedFont(Font());
  Forms().Draw(g);
}

void GameView::TrackSize() {
  const float scale = App().GetScaleRatio();
  const int width = static_cast<int>(GetWidth() * 100 / scale);
  const int height = static_cast<int>(GetHeight() * 100 / scale);
  // Sizes are compared in logical units, so 720 pixels at a scale of 300 and 960 at 400 are both
  // 240 and cause no work. The initial -1 makes the first paint count as a change.
  if (width == renderWidth_ && height == renderHeight_) return;

  renderWidth_ = width;
  renderHeight_ = height;
  Forms().DrawAllForms();
  // The cast is unchecked and relies on the form with FORMID_GAME being a GameForm.
  if (BottomFormId() == FORMID_GAME) std::static_pointer_cast<GameForm>(Forms().GetForm(0))->InitOffscreen();
}

void GameView::DrawTouchCross(Graphics& g) const {
  // The surface scope of DrawForms has ended, so the view's offset and scale are applied by hand:
  // a touch at 100, with the view at 40 and a ratio of 300, gives 340.
  const float x = GetX() + GetLastTouchX() * GetScaleRatio() / 100;
  const float y = GetY() + GetLastTouchY() * GetScaleRatio() / 100;
  g.SetColor(Graphics::RED);
  g.DrawLine(GetX(), y, GetX() + GetWidth(), y);
  g.DrawLine(x, GetY(), x, GetY() + GetHeight());
}

void GameView::DrawFrameRate(Graphics& g) const {
  DrawFigure(g, String() + Forms().GetFps(), GetX(), GetY(), 14);
  const String memory = String() + JRuntime::GetRuntime().FreeMemory();
  // Starts one unit right of the first box; the extra 2 leaves a unit on either side of the text.
  DrawFigure(g, memory, GetX() + 15, GetY(), g.StringWidth(memory) + 2);
}

}  // namespace orvanta
