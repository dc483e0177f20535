// The context's scale, origin, matrices, anchors and clip.

#include "framework/core/config.h"
#include "framework/core/log.h"
#include "framework/draw/graphics.h"
#include "framework/draw/graphics_state.h"
#include "framework/draw/truncate.h"

namespace vomel {
namespace {

/// Where a clip rectangle lands, with local matrices acting about its top-left corner as they do for a draw.
RectangleF MapClip(DrawTransform& transform, float x, float y, float width, float height) {
  // Has to stay alive while Map runs. The result is computed before the bracket is destroyed, and
  // x and y are this function's own copies, so the caller's values cannot change.
  const DrawTransform::RenderMatrix bracket(transform, x, y);
  return transform.Map({x, y, width, height});
}

}  // namespace

Point Graphics::GetAnchorPosition(int x, int y, int width, int height, int anchor) {
  const auto offset = [anchor](int size, int middle, int end) {
    // The middle flag is tested first and wins if both are set. With neither flag the offset is 0,
    // so an anchor of 0 acts as left and top.
    return (anchor & middle) != 0 ? size / 2 : (anchor & end) != 0 ? size : 0;
  };
  // The offset is taken off the position: at (100, 50) a 15 by 10 box anchored centre and bottom
  // starts at (93, 40), since 15 / 2 is 7.
  return {x - offset(width, ANCHOR_CENTER, ANCHOR_RIGHT), y - offset(height, ANCHOR_MIDDLE, ANCHOR_BOTTOM)};
}

PointF Graphics::GetAnchorPositionF(float x, float y, float width, float height, int anchor) {
  const auto offset = [anchor](float size, int middle, int end) -> float {
    // Only the half is cut to a whole number, which matches the integer version: a width of 15
    // moves the box by 7, not 7.5. Right and bottom anchors use the full size, fraction included.
    return (anchor & middle) != 0 ? Truncate(size * 0.5F) : (anchor & end) != 0 ? size : 0;
  };
  return {x - offset(width, ANCHOR_CENTER, ANCHOR_RIGHT), y - offset(height, ANCHOR_MIDDLE, ANCHOR_BOTTOM)};
}

// Scale and origin.

void Graphics::Scale(float scaleRatio) { state_->transform.SetScale(scaleRatio); }

float Graphics::GetScale() const { return state_->transform.GetScale(); }

void Graphics::SetOrigin(int x, int y) { state_->transform.SetOrigin({x, y}); }

int Graphics::GetOriginX() const { return state_->transform.GetOrigin().x; }

int Graphics::GetOriginY() const { return state_->transform.GetOrigin().y; }

Graphics::Scope Graphics::ScopedOrigin(int x, int y, bool concat) {
  PushOrigin(x, y, concat);
  return {*this, &Graphics::PopOrigin};
}

void Graphics::PushOrigin(int x, int y, bool concat) {
  // The base is read before the push. From an origin of (10, 20), pushing (5, 5) gives (15, 25)
  // with concat and (5, 5) without.
  const Point base = concat ? state_->transform.GetOrigin() : Point();
  state_->transform.PushOrigin({base.x + x, base.y + y});
}

void Graphics::PopOrigin() { state_->transform.PopOrigin(); }

void Graphics::UpdateWorldMatrix() { state_->transform.UpdateWorldMatrix(); }

// Local matrices.

Graphics::Scope Graphics::ScopedMatrix(const Matrix& matrix) {
  PushMatrix(matrix);
  return {*this, &Graphics::PopMatrix};
}

void Graphics::PushMatrix(const Matrix& matrix) { state_->transform.PushMatrix(matrix); }

void Graphics::PopMatrix() {
  // The pop must stay the left operand: && skips its right side, so with the order swapped nothing
  // would be popped while PRINT is off. A surplus pop is only logged.
  if (!state_->transform.PopMatrix() && Config::PRINT) {
    Log::Info("PopMatrix の呼び出し回数が PushMatrix を超えています");
  }
}

Matrix Graphics::GetMatrix() const { return state_->transform.GetMatrix(); }

void Graphics::SetMatrix(const Matrix& matrix) { state_->transform.SetMatrix(matrix); }

bool Graphics::CheckLocalMatrix() const { return state_->transform.CheckLocalMatrix(); }

Graphics::Scope Graphics::ScopedLocalCoordination(float& x, float& y) {
  // Updates the caller's x and y through the references before the scope is returned, so draws
  // inside the block must use the updated variables rather than earlier copies.
  BeginLocalCoordination(x, y);
  return {*this, &Graphics::EndLocalCoordination};
}

void Graphics::BeginLocalCoordination(float& x, float& y) { state_->transform.BeginLocalCoordination(x, y); }

void Graphics::EndLocalCoordination() { state_->transform.EndLocalCoordination(); }

// Conversions.

PointF Graphics::GetTransPoint(float x, float y) const { return state_->transform.Map(x, y); }

RectangleF Graphics::GetTransRect(float x, float y, float width, float height) const {
  return state_->transform.Map({x, y, width, height});
}

PointF Graphics::GetTransPointGUI(float x, float y) const {
  const PointF point = GetTransPoint(x, y);
  // This is the clip's integer region, not the unrounded rectangle that GetRenderRect gives. With
  // its left edge at 100, a point at 130.5 becomes 30.5.
  const Rectangle& region = state_->clip.GetRegion();
  return {point.x - region.left, point.y - region.top};
}

RectangleF Graphics::GetTransRectGUI(float x, float y, float width, float height) const {
  const PointF topLeft = GetTransPointGUI(x, y);
  const PointF bottomRight = GetTransPointGUI(x + width, y + height);
  // The fields are edges, not a size: with the region's left edge at 100, a box mapped to 110 and
  // 150 gives left 10 and right 50.
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// The clip.

void Graphics::SetClip(float x, float y, float width, float height) {
  // MapClip returns edges while Set takes a position and a size, hence the conversion: edges 10,
  // 20, 110, 70 become 10, 20, 100, 50. The old clip is replaced, not intersected as in ClipRect.
  const RectangleF edges = MapClip(state_->transform, x, y, width, height);
  state_->clip.Set({edges.left, edges.top, edges.Width(), edges.Height()});
}

Graphics::Scope Graphics::ScopedClip() {
  PushClip();
  return {*this, &Graphics::PopClip};
}

Graphics::Scope Graphics::ScopedClip(float x, float y, float width, float height) {
  Scope scope = ScopedClip();
  // Passes false because ScopedClip has already pushed. A second push would leave an entry behind,
  // as the scope pops only once.
  ClipRect(x, y, width, height, false);
  return scope;
}

void Graphics::ClipRect(float x, float y, float width, float height, bool push) {
  if (push) PushClip();
  state_->clip.Narrow(MapClip(state_->transform, x, y, width, height));
}

void Graphics::PushClip() { state_->clip.Push(); }

void Graphics::PopClip() { state_->clip.Pop(); }

// The drawable rectangle is already in target pixels, so it is not mapped. After SetRenderRect
// this is only that part of the target, not all of it.
void Graphics::ClearClip() { state_->clip.Set(ToFloat(state_->transform.GetRenderRect())); }

Box Graphics::GetClip() const {
  const auto [x, y, width, height] = state_->clip.GetRect();
  // Position and size are cut separately, so the right edge can move by more than a pixel's
  // fraction: x 10.6 with width 20.6 ends at 31.2 but is reported as 10 and 20, ending at 30.
  return {Truncate(x), Truncate(y), Truncate(width), Truncate(height)};
}

void Graphics::SetClipEnable(bool enable) { state_->clip.SetEnabled(enable); }

bool Graphics::IsClipEnable() const { return state_->clip.IsEnabled(); }

Graphics::Scope Graphics::ScopedClipEnable(bool enable) {
  PushClipEnable(enable);
  return {*this, &Graphics::PopClipEnable};
}

// The enabled flag is saved apart from the clip rectangle, so PopClip does not undo this push, nor
// PopClipEnable a PushClip.
void Graphics::PushClipEnable() { state_->clip.PushEnabled(); }

void Graphics::PushClipEnable(bool enable) {
  PushClipEnable();
  SetClipEnable(enable);
}

void Graphics::PopClipEnable() { state_->clip.PopEnabled(); }

// The drawable rectangle.

void Graphics::SetRenderRect(int x, int y, int width, int height) {
  // Turns game pixels into target pixels by the percent scale: 50 at 150 gives 75. The added 0.01
  // keeps a product just below a whole number from being cut to the one beneath.
  const auto scaled = [scale = GetScale()](float value) { return Truncate(value * scale / 100 + 0.01F); };
  state_->transform.SetRenderRect({scaled(x), scaled(y), scaled(width), scaled(height)});
  // Must follow SetRenderRect, because ClearClip reads the rectangle that was just stored.
  ClearClip();
}

void Graphics::ClearRenderRect() {
  // The bounds are in target pixels already, so unlike in SetRenderRect no scale is applied.
  state_->transform.SetRenderRect(state_->backend.GetBounds());
  ClearClip();
}

BoxF Graphics::GetRenderRect() const { return state_->clip.GetRect(); }

}  // namespace vomel
