#pragma once

#include <array>
#include <optional>

#include "framework/draw/graphics.h"
#include "platform/engine/color.h"

namespace vomel {

/// How a drawn colour and the target's colour are weighted (0 to 255) and combined.
struct RenderMode {
  int op = Graphics::OP_REPL;
  int srcRatio = 255;
  int dstRatio = 0;

  /// Whether this amounts to plain drawing at full strength.
  bool IsReplace() const {
    return srcRatio >= 255 && (op == Graphics::OP_REPL || (op == Graphics::OP_ADD && dstRatio == 0));
  }
  bool operator==(const RenderMode&) const = default;
};

struct BlendMode {
  int mode = Graphics::BLEND_NONE;
  int color = 0;

  bool operator==(const BlendMode&) const = default;
};

/// One of the up to four times that a primitive is drawn to get the effect of a render mode.
struct RenderPass {
  /// Values of `opaqueTransOrder`: which texels of an image that mixes opaque and translucent ones are drawn.
  static constexpr int WHOLE_IMAGE = -1;
  static constexpr int OPAQUE_HALF = 1;
  static constexpr int TRANSLUCENT_HALF = 2;

  RenderMode renderMode;
  BlendMode blendMode;
  int colorRatio = 255;
  int alphaRatio = 255;
  int opaqueTransOrder = WHOLE_IMAGE;

  /// The vertex colour of an image. Its blend colour is the shader's job.
  platform::Color ImageColor() const;
  /// The vertex colour of a shape in this colour.
  platform::Color ShapeColor(platform::Color color) const;
};

/// The passes of one draw, in order. There is none when the mode leaves the target unchanged.
class RenderPasses {
 public:
  static constexpr int MAX_COUNT = 4;

  /// With `twoHalves`, all passes run for the opaque texels and then again for the translucent ones.
  RenderPasses(const RenderMode& mode, const BlendMode& blend, bool twoHalves = false);

  /// Of the two halves, leaves out those that would leave the target as it was: those without pixels to draw, when
  /// each pass keeps the pixels' alpha whole. Answers whether it could, so that wherever a half has no pixels it
  /// leaves the target as it was.
  bool KeepHalves(bool opaque, bool translucent);
  /// The passes of one half (RenderPass::OPAQUE_HALF or TRANSLUCENT_HALF), in their order.
  RenderPasses OnlyHalf(int half) const;

  const RenderPass* begin() const { return passes_.data(); }
  const RenderPass* end() const { return passes_.data() + count_; }

 private:
  void Add(const RenderPass& pass) { passes_[count_++] = pass; }
  void SplitIntoHalves();

  std::array<RenderPass, MAX_COUNT> passes_;
  int count_ = 0;
};

}  // namespace vomel
