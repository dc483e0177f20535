#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace platform {

/// ARGB pixels in main memory, top row first. Access outside the picture throws std::out_of_range.
class Bitmap {
 public:
  /// No side of a picture or texture is longer, so that a damaged header cannot ask for all memory.
  static constexpr int MAX_SIDE = 8192;

  Bitmap() = default;
  /// Throws std::length_error for a side below 0 or above MAX_SIDE.
  Bitmap(int width, int height, uint32_t argb = 0);
  /// Throws as the constructor does for a size that no picture can have.
  static void CheckSize(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelRect bounds() const { return {0, 0, width_, height_}; }

  uint32_t At(int x, int y) const { return pixels_[IndexOf(x, y)]; }
  uint32_t& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
  std::span<const uint32_t> Row(int y) const;
  std::span<uint32_t> Row(int y);
  std::span<const uint32_t> pixels() const { return pixels_; }
  std::span<uint32_t> pixels() { return pixels_; }

  Bitmap Crop(const PixelRect& area) const;
  /// Replaces the pixels from (x, y) on with `block`, which must fit.
  void Paste(int x, int y, const Bitmap& block);
  void Fill(const PixelRect& area, uint32_t argb);
  void FlipRows();

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  size_t IndexOf(int x, int y) const;
  void CheckArea(const PixelRect& area) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

/// A picture could not be decoded, encoded or written.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PictureSize {
  int width = 0, height = 0;
};

enum class PictureFormat { Unknown, Gif, Png, Jpeg };

/// Recognises a picture file by its first bytes.
PictureFormat DetectPictureFormat(std::span<const uint8_t> file);

/// The size that the header states; 0 x 0 for an unknown format. Throws PictureError for a damaged header, and for a
/// JPEG that is not baseline.
PictureSize ReadPictureSize(std::span<const uint8_t> file);

/// Decodes a PNG, GIF or JPEG file, on any thread. Throws PictureError for anything else, and for damaged or huge ones.
Bitmap DecodePicture(std::span<const uint8_t> file);

std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
void WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace platform
