/*
 * Makes grey copies of image regions on the CPU and keeps them for reuse. `Find` returns a live
 * copy of the same source and region, or else checks the region against the holder, drops disposed
 * copies and makes a new one.
 */
#include "framework/draw/grayscale_cache.h"

#include "framework/render/image.h"

namespace vomel {
namespace {

constexpr int CHECKS_UNTIL_EXPIRY = 20;

std::shared_ptr<Image> MakeGrayCopy(const Image& holder, const Box& area) {
  platform::Bitmap pixels = holder.GetNativePixels(area.x, area.y, area.width, area.height);
  for (uint32_t& pixel : pixels.pixels()) {
    // The plain mean, rounded down, with alpha kept: 0x80FF8001 has (255 + 128 + 1) / 3 = 128 and
    // becomes 0x80808080.
    const uint32_t gray = ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3;
    pixel = (pixel & 0xFF000000) | gray * 0x010101;
  }
  auto copy = Image::CreateImage(area.width, area.height, Image::Format::ARGB32);
  copy->SetNativePixels(0, 0, pixels);
  copy->Apply();
  copy->SetExpiration(true, CHECKS_UNTIL_EXPIRY);
  return copy;
}

}  // namespace

Image* GrayscaleCache::Find(Image& source, const Box& region, const Image& holder, Point offset) {
  for (const GrayscaleImage& copy : copies_) {
    // An expired source locks to null, so a new image at the same address never matches its
    // copies.
    if (copy.region == region && copy.source.lock().get() == &source && !copy.image->IsDisposed()) {
      copy.image->MarkUsed();
      return copy.image.get();
    }
  }

  const Box area{region.x + offset.x, region.y + offset.y, region.width, region.height};
  const Rectangle edges = area.ToEdges();
  if (area.width <= 0 || area.height <= 0 || edges.left < 0 || edges.top < 0 || edges.right > holder.GetWidth() ||
      edges.bottom > holder.GetHeight()) {
    return nullptr;
  }
  std::erase_if(copies_, [](const GrayscaleImage& copy) { return copy.image->IsDisposed(); });
  copies_.push_back({source.weak_from_this(), region, MakeGrayCopy(holder, area)});
  return copies_.back().image.get();
}

}  // namespace vomel
