/*
 * Lays out, draws and runs input for a window with a title, a body and a row of buttons. Fit
 * computes the rectangles that drawing and hit testing share, so it has to run first. Input goes
 * to the body or to a button according to focus_ and held_, and a panel counts as answered once
 * Press or Close sets its answer.
 */
#include "platform/device/panel.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <utility>

namespace platform::overlay {
namespace {

// In the game's pixels.
constexpr int FRAME_WIDTH = 212;
constexpr int SCREEN_MARGIN = 10;
constexpr int PADDING = 9;
constexpr int TITLE_PADDING = 3;
constexpr int BUTTON_HEIGHT = 20;
constexpr int BUTTON_MAX_WIDTH = 76;
constexpr int BUTTON_GAP = 6;

constexpr size_t MAX_TITLE_LINES = 4;

}  // namespace

Panel::Panel(std::string title, std::vector<std::string> buttons, bool focusBody, bool alert)
    : title_(std::move(title)),
      buttons_(std::move(buttons)),
      alert_(alert),
      firstFocus_(focusBody ? BODY : 0),
      focus_(firstFocus_) {}

void Panel::Fit(const Skin& skin) {
  // The body is fitted again only when the skin changes. The new skin is stored before FitBody
  // runs, since subclasses measure with skin().
  if (skin == skin_) return;
  skin_ = skin;
  const PixelRect& screen = skin.screen();
  const int width = skin.Px(FRAME_WIDTH);
  const int padding = skin.Px(PADDING);
  const int inner = width - 2 * padding;

  titleLines_ = title_.empty() ? std::vector<std::string>() : skin.Wrap(title_, inner);
  // Lines beyond the limit are dropped, so a long title cannot crowd out the body.
  titleLines_.resize(std::min(titleLines_.size(), MAX_TITLE_LINES));
  const int titleHeight = static_cast<int>(titleLines_.size()) * skin.LineHeight() + 2 * skin.Px(TITLE_PADDING);
  // The three paddings lie above the body, between body and buttons, and below the buttons.
  const int chrome = titleHeight + 3 * padding + skin.Px(BUTTON_HEIGHT);
  const int bodyHeight = FitBody(inner, screen.height - 2 * skin.Px(SCREEN_MARGIN) - chrome);

  const int height = chrome + bodyHeight;
  frame_ = {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
  titleBar_ = {frame_.x, frame_.y, width, titleHeight};
  body_ = {frame_.x + padding, frame_.y + titleHeight + padding, inner, bodyHeight};
  buttonRow_ = {body_.x, body_.y + bodyHeight + padding, inner, skin.Px(BUTTON_HEIGHT)};
}

PixelRect Panel::ButtonArea(int button) const {
  const int gap = skin_.Px(BUTTON_GAP);
  // Buttons share the row evenly once their full width no longer fits. At scale 1 the row is 194
  // wide: two buttons get a pitch of 82, three get (194 + 6) / 3 = 66, so each is 60 wide. One gap
  // is added because none follows the last button. There must be at least one button.
  const int pitch = std::min(skin_.Px(BUTTON_MAX_WIDTH) + gap, (buttonRow_.width + gap) / ButtonCount());
  const int left = buttonRow_.x + (buttonRow_.width - (pitch * ButtonCount() - gap)) / 2;
  return {left + button * pitch, buttonRow_.y, pitch - gap, buttonRow_.height};
}

void Panel::Draw() {
  skin_.Fill(skin_.screen(), palette::SCRIM);
  skin_.FillNotched({frame_.x + skin_.Px(2), frame_.y + skin_.Px(3), frame_.width, frame_.height}, palette::SHADOW);
  skin_.Bevel(frame_, palette::PAPER_SHADE);
  skin_.FillNotched(Inset(frame_, skin_.Px(3)), palette::PAPER);
  skin_.Bevel(titleBar_, alert_ ? palette::TITLE_ALERT : palette::TITLE);

  PixelRect row{titleBar_.x, titleBar_.y + skin_.Px(TITLE_PADDING), titleBar_.width, skin_.LineHeight()};
  for (const std::string& line : titleLines_) {
    skin_.CenteredText(line, row, palette::WHITE);
    row.y += row.height;
  }
  DrawBody();
  for (int button = 0; button < ButtonCount(); ++button) DrawButton(button);
}

void Panel::DrawButton(int button) const {
  PixelRect area = ButtonArea(button);
  const PixelRect sunk{area.x, area.y + skin_.Px(1), area.width, area.height};
  skin_.FillNotched(sunk, palette::LOWLIGHT);
  // The button rises again when the pointer leaves it, just as letting go there would not press
  // it.
  if (held_ == button && hovered_ == button) area = sunk;
  skin_.Bevel(area, focus_ == button ? palette::BUTTON_FOCUSED : palette::BUTTON);
  if (hovered_ == button && held_ == NOTHING) skin_.Fill(Inset(area, skin_.Px(1)), palette::HIGHLIGHT);
  skin_.CenteredText(buttons_[button], area, palette::INK);
}

bool Panel::IsReturn(const KeyPress& press) { return press.key == SDLK_RETURN || press.key == SDLK_KP_ENTER; }

void Panel::OnKey(const KeyPress& press) {
  // The body has first call on every key, so a subclass can take arrows or Return before they act
  // on the buttons.
  if (OnBodyKey(press)) return;
  if (press.key == SDLK_TAB) return CycleFocus(press.shift ? -1 : 1);
  if (press.key == SDLK_LEFT || press.key == SDLK_UP) return CycleFocus(-1);
  if (press.key == SDLK_RIGHT || press.key == SDLK_DOWN) return CycleFocus(1);
  // A key still held from before the panel opened must not answer it.
  if (press.repeat) return;
  if (press.key == SDLK_ESCAPE || press.key == SDLK_AC_BACK) return Close();
  if (focus_ != BODY && (IsReturn(press) || press.key == SDLK_SPACE)) Press(focus_);
}

void Panel::CycleFocus(int step) {
  const int stops = ButtonCount() - firstFocus_;
  // BODY is -1, right before button 0, so the stops form one unbroken range. Adding stops keeps
  // the remainder from going negative: with the body and one button, a step back from the body
  // gives -1 + (0 - 1 + 2) % 2 = 0, the button.
  focus_ = firstFocus_ + (focus_ - firstFocus_ + step + stops) % stops;
}

int Panel::PartAt(int x, int y) const {
  for (int button = 0; button < ButtonCount(); ++button) {
    if (Contains(ButtonArea(button), x, y)) return button;
  }
  return Contains(body_, x, y) ? BODY : NOTHING;
}

void Panel::OnMouseDown(int x, int y, int clicks) {
  held_ = hovered_ = PartAt(x, y);
  // NOTHING lies below every stop, and BODY counts only if the body takes focus, so other presses
  // leave the focus alone.
  if (held_ >= firstFocus_) focus_ = held_;
  if (held_ == BODY) OnBodyPress(x, y, clicks);
}

void Panel::OnMouseMove(int x, int y) {
  hovered_ = PartAt(x, y);
  // The body keeps getting the drag after the pointer has left it.
  if (held_ == BODY) OnBodyDrag(x, y);
}

void Panel::OnMouseUp(int x, int y) {
  const int held = std::exchange(held_, NOTHING);
  if (held == BODY) OnBodyRelease(x, y);
  // Moving off a button before letting go cancels the press.
  if (held >= 0 && held == PartAt(x, y)) Press(held);
}

}  // namespace platform::overlay
