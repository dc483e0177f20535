#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/engine/draw_state.h"
#include "platform/engine/gpu.h"

/// The inside of the GPU layer. Use gpu.h.
namespace platform::gl {

/// Clears the bound framebuffer, or only `area` of it, counted from the top left of its `height` rows. A framebuffer
/// that holds its alpha at one keeps it.
void ClearBoundFramebuffer(const gpu::ClearOptions& what, const std::optional<PixelRect>& area = std::nullopt,
                           int height = 0, bool alpha_held = false);

/// The pixels of triangles that lie within a scissor, counted from the top left, and a target's `width` × `height`;
/// for indices of 16 or 32 bits.
template <typename Index>
int64_t CoveredPixels(std::span<const Vertex> vertices, std::span<const Index> indices,
                      const std::optional<PixelRect>& scissor, int width, int height);

}  // namespace platform::gl
