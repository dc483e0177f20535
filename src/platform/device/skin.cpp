/*
 * Scales the overlay's measures to the window, wraps UTF-8 text and draws the shapes and labels
 * that panels are made of. Measures are given in small units and turned into pixels by Px, with
 * one scale fixed at construction. Wrap and the text drawing use the same font size, so a line
 * that was measured to fit is drawn at that width.
 */
#include "platform/device/skin.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/gpu.h"
#include "platform/engine/text.h"

namespace platform::overlay {
namespace {

constexpr float VIEW_WIDTH = 240;
constexpr float VIEW_HEIGHT = 280;

// In UTF-8, every byte of a character after its first has the form 10xxxxxx.
bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

/// Kana, ideographs and all else from U+3000 on are written without spaces.
bool BeginsUnspacedScript(char lead) { return static_cast<uint8_t>(lead) >= 0xE3; }

TextRect ToClip(const PixelRect& area) { return {area.x, area.y, area.width, area.height}; }

/// How many bytes of the paragraph go on its first line; at least one character.
size_t FirstLineLength(std::string_view paragraph, float width, const TextStyle& style) {
  size_t lastBreak = 0;
  for (size_t at = 0, next; at < paragraph.size(); at = next) {
    next = NextCharacter(paragraph, at);
    // The break lies before this character and is noted before the width check, so a space that
    // itself overflows can still end the line. If four characters of "ab cd" fit, the d overflows
    // and the line is "ab".
    if (paragraph[at] == ' ' || BeginsUnspacedScript(paragraph[at])) lastBreak = at;
    width -= MeasureText(paragraph.substr(at, next - at), style);
    // Without a break, the word is cut where it overflows. The test on at lets one character
    // through at any width; otherwise Wrap would never advance.
    if (width < 0 && at > 0) return lastBreak > 0 ? lastBreak : at;
  }
  return paragraph.size();
}

}  // namespace

size_t NextCharacter(std::string_view text, size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && IsContinuation(text[at])) ++at;
  return at;
}

size_t PreviousCharacter(std::string_view text, size_t at) {
  if (at > 0) --at;
  while (at > 0 && IsContinuation(text[at])) --at;
  return at;
}

Skin::Skin(int screenWidth, int screenHeight)
    : screen_{0, 0, screenWidth, screenHeight},
      scale_(std::max(1.0F, std::min(screenWidth / VIEW_WIDTH, screenHeight / VIEW_HEIGHT))) {}

int Skin::Px(int units) const { return static_cast<int>(std::lround(units * scale_)); }

int Skin::Width(std::string_view text) const {
  return static_cast<int>(std::lround(MeasureText(text, {.size = FontSize()})));
}

std::vector<std::string> Skin::Wrap(std::string_view text, int width) const {
  std::vector<std::string> lines;
  // The <= gives an empty text one empty line, and a trailing newline one more line.
  for (size_t begin = 0; begin <= text.size();) {
    const size_t end = std::min(text.find('\n', begin), text.size());
    std::string_view paragraph = text.substr(begin, end - begin);
    do {
      const size_t length = FirstLineLength(paragraph, width, {.size = FontSize()});
      lines.emplace_back(paragraph.substr(0, length));
      // Spaces at a wrap are dropped, so the next line does not start with them. If only spaces
      // remain, the paragraph ends.
      paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    } while (!paragraph.empty());
    begin = end + 1;
  }
  return lines;
}

void Skin::Fill(const PixelRect& area, uint32_t color) const {
  const auto real = [](int value) { return static_cast<float>(value); };
  gpu::DrawRect({}, {real(area.x), real(area.y), real(area.width), real(area.height)}, Color::FromArgb(color));
}

// The three strips meet without overlapping, so a translucent colour is not blended twice; the
// corners stay open.
void Skin::FillNotched(const PixelRect& area, uint32_t color) const {
  const int dot = Px(1);
  Fill({area.x + dot, area.y, area.width - 2 * dot, dot}, color);
  Fill({area.x, area.y + dot, area.width, area.height - 2 * dot}, color);
  Fill({area.x + dot, area.y + area.height - dot, area.width - 2 * dot, dot}, color);
}

// Each layer covers part of the one before, so the outline has to come first and the edge lines
// last.
void Skin::Bevel(const PixelRect& area, uint32_t color) const {
  const int dot = Px(1);
  const PixelRect face = Inset(area, dot);
  FillNotched(area, palette::OUTLINE);
  Fill(face, color);
  Fill({face.x, face.y, face.width, dot}, palette::HIGHLIGHT);
  Fill({face.x, face.y + face.height - dot, face.width, dot}, palette::LOWLIGHT);
}

void Skin::Well(const PixelRect& area) const {
  const PixelRect face = Inset(area, Px(1));
  FillNotched(area, palette::OUTLINE);
  Fill(face, palette::WHITE);
  Fill({face.x, face.y, face.width, Px(1)}, palette::LOWLIGHT);
}

void Skin::Text(std::string_view text, int x, const PixelRect& row, uint32_t color) const {
  DrawLabel(text, {.size = FontSize(), .color = color}, x, row.y + (row.height - FontSize()) / 2, ToClip(row));
}

void Skin::CenteredText(std::string_view text, const PixelRect& area, uint32_t color) const {
  const int room = area.width - Px(6);
  TextStyle style{.size = FontSize(), .color = color};
  // Text that is too wide shrinks in proportion, down to a floor: size 12 at width 100 in a room
  // of 80 becomes 9.
  if (const int width = Width(text); width > room) style.size = std::max(Px(6), style.size * room / width);
  // If the smallest size is still too wide, the text starts at the left edge, so its beginning
  // stays visible.
  const float x = area.x + std::max((area.width - MeasureText(text, style)) / 2, 0.0F);
  DrawLabel(text, style, x, area.y + (area.height - style.size) / 2, ToClip(area));
}

}  // namespace platform::overlay
