#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace platform {

class RenderTexture;

/// Renders into a texture once a frame, one unit to a texel, for as long as it lives. It clears depth and stencil, and
/// leaves the drawing to its owner. For the drawing thread only.
class Camera {
 public:
  /// Cameras render in ascending order; equal ones in the order they were made. One made in any other way renders
  /// only when told to.
  static std::shared_ptr<Camera> Create(int order);

  /// The cameras' share of a frame, between the update and the screen's drawing: every `on_late_update`, then every
  /// Render. The callbacks may make and drop cameras, their own included, but not call RunAll.
  static void RunAll();

  /// Renders now. Does nothing without a target.
  void Render() const;

  std::shared_ptr<RenderTexture> target;
  /// The colour that each rendering begins with. Without one, the last picture stays.
  std::optional<Color> background;
  /// The part of the target that each rendering clears and draws in, counted from its top left (gpu::BoundsScope);
  /// null is the whole. For a target of which only that part is ever shown.
  std::optional<PixelRect> drawn_area;
  std::function<void()> on_late_update;
  /// Called with `target` as the current target.
  std::function<void()> on_render;
};

}  // namespace platform
