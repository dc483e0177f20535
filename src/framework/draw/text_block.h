#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/core/string.h"
#include "framework/draw/font.h"

namespace vomel {

class Graphics;
struct Pictograph;

/// A run of laid-out text with one font, colour and line, or one pictograph.
struct TextBlock {
  /// The rows of the screen in which blocks are worth drawing.
  struct VisibleRows {
    float top;
    float height;  ///< -1 for all of them.

    bool Meets(float from, float to) const { return height == -1 || (to >= top && from <= top + height); }
  };

  /// How many steps of a type-out the block takes.
  int RevealUnits() const { return isPictograph ? 1 : text.Length(); }

  void AdvanceBlink();

  /// Draws the first `len` units with the layout's origin at (originX, originY), and says how many units it used.
  /// `drawCount` animates a pictograph.
  int Draw(Graphics& g, float originX, float originY, VisibleRows rows, int len, int drawCount) const;

  Font font;
  int color = 0;
  std::optional<int> borderColor;
  String text;
  float x = 0;  ///< The top-left corner, relative to the layout's origin.
  float y = 0;
  float width = 0;
  int blink = 0;  ///< Shown for this many frames, then hidden for as many; steady when below 1.
  int64_t blinkCnt = 0;
  bool isPictograph = false;
  std::shared_ptr<const Pictograph> pictograph;  ///< With the tag's arguments applied; null for an unknown key.
};

}  // namespace vomel
