// The context's strings and fonts.

#include <array>

#include "framework/draw/graphics.h"
#include "framework/draw/graphics_state.h"
#include "framework/draw/string_painter.h"
#include "framework/draw/text_format.h"
#include "framework/draw/text_layout.h"
#include "framework/draw/translated_text.h"

namespace vomel {
namespace {

/// Where the copies that make an outline lie, in drawing order.
constexpr std::array<PointF, 8> OUTLINE_OFFSETS{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

/// For its life, strings are drawn as an outline in `color`.
class OutlineScope {
 public:
  // The colour in force is swapped out and kept for the destructor, which puts it back however the
  // scope is left. The flag is a plain bool that the destructor clears, so one of these scopes
  // must not be opened inside another.
  OutlineScope(GraphicsState& state, int color) : state_(state), textColor_(std::exchange(state.color, color)) {
    state.outlining = true;
  }
  ~OutlineScope() {
    state_.color = textColor_;
    state_.outlining = false;
  }
  OutlineScope(const OutlineScope&) = delete;
  OutlineScope& operator=(const OutlineScope&) = delete;

 private:
  GraphicsState& state_;
  int textColor_;
};

// Calls `drawCopyAt` eight times, once for each neighbour and not for the middle: a string at (10,
// 20) gets copies from (9, 19) to (11, 21). The text colour is back on return, so the caller then
// draws the string itself over the copies.
void DrawOutline(GraphicsState& state, int color, float x, float y, auto drawCopyAt) {
  const OutlineScope outline(state, color);
  for (const PointF& offset : OUTLINE_OFFSETS) drawCopyAt(x + offset.x, y + offset.y);
}

}  // namespace

void Graphics::DrawString(const String& str, float x, float y, int anchor) {
  DrawString(TextFormat(), str, x, y, anchor);
}

// The temporary `TranslatedText` lives until the end of the full statement, so the string taken
// from it stays valid throughout `Draw`.
void Graphics::DrawString(const TextFormat& lf, const String& str, float x, float y, int anchor) {
  StringPainter(*this, *state_).Draw(lf, *TranslatedText(str), x, y, anchor);
}

void Graphics::DrawString(int64_t value, float x, float y, int anchor) {
  DrawString(String::ValueOf(value), x, y, anchor);
}

void Graphics::DrawString2(const String& str, float x, float y, int anchor) {
  TextLayout::Draw(*this, str, x, y, GetColor(), anchor);
}

void Graphics::DrawString2(const TextFormat& lf, const String& str, float x, float y, int anchor) {
  TextLayout::Draw(lf, *this, str, x, y, GetColor(), anchor);
}

void Graphics::DrawStringBold(const String& str, float x, float y, int color, int anchor) {
  DrawStringBold(TextFormat(), str, x, y, color, anchor);
}

void Graphics::DrawStringBold(const TextFormat& lf, const String& str, float x, float y, int color, int anchor) {
  const TranslatedText text(str);
  // Tested on the translated text, since a translation may hold tags that the original lacks, or
  // the reverse.
  if (StringPainter::IsMarkup(*text)) return DrawStringBold2(lf, *text, x, y, color, anchor);

  // The format is applied once, for all nine copies, which is why `drawAt` passes an empty one.
  // The fit has to outlive the last copy.
  const LanguageFit fit(*state_->font, lf, x, y, anchor);
  const auto drawAt = [&](float atX, float atY) { StringPainter(*this, *state_).Draw({}, *text, atX, atY, anchor); };
  DrawOutline(*state_, color, x, y, drawAt);
  drawAt(x, y);
}

void Graphics::DrawStringBold2(const TextFormat& lf, const String& str, float x, float y, int color, int anchor) {
  const LanguageFit fit(*state_->font, lf, x, y, anchor);
  // A colour tag would override the outline's colour, so the copies are drawn without tags and
  // only the last string keeps them.
  const String uncolored = TextLayout::RemoveColorTag(str);
  DrawOutline(*state_, color, x, y, [&](float atX, float atY) { DrawString2(uncolored, atX, atY, anchor); });
  DrawString2(str, x, y, anchor);
}

void Graphics::DrawText(const String& str, float x, float y, float width, int anchor) {
  DrawText(TextFormat(), str, x, y, width, anchor);
}

void Graphics::DrawText(const TextFormat& lf, const String& str, float x, float y, float width, int anchor) {
  // An anchor without a vertical part centres the text in its box, while `boxTop` below is still
  // worked out from the anchor as it was passed.
  const bool hasVertical = (anchor & (ANCHOR_TOP | ANCHOR_MIDDLE | ANCHOR_BOTTOM)) != 0;
  int boxAnchor = hasVertical ? anchor : anchor | ANCHOR_MIDDLE;
  const LanguageFit fit(*state_->font, lf, x, y, boxAnchor);

  // Read after the fit is made, so that the box is as high as the font that the text is drawn
  // with.
  const int height = state_->font->GetHeight();
  const int boxTop = GetAnchorPosition(0, 0, 0, height, anchor).y;
  TextLayout::Draw(*this, str, x, y + boxTop, width, height, GetColor(), GetLineSpace(), boxAnchor);
}

int Graphics::StringWidth(const String& text) const { return state_->font->StringWidth(text); }

void Graphics::SetFont(const Font& font) {
  *state_->font = font;
  state_->font->UpdateFontScale();
}

Font Graphics::GetFont() const { return *state_->font; }

Graphics::Scope Graphics::ScopedFont() {
  PushFont();
  return {*this, &Graphics::PopFont};
}

Graphics::Scope Graphics::ScopedFont(const Font& font) {
  PushFont(font);
  return {*this, &Graphics::PopFont};
}

Graphics::Scope Graphics::ScopedFont(int fontSize) {
  PushFont(fontSize);
  return {*this, &Graphics::PopFont};
}

void Graphics::PushFont() { state_->font.Push(); }

// The push comes first, so that `SetFont` overwrites the new top of the stack and leaves the font
// below for `PopFont`.
void Graphics::PushFont(const Font& font) {
  PushFont();
  SetFont(font);
}

// The size is changed on a copy, and the current font keeps its own.
void Graphics::PushFont(int fontSize) {
  Font resized = GetFont();
  resized.SetSize(fontSize);
  PushFont(resized);
}

// The font that comes back may have been pushed under another scale, so its scale is worked out
// again, but only when something was popped.
void Graphics::PopFont() {
  if (state_->font.Pop()) state_->font->UpdateFontScale();
}

void Graphics::SetFontScaleOffsetEnable(bool enable) { state_->fontScaleOffsetEnable = enable; }

bool Graphics::IsFontScaleOffsetEnable() const { return state_->fontScaleOffsetEnable; }

}  // namespace vomel
