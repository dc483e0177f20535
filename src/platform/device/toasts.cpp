/*
 * Keeps a queue of notices and draws the front one, whose time starts to run when it is first
 * drawn. Drawing also drops a notice that has run out, so the queue moves on only while Draw is
 * called.
 */
#include "platform/device/toasts.h"

#include <algorithm>

#include "platform/engine/clock.h"

namespace platform::overlay {
namespace {

constexpr int64_t SHORT_MICROS = 2'000'000;
constexpr int64_t LONG_MICROS = 3'500'000;
constexpr int64_t FADE_MICROS = 250'000;
/// A burst of warnings must not keep toasts coming for minutes.
constexpr size_t MAX_WAITING = 5;
constexpr size_t MAX_LINES = 8;

// In the game's pixels.
constexpr int MAX_TEXT_WIDTH = 196;
constexpr int PADDING_X = 8;
constexpr int PADDING_Y = 4;
constexpr int BOTTOM_MARGIN = 52;

// Scales the alpha alone, and only in the last quarter second: an alpha of 232 with 125,000
// microseconds left becomes 116. Multiplying before dividing keeps the fraction from rounding to
// zero.
uint32_t Faded(uint32_t argb, int64_t microsLeft) {
  const auto alpha = static_cast<uint32_t>((argb >> 24) * std::min(microsLeft, FADE_MICROS) / FADE_MICROS);
  return alpha << 24 | (argb & 0xFFFFFF);
}

}  // namespace

Toasts& Toasts::GetInstance() {
  static Toasts toasts;
  return toasts;
}

void Toasts::Add(const std::string& text, bool longer) {
  if (text.empty() || std::ranges::find(queue_, text, &Toast::text) != queue_.end()) return;
  // The oldest goes to make room, even if it is the one on screen.
  if (queue_.size() == MAX_WAITING) queue_.pop_front();
  queue_.push_back({text, longer ? LONG_MICROS : SHORT_MICROS, std::nullopt});
}

void Toasts::Draw(const Skin& skin) {
  const int64_t now = Clock::MonotonicMicros();
  // A toast not yet shown has its full time left, so waiting costs it nothing. That is also why
  // removing a single expired toast below is enough.
  const auto microsLeft = [now](const Toast& toast) { return toast.shownAt.value_or(now) + toast.micros - now; };
  if (!queue_.empty() && microsLeft(queue_.front()) <= 0) queue_.pop_front();
  if (queue_.empty()) return;
  Toast& toast = queue_.front();
  if (!toast.shownAt) toast.shownAt = now;

  std::vector<std::string> lines = skin.Wrap(toast.text, skin.Px(MAX_TEXT_WIDTH));
  lines.resize(std::min(lines.size(), MAX_LINES));
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, skin.Width(line) + 2 * skin.Px(PADDING_X));
  const int height = static_cast<int>(lines.size()) * skin.LineHeight() + 2 * skin.Px(PADDING_Y);
  // The bottom edge stays fixed, so more lines make the box grow upwards.
  const PixelRect box{(skin.screen().width - width) / 2, skin.screen().height - skin.Px(BOTTOM_MARGIN) - height, width,
                      height};

  skin.FillNotched(box, Faded(palette::TOAST, microsLeft(toast)));
  PixelRect row{box.x, box.y + skin.Px(PADDING_Y), width, skin.LineHeight()};
  for (const std::string& line : lines) {
    skin.CenteredText(line, row, Faded(palette::PAPER, microsLeft(toast)));
    row.y += row.height;
  }
}

}  // namespace platform::overlay
