/*
 * Does shared arithmetic: easing there and back, ratios, curves, sines, and the comparisons and
 * operations that data selects by number. Unknown selectors are not errors: Comp gives false and
 * Col returns the original.
 */
#include "game/gameutil/maths.h"

#include <cmath>

#include "framework/core/numbers.h"
#include "framework/render/fast_math.h"
#include "framework/render/graph.h"
#include "game/gameutil/random.h"

namespace orvanta {

int Easing2(int v0, int v1, int length, int frame, int edging) {
  const int half = length / 2;
  if (frame <= half) return Graph::Easing(v0, v1, half, frame, edging);
  // The way back takes the odd frame: a length of 15 goes out in 7 and returns in 8.
  return Graph::Easing(v1, v0, length - half, frame - half, -edging);
}

int RotaryMotion(int angle, int scale) {
  return RoundFloat(FastMath::Sin(static_cast<float>(angle)) * static_cast<float>(scale));
}

int Lib::GetDir(int x, int y) {
  const auto* step = std::ranges::find(DIR_LIST, Point{x, y});
  return step == DIR_LIST.end() ? ERR_NUM : static_cast<int>(step - DIR_LIST.begin());
}

String Lib::GetDIRString(int dir) {
  static const Vector<String> DIR_STR = {"UP", "RIGHT", "DOWN", "LEFT"};
  return DIR_STR[dir];
}

int Lib::GetRatio(int64_t now, int64_t max, int range) {
  if (now <= 0 || max <= 0 || range < 1) return 0;
  const int64_t share = now * range / max;
  // With a range of 250, a share of 200 stays 200 but 201 becomes 250.
  return share > range / 100 * 100 ? range : static_cast<int>(ClampMin(share, 0));
}

bool Lib::Comp(int64_t num1, int sign, int64_t num2) {
  switch (sign) {
    // The sign tells how num2 stands to num1: COMPARA_OVER_UP holds for 3 and 5.
    case COMPARA_OVER_UP:
      return num1 < num2;
    case COMPARA_OVER:
      return num1 <= num2;
    case COMPARA_UNDER:
      return num1 >= num2;
    case COMPARA_LESS:
      return num1 > num2;
    case COMPARA_EQUAL:
      return num1 == num2;
    case COMPARA_NOT_EQUAL:
      return num1 != num2;
    default:
      return false;
  }
}

int Lib::Col(int ope, int original, int value) {
  switch (ope) {
    case COL_RND:
      return Random(value);
    case COL_ADD:
      return original + value;
    case COL_SUB:
      return original - value;
    case COL_MUL:
      return original * value;
    case COL_DIV:
      // Dividing in 64 bits keeps the lowest int over -1 from overflowing in the division.
      return value == 0 ? 0 : static_cast<int>(int64_t{original} / value);
    case COL_MOD:
      return value == 0 ? 0 : static_cast<int>(int64_t{original} % value);
    default:
      return original;
  }
}

int Lib::Pow(int loop, int value) {
  int power = loop == 0 ? 1 : value;
  for (int i = 1; i < loop; ++i) power *= value;
  return power;
}

int Lib::Bezier(int64_t x1, int64_t x2, int64_t x3, int t) {
  constexpr int64_t END = Graph::BEZIER_END;
  const int64_t done = Clamp<int64_t>(t, 0, END);
  const int64_t left = END - done;
  // The weights add up to END * END. Half way they are 1/4, 1/2 and 1/4, so the values 0, 100, 0
  // give 50.
  return static_cast<int>((left * (left * x1 + 2 * done * x2) + done * done * x3) / (END * END));
}

float Lib::Sin(int angle) {
  static const auto sin_angle = [] {
    std::array<float, 91> table{};
    for (int i = 0; i <= 90; ++i) table[i] = static_cast<float>(std::round(JMath::Sin(JMath::ToRadians(i)) * 10000));
    return table;
  }();
  const int turn = (angle % 360 + 360) % 360;
  const int half = turn % 180;
  // An angle of 210 folds to entry 30, and lying in the second half turn makes it negative: 5000 /
  // -10000 = -0.5.
  return sin_angle[std::min(half, 180 - half)] / (turn < 180 ? 10000.0F : -10000.0F);
}

}  // namespace orvanta
