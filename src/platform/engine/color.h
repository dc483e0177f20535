#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromArgb(uint32_t argb) {
    const auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
  }

  /// Each channel is clamped and rounded to the nearest byte.
  constexpr uint32_t ToArgb() const {
    const auto byte = [](float v) { return v > 0 ? static_cast<uint32_t>(std::min(v, 1.0f) * 255 + 0.5f) : 0u; };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color TRANSPARENT_BLACK{0, 0, 0, 0};

}  // namespace platform
