#pragma once

#include "framework/draw/rectangle.h"
#include "framework/draw/stacked.h"

namespace vomel {

/// A context's clip rectangle, in target pixels, and whether shapes and batched draws obey it.
class DrawClip {
 public:
  /// Empties both stacks.
  void Reset(const BoxF& rect, bool enabled);

  void Set(const BoxF& rect);
  /// The clip becomes its intersection with `edges`, which may be empty.
  void Narrow(const RectangleF& edges);
  void Push() { rect_.Push(); }
  void Pop();
  const BoxF& GetRect() const { return *rect_; }
  /// The whole pixels inside the clip.
  const Rectangle& GetRegion() const { return region_; }

  void SetEnabled(bool enabled) { *enabled_ = enabled; }
  bool IsEnabled() const { return *enabled_; }
  void PushEnabled() { enabled_.Push(); }
  void PopEnabled() { enabled_.Pop(); }

 private:
  void UpdateRegion();

  Stacked<BoxF> rect_;
  Rectangle region_;
  Stacked<bool> enabled_;
};

}  // namespace vomel
