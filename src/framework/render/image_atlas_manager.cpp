/*
 * Keeps the atlases in a list indexed by id and does its work inside OnUiThread. These calls nest,
 * as when CheckAtlas creates an atlas or a group is placed, so OnUiThread must also accept calls
 * from the UI thread itself. Slots may be null for skipped or disposed ids, which is why lookups
 * go through FindAtlas or follow CheckAtlas.
 */
#include "framework/core/caught_errors.h"
#include "framework/core/exceptions.h"
#include "framework/host/ui_thread.h"
#include "framework/render/image_atlas.h"

namespace vomel {
namespace {

/// Moves the images into an atlas, and leaves in the list those for which it had no room.
void PlaceAll(int id, Vector<std::shared_ptr<Image>>& images) {
  // Only `Over` keeps an image in the list. One that failed is dropped like a placed one, and is
  // not tried in the next atlas.
  images.RemoveIf([id](const auto& image) { return !image || image->SetImageAtlasId(id) != Image::Result::Over; });
}

}  // namespace

ImageAtlasManager& ImageAtlasManager::GetInstance() {
  static ImageAtlasManager manager;
  return manager;
}

void ImageAtlasManager::CreateImageAtlas(int id, int width, int height, Image::Format format,
                                         Image::Filter filterMode) {
  OnUiThread([&] {
    if (id < 0 || id > MAX_ID) throw ArgumentException(String("there can be no atlas ") + id);
    // Built before the old atlas is touched, so an exception here leaves that one in place.
    auto atlas = std::make_unique<ImageAtlas>(id, width, height, format, filterMode);
    // Skipped ids get empty slots: making atlas 5 in a list of 2 leaves 2 to 4 null.
    if (id >= imageAtlas_.Size()) imageAtlas_.Resize(id + 1);
    // The destructor alone would drop the regions without giving the images their pixels back.
    if (imageAtlas_[id]) imageAtlas_[id]->Dispose();
    imageAtlas_[id] = std::move(atlas);
  });
}

void ImageAtlasManager::CheckAtlas(int id, int size) {
  OnUiThread([&] {
    if (const ImageAtlas* atlas = FindAtlas(id)) {
      const Image& image = *atlas->GetImage();
      // A size below 1 accepts an existing atlas of any size. Otherwise a different size leads to
      // a replacement.
      if (size < 1 || (image.GetWidth() == size && image.GetHeight() == size)) return;
    }
    const int side = size < 1 ? DEFAULT_SIZE : size;
    CreateImageAtlas(id, side, side);
  });
}

int ImageAtlasManager::GetAtlasCount() const {
  return OnUiThread([this] { return imageAtlas_.Size(); });
}

ImageAtlas* ImageAtlasManager::GetAtlas(int id) const {
  return OnUiThread([&] { return imageAtlas_[id].get(); });
}

ImageAtlas* ImageAtlasManager::FindAtlas(int id) const {
  // Unlike GetAtlas, this gives null for an id beyond the list, and also for an atlas whose
  // texture was disposed.
  return imageAtlas_.HasIndex(id) && imageAtlas_[id] && imageAtlas_[id]->GetImage() ? imageAtlas_[id].get() : nullptr;
}

Image::Result ImageAtlasManager::ImageToAtlas(int id, Image& image) {
  return OnUiThread([&] {
    try {
      CheckAtlas(id, 0);
      const AtlasRegion& region = imageAtlas_[id]->ImageToAtlas(image);
      // `Hint` without `Valid` means that the hint keeps the image out, which is no lack of room.
      return region.Hint || region.Valid ? Image::Result::Success : Image::Result::Over;
    } catch (const std::exception& e) {
      ReportCaught(e, "ImageAtlasManager::ImageToAtlas");
      return Image::Result::Failure;
    }
  });
}

void ImageAtlasManager::ImageToAtlas(int id, int max, int size, Vector<std::shared_ptr<Image>> images,
                                     const std::optional<String>& hint) {
  if (size < 1) size = DEFAULT_SIZE;
  OnUiThread([&] {
    CheckAtlas(id, size);
    // Must come before any image is placed, because SetHint resets the atlas.
    if (hint) imageAtlas_[id]->SetHint(*hint);
    ImageAtlas::SortForAtlas(images);
    for (int current = id;; CheckAtlas(++current, size)) {
      PlaceAll(current, images);
      if (images.IsEmpty()) return;
      imageAtlas_[current]->RaiseHeightMap();
      PlaceAll(current, images);
      // With id 3 and max 2, atlases 3 and 4 are used: at 4 the count 4 - 3 + 1 reaches 2. The
      // first atlas is tried even if max is 0.
      if (images.IsEmpty() || current - id + 1 >= max) return;
    }
  });
}

void ImageAtlasManager::AtlasToImage(Image& image) {
  OnUiThread([&] {
    // The region knows its atlas, so no id is needed. An image without a region is left alone.
    if (image.atlasRegion_ != nullptr) image.atlasRegion_->Atlas->AtlasToImage(image);
  });
}

void ImageAtlasManager::RemoveAtlas(Image& image) {
  OnUiThread([&] {
    if (image.atlasRegion_ != nullptr) image.atlasRegion_->Atlas->RemoveAtlas(image);
  });
}

void ImageAtlasManager::Dispose() {
  OnUiThread([this] {
    for (int id = imageAtlas_.Size() - 1; id >= 0; --id) {
      if (imageAtlas_[id]) imageAtlas_[id]->Dispose();
      // Empties the slot but keeps it, so the ids stay valid indexes.
      imageAtlas_[id].reset();
    }
  });
}

}  // namespace vomel
