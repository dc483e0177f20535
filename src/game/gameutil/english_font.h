#pragma once

#include "framework/draw/graphics.h"
#include "framework/lang/language.h"
#include "game/prelude.h"

namespace orvanta {

/// Draws in the font of `size` while it lives, for texts that English makes longer than the Japanese they replace; in
/// Japanese it changes nothing.
inline Graphics::Scope EnglishFont(Graphics& g, int size) {
  return Language::English() ? g.ScopedFont(size) : Graphics::Scope();
}

}  // namespace orvanta
