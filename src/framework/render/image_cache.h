#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/render/image.h"

namespace vomel {

/// The loaded images that may expire or be evicted. It does not keep them alive. For Image alone, on the UI thread.
class ImageCache {
 public:
  /// Whether an image's pixels count against the budget.
  enum class Cost { Counted, Free };

  static ImageCache& GetInstance();

  /// Lists the image as the newest, unless it is listed, and then marks it as used.
  void Add(Image& image, Cost cost);
  void Remove(const Image& image);

  void SetBudget(const Image::Budget& budget) { budget_ = budget; }
  int64_t GetPixels() const;
  /// Evicts images, never the newest, until the budget is kept.
  void EnforceBudget();
  void UnuseExpired();

 private:
  struct Entry {
    std::weak_ptr<Image> image;
    Cost cost;
  };

  ImageCache() = default;

  void ForgetDestroyed();
  bool IsOverBudget() const;
  std::shared_ptr<Image> ChooseVictim() const;
  bool HasExpired(const Image& image) const;
  void Evict(Image& image);

  /// Oldest first.
  std::vector<Entry> sourceImageList_;
  Image::Budget budget_;
};

}  // namespace vomel
