#pragma once

#include <algorithm>

#include "framework/draw/graphics.h"
#include "framework/draw/sprite.h"

namespace vomel {

/// Sets the render mode that a sprite's blend asks for, if any. A darkened context fades the sprite instead.
inline Graphics::Scope ScopedSpriteBlend(Graphics& g, const Sprite& sprite) {
  constexpr int FULL = 255;
  if (sprite.blend < Sprite::BLEND_ALPHA || sprite.blend > Sprite::BLEND_SUB) return {};
  int source = sprite.color >> 24 & FULL;
  if (g.GetRenderModeOperator() == Graphics::OP_REPL) {
    source = std::min(source * g.GetRenderModeSrcRatio() / FULL, FULL);
  }
  return g.ScopedRenderMode(sprite.blend == Sprite::BLEND_SUB ? Graphics::OP_SUB : Graphics::OP_ADD, source,
                            sprite.blend == Sprite::BLEND_ALPHA ? FULL - source : FULL);
}

}  // namespace vomel
