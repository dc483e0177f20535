/*
 * Manages a picture's texture and what is known about its pixels. Texture changes go through
 * SetTexture, which keeps the size, the pixel masks and the debug area count in step. GetAlphaType
 * examines the pixels when nothing else tells the class, and for a mixed image it also stores the
 * bit masks that GetHalvesIn searches afterwards. A new texture, a new alpha or a class set from
 * outside drops those masks. Work on shared state is handed to the UI thread.
 */
#include "framework/render/image.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <new>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/draw/graphics.h"
#include "framework/host/ui_thread.h"
#include "framework/render/image_atlas.h"
#include "framework/render/image_cache.h"
#include "framework/render/material.h"
#include "framework/render/optimize_table.h"
#include "framework/render/texture_settings.h"

namespace vomel {
namespace {

/// The size of an image whose file has not been read yet.
constexpr int UNLOADED_SIDE = 240;
constexpr int DECODE_ATTEMPTS = 3;
constexpr int FULL_ALPHA = 255;

// Alpha 0 to 2 counts as cut, 3 to 254 as translucent and 255 as opaque. One translucent pixel
// outweighs any number of cut ones, so cut and translucent pixels together are TRANSPARENT.
// MaskHalves draws its line elsewhere: a pixel of alpha 254 makes an image translucent here, yet
// belongs to the opaque half there.
int ClassifyAlpha(const platform::Bitmap& bitmap) {
  constexpr uint32_t LAST_CUT_ALPHA = 2;  // Below 1 %, which the alpha test drops.
  bool cut = false;
  bool translucent = false;
  bool opaque = false;
  for (const uint32_t pixel : bitmap.pixels()) {
    const uint32_t alpha = pixel >> 24;
    (alpha <= LAST_CUT_ALPHA ? cut : alpha < FULL_ALPHA ? translucent : opaque) = true;
  }
  if (translucent) return opaque ? Image::ALPHATYPE_OPATRANS : Image::ALPHATYPE_TRANSPARENT;
  return cut ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE;
}

}  // namespace

Image::Image() = default;

Image::Image(std::shared_ptr<platform::Texture> texture) { SetTexture(std::move(texture)); }

Image::Image(Bytes src, Format /*format*/, Filter /*filterMode*/) : src_(std::move(src)) {
  // Reads the size from the header without decoding the pixels. It has to use the member, since
  // the parameter has been moved from.
  const platform::PictureSize size = GetAreaSize(*src_);
  width_ = size.width;
  height_ = size.height;
}

Image::Image(String file, String paletteFile, Format format, Filter filterMode)
    : Image(NO_RECORD, NO_RECORD, std::move(file), std::move(paletteFile), format, filterMode) {}

Image::Image(int rsId, int rcId, String file, String paletteFile, Format /*format*/, Filter /*filterMode*/)
    : width_(UNLOADED_SIDE),
      height_(UNLOADED_SIDE),
      file_(std::move(file)),
      paletteFile_(std::move(paletteFile)),
      rsId_(rsId),
      rcId_(rcId) {}

// Releasing the pointer alone would free the texture but leave its area in the debug count.
Image::~Image() { SetTexture(nullptr); }

std::shared_ptr<Image> Image::CreateImage(int width, int height, Format format, Filter filterMode) {
  auto image = std::make_shared<Image>(std::make_shared<platform::Texture2D>(
      width, height, ToTextureFormat(format, Format::RGB24), ToTextureFilter(filterMode)));
  image->isCreateImage_ = true;
  // Set before the cache gets the image, so that it is already locked there.
  image->lockExpiration_ = true;
  OnUiThread([&] { ImageCache::GetInstance().Add(*image, ImageCache::Cost::Counted); });
  return image;
}

std::shared_ptr<Image> Image::Load(const Bytes& data, Format format, Filter filterMode) {
  auto image = std::make_shared<Image>(DecodeByteArray(data, format, filterMode));
  // If the header does not settle the class, it stays unknown and the first GetAlphaType call
  // looks at the pixels.
  image->SetAlphaType(GetAlphaType(data));
  return image;
}

// Tries again at once when memory runs out, and passes on the third such failure. Other errors,
// such as those for a damaged file, leave on the first attempt.
std::shared_ptr<platform::Texture2D> Image::DecodeByteArray(const Bytes& data, Format format, Filter filter) {
  for (int attempt = 1;; ++attempt) {
    try {
      return std::make_shared<platform::Texture2D>(platform::DecodePicture(data), ToTextureFormat(format),
                                                   ToTextureFilter(filter));
    } catch (const std::bad_alloc&) {
      // Another loader may be about to free its own buffers.
      if (attempt == DECODE_ATTEMPTS) throw;
    }
  }
}

Image::Format Image::GetRenderTextureFormat(Format format) {
  return format == Format::ARGB4444 || format == Format::RGB565 ? format : Format::ARGB32;
}

int Image::GetPowerOf2Value(int value) {
  constexpr int LARGEST = 1 << 30;
  // Capped at 2^30, because the next power of two does not fit in an int. 240 gives 256, and 256
  // stays 256.
  return value <= 1 ? value : static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::min(value, LARGEST))));
}

