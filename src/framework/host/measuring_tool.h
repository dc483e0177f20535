#pragma once

#include <array>
#include <optional>

#include "framework/core/vector.h"
#include "framework/draw/rectangle.h"

namespace vomel {

class Graphics;
class SurfaceBase;

/// A ruler for laying out screens, in debug builds. With Shift held, the left button draws a rectangle or drags the
/// corner of one, and the right button removes one. Each shows its place and size in the surface's game units.
class MeasuringTool {
 public:
  /// Follows the mouse; once for each dispatch cycle.
  void Update(const SurfaceBase& surface);
  void Draw(Graphics& g, const SurfaceBase& surface) const;

  /// The rectangles, oldest first.
  Vector<Box> GetRects() const;

 private:
  /// Two opposite corners: the first stays while the second is dragged.
  struct Corners {
    PointF fixed;
    PointF moving;
  };

  /// The corners are numbered clockwise from the top left.
  struct Handle {
    int rect;
    int corner;
    bool operator==(const Handle&) const = default;
  };

  static Box GetPaintRect(const Corners& corners);
  static std::array<PointF, 4> GetPaintHandlePoint(const Box& rect);
  std::optional<Handle> GetSelectPaintPoint(PointF point) const;
  void Grab(Handle handle);
  void DrawHandles(Graphics& g, int rect, std::optional<Handle> hovered) const;

  Vector<Corners> paintRects_;
  std::optional<int> currentPaintRect_;
  bool leftHeld_ = false;
  bool rightHeld_ = false;
};

}  // namespace vomel
