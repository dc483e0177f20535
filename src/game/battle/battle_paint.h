#pragma once

// What the battle's drawing shares: the width of its area, flat bands, and whether a resource holds an animation.

#include <memory>

#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"

namespace orvanta::battle_paint {

/// The battle area's width in the game view; the stage and panels span it.
constexpr int BATTLE_WIDTH = 240;

/// A filled box in 0-255 components.
inline void Band(Graphics& g, int r, int gr, int b, int x, int y, int w, int h) {
  g.SetColor(r, gr, b);
  g.FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

/// Whether the resource is loaded and holds that animation.
inline bool HasSeb(const std::shared_ptr<ResourceManager>& res, int seb) {
  return res && res->seb.HasIndex(seb) && res->seb[seb];
}

}  // namespace orvanta::battle_paint
