#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/core/string.h"
#include "framework/draw/font.h"
#include "framework/draw/matrix.h"
#include "framework/draw/rectangle.h"

namespace platform {
struct Color;
}

namespace vomel {

class Image;
class MeshManager;
class Offscreen;
class TextFormat;
struct GraphicsState;

/// The image argument of a draw, however the caller holds it. A null image draws nothing.
class ImageRef {
 public:
  // NOLINTBEGIN(google-explicit-constructor)
  ImageRef(Image* image) : image_(image) {}
  ImageRef(Image& image) : image_(&image) {}
  ImageRef(const std::shared_ptr<Image>& image) : image_(image.get()) {}
  ImageRef(std::nullptr_t) {}
  // NOLINTEND(google-explicit-constructor)

  Image* get() const { return image_; }

 private:
  Image* image_ = nullptr;
};

/// The 2D drawing context of the screen, of an image or of an offscreen target. UI thread only.
///
/// Coordinates are game pixels, y downward, relative to the origin and multiplied by the scale. Colours are ARGB ints.
/// State is changed for a block by the `Scoped…` operations:
///
///     const auto clip = g.ScopedClip(x, y, width, height);
///     const auto font = g.ScopedFont(10);
///     g.DrawString(name, x + width / 2, y, Graphics::ANCHOR_CENTER);
///
/// The `Push…` and `Pop…` pairs behind them are for state that outlives a block. A pop on an empty stack does nothing,
/// and every stack is emptied when a paint begins.
class Graphics {
 public:
  static constexpr int BLACK = static_cast<int>(0xFF000000);
  static constexpr int MAROON = static_cast<int>(0xFF800000);
  static constexpr int GREEN = static_cast<int>(0xFF008000);
  static constexpr int OLIVE = static_cast<int>(0xFF808000);
  static constexpr int NAVY = static_cast<int>(0xFF000080);
  static constexpr int PURPLE = static_cast<int>(0xFF800080);
  static constexpr int TEAL = static_cast<int>(0xFF008080);
  static constexpr int GRAY = static_cast<int>(0xFF808080);
  static constexpr int SILVER = static_cast<int>(0xFFC0C0C0);
  static constexpr int RED = static_cast<int>(0xFFFF0000);
  static constexpr int LIME = static_cast<int>(0xFF00FF00);
  static constexpr int YELLOW = static_cast<int>(0xFFFFFF00);
  static constexpr int BLUE = static_cast<int>(0xFF0000FF);
  static constexpr int FUCHSIA = static_cast<int>(0xFFFF00FF);
  static constexpr int AQUA = static_cast<int>(0xFF00FFFF);
  static constexpr int WHITE = static_cast<int>(0xFFFFFFFF);

  /// Flips pivot on the middle of the source region. Both quarter turns go anticlockwise.
  static constexpr int FLIP_NONE = 0;
  static constexpr int FLIP_HORIZONTAL = 1;
  static constexpr int FLIP_VERTICAL = 2;
  static constexpr int FLIP_ROTATE = 3;
  static constexpr int FLIP_ROTATE_LEFT = 4;
  static constexpr int FLIP_ROTATE_RIGHT = 5;

  /// Which point of a box a position names: one horizontal flag ORed with one vertical flag.
  static constexpr int ANCHOR_LEFT = 1;
  static constexpr int ANCHOR_CENTER = 2;
  static constexpr int ANCHOR_RIGHT = 4;
  static constexpr int ANCHOR_TOP = 16;
  static constexpr int ANCHOR_MIDDLE = 32;
  static constexpr int ANCHOR_BOTTOM = 64;
  static constexpr int ANCHOR_DEFAULT = ANCHOR_LEFT | ANCHOR_TOP;

  static constexpr int OP_REPL = 0;  ///< Draws over the target; a source ratio below 255 darkens.
  static constexpr int OP_ADD = 1;   ///< source × src / 255 + target × dst / 255.
  static constexpr int OP_SUB = 2;   ///< Takes the weighted source from the target.

  static constexpr int BLEND_NONE = 0;
  static constexpr int BLEND_COLOR = 1;      ///< Pixels take the blend colour, as strongly as its alpha says.
  static constexpr int BLEND_LIGHT = 2;      ///< Pixels are multiplied by the blend colour.
  static constexpr int BLEND_GRAYSCALE = 3;  ///< Images lose their colour.

  /// Undoes one push when it goes out of scope. A default-made scope undoes nothing, so a push can be conditional:
  /// `const auto dim = locked ? g.ScopedRenderMode(OP_REPL, 128) : Graphics::Scope();`
  class [[nodiscard]] Scope {
   public:
    Scope() = default;
    Scope(Graphics& g, void (Graphics::*pop)()) : g_(&g), pop_(pop) {}
    Scope(Scope&& other) noexcept : g_(std::exchange(other.g_, nullptr)), pop_(other.pop_) {}
    Scope& operator=(Scope&&) = delete;
    ~Scope() {
      if (g_ != nullptr) (g_->*pop_)();
    }

