/*
 * Runs a one-line text editor on UTF-8 byte offsets: the selection lies between the caret and an
 * anchor, and is empty when they meet. Typing, pasting, cutting and deleting all end in
 * ReplaceSelection, which leaves the caret after the new text. Text still being composed is kept
 * apart and only drawn in place. Drawing also settles the scroll offset, which the mouse handlers
 * then use to turn a pixel into a text offset.
 */
#include "platform/device/text_panel.h"

#include <SDL.h>

#include <memory>

#include "platform/engine/clock.h"

namespace platform::overlay {
namespace {

constexpr int FIELD_HEIGHT = 20;
constexpr int FIELD_PADDING = 4;
constexpr int64_t BLINK_MICROS = 500'000;
/// Far beyond any name or code; it keeps a careless paste from filling the field with a book.
constexpr size_t MAX_BYTES = 4096;

// Trailing breaks go first, so a copied whole line gains no space at its end. Inside, "a\r\nb"
// becomes "a b": the feed adds a space, then both control bytes are dropped. The cast keeps the
// bytes of non-ASCII characters, which are negative where char is signed.
std::string AsOneLine(std::string_view text) {
  while (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
  std::string line;
  for (const char c : text) {
    if (c == '\n') line += ' ';
    if (static_cast<uint8_t>(c) >= ' ' && c != '\x7F') line += c;
  }
  return line;
}

}  // namespace

TextPanel::TextPanel(const TextPanelRequest& request)
    : Panel(request.title, {request.positive, request.negative}, true), text_(request.text) {
  SelectAll();
}

int TextPanel::FitBody(int /*width*/, int /*maxHeight*/) { return skin().Px(FIELD_HEIGHT); }

PixelRect TextPanel::Line() const { return Inset(body(), skin().Px(FIELD_PADDING)); }

void TextPanel::DrawBody() {
  // The unfinished text is shown where it will go.
  const bool composing = !composition_.empty();
  const size_t begin = SelectionBegin();
  const size_t end = composing ? begin + composition_.size() : SelectionEnd();
  const std::string shown = composing ? text_.substr(0, begin) + composition_ + text_.substr(SelectionEnd()) : text_;
  const auto widthTo = [&](size_t offset) { return skin().Width(std::string_view(shown).substr(0, offset)); };

  const PixelRect line = Line();
  const int dot = skin().Px(1);
  const int caret = widthTo(composing ? end : caret_);
  // First gives back scroll that a shortened text no longer needs, then brings the caret into
  // view. With a text 300 wide, a line of 100, the caret at 250 and no scroll, the result is 150,
  // which puts the caret at the right edge.
  scroll_ = std::min(scroll_, std::max(0, skin().Width(shown) - line.width));
  scroll_ = std::clamp(scroll_, caret - line.width, caret);
  const auto xOf = [&](size_t offset) { return line.x + std::clamp(widthTo(offset) - scroll_, 0, line.width); };

  skin().Well(body());
  const PixelRect span{xOf(begin), line.y, xOf(end) - xOf(begin), line.height};
  if (composing) {
    skin().Fill({span.x, span.y + span.height, span.width, dot}, palette::INK);
  } else {
    skin().Fill(span, IsBodyFocused() ? palette::SELECTION : palette::PAPER_SHADE);
  }
  skin().Text(shown, line.x - scroll_, {line.x, body().y, line.width, body().height}, palette::INK);
  // Counted from the last caret move, so the caret shows for the first half second after a move
  // and stays visible while it keeps moving.
  if (IsBodyFocused() && (Clock::MonotonicMicros() - caretMovedAt_) / BLINK_MICROS % 2 == 0) {
    skin().Fill({line.x + caret - scroll_, line.y, dot, line.height}, palette::TITLE);
  }
}

void TextPanel::OnText(const std::string& text) {
  composition_.clear();
  const std::string line = AsOneLine(text);
  // Must come before the replacement, since replacing with nothing would delete the selection.
  if (line.empty()) return;
  FocusBody();
  ReplaceSelection(line);
}

bool TextPanel::OnBodyKey(const KeyPress& press) {
  if (!composition_.empty()) return true;  // The input method is using the keys.
  if (!IsBodyFocused()) return false;
  if (IsReturn(press)) {
    // A held Return does not press the button, but the key still counts as handled.
    if (!press.repeat) Press(POSITIVE_BUTTON);
    return true;
  }
  return (press.control && OnShortcut(press.key)) || OnEditKey(press);
}

bool TextPanel::OnShortcut(int32_t key) {
  if (key == SDLK_a) SelectAll();
  // Cutting relies on this order: the copy has to be taken before the next line erases the
  // selection.
  if (key == SDLK_c || key == SDLK_x) CopySelection();
  if (key == SDLK_x) ReplaceSelection({});
  if (key == SDLK_v) Paste();
  return key == SDLK_a || key == SDLK_c || key == SDLK_x || key == SDLK_v;
}

bool TextPanel::OnEditKey(const KeyPress& press) {
  // Without Shift, an arrow key drops a selection by going to its edge on that side, not one
  // character beyond the caret.
  const bool collapse = HasSelection() && !press.shift;
  switch (press.key) {
    case SDLK_LEFT:
      MoveCaret(collapse ? SelectionBegin() : PreviousCharacter(text_, caret_), press.shift);
      return true;
    case SDLK_RIGHT:
      MoveCaret(collapse ? SelectionEnd() : NextCharacter(text_, caret_), press.shift);
      return true;
    case SDLK_HOME:
      MoveCaret(0, press.shift);
      return true;
    case SDLK_END:
      MoveCaret(text_.size(), press.shift);
      return true;
    case SDLK_BACKSPACE:
      if (!HasSelection()) MoveCaret(PreviousCharacter(text_, caret_), true);
      ReplaceSelection({});
      return true;
    case SDLK_DELETE:
      if (!HasSelection()) MoveCaret(NextCharacter(text_, caret_), true);
      ReplaceSelection({});
      return true;
    case SDLK_INSERT:
      if (press.shift) Paste();
      return true;
    default:
      return false;
  }
}

void TextPanel::OnBodyPress(int x, int /*y*/, int clicks) {
  if (clicks > 1) return SelectAll();
  MoveCaret(OffsetAt(x), false);
}

void TextPanel::OnBodyDrag(int x, int /*y*/) { MoveCaret(OffsetAt(x), true); }

// Steps to the next character until the target lies left of a character's middle, so a click lands
// at the nearer edge. With characters 10 wide, a target of 14 passes the first middle at 5, stops
// before the second at 15 and gives the offset after the first character.
size_t TextPanel::OffsetAt(int x) const {
  const std::string_view text = text_;
  const int target = x - Line().x + scroll_;
  size_t offset = 0;
  for (int left = 0; offset < text.size();) {
    const size_t next = NextCharacter(text, offset);
    const int right = skin().Width(text.substr(0, next));
    if (target < (left + right) / 2) break;
    offset = next;
    left = right;
  }
  return offset;
}

void TextPanel::MoveCaret(size_t to, bool extend) {
  caret_ = to;
  if (!extend) anchor_ = to;
  caretMovedAt_ = Clock::MonotonicMicros();
}

void TextPanel::SelectAll() {
  anchor_ = 0;
  MoveCaret(text_.size(), true);
}

void TextPanel::CopySelection() const {
  if (HasSelection()) SDL_SetClipboardText(text_.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()).c_str());
}

void TextPanel::Paste() {
  const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
  // Goes through OnText so that pasted text gets the same clean-up as typed text.
  if (clipboard) OnText(clipboard.get());
}

void TextPanel::ReplaceSelection(const std::string& text) {
  const size_t begin = SelectionBegin();
  text_.erase(begin, SelectionEnd() - begin);
  // The selection is already gone, so its bytes count as room. The inner minimum keeps the
  // unsigned subtraction from wrapping when the initial text exceeds the limit.
  const size_t room = MAX_BYTES - std::min(text_.size(), MAX_BYTES);
  // Cuts between characters, not inside one: with room for 4 bytes, the 5 bytes of "abcé" are cut
  // to "abc".
  const size_t length = text.size() <= room ? text.size() : PreviousCharacter(text, room + 1);
  text_.insert(begin, text, 0, length);
  MoveCaret(begin + length, false);
}

}  // namespace platform::overlay
