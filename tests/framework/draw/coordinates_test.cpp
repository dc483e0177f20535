/*
 * Checks the arithmetic that places a drawing: matrices, anchors, colours and the state kept by
 * Graphics. The state tests set or push origins, clips, matrices and modes, then read back where a
 * point lands or which clip holds. They cover three ways for state to come back: a scope that
 * ends, an exception that unwinds scopes, and the reset for a new paint.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/exceptions.h"
#include "framework/draw/graphics.h"
#include "framework/draw/matrix.h"
#include "support/draw_stage.h"

namespace vomel {
namespace {

// MapPoints overwrites the coordinates it is given, so `from` is taken by value. The tolerance
// absorbs the rounding of sines and cosines in the rotations.
void ExpectMaps(const Matrix& matrix, PointF from, PointF to) {
  matrix.MapPoints(from.x, from.y);
  EXPECT_NEAR(from.x, to.x, 1e-4);
  EXPECT_NEAR(from.y, to.y, 1e-4);
}

TEST(MatrixTest, AppliesPostOperationsLastAndPreOperationsFirst) {
  const Matrix shift = Matrix::TranslateTemporary(10, 0);
  // Post and Pre change the matrix in place, hence the copies of `shift`. Post scales after the
  // shift, (1 + 10) * 2 = 22; Pre scales before it, 1 * 2 + 10 = 12.
  ExpectMaps(Matrix(shift).PostScale(2, 2), {1, 0}, {22, 0});
  ExpectMaps(Matrix(shift).PreScale(2, 2), {1, 0}, {12, 0});
  // About the pivot (10, 10) the point goes to (12, 13), and the shift then adds 10 to x.
  ExpectMaps(Matrix(shift).PreScale(2, 3, 10, 10), {11, 11}, {22, 13});
  ExpectMaps(Matrix::ScaleTemporary(2, 3, 10, 10), {11, 11}, {12, 13});
  ExpectMaps(Matrix::RotateTemporary(90, 5, 5), {6, 5}, {5, 6});
  ExpectMaps(Matrix::RotateTemporary(90).PreTranslate(1, 0), {0, 0}, {0, 1});
  // The first argument is applied first: (0 + 10) * 2 = 20.
  ExpectMaps(Matrix().SetConcat(shift, Matrix::ScaleTemporary(2, 2)), {0, 0}, {20, 0});

  Matrix twice = shift;
  // The argument is the very matrix being written, so its old values must be used throughout: 0 +
  // 10 + 10.
  ExpectMaps(twice.PostConcat(twice), {0, 0}, {20, 0});
}

TEST(MatrixTest, RefusesNaNAndStaysUnchanged) {
  Matrix matrix;
  // The valid 1 beside the NaN must not be stored either; the identity check at the end would
  // notice it.
  EXPECT_THROW(matrix.PostTranslate(1, NAN), ArgumentException);
  EXPECT_THROW(matrix.PreScale(NAN, 2, 3, 3), ArgumentException);
  EXPECT_THROW(matrix.PostScale(2, 2, NAN, 0), ArgumentException);
  EXPECT_THROW(matrix.PostRotate(NAN, 1, 1), ArgumentException);
  EXPECT_TRUE(matrix.IsIdentity());
}

TEST(AnchorTest, HalvesAreWholeAndTheMiddleWins) {
  constexpr int MIDDLE = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
  EXPECT_EQ(Graphics::GetAnchorPosition(100, 50, 30, 20, 0), (Point{100, 50}));
  EXPECT_EQ(Graphics::GetAnchorPosition(100, 50, 30, 20, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM),
            (Point{70, 30}));
  // Halves drop their fraction towards zero, 7 to 3 and -7 to -3. ANCHOR_RIGHT alone would give x
  // = -7, but the centre takes precedence.
  EXPECT_EQ(Graphics::GetAnchorPosition(0, 0, 7, -7, MIDDLE | Graphics::ANCHOR_RIGHT), (Point{-3, 3}));
  // The float form also moves by a whole 3, not 3.5: 10.5 - 3 = 7.5.
  EXPECT_EQ(Graphics::GetAnchorPositionF(10.5F, 10, 7, 7, MIDDLE), (PointF{7.5F, 7}));
}

TEST(ColorTest, ClampsComponentsAndSurvivesTheFloatForm) {
  EXPECT_EQ(static_cast<uint32_t>(Graphics::GetColorOfRGB(300, -5, 128)), 0xFFFF0080);
  // Red and alpha run through each byte value, so a conversion that lost one step in the float
  // form would show.
  for (int value = 0; value < 256; ++value) {
    const int color = Graphics::GetColorOfRGB(value, 255 - value, 7, value);
    EXPECT_EQ(Graphics::ColorToArgb(Graphics::ArgbToColor(color)), color);
  }
}

class GraphicsStateTest : public testing::Test {
 protected:
  // Declared before `g`, so the stage exists first and outlives it.
  DrawStage stage;
  Graphics g;
};

TEST_F(GraphicsStateTest, OriginIsScaledAndTheDrawableRectangleIsNot) {
  g.Scale(150);
  g.SetRenderRect(10, 20, 100, 50);
  EXPECT_EQ(g.GetClip(), (Box{15, 30, 150, 75}));

  g.SetOrigin(2, 4);
  {
    const auto origin = g.ScopedOrigin(2, 2, true);
    // x is the rectangle's 15 plus (2 + 2 + 2) * 1.5 = 24; the GUI form leaves out the rectangle's
    // corner and gives 9.
    EXPECT_EQ(g.GetTransPoint(2, 2), (PointF{24, 42}));
    EXPECT_EQ(g.GetTransPointGUI(2, 2), (PointF{9, 12}));
  }
  // The scope has already popped its own origin, and this surplus pop leaves the one from
  // SetOrigin in place.
  g.PopOrigin();
  EXPECT_EQ(g.GetTransPoint(0, 0), (PointF{18, 36}));

  // A matrix set directly replaces scale, rectangle and origin together until UpdateWorldMatrix
  // builds them in again.
  g.SetMatrix(Matrix());
  EXPECT_EQ(g.GetTransPoint(1, 1), (PointF{1, 1}));
  g.UpdateWorldMatrix();
  EXPECT_EQ(g.GetTransPoint(0, 0), (PointF{18, 36}));
}

TEST_F(GraphicsStateTest, ClipsIntersectAndComeBack) {
  g.SetClip(10, 10, 20, 20);
  {
    const auto overlap = g.ScopedClip(20, 0, 50, 15);
    EXPECT_EQ(g.GetClip(), (Box{20, 10, 10, 5}));
    const auto apart = g.ScopedClip(100, 100, 5, 5);
    // Without an overlap the size is clamped to zero instead of going negative.
    EXPECT_EQ(g.GetClip(), (Box{100, 100, 0, 0}));
  }
  g.PopClip();
  EXPECT_EQ(g.GetClip(), (Box{10, 10, 20, 20}));

  g.SetClip(10.995F, 3.98F, 5, 5);
  // GUI points count from the clip's corner, which is thus (11, 3): 10.995 is close enough to 11
  // to be raised, 3.98 loses its fraction.
  EXPECT_EQ(g.GetTransPointGUI(0, 0), (PointF{-11, -3}));
}

TEST_F(GraphicsStateTest, ScopesRestoreStateWhenADrawFails) {
  g.SetRenderMode(Graphics::OP_ADD, 128, 128);
  const auto failingDraw = [&] {
    const auto mode = g.ScopedRenderMode(Graphics::OP_SUB, 40);
    const auto font = g.ScopedFont(Font::SIZE_LARGE);
    const auto matrix = g.ScopedMatrix(Matrix::ScaleTemporary(2, 2));
    // NaN makes this throw, and unwinding then ends the matrix, font and mode scopes in that
    // order.
    g.FillRect(NAN, 0, 1, 1);
  };
  EXPECT_THROW(failingDraw(), ArgumentException);
  EXPECT_THROW((void)g.ScopedBlendMode(4, Graphics::RED), ArgumentException);

  EXPECT_EQ(g.GetRenderModeOperator(), Graphics::OP_ADD);
  EXPECT_EQ(g.GetRenderModeDstRatio(), 127);
  EXPECT_EQ(g.GetBlendMode(), Graphics::BLEND_NONE);
  EXPECT_EQ(g.GetFont().GetHeight(), 12);
  EXPECT_EQ(g.GetTransPoint(3, 4), (PointF{3, 4}));
}

TEST_F(GraphicsStateTest, ForgottenPushesDoNotSurviveThePaint) {
  g.Scale(200);
  g.SetOrigin(5, 5);
  g.PushOrigin(7, 7, false);
  g.PushMatrix(Matrix::ScaleTemporary(3, 3));
  g.ClipRect(0, 0, 4, 4, true);
  g.PushImageClip(0, 0, 1, 1);
  g.PushFont(30);
  g.PushRenderQueue(9);
  g.PushBlendMode(Graphics::BLEND_COLOR, Graphics::RED);
  g.SetFlipMode(Graphics::FLIP_ROTATE);
  // This setting is static, so it would outlast `g` itself if the reset missed it.
  Graphics::PushAutoTextLayout(true);

  g.ResetRender();
  // With the pushed entries gone, these pops must not bring an old origin or matrix back.
  g.PopOrigin();
  g.PopMatrix();
  EXPECT_EQ(g.GetTransPoint(1, 1), (PointF{1, 1}));
  EXPECT_EQ(g.GetClip(), (Box{0, 0, 256, 336}));
  EXPECT_EQ(g.GetImageClip(), std::nullopt);
  EXPECT_EQ(g.GetFont(), Font());
  EXPECT_EQ(g.GetRenderQueue(), 0);
  EXPECT_EQ(g.GetBlendMode(), Graphics::BLEND_NONE);
  EXPECT_EQ(g.GetFlipMode(), Graphics::FLIP_NONE);
  EXPECT_FALSE(Graphics::PeekAutoTextLayout());
}

}  // namespace
}  // namespace vomel
