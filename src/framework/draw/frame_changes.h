#pragma once

#include <memory>
#include <vector>

#include "framework/draw/rectangle.h"
#include "platform/engine/bitmap.h"
#include "platform/engine/geometry.h"

namespace vomel {

class Image;
class ResourceManager;

/// Where the frames of a set's animations differ from the frames that they follow, found while the pictures hold
/// their own pixels, and told to the textures that hold them, again whenever the pictures have moved into atlases: a
/// sprite that takes its next frame is then drawn again only where the two differ.
class FrameChanges {
 public:
  /// Each line of each animation, from every frame to the next and back, where both show a region of the same size
  /// of a picture drawn as it is, one texel to a pixel of its own.
  void Find(const ResourceManager& set);
  /// Tells each texture that holds a frame where it differs from the frames that it follows. UI thread only.
  void Tell() const;
  void Clear() { changes_.clear(); }

  /// Where two regions of the same size differ, counted from their top-left corners: a few rectangles that hold
  /// every pixel that differs, and none where they are the same.
  static std::vector<platform::PixelRect> Differences(const platform::Bitmap& a, const Box& in_a,
                                                      const platform::Bitmap& b, const Box& in_b);

 private:
  struct Change {
    std::weak_ptr<Image> from;
    Box from_area;
    std::weak_ptr<Image> to;
    Box to_area;
    std::vector<platform::PixelRect> differ;
  };
  std::vector<Change> changes_;
};

}  // namespace vomel
