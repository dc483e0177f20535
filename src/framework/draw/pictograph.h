#pragma once

#include <memory>

#include "framework/draw/matrix.h"
#include "framework/draw/seb.h"

namespace vomel {

/// A small picture inside a line of text. Its animation is drawn for a 12-pixel font and grows with the font.
struct Pictograph {
  static constexpr int ANIMATED = -1;
  static constexpr float DESIGN_FONT_HEIGHT = 12;

  std::shared_ptr<Seb> seb;  ///< Drawn with the images of the set that loaded it.
  int frame = 0;             ///< The frame shown, or `ANIMATED`.
  int wait = 1;              ///< Draws for each step of the animation.
  int x = 0;                 ///< The drawing offset; `x` also widens the advance.
  int y = 0;
  int margin = 0;  ///< Extra advance.
  Matrix transform;
};

}  // namespace vomel
