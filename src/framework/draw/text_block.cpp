/*
 * Draws one block of laid-out text, either a run of characters or an animated pictograph, as far
 * as it has been revealed. TextBlock::Draw limits the reveal length, settles the position and
 * skips what lies outside the visible rows, then passes on to DrawRun or DrawPictograph.
 * AdvanceBlink moves the blink counter that Draw reads, so it has to be called for a block to
 * blink.
 */
#include "framework/draw/text_block.h"

#include <algorithm>
#include <cmath>

#include "framework/draw/graphics.h"
#include "framework/draw/pictograph.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/sprite_blend.h"
#include "framework/draw/text_layout.h"

namespace vomel {
namespace {

// Sets the context's colour and leaves it set, whereas the font for bordered text is in force just
// for this call.
void DrawRun(Graphics& g, const TextBlock& block, const String& text, PointF at) {
  g.SetColor(block.color);
  if (!block.borderColor) {
    block.font.Draw(g, text, at.x, at.y);
    return;
  }
  const auto font = g.ScopedFont(block.font);
  g.DrawStringBold(text, at.x, at.y, *block.borderColor);
}

/// The first `len` units, less the first half of a surrogate pair.
String Revealed(const String& text, int len) {
  // Needs a len of at least 1. For a letter followed by a surrogate pair, a len of 2 ends inside
  // the pair and is cut to 1, so half a character is never drawn.
  const bool splitsPair = (text[len - 1] & 0xFC00) == 0xD800;
  return text.SubstringJ(0, splitsPair ? len - 1 : len);
}

int ShownFrame(const Pictograph& pictograph, int drawCount) {
  if (pictograph.frame != Pictograph::ANIMATED) return pictograph.frame;
  // At a draw count of 25, a wait of 4 and 5 frames, this gives 25 / 4 = 6, then frame 1. A wait
  // below 1 counts as 1, and the caller has ruled out an empty animation, so neither divisor is
  // zero.
  return drawCount / std::max(pictograph.wait, 1) % pictograph.seb->GetMaxFrame();
}

void DrawPictographSprites(Graphics& g, const Pictograph& pictograph, int frame, float scale, PointF at) {
  const Seb& seb = *pictograph.seb;
  const auto scaled = [scale](int size) { return scale * static_cast<float>(size); };
  for (int line = 0; line < seb.GetLayersNum(); ++line) {
    const Sprite sprite = seb.GetSprite(frame, line);
    // Absent sprites, shapes and cues have negative ids, which must not index the image list.
    if (!sprite.HasImage()) continue;
    const auto blend = ScopedSpriteBlend(g, sprite);
    const auto matrix = pictograph.transform.IsIdentity() ? Graphics::Scope() : g.ScopedMatrix(pictograph.transform);
    // The sprite's offset and size scale with the font, but the pictograph's own x and y do not.
    // The 0.01 keeps a size such as 11.995 from being cut to 11.
    g.DrawScaledImage(
        seb.GetManager()->img[sprite.texId], at.x + static_cast<float>(pictograph.x) + scaled(sprite.transX),
        at.y + static_cast<float>(pictograph.y) + scaled(sprite.transY), std::trunc(scaled(sprite.w) + 0.01F),
        std::trunc(scaled(sprite.h) + 0.01F), sprite.u, sprite.v, sprite.w, sprite.h);
  }
}

void DrawPictograph(Graphics& g, const TextBlock& block, PointF at, float top, TextBlock::VisibleRows rows,
                    int drawCount) {
  if (!block.pictograph || !TextLayout::IsPictographVisible()) return;
  const Pictograph& pictograph = *block.pictograph;
  if (pictograph.seb->GetMaxFrame() == 0 || pictograph.seb->GetManager() == nullptr) return;

  const int frame = ShownFrame(pictograph, drawCount);
  const float scale = static_cast<float>(block.font.GetHeight()) / Pictograph::DESIGN_FONT_HEIGHT;
  const SpriteBounds box = pictograph.seb->GetBoundingRect(frame);
  const float boxTop = top + static_cast<float>(pictograph.y) + scale * static_cast<float>(box.y);
  // One test with the frame's bounding box decides for all of its lines.
  if (rows.Meets(boxTop, boxTop + scale * static_cast<float>(box.h))) {
    DrawPictographSprites(g, pictograph, frame, scale, at);
  }
}

}  // namespace

void TextBlock::AdvanceBlink() {
  // With a blink of 3 the counter runs from 0 to 5, and Draw shows the text at 0 to 2 and hides it
  // at 3 to 5. The 64-bit product keeps a large blink from overflowing.
  if (blink >= 1) blinkCnt = (blinkCnt + 1) % (int64_t{2} * blink);
}

int TextBlock::Draw(Graphics& g, float originX, float originY, VisibleRows rows, int len, int drawCount) const {
  len = std::min(len, RevealUnits());
  if (len <= 0) return 0;

  // Under a local matrix the block's place must be transformed too, so that the text turns and scales as a whole.
  const bool transformed = g.CheckLocalMatrix();
  const auto offset = transformed ? g.ScopedMatrix(Matrix::TranslateTemporary(x, y)) : Graphics::Scope();
  const PointF at = transformed ? PointF{originX, originY} : PointF{originX + x, originY + y};
  // The row test needs the full position even when the matrix carries the block's offset. With an
  // origin of 100 and a y of 30, at.y is 100 under a local matrix and 130 otherwise, but top is
  // 130 in both cases.
  const float top = originY + y;

  if (isPictograph) {
    DrawPictograph(g, *this, at, top, rows, drawCount);
  } else if ((blink < 1 || blinkCnt < blink) && rows.Meets(top, top + static_cast<float>(font.GetHeight()))) {
    if (len == text.Length()) {
      DrawRun(g, *this, text, at);
    } else {
      DrawRun(g, *this, Revealed(text, len), at);
    }
  }
  // Hidden or blinked-out blocks report their units too, so the count does not depend on what was
  // visible.
  return len;
}

}  // namespace vomel