platform::Texture2D* Image::GetTexture2D() const {
  if (IsRenderTarget()) {
    // untranslated: for developers
    throw InvalidOperationException("2Dテクスチャ以外で呼び出されました");
  }
  // Without a texture the dynamic_cast in IsRenderTarget yields null, so this returns null and
  // does not throw.
  return static_cast<platform::Texture2D*>(image_.get());
}

bool Image::IsRenderTarget() const { return dynamic_cast<platform::RenderTexture*>(image_.get()) != nullptr; }

String Image::ToString() const { return "[" + name_ + "] vomel.ulvex.ui.Image"; }

void Image::SetStandardResolution(int width, int height) {
  standardWidth_ = width;
  standardHeight_ = height;
}

int Image::GetAlphaType() {
  // An alpha set for the whole image decides first, whatever class was stored; the stored class
  // counts only at full alpha.
  if (alpha_ == 0) return ALPHATYPE_ALPHATEST;
  if (alpha_ < FULL_ALPHA) return ALPHATYPE_TRANSPARENT;
  if (alphaType_ != ALPHATYPE_UNKNOWN) return alphaType_;
  return OnUiThread([this] {
    // Without pixels the answer is a guess, which must not outlast their loading.
    if (!image_ || IsRenderTarget()) return int{ALPHATYPE_OPAQUE};
    const platform::Bitmap pixels = GetTexture2D()->pixels();
    alphaType_ = ClassifyAlpha(pixels);
    // Made from the same pixels as the class, so the two agree. The other classes get no masks,
    // and GetHalvesIn then answers with the whole area.
    halves_ = alphaType_ == ALPHATYPE_OPATRANS ? MaskHalves(pixels) : nullptr;
    return alphaType_;
  });
}

/// The pixels that each half of a mixed image's drawing changes, as Image::GetHalvesIn tells them.
std::shared_ptr<const Image::HalfMasks> Image::MaskHalves(const platform::Bitmap& bitmap) {
  // The halves test the alpha against 0.99; a pixel of no alpha leaves the target as it was.
  constexpr uint32_t FIRST_OPAQUE_ALPHA = 253;
  auto masks = std::make_shared<HalfMasks>();
  masks->width = bitmap.width();
  masks->height = bitmap.height();
  // Rounded up to whole words: a width of 65 needs two.
  masks->words = (bitmap.width() + 63) / 64;
  const size_t size = static_cast<size_t>(masks->words) * bitmap.height();
  masks->opaque.assign(size, 0);
  masks->translucent.assign(size, 0);
  for (int y = 0; y < bitmap.height(); ++y) {
    const std::span<const uint32_t> row = bitmap.Row(y);
    for (int x = 0; x < bitmap.width(); ++x) {
      const uint32_t alpha = row[x] >> 24;
      if (alpha == 0) continue;
      // Pixel x is bit x % 64 of word x / 64, so x 70 is bit 6 of word 1.
      const size_t word = static_cast<size_t>(y) * masks->words + x / 64;
      (alpha >= FIRST_OPAQUE_ALPHA ? masks->opaque : masks->translucent)[word] |= uint64_t{1} << (x % 64);
    }
  }
  return masks;
}

