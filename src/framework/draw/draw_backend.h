#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/string.h"
#include "framework/draw/draw_clip.h"
#include "framework/draw/rectangle.h"
#include "framework/draw/render_pass.h"
#include "platform/engine/draw_state.h"
#include "platform/engine/text.h"

namespace vomel {

class Material;

/// Takes primitives whose place in target pixels is known, and sends them to one of three back ends:
///
/// - the screen's plain images and its labels are drawn at once, without a material;
/// - its shapes and its blended or transformed images are drawn at once too, one render pass after the other;
/// - in GL render mode, and on every other target, passes go into a mesh batcher, and labels wait for the flush.
///
/// What is drawn at once is clipped by a scissor; batches are clipped by the stencil buffer.
class DrawBackend {
 public:
  /// Corners clockwise from the top left.
  using Quad = std::array<PointF, 4>;
  static constexpr std::array QUAD_INDICES{0, 1, 2, 0, 2, 3};

  struct Target {
    std::shared_ptr<Image> image{};  ///< Null for the screen.
    Offscreen* offscreen = nullptr;
    bool dynamic = true;
    bool isScreen = false;
  };

  struct Label {
    platform::TextStyle style;
    PointF position;
    /// Repeats a text that is about to be drawn above it.
    bool isOutline = false;
  };

  /// `g` supplies the modes that choose materials; it may still be under construction.
  DrawBackend(Graphics& g, DrawClip& clip, Target target);
  ~DrawBackend();

  /// Takes the target's present size.
  void MeasureTarget();
  /// For a new paint: the first batcher is current, and the stencil buffer holds nothing known.
  void Reset();
  void Dispose();

  Box GetBounds() const { return bounds_; }
  Image* GetImage() const { return target_.image.get(); }
  Offscreen* GetOffscreen() const { return target_.dynamic ? target_.offscreen : nullptr; }
  bool IsScreen() const { return target_.isScreen; }
  bool IsImmediate() const { return IsScreen() && glRenderCount_ == 0; }
  bool IsWritingClip() const { return writingClip_; }

  /// Triangles of one colour. `name` is what the draw-call log counts them under.
  void DrawShape(const char* name, const RenderPasses& passes, const platform::Color& color,
                 std::span<const PointF> points, std::span<const int> indices);
  /// The part `uv` of the image's texture, through materials.
  void DrawImage(Image& image, const RenderPasses& passes, const Quad& corners, const platform::FloatRect& uv);
  /// The same for an upright, unblended image while `IsImmediate`.
  void DrawPlainImage(const Image& image, bool opaque, const RectangleF& area, const platform::FloatRect& uv);
  /// On the screen only.
  void DrawLabel(const String& text, const Label& label);

  void BeginGLRender(bool clipEnable);
  void EndGLRender(bool force);
  void FlushGLRender(bool meshOnly);

  void SetCurrentMeshManager(int id);
  /// Throws once disposed.
  MeshManager& GetMeshManager() const;
  const std::vector<std::unique_ptr<MeshManager>>& GetMeshManagers() const { return meshManList_; }

 private:
  struct GLText {
    std::string text;
    Label label;
    platform::TextRect clip;
    int order;  ///< Where it was drawn among the frame's texts and boxes.
  };

  Material& GetMaterial(const RenderPass& pass, Image* image, float alpha);
  platform::DrawState ImmediateState(Material& material) const;
  platform::PixelRect Scissor() const;
  /// The batchers count y upward: from the target's bottom, or from its top if they are kept between frames.
  float FlipLine() const;
  void Batch(Material& material, const platform::Color& color, std::span<const PointF> points,
             std::span<const int> indices);
  void UpdateGLClip();
  void FlushMeshes();
  void BeginMeshes();
  void DrawQueuedTexts();

  Graphics& g_;
  DrawClip& clip_;
  Target target_;
  Box bounds_;

  std::vector<std::unique_ptr<MeshManager>> meshManList_;
  int meshId_ = 0;
  int glRenderCount_ = 0;

  /// The region that the stencil buffer is known to hold.
  std::optional<Rectangle> clipRegionGL_;
  bool writingClip_ = false;

  /// Only the first `glTextCount_` are waiting; the rest keep their buffers for later frames.
  std::vector<GLText> glTextList_;
  size_t glTextCount_ = 0;

  std::vector<platform::Vertex> shapeVertices_;
  std::vector<uint16_t> shapeIndices_;
};

/// The corners of a rectangle, clockwise from the top left.
constexpr DrawBackend::Quad CornersOf(const RectangleF& r) {
  return {{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
}

}  // namespace vomel
