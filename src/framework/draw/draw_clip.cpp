/*
 * Holds the clip as a stacked float rectangle and keeps its whole-pixel form beside it for
 * readers. Reset, Set, Narrow and a successful Pop all end in UpdateRegion, so a new way of
 * changing rect_ must do so too.
 */
#include "framework/draw/draw_clip.h"

#include <algorithm>
#include <utility>

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/draw/truncate.h"

namespace vomel {
namespace {

void WarnOnceOfDisabledClip() {
  static bool warned = false;
  if (!std::exchange(warned, true) && Config::PRINT) Log::Info("クリップが無効です");
}

}  // namespace

void DrawClip::Reset(const BoxF& rect, bool enabled) {
  rect_.Reset(rect);
  enabled_.Reset(enabled);
  UpdateRegion();
}

void DrawClip::Set(const BoxF& rect) {
  if (!IsEnabled()) WarnOnceOfDisabledClip();
  *rect_ = rect;
  UpdateRegion();
}

void DrawClip::Narrow(const RectangleF& edges) {
  const RectangleF old = rect_->ToEdges();
  const float left = std::max(edges.left, old.left);
  const float top = std::max(edges.top, old.top);
  const float right = std::min(edges.right, old.right);
  const float bottom = std::min(edges.bottom, old.bottom);
  // Rectangles that do not meet give a negative difference, which is raised to 0: old edges 0 to
  // 10 and new edges 20 to 30 leave width 0 at left 20.
  Set({left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)});
}

void DrawClip::Pop() {
  if (rect_.Pop()) UpdateRegion();
}

void DrawClip::UpdateRegion() {
  // An edge that scaling left a hair short of a whole pixel still reaches it.
  const auto snap = [](float edge) { return Truncate(edge + 0.01F); };
  const RectangleF edges = rect_->ToEdges();
  region_ = {snap(edges.left), snap(edges.top), snap(edges.right), snap(edges.bottom)};
}

}  // namespace vomel