   private:
    Graphics* g_ = nullptr;
    void (Graphics::*pop_)() = nullptr;
  };

  /// The screen's context.
  Graphics();
  /// A context that draws into an image.
  explicit Graphics(std::shared_ptr<Image> image);
  /// The context of an offscreen target's dynamic layer or of its static layers.
  Graphics(Offscreen& offscreen, bool dynamic);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  /// The context of the last paint begin; null when there was none or it has gone.
  static Graphics* GetCurrent();
  static void SetCurrent(Graphics* g);

  // ---- Colour. Components are clamped to 0..255.

  void SetColor(int color);
  void SetColor(int r, int g, int b, int a = 255) { SetColor(GetColorOfRGB(r, g, b, a)); }
  int GetColor() const;
  static constexpr int GetColorOfRGB(int r, int g, int b, int a = 255) {
    return std::clamp(a, 0, 255) << 24 | std::clamp(r, 0, 255) << 16 | std::clamp(g, 0, 255) << 8 |
           std::clamp(b, 0, 255);
  }
  static constexpr int GetColorOfName(int name) { return name; }
  static platform::Color ArgbToColor(int argb);
  static int ColorToArgb(const platform::Color& color);

  // ---- Render and blend modes.

  /// Plain drawing at full strength.
  void SetRenderMode() { SetRenderMode(OP_REPL, 255, 0); }
  /// With `OP_ADD` this is an alpha blend of opacity srcRatio / 255; the other operators keep the whole target.
  void SetRenderMode(int op, int srcRatio) { SetRenderMode(op, srcRatio, op == OP_ADD ? 255 - srcRatio : 255); }
  void SetRenderMode(int op, int srcRatio, int dstRatio);
  int GetRenderModeOperator() const;
  int GetRenderModeSrcRatio() const;
  int GetRenderModeDstRatio() const;
  Scope ScopedRenderMode();
  Scope ScopedRenderMode(int op, int srcRatio);
  Scope ScopedRenderMode(int op, int srcRatio, int dstRatio);
  void PushRenderMode();
  void PushRenderMode(int op, int srcRatio, int dstRatio);
  void PopRenderMode();
  /// Whether translucent shapes can be drawn.
  static constexpr bool CheckAlphaRectEnable() { return true; }

  /// An unknown mode throws and changes nothing.
  void SetBlendMode(int mode, int color);
  int GetBlendMode() const;
  int GetBlendColor() const;
  Scope ScopedBlendMode(int mode, int color);
  void PushBlendMode();
  void PushBlendMode(int mode, int color);
  void PushBlendMode(int mode, int r, int g, int b, int a) { PushBlendMode(mode, GetColorOfRGB(r, g, b, a)); }
  void PopBlendMode();

  // ---- Shapes, in the current colour.

