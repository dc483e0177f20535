/*
 * Pins the exact results of the easing, curve, fixed-point, root and geometry functions, mostly at
 * limits where rounding or an edge rule decides. The functions are called directly with literal
 * values, and the tests share no state. Several expectations record a peculiarity that callers may
 * depend on, so a tidier formula can break them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "framework/core/exceptions.h"
#include "framework/render/fast_math.h"
#include "framework/render/graph.h"
#include "framework/render/vomel_math.h"

namespace vomel {
namespace {

TEST(GraphTest, EasingBendsTruncatesAndStaysInRange) {
  const struct {
    // The values fit x + edging / 100 * sin(pi * x) / pi with x = frame / length. At x = 0.5 and
    // edging 100 that is 0.5 + 0.318, so 81.8 is cut to 81. Results stay between v0 and v1, and a
    // length of 0 gives the end value.
    int v0, v1, length, frame, edging, expected;
  } cases[] = {{0, 100, 10, 5, 0, 50},     {0, 100, 10, 5, 100, 81}, {0, 100, 10, 5, -100, 18}, {0, 100, 10, -1, 0, 0},
               {0, 100, 10, 11, 0, 100},   {100, 0, 10, 5, 100, 18}, {0, 10, 10, 5, 300, 10},   {0, 10, 10, 2, 300, 7},
               {0, -100, 10, 5, 100, -81}, {10, 0, 10, 2, -300, 10}, {3, 9, 0, 0, 50, 9}};
  for (const auto& c : cases) EXPECT_EQ(Graph::Easing(c.v0, c.v1, c.length, c.frame, c.edging), c.expected);
  EXPECT_NEAR(Graph::Easing(0.0F, 100.0F, 10.0F, 5.0F, 100.0F), 81.831F, 0.001F);
  EXPECT_EQ(Graph::Easing(10.0F, 0.0F, 10.0F, 5.0F, 300.0F), 0);
}

TEST(GraphTest, BezierNeedsSixtyFourBitsAndTruncatesTowardZero) {
  EXPECT_EQ(Graph::Bezier(0, 0, 2048, 4096, 4096, 0, 2048), (Graph::Point{2048, 2048}));
  EXPECT_EQ(Graph::Bezier(7, 8, 0, 0, 900000, -5, Graph::BEZIER_END), (Graph::Point{900000, -5}));
  // Halfway, the end point weighs a quarter: -1.75 and 1.75 lose their fractions, where rounding
  // down would give -2.
  EXPECT_EQ(Graph::Bezier(0, 0, 0, 0, -7, 7, 2048), (Graph::Point{-1, 1}));
}

TEST(FastMathTest, FixedPointAtItsLimits) {
  EXPECT_EQ(FastMath::FloatToInnerInt(1.5F), 6144);
  EXPECT_EQ(FastMath::FloatToInnerInt(-0.0001F), 0);
  // One unit is 4096, so 524288 gives 2^31, one more than an int holds, and is held at INT_MAX.
  // Anything larger throws.
  EXPECT_EQ(FastMath::FloatToInnerInt(524288), INT_MAX);
  EXPECT_EQ(FastMath::FloatToInnerInt(-524288), INT_MIN);
  EXPECT_EQ(FastMath::FloatToInnerInt(NAN), 0);
  EXPECT_THROW(FastMath::FloatToInnerInt(524289), ArgumentException);
  EXPECT_THROW(FastMath::FloatToInnerInt(-INFINITY), ArgumentException);
  EXPECT_FLOAT_EQ(FastMath::Cos(60), 0.5F);
}

TEST(VomelMathTest, SqrtRoundsDownExceptJustBelowASquare) {
  EXPECT_EQ(VomelMath::Sqrt(0), 0);
  // The square of 46341 no longer fits 32 bits.
  for (const int64_t k : {2, 3, 4, 240, 46341, 2000000000}) {
    EXPECT_EQ(VomelMath::Sqrt(k * k - 2), k - 1);
    EXPECT_EQ(VomelMath::Sqrt(k * k - 1), k);
    EXPECT_EQ(VomelMath::Sqrt(k * k), k);
    EXPECT_EQ(VomelMath::Sqrt(k * k + 1), k);
  }
  EXPECT_EQ(VomelMath::Pow(2, 10), 1024);
  // A negative exponent gives 1, not a fraction.
  EXPECT_EQ(VomelMath::Pow(5, -3), 1);
}

TEST(VomelMathTest, EachHitTestTreatsEdgesItsOwnWay) {
  // Points on the border miss, whereas rectangles that merely touch do hit.
  EXPECT_FALSE(VomelMath::CheckHitPointRect(0, 5, 0, 0, 10, 10));
  EXPECT_FALSE(VomelMath::CheckHitPointRect(5, 10, 0, 0, 10, 10));
  EXPECT_TRUE(VomelMath::CheckHitPointRect(1, 9, 0, 0, 10, 10));
  EXPECT_TRUE(VomelMath::CheckHitRect(0, 0, 10, 10, 10, 0, 5, 5));
  EXPECT_FALSE(VomelMath::CheckHitRect(0, 0, 10, 10, 0, -6, 5, 5));

  const Vector3D a(0, 9, 0);
  const Vector3D b(4, -9, 0);
  const Vector3D c(0, 0, 4);
  // Height is ignored, and (2, 2) on the slanted edge still counts.
  EXPECT_TRUE(VomelMath::CheckHitPointTriangle({2, 50, 2}, a, b, c));
  EXPECT_TRUE(VomelMath::CheckHitPointTriangle({1, 0, 1}, c, b, a));
  EXPECT_FALSE(VomelMath::CheckHitPointTriangle({2, 0, 2.1F}, a, b, c));

  EXPECT_EQ(VomelMath::GetLineSide(0, 1, 0, 0, 1, 0), 1);
  EXPECT_EQ(VomelMath::GetLineSide(0, -1, 0, 0, 1, 0), -1);
  EXPECT_EQ(VomelMath::GetLineSide(3, 3, 1, 1, 2, 2), 0);
  EXPECT_EQ(VomelMath::DotProduct(1, 1, 3, 4, 6, -1), 4);
}

TEST(VomelMathTest, CirclesOfARightTriangle) {
  using namespace VomelMath;
  const std::pair<Circle, Circle> cases[] = {{GetInscribedCircle(0, 0, 4, 0, 0, 3), {1, 1, 1}},
                                             {GetCircumscribedCircle(0, 0, 4, 0, 0, 3), {2, 1.5F, 2.5F}},
                                             {GetEscribedCircle(0, 0, 4, 0, 0, 3, 0), {3, -3, 3}},
                                             {GetEscribedCircle(0, 0, 4, 0, 0, 3, 1), {6, 6, 6}},
                                             {GetEscribedCircle(0, 0, 4, 0, 0, 3, 2), {-2, 2, 2}}};
  for (const auto& [circle, expected] : cases) {
    EXPECT_FLOAT_EQ(circle.x, expected.x);
    EXPECT_FLOAT_EQ(circle.y, expected.y);
    EXPECT_FLOAT_EQ(circle.radius, expected.radius);
  }
}

}  // namespace
}  // namespace vomel
