/*
 * Lists loaded images through weak pointers, and unloads them when they grow too old or the budget
 * is exceeded. EnforceBudget and UnuseExpired first forget the destroyed images, then hand their
 * choices to Evict, which also takes them off the list. Age is the distance between the global
 * check counter and the image's own.
 */
#include "framework/render/image_cache.h"

#include <algorithm>

#include "framework/core/config.h"
#include "framework/core/log.h"

namespace vomel {
namespace {

// Widened before the multiplication, so that the product is not computed in int.
int64_t GetArea(const Image& image) { return int64_t{image.GetWidth()} * image.GetHeight(); }
int64_t GetAge(const Image& image) { return int64_t{Config::checkCount_} - image.checkCount_; }

/// One check of age outweighs 100,000 pixels: large images are dearer to load again.
int64_t GetEvictionScore(const Image& image) { return GetAge(image) * 1000 - GetArea(image) / 100; }

}  // namespace

ImageCache& ImageCache::GetInstance() {
  static ImageCache cache;
  return cache;
}

void ImageCache::Add(Image& image, Cost cost) {
  const auto isImage = [&](const Entry& entry) { return entry.image.lock().get() == &image; };
  // An image already listed keeps its place and cost, and is not marked as used again.
  if (std::ranges::any_of(sourceImageList_, isImage)) return;
  sourceImageList_.push_back({image.weak_from_this(), cost});
  image.MarkUsed();
}

void ImageCache::Remove(const Image& image) {
  std::erase_if(sourceImageList_, [&](const Entry& entry) { return entry.image.lock().get() == &image; });
}

int64_t ImageCache::GetPixels() const {
  int64_t pixels = 0;
  for (const Entry& entry : sourceImageList_) {
    const auto image = entry.image.lock();
    // Images listed as `Free` add no pixels, but still count towards maxCount.
    if (image && entry.cost == Cost::Counted) pixels += GetArea(*image);
  }
  return pixels;
}

void ImageCache::EnforceBudget() {
  // Dead entries would otherwise count towards maxCount and cost live images their place.
  ForgetDestroyed();
  while (IsOverBudget()) {
    const std::shared_ptr<Image> victim = ChooseVictim();
    // With one entry left there is no victim, so the loop ends even if that image alone exceeds
    // the budget.
    if (!victim) return;
    if (Config::USE_UNUSE_CHECK && GetAge(*victim) == 1) Log::Info("[" + victim->GetName() + "] use-unuse");
    Evict(*victim);
  }
}

void ImageCache::UnuseExpired() {
  ForgetDestroyed();
  // Runs backwards because Evict erases the entry, which shifts only those behind it.
  for (size_t i = sourceImageList_.size(); i-- > 0;) {
    const auto image = sourceImageList_[i].image.lock();
    if (image && HasExpired(*image)) Evict(*image);
  }
}

void ImageCache::ForgetDestroyed() {
  std::erase_if(sourceImageList_, [](const Entry& entry) { return entry.image.expired(); });
}

bool ImageCache::IsOverBudget() const {
  // A limit of 0 or less is switched off.
  return (budget_.maxCount > 0 && std::ssize(sourceImageList_) > budget_.maxCount) ||
         (budget_.maxPixels > 0 && GetPixels() > budget_.maxPixels);
}

std::shared_ptr<Image> ImageCache::ChooseVictim() const {
  std::shared_ptr<Image> victim;
  // Leaves out the last entry, the newest. Written as i + 1 so that an empty list does not wrap
  // around.
  for (size_t i = 0; i + 1 < sourceImageList_.size(); ++i) {
    const auto image = sourceImageList_[i].image.lock();
    // Age 3 at 200 by 200 scores 3000 - 400 = 2600 and goes before age 2 at 10 by 10 with 1999. On
    // a tie the older entry goes.
    if (image && (!victim || GetEvictionScore(*image) > GetEvictionScore(*victim))) victim = image;
  }
  return victim;
}

bool ImageCache::HasExpired(const Image& image) const {
  const int own = image.localSourceImageValidateFrames_;
  const int period = own == Image::GLOBAL_PERIOD ? budget_.validateFrames : own;
  // A period of 0 or less means no expiry. With a period of 10, the image expires at age 11.
  return period > 0 && !image.lockExpiration_ && GetAge(image) > period;
}

void ImageCache::Evict(Image& image) {
  if (image.HasSource()) {
    image.Unuse();
  } else {
    image.Dispose();
  }
  // An image in an atlas has nothing to unload, and would otherwise be chosen for ever.
  Remove(image);
}

}  // namespace vomel
