/*
 * Turns a render mode and a blend mode into a short list of passes, and gives the vertex colour
 * for each. The constructor picks the passes and can double them into an opaque and a translucent
 * half. KeepHalves and OnlyHalf then filter that list without changing its order.
 */
#include "framework/draw/render_pass.h"

#include <algorithm>

namespace vomel {
namespace {

using platform::Color;

Color Weigh(Color color, const RenderPass& pass) {
  const float brightness = static_cast<float>(pass.colorRatio) / 255;
  color = {color.r * brightness, color.g * brightness, color.b * brightness,
           color.a * (static_cast<float>(pass.alphaRatio) / 255)};
  if (pass.blendMode.mode != Graphics::BLEND_LIGHT) return color;

  // The light's alpha scales its strength, so a light with alpha 0 turns the colour black; the
  // drawn alpha stays.
  const Color light = Graphics::ArgbToColor(pass.blendMode.color);
  return {color.r * (light.r * light.a), color.g * (light.g * light.a), color.b * (light.b * light.a), color.a};
}

}  // namespace

Color RenderPass::ImageColor() const { return Weigh(platform::WHITE, *this); }

Color RenderPass::ShapeColor(Color color) const {
  if (blendMode.mode == Graphics::BLEND_COLOR) {
    // Mixed here for shapes: a channel of 0 and a blend channel of 1 at blend alpha 0.25 give
    // 0.25.
    const Color blend = Graphics::ArgbToColor(blendMode.color);
    const auto mix = [&blend](float from, float to) { return to * blend.a + from * (1 - blend.a); };
    color = {mix(color.r, blend.r), mix(color.g, blend.g), mix(color.b, blend.b), color.a};
  }
  return Weigh(color, *this);
}

RenderPasses::RenderPasses(const RenderMode& mode, const BlendMode& blend, bool twoHalves) {
  const auto [op, src, dst] = mode;
  if (mode.IsReplace() || (op != Graphics::OP_ADD && op != Graphics::OP_SUB)) {
    Add({mode, blend, src, 255});
  } else if (src + dst == 255) {
    // Weights that sum to 255 fit one alpha blend: 100 and 155 become an alpha ratio of 100.
    Add({mode, blend, 255, src});
  } else {
    // One blend equation cannot weigh both sides freely: dim the target first, then add or subtract the source.
    const BlendMode dimming = blend.mode == Graphics::BLEND_COLOR ? BlendMode{} : blend;
    // For example, weights 200 and 100 give a dimming pass of alpha 155, then a source pass of
    // alpha 200.
    if (dst < 255) Add({{op, 0, dst}, dimming, 255, 255 - dst});
    if (src > 0) Add({{op, src, 255}, blend, 255, src});
  }
  if (twoHalves) SplitIntoHalves();
}

void RenderPasses::SplitIntoHalves() {
  for (int i = 0; i < count_; ++i) {
    passes_[i].opaqueTransOrder = RenderPass::OPAQUE_HALF;
    // Two passes A, B become A, B for opaque texels, then A, B for translucent ones, which fills
    // MAX_COUNT.
    passes_[count_ + i] = passes_[i];
    passes_[count_ + i].opaqueTransOrder = RenderPass::TRANSLUCENT_HALF;
  }
  count_ *= 2;
}

bool RenderPasses::KeepHalves(bool opaque, bool translucent) {
  // A pass of less alpha would move pixels from one half to the other.
  if (std::any_of(begin(), end(), [](const RenderPass& pass) { return pass.alphaRatio != 255; })) return false;
  const auto last = std::remove_if(passes_.begin(), passes_.begin() + count_, [&](const RenderPass& pass) {
    return (pass.opaqueTransOrder == RenderPass::OPAQUE_HALF && !opaque) ||
           (pass.opaqueTransOrder == RenderPass::TRANSLUCENT_HALF && !translucent);
  });
  count_ = static_cast<int>(last - passes_.begin());
  return true;
}

RenderPasses RenderPasses::OnlyHalf(int half) const {
  RenderPasses kept = *this;
  // Passes marked WHOLE_IMAGE match neither half, so a list that was not split comes back empty.
  const auto last = std::remove_if(kept.passes_.begin(), kept.passes_.begin() + kept.count_,
                                   [half](const RenderPass& pass) { return pass.opaqueTransOrder != half; });
  kept.count_ = static_cast<int>(last - kept.passes_.begin());
  return kept;
}

}  // namespace vomel
