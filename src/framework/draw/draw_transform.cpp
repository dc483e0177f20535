/*
 * Builds screenMatrix_, through which Map sends coordinates, from a stack of local matrices and a
 * world matrix, and refreshes it after a change to either. The outermost local-coordination group
 * only stores groupMatrix_, which takes effect while a RenderMatrix is alive and in MapLocally.
 */
#include "framework/draw/draw_transform.h"

namespace vomel {

void DrawTransform::RenderMatrix::Begin(float& x, float& y) {
  const Matrix position = Matrix::TranslateTemporary(x, y);
  savedWorld_ = transform_.worldMatrix_;
  pushed_ = transform_.groupDepth_ > 0;
  if (pushed_) {
    // Inside a group a point passes through the draw's position, the local matrices, the group and
    // then the world. Outside one the position comes after the local matrices, so they act about
    // it.
    transform_.worldMatrix_.PreConcat(transform_.groupMatrix_);
    transform_.PushMatrix(position);
  } else {
    transform_.worldMatrix_.PreConcat(position);
    transform_.UpdateScreenMatrix();
  }
  x = y = 0;
}

void DrawTransform::RenderMatrix::End() {
  transform_.worldMatrix_ = *savedWorld_;
  // Popping a matrix maps through the world matrix as restored already.
  if (!pushed_ || !transform_.PopMatrix()) transform_.UpdateScreenMatrix();
}

void DrawTransform::Reset(const Box& renderRect) {
  scale_ = 100;
  origin_.Reset();
  locals_.clear();
  groupMatrix_.Reset();
  groupDepth_ = 0;
  SetRenderRect(renderRect);
}

void DrawTransform::SetRenderRect(const Box& renderRect) {
  renderRect_ = renderRect;
  SetOrigin({});
}

void DrawTransform::SetScale(float percent) {
  scale_ = percent;
  UpdateWorldMatrix();
}

void DrawTransform::SetOrigin(Point origin) {
  *origin_ = origin;
  UpdateWorldMatrix();
}

void DrawTransform::PushOrigin(Point origin) {
  origin_.Push();
  SetOrigin(origin);
}

void DrawTransform::PopOrigin() {
  if (origin_.Pop()) UpdateWorldMatrix();
}

void DrawTransform::UpdateWorldMatrix() {
  // A point is moved by the origin, scaled, then moved by the rectangle: with rectangle x 10,
  // scale 200 and origin x 5, x 3 lands at (3 + 5) * 2 + 10 = 26.
  worldMatrix_ = Matrix::TranslateTemporary(renderRect_.x, renderRect_.y)
                     .PreScale(scale_ / 100, scale_ / 100)
                     .PreTranslate(origin_->x, origin_->y);
  UpdateScreenMatrix();
}

void DrawTransform::UpdateScreenMatrix() {
  screenMatrix_ = locals_.empty() ? worldMatrix_ : LocalProduct() * worldMatrix_;
}

void DrawTransform::PushMatrix(const Matrix& matrix) {
  const Matrix below = LocalProduct();
  // Keeping the product below lets SetMatrix replace the top entry without walking the stack.
  locals_.push_back({matrix, below, matrix * below});
  UpdateScreenMatrix();
}

bool DrawTransform::PopMatrix() {
  if (locals_.empty()) return false;
  locals_.pop_back();
  UpdateScreenMatrix();
  return true;
}

void DrawTransform::SetMatrix(const Matrix& matrix) {
  if (locals_.empty()) {
    // This holds only until the next UpdateWorldMatrix, which rebuilds the matrix from rectangle,
    // scale and origin.
    worldMatrix_ = matrix;
  } else {
    Local& local = locals_.back();
    local.matrix = matrix;
    local.product = matrix * local.below;
  }
  UpdateScreenMatrix();
}

void DrawTransform::BeginLocalCoordination(float& x, float& y) {
  if (!CheckLocalMatrix()) return;
  const Matrix position = Matrix::TranslateTemporary(x, y);
  if (groupDepth_++ == 0) {
    groupMatrix_ = position;
  } else {
    PushMatrix(position);
  }
  x = y = 0;
}

void DrawTransform::EndLocalCoordination() {
  // The outermost group pushed no matrix, so only deeper levels pop one.
  if (groupDepth_ > 1) PopMatrix();
  if (groupDepth_ > 0) --groupDepth_;
}

RectangleF DrawTransform::Map(const BoxF& box) const {
  const PointF topLeft = Map(box.x, box.y);
  const PointF bottomRight = Map(box.x + box.width, box.y + box.height);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

PointF DrawTransform::MapLocally(float x, float y) const {
  if (groupDepth_ > 0) return (LocalProduct() * groupMatrix_).Map(x, y);
  // The matrices act about the draw's position here, so only where they send (0, 0) matters.
  const PointF shift = LocalProduct().Map(0, 0);
  return {x + shift.x, y + shift.y};
}

}  // namespace vomel
