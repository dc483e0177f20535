#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"

namespace platform::overlay {

/// ARGB colours: parchment and wood under a sea-blue title, like the game's own windows.
namespace palette {
inline constexpr uint32_t SCRIM = 0x9008141E;
inline constexpr uint32_t SHADOW = 0x60000000;
inline constexpr uint32_t OUTLINE = 0xFF3A2A1E;
inline constexpr uint32_t PAPER = 0xFFFBF3DC;
inline constexpr uint32_t PAPER_SHADE = 0xFFE2D0A4;
inline constexpr uint32_t INK = 0xFF33261C;
inline constexpr uint32_t WHITE = 0xFFFFFFFF;
inline constexpr uint32_t TITLE = 0xFF2B7AA8;
inline constexpr uint32_t TITLE_ALERT = 0xFFB8483A;
inline constexpr uint32_t BUTTON = 0xFFEBDBB0;
inline constexpr uint32_t BUTTON_FOCUSED = 0xFFFFCB4D;
inline constexpr uint32_t HIGHLIGHT = 0x60FFFFFF;
inline constexpr uint32_t LOWLIGHT = 0x30201000;
inline constexpr uint32_t SELECTION = 0xFFB4DCF5;
inline constexpr uint32_t TOAST = 0xE8241C16;
}  // namespace palette

constexpr bool Contains(const PixelRect& area, int x, int y) {
  return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

constexpr PixelRect Inset(const PixelRect& area, int by) {
  return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}

/// The byte offset of the UTF-8 character after, or before, the one at `at`.
size_t NextCharacter(std::string_view text, size_t at);
size_t PreviousCharacter(std::string_view text, size_t at);

/// The overlay's measures and drawing strokes for one screen size. It grows with the window as the game does.
class Skin {
 public:
  Skin(int screenWidth, int screenHeight);

  const PixelRect& screen() const { return screen_; }
  /// A length in the game's pixels, as screen pixels.
  int Px(int units) const;
  int FontSize() const { return Px(10); }
  int LineHeight() const { return Px(13); }

  int Width(std::string_view text) const;
  /// Breaks at line feeds and at spaces, and between characters where a word is too long or the script has no spaces.
  std::vector<std::string> Wrap(std::string_view text, int width) const;

  void Fill(const PixelRect& area, uint32_t color) const;
  /// A rectangle without its four corner pixels.
  void FillNotched(const PixelRect& area, uint32_t color) const;
  /// An outlined, notched box with a lit top and a shaded bottom.
  void Bevel(const PixelRect& area, uint32_t color) const;
  /// A white, sunken box.
  void Well(const PixelRect& area) const;
  /// Draws a line of text from `x`, vertically centred in `row` and clipped to it.
  void Text(std::string_view text, int x, const PixelRect& row, uint32_t color) const;
  /// Draws a line in the middle of `area`, smaller if it would not fit.
  void CenteredText(std::string_view text, const PixelRect& area, uint32_t color) const;

  bool operator==(const Skin&) const = default;

 private:
  PixelRect screen_;
  float scale_;
};

}  // namespace platform::overlay
