#include "game/view/texture_sheet.h"

#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/render/image.h"
#include "platform/engine/clock.h"
#include "platform/engine/texture.h"

namespace orvanta {

void TextureSheet::Load(const JarInflater& jar) {
  decoding_ = {};
  image_ = nullptr;
  width_ = 0;
  std::optional<Bytes> data = jar.GetData(file_);
  if (!data) return;
  // Under virtual time no thread may run that the clock does not know of; a damaged header fails here, as ever.
  if (platform::Clock::IsVirtual() || Image::GetAreaSize(*data).width <= 0) {
    image_ = Image::Load(*data);
    width_ = image_->GetWidth();
    return;
  }
  width_ = Image::GetAreaSize(*data).width;
  alphaType_ = Image::GetAlphaType(*data);
  decoding_ = std::async(std::launch::async, [bytes = std::move(*data)] {
    return Image::DecodeByteArray(bytes, Image::Format::Default, Image::Filter::Default);
  });
}

const std::shared_ptr<Image>& TextureSheet::GetImage() const {
  if (decoding_.valid()) {
    image_ = std::make_shared<Image>(decoding_.get());
    image_->SetAlphaType(alphaType_);
  }
  return image_;
}

int TextureSheet::GetWidth() const { return width_; }

void TextureSheet::Draw(Graphics& g, const SheetPart& part, const BoxF& to) const {
  Cut(part, to.width, to.height).Draw(g, to);
}

TouchEffect::Picture TextureSheet::Cut(const SheetPart& part, float width, float height) const {
  const std::shared_ptr<Image>& image = GetImage();
  if (!image) throw Exception(String(file_) + " is not loaded");
  const float scale = static_cast<float>(GetWidth()) / nominalWidth_;
  return {image, width, height, scale * part.u, scale * part.v, scale * part.w, scale * part.h};
}

}  // namespace orvanta
