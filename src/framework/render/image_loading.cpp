// Image's loading on demand and expiry.

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/jar_inflater.h"
#include "framework/core/log.h"
#include "framework/core/storage.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/ui_thread.h"
#include "framework/render/image.h"
#include "framework/render/image_atlas.h"
#include "framework/render/image_cache.h"
#include "platform/engine/texture.h"

namespace vomel {

// Loads only while there is no texture, so repeated calls cost nothing; a failed load leaves
// image_ null and the next call tries again.
void Image::Use() {
  OnUiThread([this] {
    if (!image_ && HasSource()) LoadFromSource();
  });
}

// A texture that was neither created nor loaded from a source is kept, as LoadFromSource could not
// bring it back.
void Image::Unuse() {
  OnUiThread([this] {
    if (image_ && (isCreateImage_ || HasSource())) Unload();
  });
}

// A place in an atlas counts as loaded. Exceptions from the load are reported and go no further,
// so the caller carries on without a texture.
void Image::CheckUse() {
  if (image_ || GetAtlasRegion() != nullptr) return;
  try {
    Use();
  } catch (const std::exception& e) {
    ReportCaught(e, "imageCheckUse");
  }
}

void Image::MarkUsed() { checkCount_ = Config::checkCount_; }

void Image::SetExpiration(bool yes, int validateFrames) {
  // Every other image is listed when it is made or loaded.
  if (!HasSource() && !isCreateImage_) {
    if (!yes) ImageCache::GetInstance().Remove(*this);
    if (yes && image_) ImageCache::GetInstance().Add(*this, ImageCache::Cost::Free);
  }
  // The flag is stored inverted: SetExpiration(false, n) locks the image.
  lockExpiration_ = !yes;
  localSourceImageValidateFrames_ = validateFrames;
}

void Image::UnuseExpirationImages() { ImageCache::GetInstance().UnuseExpired(); }

void Image::SetBudget(const Budget& budget) {
  OnUiThread([&] { ImageCache::GetInstance().SetBudget(budget); });
}

int64_t Image::GetSourceImagePixels() { return ImageCache::GetInstance().GetPixels(); }

void Image::LoadFromSource() {
  const std::optional<Bytes> read = src_ ? std::nullopt : ReadPicture();
  // Bytes held in src_ win over the file, and the reference avoids copying them. Without src_,
  // file_ must be set, since it is dereferenced both in ReadPicture and in the log line; Use
  // checks HasSource first.
  const std::optional<Bytes>& data = src_ ? src_ : read;
  if (!data) {
    Log::Info("Image.use() 失敗 [" + name_ + "] file=" + *file_);
    return;
  }

  auto texture = DecodeByteArray(*data, Format::Default, Filter::Default);
  if (file_ && !optimize_) {
    if (const auto table = ReadSourceFile(GetOptionFile(*file_))) LoadOptimize(*table);
  }
  // A class that was told or found earlier survives a reload.
  if (alphaType_ == ALPHATYPE_UNKNOWN) alphaType_ = GetAlphaType(*data);
  // Decoded again from the same source, the pixels are those that the masks of the halves were found in.
  std::shared_ptr<const HalfMasks> masks = halves_;
  SetTexture(std::move(texture));
  halves_ = std::move(masks);

  // The image is marked and listed before the budget is enforced, so the check already takes its
  // pixels into account.
  MarkUsed();
  ImageCache::GetInstance().Add(*this, ImageCache::Cost::Counted);
  ImageCache::GetInstance().EnforceBudget();
  if (imageAtlasId_ != NO_ATLAS) ImageAtlasManager::GetInstance().ImageToAtlas(imageAtlasId_, *this);
}

std::optional<Bytes> Image::ReadPicture() const {
  std::optional<Bytes> picture = ReadSourceFile(*file_);
  if (picture && !paletteFile_.IsEmpty()) {
    // The palette is written into the encoded bytes, so this has to happen before decoding.
    // Without a palette file the picture keeps its own colours.
    if (const auto palette = ReadSourceFile(paletteFile_)) OverwritePaletteData(*picture, *palette);
  }
  return picture;
}

std::optional<Bytes> Image::ReadSourceFile(const String& name) const {
  // A record id sends the lookup to its jar alone, with no fallback to the media assets.
  if (rsId_ != NO_RECORD) return ResourceManager::OpenJarCache(rsId_, rcId_).GetData(name);
  if (!Storage::Exists(Storage::MEDIA_ASSETS, name)) return std::nullopt;
  return Storage::Read(Storage::MEDIA_ASSETS, name);
}

// The source, alpha class and optimize table stay, so Use can load the image again.
void Image::Unload() {
  SetTexture(nullptr);
  ImageCache::GetInstance().Remove(*this);
  ImageAtlasManager::GetInstance().RemoveAtlas(*this);
}

}  // namespace vomel