Image::Halves Image::GetHalvesIn(const Box& area) const {
  // This copy keeps the masks alive until the end of the call, even if halves_ is reset meanwhile.
  const std::shared_ptr<const HalfMasks> masks = halves_;
  if (masks == nullptr) return {.opaqueArea = area, .translucentArea = area};
  const int left = std::max(area.x, 0);
  const int top = std::max(area.y, 0);
  const int right = std::min(area.x + area.width, masks->width);
  const int bottom = std::min(area.y + area.height, masks->height);
  // Each edge lies within the image, whose sides are at most 16 bits.
  const auto key = [](int value) { return static_cast<uint64_t>(std::clamp(value, 0, 0xFFFF)); };
  // The key is made of the clipped edges, so areas that differ only outside the image share an
  // entry: x -5 with width 15 and x 0 with width 10 both span 0 to 10.
  const uint64_t edges = key(left) << 48 | key(top) << 32 | key(right) << 16 | key(bottom);
  if (const auto known = masks->found.find(edges); known != masks->found.end()) {
    const auto& [opaque, translucent] = known->second;
    return {opaque.width > 0, translucent.width > 0, opaque, translucent};
  }
  const auto bounds = [&](const std::vector<uint64_t>& mask) {
    // Starts inside out, so that the first pixel found sets all four edges. If there is none, left
    // stays above right and the result is an empty box.
    Rectangle found{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    // An area wholly outside the image has left at or beyond right; without that test the word
    // loop could still read a word.
    for (int row = top; row < bottom && left < right; ++row) {
      const uint64_t* bits = mask.data() + static_cast<size_t>(row) * masks->words;
      for (int word = left / 64; word <= (right - 1) / 64; ++word) {
        const int from = std::max(left - word * 64, 0);
        const int to = std::min(right - word * 64, 64);
        // Keeps the bits from `from` up to but not including `to`. A shift by 64 is undefined,
        // hence the separate case for a full word. Left 70 and right 80 give bits 6 to 15 of word
        // 1.
        const uint64_t wanted = (to == 64 ? ~uint64_t{0} : (uint64_t{1} << to) - 1) & ~((uint64_t{1} << from) - 1);
        const uint64_t set = bits[word] & wanted;
        if (set == 0) continue;
        // The trailing zeros lead to the first set bit and the leading zeros to the last; right
        // and bottom are exclusive. Bits 6 to 15 of word 1 give left 64 + 6 = 70 and right 64 + 64
        // - 48 = 80.
        found.Set(std::min(found.left, word * 64 + std::countr_zero(set)), std::min(found.top, row),
                  std::max(found.right, word * 64 + 64 - std::countl_zero(set)), row + 1);
      }
    }
    return found.left < found.right ? Box{found.left, found.top, found.Width(), found.Height()} : Box{};
  };
  const Box opaque = bounds(masks->opaque);
  const Box translucent = bounds(masks->translucent);
  // A part cut by a clip differs with every position of what clips it: a few frames' sprites are enough to keep.
  if (masks->found.size() >= HalfMasks::MOST_FOUND) masks->found.clear();
  masks->found.emplace(edges, std::pair(opaque, translucent));
  return {opaque.width > 0, translucent.width > 0, opaque, translucent};
}

void Image::SetAlpha(int alpha) {
  OnUiThread([&] {
    // Throws for a render target. For an unloaded image it is null, and then alpha_ is left
    // unchanged as well.
    platform::Texture2D* texture = GetTexture2D();
    if (texture == nullptr || alpha == alpha_) return;
    alpha_ = alpha;
    platform::Bitmap pixels = texture->pixels();
    const auto alphaBits = static_cast<uint32_t>(std::clamp(alpha, 0, FULL_ALPHA)) << 24;
    for (uint32_t& pixel : pixels.pixels()) pixel = alphaBits | (pixel & 0xFFFFFF);
    texture->SetPixels(0, 0, pixels);
    texture->Apply();
    // Below full alpha the class follows from `alpha_`; at full alpha the pixels are examined again.
    alphaType_ = ALPHATYPE_UNKNOWN;
    halves_.reset();
  });
}

std::unique_ptr<Graphics> Image::GetGraphics() {
  // shared_from_this throws unless a shared_ptr owns the image.
  return OnUiThread([this] { return image_ ? std::make_unique<Graphics>(shared_from_this()) : nullptr; });
}

// A null texture leaves the width and height alone, so an unloaded image still reports its size.
void Image::SetTexture(std::shared_ptr<platform::Texture> texture) {
  image_ = std::move(texture);
  if (image_) {
    width_ = image_->width();
    height_ = image_->height();
    // New pixels; an image whose pixels an atlas took keeps what it knew of them.
    halves_.reset();
  }
  const int area = image_ && Config::COUNT_ENABLE ? width_ * height_ : 0;
  // Adds the difference from what this image counted before: replacing 100 x 50 by 20 x 10 adds
  // 200 - 5000 = -4800.
  Config::createImageArea_ += area - std::exchange(countedArea_, area);
}

void Image::Release() {
  // Keeps the reload source, unlike Dispose.
  OnUiThread([this] { SetTexture(nullptr); });
}

void Image::Dispose() {
  OnUiThread([this] {
    const auto self = weak_from_this().lock();  // An atlas may be the last owner.
    Unload();
    optimize_.reset();
    src_.reset();
    file_.reset();
    paletteFile_.Clear();
    textRenderTasks_.Clear();
    balloonRenderTasks_.Clear();
    // Set by hand, since dropping a texture does not reset the size.
    width_ = height_ = 0;
    isDisposed_ = true;
  });
}

void Image::LoadOptimize(const Bytes& data, const Vector<std::shared_ptr<Image>>& images) {
  // The table is built before the old one is replaced, so an error leaves the old one in place.
  optimize_ = std::make_unique<OptimizeTable>(data, images);
}

Image::Result Image::SetImageAtlasId(int id) {
  return OnUiThread([&] {
    // Holds the image while it leaves its old atlas. Unlike shared_from_this, lock gives null when
    // no shared_ptr owns the image.
    const auto self = weak_from_this().lock();
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    // Cleared first, so that loading does not place the image in its old atlas only to have it taken out again.
    imageAtlasId_ = NO_ATLAS;
    CheckUse();
    atlases.AtlasToImage(*this);
    // Stored before the placement is tried, so it names the intended atlas even if the result is
    // Failure or Over.
    imageAtlasId_ = id;
    if (id == NO_ATLAS) return Result::Success;
    return image_ ? atlases.ImageToAtlas(id, *this) : Result::Failure;
  });
}

const AtlasRegion* Image::GetAtlasRegion() const {
  // Hides a region that is set but not valid, so callers need to test for null alone.
  return atlasRegion_ != nullptr && atlasRegion_->Valid ? atlasRegion_ : nullptr;
}

}  // namespace vomel
