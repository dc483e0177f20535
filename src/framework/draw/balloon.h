#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/core/string.h"
#include "framework/draw/rectangle.h"
#include "platform/engine/geometry.h"

namespace vomel {

class Graphics;
class Seb;

/// A one-line speech balloon: a frame stretched around a shadowed text, with a tail below. Make one for each draw.
///
/// Drawn into an offscreen, a balloon is only recorded, and appears when that image is drawn on the screen.
class Balloon {
 public:
  static constexpr int COLOR_BLUE = static_cast<int>(0xFF0C45FB);
  static constexpr int COLOR_RED = static_cast<int>(0xFFFF3838);
  static constexpr int COLOR_BLACK = static_cast<int>(0xFF1E1E1E);
  static constexpr int COLOR_SHADOW = static_cast<int>(0xFFACACAC);

  /// Fills the spaces beside the text; `y` is the top of the text's line. All are relative to the balloon's point.
  /// A recorded balloon calls it later, so it must own, not borrow, what it captures.
  using BalloonRender = std::function<void(Graphics& g, float y, const RectangleF& left, const RectangleF& right)>;

  /// Framed by the balloon animation of the application's own resource set. Throws when that set is not loaded.
  Balloon(const String& text, int color);
  /// Framed by the first ten frames of `seb`: the nine parts row by row, then the tail. Null draws the text alone.
  Balloon(const String& text, int color, std::shared_ptr<Seb> seb);

  /// The text is stored translated.
  void SetText(const String& text);
  const String& GetText() const { return text_; }
  void SetTextColor(int color) { textColor_ = color; }
  int GetTextColor() const { return textColor_; }
  void SetScale(float scale) { scale_ = scale; }
  float GetScale() const { return scale_; }
  void SetFontSize(int size) { fontSize_ = size; }
  int GetFontSize() const { return fontSize_; }
  void SetSeb(std::shared_ptr<Seb> seb) { seb_ = std::move(seb); }
  const std::shared_ptr<Seb>& GetSeb() const { return seb_; }

  void SetClip(int x, int y, int width, int height);
  /// Adds room around the text.
  void SetSpace(int left, int right, int top, int bottom, BalloonRender render = nullptr);

  /// Draws the balloon centred above (x, y). When an image replays a recorded balloon, `matrix` maps its clip into the
  /// drawing coordinates and `scale2` is the scale at which the image is drawn.
  void Draw(Graphics& g, float x, float y, const platform::Matrix4& matrix = {}, float scale2 = 1) const;
  /// Where the frame stands when the balloon is drawn above (x, y), its tail left out.
  RectangleF GetFrame(Graphics& g, float x, float y) const;

  /// Tiles one frame of `seb` over a rectangle, cutting the last row and column. A size of -1 means one tile.
  static void DrawRepeat(Graphics& g, float x, float y, int width, int height, const Seb& seb, int frame);

 private:
  static constexpr int DEFAULT_FONT_SIZE = 9;

  struct Shape;

  Shape Measure(int textWidth, float x, float y) const;
  RectangleF AllowedArea(const Shape& shape, PointF point, const platform::Matrix4& matrix, float scale2,
                         const std::optional<RectangleF>& kept) const;
  void DrawFrame(Graphics& g, const Shape& shape, float x, float y) const;
  void DrawText(Graphics& g, float x, float y) const;
  void DrawSpaces(Graphics& g, const Shape& shape, float textX, float lineTop) const;
  void Record(Graphics& g, float x, float y) const;

  String text_;
  int textColor_;
  int fontSize_ = DEFAULT_FONT_SIZE;
  float scale_ = 1;
  std::shared_ptr<Seb> seb_;
  Rectangle space_;  ///< The extra room on each side.
  BalloonRender render_;
  std::optional<RectangleF> clip_;
};

}  // namespace vomel
