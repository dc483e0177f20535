#pragma once

#include "framework/core/string.h"
#include "framework/draw/graphics_state.h"

namespace vomel {

class TextFormat;

/// Draws strings that have been translated already. Made for one draw.
class StringPainter {
 public:
  StringPainter(Graphics& g, GraphicsState& state) : g_(g), state_(state) {}

  /// Whether a plain string drawing call must hand this text to the text layout.
  static bool IsMarkup(const String& text) { return Graphics::PeekAutoTextLayout() && text.Contains(u'<'); }

  /// A label on the screen; on an image, a task that is replayed when the image is drawn.
  void Draw(const TextFormat& lf, const String& text, float x, float y, int anchor);

 private:
  /// The size of the current font under the transform, and how far that moves a line down.
  struct Fit {
    int size = 0;
    float drop = 0;  ///< As a fraction of the line's height.
  };

  Fit FitToTransform() const;
  PointF TopLeft(const String& text, float x, float y, int anchor) const;
  int TintedColor() const;
  void DrawLabel(const String& text, float x, float y, int anchor);
  void RecordTask(Image& target, const String& text, float x, float y, int anchor);

  Graphics& g_;
  GraphicsState& state_;
};

/// For its life, gives a context's font the size that a text format or the localisation shrink asks for, and moves the
/// caller's position and anchor to match.
class LanguageFit {
 public:
  LanguageFit(Font& font, const TextFormat& lf, float& x, float& y, int& anchor);
  ~LanguageFit();
  LanguageFit(const LanguageFit&) = delete;
  LanguageFit& operator=(const LanguageFit&) = delete;

 private:
  Font& font_;
  Font saved_;
  bool shrunk_;
};

}  // namespace vomel
