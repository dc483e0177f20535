#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/bitmap.h"
#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace platform {

namespace gl {
class Device;
struct Storage;
}  // namespace gl

enum class TextureFormat { ARGB4444 = 2, RGB24 = 3, ARGB32 = 5, RGB565 = 7 };

/// Textures have no mipmaps, so Trilinear samples as Bilinear does.
enum class TextureFilter { Point = 0, Bilinear = 1, Trilinear = 2 };

/// Something that draws can sample. Texture coordinates run from (0, 0) at the BOTTOM left to (1, 1), and clamp.
///
/// A texture may be made, filled and destroyed on any thread, one thread at a time: it reaches the GPU only when it is
/// first drawn. It need not outlive the draws that use it.
class Texture {
 public:
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  TextureFilter filter() const { return filter_; }
  void SetFilter(TextureFilter filter) { filter_ = filter; }

 protected:
  Texture(int width, int height, TextureFormat format, TextureFilter filter);

  /// The pixels to upload, or null for a texture that lives on the GPU alone.
  virtual const Bitmap* GetSource() const { return nullptr; }
  /// Has rows from `top` up to `bottom` uploaded before the next draw.
  void Invalidate(int top, int bottom);

 private:
  friend class gl::Device;

  int width_;
  int height_;
  TextureFormat format_;
  TextureFilter filter_;
  std::unique_ptr<gl::Storage> storage_;
};

/// A texture that keeps a copy of its pixels in main memory. Pixel positions count from the TOP left, and are checked
/// (std::out_of_range). Written pixels are reduced to what the format holds, and are drawn once applied.
class Texture2D final : public Texture {
 public:
  /// Black, and transparent if the format has alpha.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::ARGB32,
            TextureFilter filter = TextureFilter::Point);
  explicit Texture2D(Bitmap pixels, TextureFormat format = TextureFormat::ARGB32,
                     TextureFilter filter = TextureFilter::Point);

  const Bitmap& pixels() const { return pixels_; }
  /// The bilinear sample at a texture coordinate.
  Color Sample(float u, float v) const;

  void SetPixels(int x, int y, const Bitmap& block);
  void Fill(const PixelRect& area, uint32_t argb);
  /// Publishes what was written. It is cheap: the changed rows are uploaded once, by the next draw.
  void Apply();

 private:
  const Bitmap* GetSource() const override { return &pixels_; }
  void OnWritten(const PixelRect& area);

  Bitmap pixels_;
  int written_top_ = 0;
  int written_bottom_ = 0;
};

/// A texture to draw into, with a 24-bit depth buffer and a stencil buffer. It begins transparent black.
class RenderTexture final : public Texture {
 public:
  static constexpr int MAX_SIDE = Bitmap::MAX_SIDE;

  /// Throws std::length_error for a side below 1 or above MAX_SIDE.
  RenderTexture(int width, int height, TextureFormat format = TextureFormat::ARGB32,
                TextureFilter filter = TextureFilter::Point);
};

}  // namespace platform
