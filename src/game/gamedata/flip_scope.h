#pragma once

#include "framework/draw/graphics.h"
#include "game/prelude.h"

namespace orvanta::data {

/// Mirrors the images drawn during its life left to right, if asked to.
class FlipScope {
 public:
  FlipScope(Graphics& g, bool mirrored) : g_(g), mirrored_(mirrored) {
    if (mirrored_) g_.SetFlipMode(Graphics::FLIP_HORIZONTAL);
  }
  ~FlipScope() {
    if (mirrored_) g_.SetFlipMode(Graphics::FLIP_NONE);
  }
  FlipScope(const FlipScope&) = delete;
  FlipScope& operator=(const FlipScope&) = delete;

 private:
  Graphics& g_;
  bool mirrored_;
};

}  // namespace orvanta::data
