#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/bitmap.h"
#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace platform {

namespace gl {
class Device;
struct Storage;
}  // namespace gl

/// `Alpha8` keeps only the alpha of white pixels, one byte a pixel on the GPU, for pictures that are all white and
/// only tinted when drawn, such as glyphs. It is not for render targets.
enum class TextureFormat { Alpha8 = 1, ARGB4444 = 2, RGB24 = 3, ARGB32 = 5, RGB565 = 7 };

/// Textures have no mipmaps, so Trilinear samples as Bilinear does.
enum class TextureFilter { Point = 0, Bilinear = 1, Trilinear = 2 };

/// Something that draws can sample. Texture coordinates run from (0, 0) at the BOTTOM left to (1, 1), and clamp.
///
/// A texture may be made, filled and destroyed on any thread, one thread at a time: it reaches the GPU only when it is
/// first drawn. It need not outlive the draws that use it, nor the GPU: what only the GPU holds is read back before the
/// context goes.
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
  /// Pixels whose top-left corner goes at (x, y).
  struct Block {
    int x = 0, y = 0;
    Bitmap pixels;
  };

  Texture(int width, int height, TextureFormat format, TextureFilter filter);

  /// The pixels to upload, or null for a texture that lives on the GPU alone. Asking may make them in main memory.
  virtual const Bitmap* GetSource() const { return nullptr; }
  virtual bool IsTarget() const { return false; }
  /// Has rows from `top` up to `bottom` uploaded before the next draw.
  void Invalidate(int top, int bottom);
  /// Brings back the pixels that ReleaseSource let go, from the GPU. Only the drawing thread can (std::logic_error).
  void RestoreSource() const;

 private:
  friend class gl::Device;

  /// Called once the GPU holds all of the source: frees what main memory need not keep, and says whether it did.
  virtual bool ReleaseSource() const { return false; }
  /// For a texture that is still blank all over but for its blocks, and is held nowhere yet: the colour that its new
  /// GPU storage is to be cleared to before they are uploaded. From then on only the GPU holds its pixels.
  virtual std::optional<Color> TakeBlank() const { return std::nullopt; }
  /// Takes back the pixels that the GPU holds, after ReleaseSource.
  virtual void TakeBackSource(Bitmap /*pixels*/) const {}
  /// After ReleaseSource, what was written and applied since, in order, for upload.
  virtual std::vector<Block> TakeAppliedBlocks() const { return {}; }
  virtual bool IsSourceReleased() const { return false; }

  int width_;
  int height_;
  TextureFormat format_;
  TextureFilter filter_;
  std::unique_ptr<gl::Storage> storage_;
};

/// A texture whose pixels can be read and written in main memory. Pixel positions count from the TOP left, and are
/// checked (std::out_of_range). Written pixels are reduced to what the format holds, and are drawn once applied.
///
/// Once the GPU holds all of them, with nothing written since, main memory lets the pixels go unless KeepPixels asked
/// it not to. Pictures that are only drawn are so held once, not twice. Writes are then kept as blocks until they are
/// uploaded, and reading the pixels reads them back from the GPU first, which only the drawing thread can do
/// (std::logic_error elsewhere). A texture made blank holds no pixels in main memory until they are read: its writes
/// are kept as blocks from the start, and the GPU clears it before they are uploaded.
class Texture2D final : public Texture {
 public:
  /// Black, and transparent if the format has alpha.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::ARGB32,
            TextureFilter filter = TextureFilter::Point);
  explicit Texture2D(Bitmap pixels, TextureFormat format = TextureFormat::ARGB32,
                     TextureFilter filter = TextureFilter::Point);

  const Bitmap& pixels() const;
  /// Keeps a copy of the pixels in main memory, for a texture that is read often.
  void KeepPixels() { keep_pixels_ = true; }
  /// The bilinear sample at a texture coordinate.
  Color Sample(float u, float v) const;

  void SetPixels(int x, int y, const Bitmap& block);
  void Fill(const PixelRect& area, uint32_t argb);
  /// Publishes what was written. It is cheap: the changed rows are uploaded once, by the next draw.
  void Apply();

 private:
  const Bitmap* GetSource() const override { return &pixels(); }
  bool ReleaseSource() const override;
  std::optional<Color> TakeBlank() const override;
  /// The blank picture, reduced to the format.
  Bitmap Blank() const;
  void TakeBackSource(Bitmap pixels) const override;
  std::vector<Block> TakeAppliedBlocks() const override;
  bool IsSourceReleased() const override { return released_; }
  void CheckArea(const PixelRect& area) const;
  void Write(Block block);
  void OnWritten(const PixelRect& area);

  /// Empty while only the GPU holds the pixels, or while they are blank but for the blocks.
  mutable Bitmap pixels_;
  mutable bool released_ = false;
  /// Blank but for the blocks, and held neither here nor on the GPU.
  mutable bool blank_ = false;
  /// While released: what was written, and what was applied and waits for upload.
  mutable std::vector<Block> written_blocks_;
  mutable std::vector<Block> applied_blocks_;
  bool keep_pixels_ = false;
  int written_top_ = 0;
  int written_bottom_ = 0;
};

/// A texture to draw into, with a 24-bit depth buffer and a stencil buffer unless it only takes copies. It begins
/// transparent black.
class RenderTexture final : public Texture {
 public:
  static constexpr int MAX_SIDE = Bitmap::MAX_SIDE;

  enum class Buffers { ColourDepthAndStencil, ColourOnly };

  /// Throws std::length_error for a side below 1 or above MAX_SIDE.
  RenderTexture(int width, int height, TextureFormat format = TextureFormat::ARGB32,
                TextureFilter filter = TextureFilter::Point, Buffers buffers = Buffers::ColourDepthAndStencil);

  Buffers buffers() const { return buffers_; }

 private:
  bool IsTarget() const override { return true; }

  Buffers buffers_;
};

}  // namespace platform
