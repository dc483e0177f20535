#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "framework/draw/draw_backend.h"
#include "framework/draw/draw_clip.h"
#include "framework/draw/draw_transform.h"
#include "framework/draw/font.h"
#include "framework/draw/graphics.h"
#include "framework/draw/grayscale_cache.h"
#include "framework/draw/render_pass.h"
#include "framework/draw/stacked.h"

namespace vomel {

/// What a `Graphics` is a front over. Only the files that implement it include this.
struct GraphicsState {
  static constexpr float UNSET = std::numeric_limits<float>::quiet_NaN();
  static constexpr BoxF NO_IMAGE_CLIP{UNSET, UNSET, UNSET, UNSET};

  GraphicsState(Graphics& g, DrawBackend::Target target) : backend(g, clip, std::move(target)) {}

  /// The corners of a rectangle in drawing coordinates, in target pixels.
  DrawBackend::Quad MapCorners(const BoxF& box) const {
    DrawBackend::Quad corners = CornersOf(box.ToEdges());
    for (PointF& corner : corners) corner = transform.Map(corner.x, corner.y);
    return corners;
  }

  DrawTransform transform;
  DrawClip clip;
  DrawBackend backend;

  int color = Graphics::BLACK;
  Stacked<RenderMode> renderMode;
  Stacked<BlendMode> blendMode;
  Stacked<int> renderQueue;

  int flipMode = Graphics::FLIP_NONE;
  bool linearFilter = true;
  Stacked<BoxF> imageClip;
  GrayscaleCache grayscaleImages;

  Stacked<Font> font;
  bool fontScaleOffsetEnable = true;
  /// The strings being drawn are the outline of another.
  bool outlining = false;

  /// Where arcs are built.
  std::vector<PointF> arcPoints;
  std::vector<int> arcIndices;
};

}  // namespace vomel
