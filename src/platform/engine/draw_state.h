#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace platform {

class Texture;

/// How a fragment s with alpha a meets the target d.
enum class Blend : uint8_t {
  Replace,       ///< s
  Alpha,         ///< colour s·a + d·(1−a), alpha a + d·(1−a)
  Add,           ///< s·a + d
  Dim,           ///< colour d·(1−a), alpha a + d·(1−a)
  Subtract,      ///< d − s·a
  SubtractOver,  ///< colour d − s·a, alpha d·(1−a) − a
  Keep,          ///< d: only depth and stencil are written
};

/// Which fragments are drawn.
enum class AlphaTest : uint8_t {
  Off,
  Visible,      ///< a ≥ 0.01
  Opaque,       ///< a > 0.99
  Translucent,  ///< a ≤ 0.99
};

enum class DepthMode : uint8_t {
  Off,
  Test,  ///< draws what is not farther than the stored depth
  TestAndWrite,
  Write,  ///< always draws, and stores its depth
};

enum class StencilMode : uint8_t {
  Off,
  Inside,  ///< draws where the stencil is not 0
  Set,     ///< writes 1
  Unset,   ///< writes 0
};

/// Where a fragment's colour comes from. Without a texture the texel is white.
enum class Shading : uint8_t {
  Modulate,  ///< texel × vertex colour
  Texel,     ///< the texel alone
  Tint,      ///< mix(texel, (tint.rgb, 1) × texel alpha, tint.a) × vertex colour
};

struct PipelineState {
  Blend blend = Blend::Alpha;
  AlphaTest alpha_test = AlphaTest::Off;
  DepthMode depth = DepthMode::Off;
  StencilMode stencil = StencilMode::Off;
  Shading shading = Shading::Modulate;

  friend constexpr bool operator==(const PipelineState&, const PipelineState&) = default;
};

/// Everything that a draw needs beside its geometry. The default is a plain alpha-blended shape.
struct DrawState {
  PipelineState pipeline{};
  const Texture* texture = nullptr;
  Color tint{};
  /// Limits the draw to this part of the target, counted from the top left.
  std::optional<PixelRect> scissor{};

  friend constexpr bool operator==(const DrawState&, const DrawState&) = default;
};

/// Depth runs from 0 (nearest) to this, on every target; values outside are clamped. The buffer is finest at the far
/// end, where it tells all neighbouring floats apart.
inline constexpr float FAR_DEPTH = 1500000;

/// x and y are pixels of the target from its BOTTOM-left corner, y growing upward.
struct Vertex {
  Vector3 position{};
  float u = 0, v = 0;
  Color color{};
};

}  // namespace platform
