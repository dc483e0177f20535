// Image's pixel access.

#include "framework/core/exceptions.h"
#include "framework/host/ui_thread.h"
#include "framework/render/image.h"
#include "framework/render/texture_settings.h"

namespace vomel {
namespace {

using platform::Bitmap;
using platform::Color;

template <typename T, typename Convert>
Vector<T> Unpack(const Bitmap& block, Vector<T> pixels, int off, Convert convert) {
  // An empty block means there was no texture, and the caller's vector goes back as it came.
  if (block.pixels().empty()) return pixels;
  // Only an empty vector is sized here: with off 2 and a 3x2 block it gets 8 elements, of which 2
  // to 7 are written. A vector that is passed in filled must already reach off + width * height.
  if (pixels.IsEmpty()) pixels.Resize(off + block.width() * block.height());
  for (const uint32_t argb : block.pixels()) pixels[off++] = convert(argb);
  return pixels;
}

template <typename T, typename Convert>
Bitmap Pack(int width, int height, const Vector<T>& pixels, int off, Convert convert) {
  Bitmap block(width, height);
  // Rows follow one another without a gap, so pixels must hold width * height elements from off
  // onward.
  for (uint32_t& argb : block.pixels()) argb = convert(pixels[off++]);
  return block;
}

/// Each row samples the lower edge of its span in the source.
Bitmap Resample(const platform::Texture2D& texture, int width, int height, const platform::PixelRect& source) {
  Bitmap result(width, height);
  for (int row = 0; row < height; ++row) {
    // Multiplying before dividing spreads the rounding over the rows: 8 source rows into 3 give y
    // = 2, 5 and 8. v counts from the bottom, so in a texture 8 high the last row samples at v =
    // 0.
    const int y = source.y + source.height * (row + 1) / height;
    const float v = static_cast<float>(texture.height() - y) / static_cast<float>(texture.height());
    for (int column = 0; column < width; ++column) {
      // Columns take the left edge of their span: 8 source columns into 4 give x = 0, 2, 4 and 6.
      const int x = source.x + column * source.width / width;
      result.At(column, row) = texture.Sample(static_cast<float>(x) / static_cast<float>(texture.width()), v).ToArgb();
    }
  }
  return result;
}

}  // namespace

Color Image::GetPixel(int x, int y) const {
  const platform::Texture2D* texture = GetTexture2D();
  // Without a texture every position reads as white.
  return texture != nullptr ? Color::FromArgb(texture->pixels().At(x, y)) : platform::WHITE;
}

Vector<Color> Image::GetPixels(int x, int y, int width, int height, Vector<Color> pixels, int off) const {
  return Unpack(GetNativePixels(x, y, width, height), std::move(pixels), off, Color::FromArgb);
}

// The cast keeps the bits, so opaque red, 0xFFFF0000, comes out as -65536.
Vector<int> Image::GetARGBPixels(int x, int y, int width, int height, Vector<int> pixels, int off) const {
  return Unpack(GetNativePixels(x, y, width, height), std::move(pixels), off,
                [](uint32_t argb) { return static_cast<int>(argb); });
}

void Image::SetPixels(int x, int y, int width, int height, const Vector<Color>& pixels, int off) {
  WriteBlock(x, y, Pack(width, height, pixels, off, [](const Color& color) { return color.ToArgb(); }));
}

void Image::SetARGBPixels(int x, int y, int width, int height, const Vector<int>& pixels, int off) {
  WriteBlock(x, y, Pack(width, height, pixels, off, [](int argb) { return static_cast<uint32_t>(argb); }));
}

// Writing and applying share one UI thread call, so no other UI work comes between them. The
// capture by reference relies on OnUiThread returning after the work is done.
void Image::WriteBlock(int x, int y, const Bitmap& block) {
  OnUiThread([&] {
    SetNativePixels(x, y, block);
    Apply();
  });
}

Bitmap Image::GetNativePixels(int x, int y, int width, int height) const {
  return OnUiThread([&] { return image_ ? GetTexture2D()->pixels().Crop({x, y, width, height}) : Bitmap(); });
}

// The change is left unapplied, so that several blocks can be written before one Apply.
void Image::SetNativePixels(int x, int y, const Bitmap& pixels) {
  OnUiThread([&] {
    if (image_) GetTexture2D()->SetPixels(x, y, pixels);
    // The alpha class stays as it was told or found, but which pixels each half draws is no longer known.
    halves_.reset();
  });
}

void Image::Apply() {
  OnUiThread([this] {
    if (image_) GetTexture2D()->Apply();
  });
}

void Image::Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight) {
  OnUiThread([&] {
    if (atlasRegion_ != nullptr) {
      // untranslated: for developers
      throw InvalidOperationException("アトラス化されています");
    }
    const platform::Texture2D* old = GetTexture2D();
    // Without a texture there is nothing to sample, and the call does nothing.
    if (old == nullptr) return;
    // Resample finishes before SetTexture runs, which matters because old points at the texture
    // being replaced. The new one inherits format and filter.
    SetTexture(std::make_shared<platform::Texture2D>(Resample(*old, width, height, {srcX, srcY, srcWidth, srcHeight}),
                                                     old->format(), old->filter()));
  });
}

void Image::Clear(int color) { Clear(0, 0, width_, height_, color); }

void Image::Clear(int x, int y, int width, int height, int color) {
  platform::Texture2D* texture = GetTexture2D();
  if (texture == nullptr) return;
  // The colour's bits go through unchanged: -1 becomes 0xFFFFFFFF, opaque white.
  texture->Fill({x, y, width, height}, static_cast<uint32_t>(color));
  texture->Apply();
}

// Applies to the present texture and is not remembered: LoadFromSource decodes with the default
// filter again.
void Image::SetFilterMode(Filter filterMode) {
  OnUiThread([&] {
    if (image_) GetTexture2D()->SetFilter(ToTextureFilter(filterMode));
  });
}

}  // namespace vomel
