#pragma once

#include <memory>
#include <vector>

#include "framework/draw/rectangle.h"

namespace vomel {

class Image;

/// Grey copies of image regions. A copy that goes unused expires, and is made again when it is next needed.
class GrayscaleCache {
 public:
  /// The copy of `region` of `source`, whose pixels lie in `holder` (itself or its atlas) from `offset` on.
  /// Null when the region is empty or reaches outside `holder`.
  Image* Find(Image& source, const Box& region, const Image& holder, Point offset);

 private:
  struct GrayscaleImage {
    std::weak_ptr<Image> source;
    Box region;
    std::shared_ptr<Image> image;
  };

  std::vector<GrayscaleImage> copies_;
};

}  // namespace vomel
