#pragma once

// Small arithmetic that the whole game shares.

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

#include "game/prelude.h"

namespace orvanta {

/// Unlike `std::clamp` it takes crossed limits; then `min` wins.
template <typename T>
constexpr T Clamp(T val, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return std::max(std::min(val, max), min);
}
template <typename T>
constexpr T ClampMin(T val, std::type_identity_t<T> min) {
  return std::max(val, min);
}
template <typename T>
constexpr T ClampMax(T val, std::type_identity_t<T> max) {
  return std::min(val, max);
}
constexpr int Max(int v1, int v2) { return std::max(v1, v2); }
constexpr int Min(int v1, int v2) { return std::min(v1, v2); }

/// `now` as a percentage of `max`, from 0 to 100; 0 when `max` is 0.
constexpr int GetRatio(int64_t now, int64_t max) {
  return max == 0 ? 0 : static_cast<int>(Clamp(now * 100 / max, 0, 100));
}
/// The pages that `size` things fill. An empty list still has one.
constexpr int GetPageMax(int size, int onePageMax) {
  return size < 1 || onePageMax < 1 ? 1 : (size - 1) / onePageMax + 1;
}
/// Halves round away from zero.
constexpr int RoundFloat(float value) { return static_cast<int>(value < 0 ? value - 0.5F : value + 0.5F); }
/// The decimal digits of `num`, without its sign.
constexpr int GetNumWidth(int64_t num) { return num / 10 == 0 ? 1 : 1 + GetNumWidth(num / 10); }
constexpr int FrameToMilliSecond(int frame) { return frame * 50; }
constexpr int64_t IntsToLong(int hi, int lo) { return int64_t{hi} << 32 | static_cast<uint32_t>(lo); }
/// Eases from `v0` to `v1` in the first half of `length` frames, and back in the second.
int Easing2(int v0, int v1, int length, int frame, int edging);
/// `scale` times the sine of `angle` degrees, rounded.
int RotaryMotion(int angle, int scale);

/// The four neighbours of a cell, and the ways to face: row - 1, column + 1, row + 1, column - 1.
enum Direction : int { DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT };

namespace Lib {

using orvanta::Easing2;
using orvanta::GetNumWidth;
using orvanta::GetPageMax;

constexpr int ERR_NUM = -1;

enum DiagonalDirection : int { DIR_EX_RIGHT_UP, DIR_EX_RIGHT_DOWN, DIR_EX_LEFT_DOWN, DIR_EX_LEFT_UP };
constexpr std::array<Point, 4> DIR_LIST = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
constexpr std::array<Point, 4> DIR_EX_LIST = {{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
/// The direction of a step, or `ERR_NUM`.
int GetDir(int x, int y);
String GetDIRString(int dir);

/// A percentage that is 0 unless both numbers are positive.
constexpr int GetRatio(int64_t now, int64_t max) { return max <= 0 ? 0 : orvanta::GetRatio(now, max); }
/// The same on a scale of `range`. A share above the last whole hundred counts as all of it.
int GetRatio(int64_t now, int64_t max, int range);

/// Comparisons and operations that data names by number.
enum Comparison : int { COMPARA_OVER_UP, COMPARA_OVER, COMPARA_UNDER, COMPARA_LESS, COMPARA_EQUAL, COMPARA_NOT_EQUAL };
enum Operation : int { COL_RND, COL_ADD, COL_SUB, COL_MUL, COL_DIV, COL_MOD };
bool Comp(int64_t num1, int sign, int64_t num2);
int Col(int ope, int original, int value);

/// `value` to the power `loop`; a negative power counts as 1.
int Pow(int loop, int value);
/// The quadratic curve through three control values, at `t` of 4096.
int Bezier(int64_t x1, int64_t x2, int64_t x3, int t);
/// Of whole degrees, to four places.
float Sin(int angle);
inline float Cos(int angle) { return Sin(angle + 90); }
/// The square of the distance.
template <typename T>
constexpr auto Length(T x1, T y1, T x2, T y2) {
  using Wide = std::conditional_t<std::is_integral_v<T>, int64_t, T>;
  const Wide dx = Wide{x1} - x2;
  const Wide dy = Wide{y1} - y2;
  return dx * dx + dy * dy;
}

constexpr bool BitCheck(int64_t value, int64_t bit) { return (value & bit) != 0; }
constexpr int BitON(int value, int bit) { return value | bit; }
constexpr int BitOFF(int value, int bit) { return value & ~bit; }

}  // namespace Lib
}  // namespace orvanta
