#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/string.h"
#include "framework/core/vector.h"
#include "framework/render/image.h"
#include "platform/engine/geometry.h"

namespace vomel {

class ImageAtlas;

/// An image's place in an atlas.
struct AtlasRegion {
  ImageAtlas* Atlas = nullptr;
  std::shared_ptr<vomel::Image> Image;
  int X = 0, Y = 0, Width = 0, Height = 0;
  /// The rectangle holds the image's pixels. If not, the image stayed out and kept its texture.
  bool Valid = false;
  /// A hint decided the place, or that the image stays out.
  bool Hint = false;

  bool IsValid() const { return Valid; }
};

/// Packs many small images into one texture, so that they are drawn together. A placed image gives up its own texture.
/// UI thread only, except for the hints; other threads go through ImageAtlasManager.
class ImageAtlas {
 public:
  static constexpr int BSP_WIDTH = 32;
  static constexpr int BSP_HEIGHT = 32;
  /// The gap between placed images.
  static constexpr int MARGIN = 1;

  /// The sides are raised to powers of two. The format is `ARGB32` by default.
  ImageAtlas(int id, int width, int height, Image::Format format = Image::Format::Default,
             Image::Filter filterMode = Image::Filter::Default);
  ImageAtlas(const ImageAtlas&) = delete;
  ImageAtlas& operator=(const ImageAtlas&) = delete;
  ~ImageAtlas();

  /// The atlas texture; null after Dispose.
  const std::shared_ptr<Image>& GetImage() const { return imgAtlas_; }

  /// Places a loaded image, unless it was placed or tried before. The region's `Valid` tells whether it found room.
  const AtlasRegion& ImageToAtlas(Image& image);
  /// Gives an image its own texture back and takes it out.
  void AtlasToImage(Image& image);
  void AtlasToImages();
  /// Takes an image out, without its pixels, and frees its rectangle.
  void RemoveAtlas(Image& image);

  /// Lifts the whole skyline to its highest point, so that placing goes on in a fresh row.
  void RaiseHeightMap();
  /// Forgets all placements, but not the hint.
  void Reset();
  /// Gives the images back, unless the application is ending, and disposes the texture.
  void Dispose();

  /// The layout as text. Images are known by name and size.
  String GetHint() const;
  /// Resets the atlas so that the same images land where the text says. A damaged text is reported and ignored.
  void SetHint(const String& data);

  /// Sorts for packing, in place: tall images first, and those meant for no atlas last.
  static void SortForAtlas(Vector<std::shared_ptr<Image>>& images);

 private:
  using Rect = platform::PixelRect;

  struct HeightPoint {
    int X = 0, Y = 0;
  };
  struct Layout {
    Vector<HeightPoint> heightMap;
    /// By "name,width,height". An x of -1 keeps the image out.
    std::map<String, Rect> regions;
  };

  String WriteHint() const;
  Layout ParseHint(const String& data) const;
  void Pack(AtlasRegion& region);
  bool PackByHint(AtlasRegion& region);
  bool PackOnSkyline(AtlasRegion& region);
  void PackInSpace(AtlasRegion& region, size_t space);
  void MovePixelsIn(AtlasRegion& region, int x, int y);

  /// Visits the grid cells around `area` for as long as `visit` answers true.
  template <typename Visit>
  bool AllCells(const Rect& area, Visit visit);
  void RegistBSP(const Rect& area);
  void UnregistBSP(const Rect& area);
  bool IsFree(const Rect& area);

  int width_;
  int height_;
  std::shared_ptr<Image> imgAtlas_;
  /// Every image placed or tried, oldest first.
  std::vector<std::unique_ptr<AtlasRegion>> regions_;
  /// Rectangles left by images that went.
  std::vector<Rect> spaces_;
  /// The skyline: the corners to try, in order.
  Vector<HeightPoint> heightMap_;
  /// For each cell of a coarse grid, row by row, the reserved rectangles near it.
  std::vector<std::vector<Rect>> bspMap_;
  Layout hint_;
};

/// The atlases, by id. Any thread may call: the work is done on the UI thread, and the caller waits.
class ImageAtlasManager {
 public:
  static constexpr int DEFAULT_SIZE = 512;
  /// Ids come from list files and saves, and the list has a slot for each.
  static constexpr int MAX_ID = 9999;

  static ImageAtlasManager& GetInstance();

  /// Makes atlas `id`. The images of an earlier one get their textures back.
  void CreateImageAtlas(int id, int width, int height, Image::Format format = Image::Format::Default,
                        Image::Filter filterMode = Image::Filter::Default);
  /// Makes sure that atlas `id` exists, and is `size` square if `size` is above 0.
  void CheckAtlas(int id, int size);

  /// The highest id made, plus one.
  int GetAtlasCount() const;
  /// Null for an id that was skipped. Throws for one beyond the count.
  ImageAtlas* GetAtlas(int id) const;

  /// Places one loaded image, making the atlas if need be. Errors are reported, and give `Failure`.
  Image::Result ImageToAtlas(int id, Image& image);
  /// Places a group into at most `max` atlases from `id` on; what does not fit keeps its texture. A `size` below 1
  /// means DEFAULT_SIZE. `hint` is for the first atlas.
  void ImageToAtlas(int id, int max, int size, Vector<std::shared_ptr<Image>> images,
                    const std::optional<String>& hint = std::nullopt);

  /// Gives an image its own texture back and takes it out of its atlas.
  void AtlasToImage(Image& image);
  /// Takes an image out of its atlas, without its pixels.
  void RemoveAtlas(Image& image);

  /// Disposes every atlas. The count stays.
  void Dispose();

 private:
  ImageAtlasManager() = default;

  ImageAtlas* FindAtlas(int id) const;

  Vector<std::unique_ptr<ImageAtlas>> imageAtlas_;
};

}  // namespace vomel
