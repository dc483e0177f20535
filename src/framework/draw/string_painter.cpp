/*
 * Places a translated string and sends it to the screen as a label or to an image as a recorded
 * task. Draw first lets LanguageFit adjust the font, position and anchor, and that object must
 * live until the string is sent, because its destructor restores the font. Both routes then take
 * the size from FitToTransform. The label also gets its corner and tint worked out here, while the
 * task keeps the anchor and the plain colour.
 */
#include "framework/draw/string_painter.h"

#include <algorithm>

#include "framework/draw/draw_counters.h"
#include "framework/draw/text_format.h"
#include "framework/draw/truncate.h"
#include "framework/lang/language.h"
#include "framework/render/image.h"

namespace vomel {

// The font is copied before FitToLanguage may change it, which relies on saved_ being declared
// ahead of shrunk_.
LanguageFit::LanguageFit(Font& font, const TextFormat& lf, float& x, float& y, int& anchor)
    : font_(font), saved_(font), shrunk_(font.FitToLanguage(lf)) {
  if (!lf.IsEmpty() && !Language::Japanese()) {
    x = lf.GetX(x);
    y = lf.GetY(y);
    anchor = lf.GetAnchor(anchor);
  }
  if (!shrunk_) return;
  if ((anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)) == 0) {
    // Centres the smaller text in its old line: shrinking from 20 to 16 moves it down by 2. Middle
    // and bottom anchors need no shift, as TopLeft works from the new height.
    y += (saved_.GetHeight() - font.GetHeight()) * 0.5F;
  }
  Font::LockLocalizeSetting();
}

LanguageFit::~LanguageFit() {
  if (shrunk_) Font::UnlockLocalizeSetting();
  font_ = saved_;
}

void StringPainter::Draw(const TextFormat& lf, const String& text, float x, float y, int anchor) {
  if (IsMarkup(text)) return g_.DrawString2(text, x, y, anchor);

  const LanguageFit fit(*state_.font, lf, x, y, anchor);
  if (state_.backend.IsScreen()) {
    DrawLabel(text, x, y, anchor);
  } else if (Image* target = state_.backend.GetImage()) {
    RecordTask(*target, text, x, y, anchor);
  }
}

StringPainter::Fit StringPainter::FitToTransform() const {
  // Glyphs can be neither stretched nor turned: they take the smaller scale, and are centred in the line.
  const auto height = static_cast<float>(state_.font->GetHeight());
  // The probe is a cell half as wide as it is high. For a height of 20 stretched to double height
  // only, it maps to 10 by 40, so the size is min(20, 40) = 20 and the drop is (1 - 20 / 40) / 2 =
  // 0.25.
  const RectangleF cell = state_.transform.Map({0, 0, height / 2, height});
  const float size = std::min(cell.Width() * 2, cell.Height());
  // Written as a negation so that NaN is caught too; past it, the cell's height cannot be zero in
  // the division.
  if (!(size > 0)) return {};
  return {Truncate(size + 0.001F), (1 - size / cell.Height()) / 2};
}

PointF StringPainter::TopLeft(const String& text, float x, float y, int anchor) const {
  const Font& font = *state_.font;
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) {
    x -= font.MeasureLine(text) / 2;
  } else if ((anchor & Graphics::ANCHOR_RIGHT) != 0) {
    x -= font.MeasureLine(text);
  }

  const int height = font.GetHeight();
  if ((anchor & Graphics::ANCHOR_MIDDLE) != 0) {
    y -= height * 0.5F;
  } else if ((anchor & Graphics::ANCHOR_BOTTOM) != 0) {
    y -= height;
  } else if (state_.fontScaleOffsetEnable && font.GetFontScale() > 0) {
    // At a height of 12 and a scale of 80 percent the unscaled height is 15, and the text moves
    // down by 3 / 2 = 1 besides the font's offset.
    const int unscaledHeight = height * 100 / font.GetFontScale();
    y += font.GetOffset() + (unscaledHeight - height) / 2;
  }
  return {x, y};
}

int StringPainter::TintedColor() const {
  const RenderMode& mode = *state_.renderMode;
  const auto channel = [&](int shift, int weighedBy) {
    const int value = state_.color >> shift & 0xFF;
    // Adding 127 rounds to the nearest: 100 at a ratio of 129 gives 51, not 50. OP_REPL weighs the
    // colour channels and OP_ADD the alpha.
    return mode.op == weighedBy && mode.srcRatio < 255 ? (value * mode.srcRatio + 127) / 255 : value;
  };
  return Graphics::GetColorOfRGB(channel(16, Graphics::OP_REPL), channel(8, Graphics::OP_REPL),
                                 channel(0, Graphics::OP_REPL), channel(24, Graphics::OP_ADD));
}

void StringPainter::DrawLabel(const String& text, float x, float y, int anchor) {
  const DrawTransform::RenderMatrix bracket(state_.transform, x, y);
  const Font& font = *state_.font;
  const Fit fit = FitToTransform();
  const PointF corner = TopLeft(text, x, y, anchor);
  const platform::TextStyle style{font.GetFont(), fit.size, font.GetFontStyle(), static_cast<uint32_t>(TintedColor())};
  // The drop is added before mapping, so the transform scales it as well: 0.25 of a height of 20
  // is 5, or 10 on a screen at double height.
  state_.backend.DrawLabel(
      text, {style, state_.transform.Map(corner.x, corner.y + fit.drop * font.GetHeight()), state_.outlining});
  draw_counters::CountString();
}

void StringPainter::RecordTask(Image& target, const String& text, float x, float y, int anchor) {
  const Fit fit = FitToTransform();
  // A copy, so that resizing leaves the context's font alone.
  Font font = *state_.font;
  font.SetSize(fit.size, false);
  const PointF at = state_.transform.MapLocally(x, y);
  target.textRenderTasks_.Add({text, at.x, at.y + fit.drop * font.GetHeight(), anchor, state_.color, font});
}

}  // namespace vomel
