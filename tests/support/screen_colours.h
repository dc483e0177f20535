#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace support {

/// How far apart two colours are in lightness, as the usual measure for text on a background: 1 to 21.
inline double Contrast(uint32_t a, uint32_t b) {
  const auto luminance = [](uint32_t argb) {
    const auto channel = [](uint32_t value) {
      const double c = static_cast<double>(value & 0xFF) / 255;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(argb >> 16) + 0.7152 * channel(argb >> 8) + 0.0722 * channel(argb);
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace support
