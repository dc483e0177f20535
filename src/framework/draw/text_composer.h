#pragma once

#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/draw/font.h"
#include "framework/draw/text_block.h"

namespace vomel {

/// What a text is laid out with.
struct LayoutStyle {
  Font font;
  int color;
  float width;  ///< The box; -1 sets no limit.
  float height;
  int lineSpace;
  int anchor;
  bool multiLine;
};

struct ComposedText {
  Vector<TextBlock> blocks;
  float width = 0;  ///< Of the widest line.
};

/// Translates a marked-up text, breaks it into lines and places its runs. Lines break between words, or between any
/// two characters in languages written like Japanese. UI thread only.
ComposedText ComposeText(const String& text, const LayoutStyle& style);

}  // namespace vomel
