#pragma once

#include "framework/draw/graphics.h"
#include "game/gameutil/texts.h"

namespace orvanta {

/// Draws a text in the current colour as `DrawString` does, with its top at y and x on the side that `anchor` names
/// (left or centre); a text wider than `width` in the player's language is shrunk into that width instead.
inline void DrawFittedString(Graphics& g, const String& text, int x, int y, int width,
                             int anchor = Graphics::ANCHOR_DEFAULT) {
  if (g.StringWidth(LT(text)) <= width) {
    g.DrawString(text, static_cast<float>(x), static_cast<float>(y), anchor);
    return;
  }
  const int left = anchor == Graphics::ANCHOR_CENTER ? x - width / 2 : x;
  g.DrawText(text, static_cast<float>(left), static_cast<float>(y), static_cast<float>(width),
             Graphics::ANCHOR_DEFAULT);
}

}  // namespace orvanta
