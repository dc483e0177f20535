/*
 * Pixels lie row by row in one array, and work on rectangles is done through spans of single rows.
 * Crop, Paste and Fill compare their whole area with the picture's bounds first, so a bad area
 * throws before any pixel changes.
 */
#include "platform/engine/bitmap.h"

#include <algorithm>

namespace platform {

Bitmap::Bitmap(int width, int height, uint32_t argb) : width_(width), height_(height) {
  // Must precede the allocation: a negative side converted to size_t would ask for a huge array.
  CheckSize(width, height);
  pixels_.assign(static_cast<size_t>(width) * height, argb);
}

void Bitmap::CheckSize(int width, int height) {
  if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE) {
    throw std::length_error("no picture can be " + std::to_string(width) + " x " + std::to_string(height));
  }
}

std::span<const uint32_t> Bitmap::Row(int y) const {
  CheckArea({0, y, width_, 1});
  return pixels().subspan(static_cast<size_t>(y) * width_, width_);
}

std::span<uint32_t> Bitmap::Row(int y) {
  CheckArea({0, y, width_, 1});
  return pixels().subspan(static_cast<size_t>(y) * width_, width_);
}

Bitmap Bitmap::Crop(const PixelRect& area) const {
  CheckArea(area);
  Bitmap block(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    // For the area {2, 1, 3, 2}, the step y = 0 copies columns 2 to 4 of row 1 into row 0 of the
    // block.
    std::ranges::copy(Row(area.y + y).subspan(area.x, area.width), block.Row(y).begin());
  }
  return block;
}

void Bitmap::Paste(int x, int y, const Bitmap& block) {
  CheckArea({x, y, block.width_, block.height_});
  for (int row = 0; row < block.height_; ++row) std::ranges::copy(block.Row(row), Row(y + row).begin() + x);
}

void Bitmap::Fill(const PixelRect& area, uint32_t argb) {
  CheckArea(area);
  for (int y = 0; y < area.height; ++y) std::ranges::fill(Row(area.y + y).subspan(area.x, area.width), argb);
}

void Bitmap::FlipRows() {
  // An odd height leaves the middle row alone: of 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < height_ / 2; ++y) std::ranges::swap_ranges(Row(y), Row(height_ - 1 - y));
}

size_t Bitmap::IndexOf(int x, int y) const {
  CheckArea({x, y, 1, 1});
  return static_cast<size_t>(y) * width_ + x;
}

void Bitmap::CheckArea(const PixelRect& area) const {
  if (!bounds().Contains(area)) throw std::out_of_range("pixels outside the picture");
}

}  // namespace platform
