#include "framework/draw/text_layout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "framework/core/jsystem.h"
#include "framework/draw/graphics.h"
#include "framework/draw/text_composer.h"
#include "framework/host/application.h"
#include "framework/host/ui_thread.h"
#include "framework/lang/language.h"

namespace vomel {
namespace {

constexpr int DEFAULT_SPEED = 1000;
/// The time that a speed refers to: one game step.
constexpr int64_t STEP_MILLIS = 50;

/// Translations have taller letters than the box was made for, so their clip is a little deeper.
constexpr float DESCENDER_ROOM = 2;
constexpr float ENDLESS_CLIP = 1e6;

/// Makes the font smaller by as little as possible; false when it cannot shrink any further.
bool ShrinkOneStep(Font& font) {
  // The font scale multiplies every request, so "one less than the height" may not be smaller at all.
  const int height = font.GetHeight();
  for (int size = height - 1; size >= 1; --size) {
    font.SetSize(size, false);
    if (font.GetHeight() < height) return font.GetHeight() >= 1;
  }
  return false;
}

/// Text that a local matrix squeezes vertically is squeezed as much horizontally.
Graphics::Scope ScopedEvenSqueeze(Graphics& g, const Font& font) {
  if (!g.CheckLocalMatrix()) return {};
  const auto height = static_cast<float>(font.GetHeight());
  const RectangleF cell = g.GetTransRectGUI(0, 0, font.GetWidth(), height);
  const float ratio = (cell.Height() / height) / (cell.Width() / font.GetWidth());
  return ratio < 1 ? g.ScopedMatrix(Matrix::ScaleTemporary(ratio, 1)) : Graphics::Scope();
}

}  // namespace

TextLayout::TextLayout() : TextLayout(!Language::Japanese(), true) {}

TextLayout::TextLayout(bool autoScale, bool localizeFontEnable)
    : autoScale_(autoScale), localizeFontEnable_(localizeFontEnable) {
  Init();
}

void TextLayout::Init() {
  Dispose();
  font_ = Font();
  requestedFontSize_ = font_.GetSize();
  adjustFontSize_ = false;
  color_ = Graphics::BLACK;
  SetSize(UNBOUNDED, UNBOUNDED);
  speed_ = DEFAULT_SPEED;
  lineSpace_ = Graphics::GetLineSpace();
  anchor_ = Graphics::ANCHOR_DEFAULT;
  multiLine_ = true;
  const IApplication* const app = IApplication::GetCurrentApp();
  scaleRatio_ = app != nullptr ? app->GetScaleRatio() : 100;
}

void TextLayout::Dispose() {
  textBlocks_.Clear();
  text_.Clear();
  textWidth_ = 0;
  overArea_ = false;
  length_ = 0;
  pos_ = 0;
  beginTime_.reset();
}

void TextLayout::SetSize(float w, float h) {
  width_ = w;
  height_ = h;
  requestedHeight_ = h;
}

void TextLayout::SetSpeed(int speed) { speed_ = Language::Japanese() ? speed : speed * 3 / 2; }

void TextLayout::SetFontSize(int size) {
  font_.SetSize(size);
  requestedFontSize_ = size;
  adjustFontSize_ = false;
}

void TextLayout::SetText(const String& text) {
  text_ = text;
  pos_ = 0;
  beginTime_.reset();
  // One hand-over for the whole text, rather than one for each character that is measured.
  OnUiThread([this] {
    CompensateFontScale();
    MakeTextBlocks(font_);
    if (autoScale_ && height_ > 0) ShrinkToFit();
  });
}

void TextLayout::CompensateFontScale() {
  if (adjustFontSize_ || !multiLine_) return;
  const int scale = std::max(Font().GetFontScale(), 1);
  font_.SetSize(font_.GetHeight() * 100 / scale * 100 / scale, false);
  adjustFontSize_ = true;
}

void TextLayout::MakeTextBlocks(Font base) {
  if (localizeFontEnable_ && base.IsNeedLocalizeScale()) base.SetSize(base.GetLocalizeScale());
  const Font::LocalizeScope alreadySized(false);
  ComposedText composed = ComposeText(text_, {base, color_, width_, height_, lineSpace_, anchor_, multiLine_});
  textBlocks_ = std::move(composed.blocks);
  textWidth_ = composed.width;

  length_ = 0;
  overArea_ = false;
  for (const TextBlock& block : textBlocks_) {
    length_ += block.RevealUnits();
    const bool below = height_ != UNBOUNDED && block.y + static_cast<float>(block.font.GetHeight()) > height_;
    if (width_ != UNBOUNDED && (below || block.x + block.width > width_)) overArea_ = true;
  }
}

bool TextLayout::IsTooLarge() const {
  return multiLine_ ? height_ + 1 < static_cast<float>(GetHeight()) : width_ > 0 && width_ < textWidth_;
}

void TextLayout::ShrinkToFit() {
  // Only the blocks keep the smaller size: the next text starts from the full one again.
  for (Font font = font_; IsTooLarge() && ShrinkOneStep(font);) MakeTextBlocks(font);
  if (multiLine_) height_ = std::max(height_, static_cast<float>(GetHeight()));
}

void TextLayout::Frame() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (!beginTime_) beginTime_ = now - STEP_MILLIS;
  pos_ = std::max(pos_, std::min(speed_ * (now - *beginTime_) / STEP_MILLIS, length_ * UNIT));
  for (TextBlock& block : textBlocks_) block.AdvanceBlink();
}

void TextLayout::Flush() { pos_ = length_ * UNIT; }

int TextLayout::GetHeight() const {
  float bottom = 0;
  for (const TextBlock& block : textBlocks_) {
    if (!block.text.IsEmpty()) bottom = std::max(bottom, block.y + static_cast<float>(block.font.GetHeight()));
  }
  return static_cast<int>(bottom + 0.9F);
}

int TextLayout::GetRenderingFontSize() const {
  return textBlocks_.IsEmpty() ? -1 : textBlocks_.FirstElement().font.GetHeight();
}

void TextLayout::FollowScale(float scaleRatio) {
  if (scaleRatio == scaleRatio_) return;
  scaleRatio_ = scaleRatio;
  // Other line breaks drop other spaces, so the length can change under a finished type-out.
  const bool finished = length_ > 0 && IsEnd();
  MakeTextBlocks(font_);
  if (finished) Flush();
}

void TextLayout::Draw(Graphics& g, float dx, float dy, int scrollV) {
  const auto squeeze = ScopedEvenSqueeze(g, font_);
  const auto local = g.ScopedLocalCoordination(dx, dy);
  const Graphics::AutoTextLayoutScope noMarkup(false);
  FollowScale(g.GetScale());
  const Font::LocalizeScope alreadySized(false);

  float clipHeight = height_ == UNBOUNDED ? ENDLESS_CLIP : height_;
  if (clipHeight > 0 && !Language::Japanese()) clipHeight += DESCENDER_ROOM;
  const auto clip = overArea_ ? g.ScopedClip(dx, dy, width_, clipHeight) : Graphics::Scope();

  int len = static_cast<int>(pos_ / UNIT);
  for (const TextBlock& block : textBlocks_) {
    if (len <= 0) break;
    len -= block.Draw(g, dx, dy - static_cast<float>(scrollV), {dy, height_}, len, draw_);
  }
  if (draw_ < std::numeric_limits<int>::max()) ++draw_;
}

}  // namespace vomel