  void FillRect(float x, float y, float width, float height);
  /// An outline that covers width + 1 by height + 1 pixels.
  void DrawRect(float x, float y, float width, float height);
  /// An outline that covers exactly width by height pixels.
  void DrawRect2(float x, float y, float width, float height) { DrawRect(x, y, width - 1, height - 1); }
  /// A straight one-pixel line covers both its ends when drawn rightward or downward, and neither otherwise.
  void DrawLine(float x1, float y1, float x2, float y2, float lineWidth = 1);
  /// Part of the ellipse inside the box. Angles are degrees, anticlockwise from 3 o'clock.
  void DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle, float lineWidth = 1);
  void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle);
  /// Draws nothing: marks the area of a window or box drawn on the screen, which the texts drawn on it keep within.
  void NoteBox(float x, float y, float width, float height);
  /// Draws nothing: marks the area of a speech balloon drawn on the screen, and the point where its speaker stands.
  void NoteBalloon(float x, float y, float width, float height, float speakerX, float speakerY);
  /// Draws nothing: marks the area of a mark drawn on the screen, a badge or a figure, which keeps within its box.
  void NoteMark(float x, float y, float width, float height);
  /// Draws nothing: marks what a frame drawn around it surrounds, such as a marked row, which keeps within its box.
  void NoteFrame(float x, float y, float width, float height);

  // ---- Images. Source regions are in the image's standard resolution when it has one.

  void DrawImage(ImageRef image, float x, float y);
  void DrawImage(ImageRef image, float dx, float dy, int sx, int sy, int width, int height);
  void DrawScaledImage(ImageRef image, float dx, float dy, float width, float height, int sx, int sy, int swidth,
                       int sheight);
  /// Loads the image again if it has expired.
  static void ImageCheckUse(ImageRef image);
  /// Has no effect.
  void CopyArea(int /*x*/, int /*y*/, int /*width*/, int /*height*/, int /*dx*/, int /*dy*/) {}

  void SetFlipMode(int flipmode);
  int GetFlipMode() const;
  /// Only stored: an image's own filter decides how it is sampled.
  void LinearFilter(bool enable);
  bool IsLinearFilter() const;
  /// How many pixels every image grows by (0.2), which closes the seams between tiles. For all contexts.
  static void SetImageExpand(float expand);

  /// The image clip crops images, and only images, without splitting a batch. An axis with a NaN is not cropped.
  void SetImageClip(float x, float y, float width, float height);
  void ClearImageClip();
  std::optional<BoxF> GetImageClip() const;
  Scope ScopedImageClip(float x, float y, float width, float height);
  void PushImageClip();
  void PushImageClip(float x, float y, float width, float height);
  void PopImageClip();

  /// The top-left corner of a box whose anchor lies at (x, y). Halves are whole numbers, rounded toward zero.
  static Point GetAnchorPosition(int x, int y, int width, int height, int anchor);
  static PointF GetAnchorPositionF(float x, float y, float width, float height, int anchor);

  // ---- Strings, translated and drawn in the current colour and font. A `TextFormat` applies only outside Japanese.

  void DrawString(const String& str, float x, float y, int anchor = ANCHOR_DEFAULT);
  void DrawString(const TextFormat& lf, const String& str, float x, float y, int anchor = ANCHOR_DEFAULT);
  void DrawString(int64_t value, float x, float y, int anchor = ANCHOR_DEFAULT);
  /// A string with markup tags.
  void DrawString2(const String& str, float x, float y, int anchor = ANCHOR_DEFAULT);
  void DrawString2(const TextFormat& lf, const String& str, float x, float y, int anchor = ANCHOR_DEFAULT);
  /// A string with a one-pixel outline in `color`.
  void DrawStringBold(const String& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
  void DrawStringBold(const TextFormat& lf, const String& str, float x, float y, int color,
                      int anchor = ANCHOR_DEFAULT);
  /// An outlined string with markup tags.
  void DrawStringBold2(const TextFormat& lf, const String& str, float x, float y, int color,
                       int anchor = ANCHOR_DEFAULT);
  /// Marked-up text fitted into a box `width` wide and one line high.
  void DrawText(const String& str, float x, float y, float width, int anchor);
  void DrawText(const TextFormat& lf, const String& str, float x, float y, float width, int anchor);
  int StringWidth(const String& text) const;
  static constexpr int GetLineSpace() { return 0; }
  /// Has no effect.
  void SetPictoColorEnabled(bool /*enabled*/) {}

  void SetFont(const Font& font);
  Font GetFont() const;
  Scope ScopedFont();
  Scope ScopedFont(const Font& font);
  /// The current font at another size: a preset (0 to 2) or pixels.
  Scope ScopedFont(int fontSize);
  void PushFont();
  void PushFont(const Font& font);
  void PushFont(int fontSize);
  void PopFont();
  /// Whether top-anchored strings move down to stay centred under a language pack's font scale.
  void SetFontScaleOffsetEnable(bool enable);
  bool IsFontScaleOffsetEnable() const;

  /// While automatic text layout is on, a plain string that contains "<" is drawn and measured as markup.
  static void SetAutoTextLayout(bool enable);
  static bool IsAutoTextLayout();
  /// Overrides the switch for the calling thread. Prefer `AutoTextLayoutScope`.
  static void PushAutoTextLayout(bool enable);
  /// Gives the popped setting, or the switch when none was pushed.
  static bool PopAutoTextLayout();
  /// The setting in force on the calling thread.
  static bool PeekAutoTextLayout();

  class [[nodiscard]] AutoTextLayoutScope {
   public:
    explicit AutoTextLayoutScope(bool enable) { PushAutoTextLayout(enable); }
    ~AutoTextLayoutScope() { PopAutoTextLayout(); }
    AutoTextLayoutScope(const AutoTextLayoutScope&) = delete;
    AutoTextLayoutScope& operator=(const AutoTextLayoutScope&) = delete;
  };

  // ---- Scale, origin and matrices.

  /// In percent: 100 is one target pixel for each game pixel.
  void Scale(float scaleRatio);
  float GetScale() const;

  void SetOrigin(int x, int y);
  int GetOriginX() const;
  int GetOriginY() const;
  /// With `concat`, (x, y) is relative to the current origin.
  Scope ScopedOrigin(int x, int y, bool concat);
  void PushOrigin(int x, int y, bool concat);
  void PopOrigin();
  /// Rebuilds the world matrix from origin, scale and drawable rectangle, undoing a `SetMatrix` on it.
  void UpdateWorldMatrix();

  /// A local matrix transforms each draw about the draw's own position. The one pushed last applies first.
  Scope ScopedMatrix(const Matrix& matrix);
  void PushMatrix(const Matrix& matrix);
  void PopMatrix();
  /// The top local matrix, or the world matrix when none is pushed.
  Matrix GetMatrix() const;
  void SetMatrix(const Matrix& matrix);
  bool CheckLocalMatrix() const;

  /// Makes the local matrices act on all following draws as one, about (x, y). When that changes the coordinate
  /// system, x and y become 0: draw relative to them.
  Scope ScopedLocalCoordination(float& x, float& y);
  void BeginLocalCoordination(float& x, float& y);
  void EndLocalCoordination();

  /// Drawing coordinates to target pixels. A rectangle maps by its top-left and bottom-right corners.
  PointF GetTransPoint(float x, float y) const;
  RectangleF GetTransRect(float x, float y, float width, float height) const;
  /// The same, relative to the top-left corner of the clip.
  PointF GetTransPointGUI(float x, float y) const;
  RectangleF GetTransRectGUI(float x, float y, float width, float height) const;

  // ---- The clip.

  void SetClip(float x, float y, float width, float height);
  /// Narrows the clip until the scope ends.
  Scope ScopedClip(float x, float y, float width, float height);
  /// Restores the clip when the scope ends.
  Scope ScopedClip();
  /// Narrows the clip, saving it first when `push` is set.
  void ClipRect(float x, float y, float width, float height, bool push);
  void PushClip();
  void PopClip();
  /// The clip becomes the drawable rectangle.
  void ClearClip();
  /// In target pixels.
  Box GetClip() const;

  /// Shapes and batched draws obey the clip only while it is enabled: on the screen it is, offscreen it is not.
  void SetClipEnable(bool enable);
  bool IsClipEnable() const;
  Scope ScopedClipEnable(bool enable);
  void PushClipEnable();
  void PushClipEnable(bool enable);
  void PopClipEnable();

  /// Moves the drawing area to this part of the target (in game pixels) and resets origin and clip.
  void SetRenderRect(int x, int y, int width, int height);
  void ClearRenderRect();
  /// The current clip in target pixels, unrounded.
  BoxF GetRenderRect() const;

  // ---- Batching.

  /// Shifts the following batched draws earlier or later among the batches.
  void SetRenderQueue(int queue);
  int GetRenderQueue() const;
  Scope ScopedRenderQueue(int queue);
  void PushRenderQueue();
  void PushRenderQueue(int queue);
  void PopRenderQueue();

  /// In GL render mode the screen's context batches its draws, and texts come out above them. Modes nest. These do
  /// nothing on other contexts, which always batch.
  Scope ScopedGLRender(bool clipEnable);
  void BeginGLRender(bool clipEnable);
  /// Leaves one level, or with `force` all.
  void EndGLRender(bool force);
  void FlushGLRender(bool meshOnly);
  /// Clears buffers of the whole target. The colour -1 stands for opaque black.
  void GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color = -1);

  // ---- For the canvas, the offscreen targets and the batchers.

  /// Takes the target's present size and goes back to the default font, scale and render mode.
  void Init();
  /// The reset at the beginning of every paint: all state but `LinearFilter` returns to its default.
  void ResetRender();
  /// Releases the batchers unless `keep` is set. The context is not drawn with afterwards.
  void Dispose(bool keep);

  /// Whether this is the screen's context.
  bool IsGUI() const;
  /// Whether draws go to the screen at once, rather than into a batcher.
  bool IsRenderGUIMode() const;
  /// Whether the draw under way writes the clip into the stencil buffer instead of colour.
  bool IsSettingFigureClip() const;
  int GetDepthBits() const;
  /// The image drawn into; null for the screen.
  Image* GetRenderImage() const;
  /// The target of a dynamic offscreen context; otherwise null.
  Offscreen* GetOffscreen() const;

  /// Selects a batcher, making it when it is missing.
  void SetCurrentMeshManager(int id);
  MeshManager& GetMeshManager() const;
  /// By id; ids that were never selected hold null.
  const std::vector<std::unique_ptr<MeshManager>>& GetMeshManagers() const;

  /// The screen's depth bits, once the canvas has probed them.
  static inline int DepthBits = 0;

 private:
  enum class NoteKind { Box, Mark, Frame };
  void Note(float x, float y, float width, float height, NoteKind kind);
  static void ResetAutoTextLayout();
  void EndGLRenderLevel() { EndGLRender(false); }

  std::unique_ptr<GraphicsState> state_;
};

}  // namespace vomel
