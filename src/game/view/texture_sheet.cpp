#include "game/view/texture_sheet.h"

#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/render/image.h"

namespace orvanta {

void TextureSheet::Load(const JarInflater& jar) {
  const std::optional<Bytes> data = jar.GetData(file_);
  image_ = data ? Image::Load(*data) : nullptr;
}

int TextureSheet::GetWidth() const { return image_ ? image_->GetWidth() : 0; }

void TextureSheet::Draw(Graphics& g, const SheetPart& part, const BoxF& to) const {
  Cut(part, to.width, to.height).Draw(g, to);
}

TouchEffect::Picture TextureSheet::Cut(const SheetPart& part, float width, float height) const {
  if (!image_) throw Exception(String(file_) + " is not loaded");
  const float scale = static_cast<float>(GetWidth()) / nominalWidth_;
  return {image_, width, height, scale * part.u, scale * part.v, scale * part.w, scale * part.h};
}

}  // namespace orvanta
