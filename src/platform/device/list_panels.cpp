/*
 * Keeps a scrolling window over rows of text and builds three panels on it: a wrapped message, a
 * text that can be copied, and a list of choices. Panel::Fit calls a subclass's FitBody, which
 * passes its row count to FitRows; drawing, wheel, keys and drags then work from the counts stored
 * there. Every scroll goes through ScrollBy, which keeps the first visible row in range, so
 * callers may ask for too much.
 */
#include "platform/device/list_panels.h"

#include <SDL.h>

#include <algorithm>

#include "platform/device/toasts.h"

namespace platform::overlay {
namespace {

constexpr int ROWS_PER_WHEEL_STEP = 3;
// In the game's pixels.
constexpr int SCROLL_BAR_WIDTH = 7;
constexpr int MIN_THUMB_HEIGHT = 8;
constexpr int CHOICE_HEIGHT = 18;

}  // namespace

// At least one row is shown however little room there is, unless there are none. With rows 18 high
// and a maxHeight of 100, 5 are shown and 90 is returned. ScrollBy(0) pulls first_ back into range
// after the counts change.
int RowPanel::FitRows(int count, int rowHeight, int maxHeight) {
  count_ = count;
  rowHeight_ = rowHeight;
  shown_ = std::min(count, std::max(1, maxHeight / rowHeight));
  ScrollBy(0);
  return shown_ * rowHeight;
}

int RowPanel::ScrollBarWidth() const { return skin().Px(SCROLL_BAR_WIDTH); }

void RowPanel::ScrollBy(int rows) { first_ = std::clamp(first_ + rows, 0, count_ - shown_); }

// The distance is zero for a visible row. With rows 4 to 8 showing, row 10 gives 10 - 8, a scroll
// of 2. The inner max keeps the clamp's bounds in order for an empty list.
void RowPanel::ScrollIntoView(int row) { ScrollBy(row - std::clamp(row, first_, first_ + std::max(shown_ - 1, 0))); }

void RowPanel::OnWheel(int steps) { ScrollBy(-steps * ROWS_PER_WHEEL_STEP); }

void RowPanel::DrawBody() {
  const int rowWidth = body().width - (CanScroll() ? ScrollBarWidth() : 0);
  for (int i = 0; i < shown_; ++i) DrawRow(first_ + i, {body().x, body().y + i * rowHeight_, rowWidth, rowHeight_});
  if (!CanScroll()) return;

  const int gap = skin().Px(2);
  const PixelRect track{body().x + rowWidth + gap, body().y, ScrollBarWidth() - gap, body().height};
  // With 5 of 20 rows in a track 90 high, the thumb is 22 high. Past the return above, count_
  // exceeds shown_, so neither division is by zero.
  const int thumbHeight = std::max(skin().Px(MIN_THUMB_HEIGHT), track.height * shown_ / count_);
  const int thumbY = track.y + (track.height - thumbHeight) * first_ / (count_ - shown_);
  skin().FillNotched(track, palette::PAPER_SHADE);
  skin().FillNotched({track.x, thumbY, track.width, thumbHeight}, palette::TITLE);
}

void RowPanel::OnBodyPress(int x, int y, int /*clicks*/) {
  draggingBar_ = CanScroll() && x >= body().x + body().width - ScrollBarWidth();
  pressY_ = y;
  firstAtPress_ = first_;
  // A press on the bar scrolls there at once; elsewhere the distance is still zero and nothing
  // moves.
  OnBodyDrag(x, y);
}

void RowPanel::OnBodyDrag(int /*x*/, int y) {
  // On the bar, the pointer's row is centred: halfway down 20 rows with 5 shown gives 10 - 2 = 8.
  // Elsewhere the distance counts from the press, not from the last event, so slow drags lose no
  // part rows.
  const int wanted =
      draggingBar_ ? (y - body().y) * count_ / body().height - shown_ / 2 : firstAtPress_ + (pressY_ - y) / rowHeight_;
  ScrollBy(wanted - first_);
}

void RowPanel::OnBodyRelease(int x, int y) {
  const auto rowAt = [this](int at) { return (at - body().y) / rowHeight_; };
  // A click must end in the row slot where it began. Contains comes first, so rowAt(y) cannot fall
  // outside the shown rows.
  if (!draggingBar_ && Contains(body(), x, y) && rowAt(y) == rowAt(pressY_)) OnRowClicked(first_ + rowAt(y));
}

MessagePanel::MessagePanel(const DialogRequest& request)
    : RowPanel(request.title, request.buttons, false, request.alert), message_(request.message) {
  FocusButton(request.focused);
}

int MessagePanel::FitBody(int width, int maxHeight) {
  const auto fit = [&](int textWidth) {
    lines_ = skin().Wrap(message_, textWidth);
    return FitRows(static_cast<int>(lines_.size()), skin().LineHeight(), maxHeight);
  };
  // The full width is tried first. Only if the lines overflow are they wrapped again, narrower, to
  // leave room for the scroll bar.
  const int height = fit(width);
  return CanScroll() ? fit(width - ScrollBarWidth()) : height;
}

void MessagePanel::DrawRow(int row, const PixelRect& area) {
  // A short message sits in the middle like its title and buttons; a long one reads better from the left.
  constexpr size_t MAX_CENTERED_LINES = 3;
  const int indent = lines_.size() <= MAX_CENTERED_LINES ? (area.width - skin().Width(lines_[row])) / 2 : 0;
  skin().Text(lines_[row], area.x + indent, area, palette::INK);
}

bool MessagePanel::OnBodyKey(const KeyPress& press) {
  const int all = static_cast<int>(lines_.size());
  const std::pair<SDL_Keycode, int> moves[] = {{SDLK_UP, -1},           {SDLK_DOWN, 1},
                                               {SDLK_PAGEUP, -shown()}, {SDLK_PAGEDOWN, shown()},
                                               {SDLK_HOME, -all},       {SDLK_END, all}};
  for (const auto& [key, rows] : moves) {
    // When everything fits, the key is left to Panel::OnKey, where Up and Down move the focus
    // between buttons.
    if (press.key != key || !CanScroll()) continue;
    ScrollBy(rows);
    return true;
  }
  return false;
}

TextViewPanel::TextViewPanel(const std::string& text, const std::string& copyLabel, const std::string& closeLabel)
    : MessagePanel({.title = {}, .message = text, .buttons = {copyLabel, closeLabel}}) {}

bool TextViewPanel::OnBodyKey(const KeyPress& press) {
  if (!press.control || press.key != SDLK_c) return MessagePanel::OnBodyKey(press);
  Press(COPY_BUTTON);
  return true;
}

void TextViewPanel::Press(int button) {
  // Copying sets no answer, so the panel stays open; any other button closes it.
  if (button != COPY_BUTTON) return MessagePanel::Press(button);
  const bool copied = SDL_SetClipboardText(message().c_str()) == 0;
  Toasts::GetInstance().Add(copied ? "Copied to the clipboard." : "The text could not be copied.", false);
}

ChoicePanel::ChoicePanel(const ChoiceRequest& request)
    : RowPanel(request.title, {request.cancel}, true),
      entries_(request.entries),
      cursor_(std::max(0, std::min(request.current, static_cast<int>(entries_.size()) - 1))) {}

int ChoicePanel::FitBody(int /*width*/, int maxHeight) {
  const int height = FitRows(static_cast<int>(entries_.size()), skin().Px(CHOICE_HEIGHT), maxHeight);
  ScrollIntoView(cursor_);
  return height;
}

void ChoicePanel::DrawRow(int row, const PixelRect& area) {
  if (row == cursor_) skin().FillNotched(area, IsBodyFocused() ? palette::BUTTON_FOCUSED : palette::PAPER_SHADE);
  skin().CenteredText(entries_[row], area, palette::INK);
}

bool ChoicePanel::OnBodyKey(const KeyPress& press) {
  if (!IsBodyFocused() || entries_.empty()) return false;
  if (IsReturn(press) || press.key == SDLK_SPACE) {
    // A held key is used up but picks nothing, so the press that opened the panel cannot also
    // answer it.
    if (!press.repeat) OnRowClicked(cursor_);
    return true;
  }
  if (press.key != SDLK_UP && press.key != SDLK_DOWN) return false;
  cursor_ = std::clamp(cursor_ + (press.key == SDLK_UP ? -1 : 1), 0, static_cast<int>(entries_.size()) - 1);
  ScrollIntoView(cursor_);
  return true;
}

// Close gives the same answer as the cancel button, so only choice_ tells a pick from a cancel.
void ChoicePanel::OnRowClicked(int row) {
  choice_ = row;
  Close();
}

}  // namespace platform::overlay
