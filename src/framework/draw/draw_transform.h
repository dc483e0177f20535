#pragma once

#include <optional>
#include <vector>

#include "framework/draw/matrix.h"
#include "framework/draw/rectangle.h"
#include "framework/draw/stacked.h"

namespace vomel {

/// Turns a context's drawing coordinates into target pixels: first the local matrices, the one pushed last leading,
/// then the world matrix, which holds origin, scale and drawable rectangle.
class DrawTransform {
 public:
  /// Brackets one draw. Under local matrices it moves the draw's position into the transform and sets x and y to 0,
  /// so that the matrices act about that position; otherwise it does nothing.
  class RenderMatrix {
   public:
    RenderMatrix(DrawTransform& transform, float& x, float& y) : transform_(transform) {
      if (transform.CheckLocalMatrix()) Begin(x, y);
    }
    ~RenderMatrix() {
      if (savedWorld_) End();
    }
    RenderMatrix(const RenderMatrix&) = delete;
    RenderMatrix& operator=(const RenderMatrix&) = delete;

   private:
    void Begin(float& x, float& y);
    void End();

    DrawTransform& transform_;
    std::optional<Matrix> savedWorld_;
    bool pushed_ = false;
  };

  /// Scale 100, no origin, no local matrices, drawing into `renderRect`.
  void Reset(const Box& renderRect);

  /// Also resets the origin.
  void SetRenderRect(const Box& renderRect);
  const Box& GetRenderRect() const { return renderRect_; }

  void SetScale(float percent);
  float GetScale() const { return scale_; }

  void SetOrigin(Point origin);
  Point GetOrigin() const { return *origin_; }
  void PushOrigin(Point origin);
  void PopOrigin();
  void UpdateWorldMatrix();

  void PushMatrix(const Matrix& matrix);
  /// False when none was pushed.
  bool PopMatrix();
  void SetMatrix(const Matrix& matrix);
  const Matrix& GetMatrix() const { return locals_.empty() ? worldMatrix_ : locals_.back().matrix; }
  bool HasPushedMatrix() const { return !locals_.empty(); }
  bool CheckLocalMatrix() const { return HasPushedMatrix() || groupDepth_ > 0; }

  void BeginLocalCoordination(float& x, float& y);
  void EndLocalCoordination();

  PointF Map(float x, float y) const { return screenMatrix_.Map(x, y); }
  RectangleF Map(const BoxF& box) const;
  /// Where the local matrices alone put a draw at (x, y): its position before origin and scale.
  PointF MapLocally(float x, float y) const;

 private:
  struct Local {
    Matrix matrix;
    Matrix below;  ///< The product of the matrices under this one.
    /// `matrix * below`, kept: every draw under the matrices maps through it.
    Matrix product;
  };

  const Matrix& LocalProduct() const { return locals_.empty() ? IDENTITY : locals_.back().product; }
  void UpdateScreenMatrix();

  static constexpr Matrix IDENTITY{};
  Box renderRect_;
  float scale_ = 100;
  Stacked<Point> origin_;
  Matrix worldMatrix_;
  std::vector<Local> locals_;
  Matrix screenMatrix_;
  /// Places the outermost local-coordination group.
  Matrix groupMatrix_;
  int groupDepth_ = 0;
};

}  // namespace vomel
