#pragma once

#include <algorithm>

namespace vomel {

/// The whole part of a coordinate or size. Unlike a cast it is defined for every float: NaN gives 0, and values far
/// beyond any target saturate at a limit whose sums and differences still fit an int.
constexpr int Truncate(float value) {
  constexpr float LIMIT = 1 << 29;
  return value == value ? static_cast<int>(std::clamp(value, -LIMIT, LIMIT)) : 0;
}

}  // namespace vomel
