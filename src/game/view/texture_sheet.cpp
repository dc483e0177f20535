#include "game/view/texture_sheet.h"

#include <algorithm>
#include <cmath>

#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/jar_inflater.h"
#include "framework/render/image.h"
#include "platform/engine/clock.h"
#include "platform/engine/texture.h"

namespace orvanta {
namespace {

/// How many checks the whole sheet's pixels stay after the last part was cut, for the other parts of the same frames.
constexpr int WHOLE_KEPT_CHECKS = 20;

}  // namespace

void TextureSheet::Load(const JarInflater& jar) {
  decoding_ = {};
  whole_ = nullptr;
  parts_.clear();
  width_ = 0;
  data_ = {};
  std::optional<Bytes> data = jar.GetData(file_);
  if (!data) return;
  alphaType_ = Image::GetAlphaType(*data);
  // Under virtual time no thread may run that the clock does not know of; a damaged header fails here, as ever.
  if (platform::Clock::IsVirtual() || Image::GetAreaSize(*data).width <= 0) {
    whole_ = Image::DecodeByteArray(*data, Image::Format::Default, Image::Filter::Default);
    width_ = whole_->width();
  } else {
    width_ = Image::GetAreaSize(*data).width;
    decoding_ = std::async(std::launch::async, [bytes = *data] {
      return Image::DecodeByteArray(bytes, Image::Format::Default, Image::Filter::Default);
    });
  }
  wholeUsed_ = Config::checkCount_;
  data_ = std::move(*data);
}

int TextureSheet::GetWidth() const { return width_; }

void TextureSheet::SetNominalWidth(int width) {
  nominalWidth_ = width;
  // The parts lie elsewhere on the sheet now.
  parts_.clear();
}

const platform::Texture2D& TextureSheet::GetWhole() const {
  if (decoding_.valid()) whole_ = decoding_.get();
  if (!whole_) whole_ = Image::DecodeByteArray(data_, Image::Format::Default, Image::Filter::Default);
  // The parts are drawn as the whole sheet was, in its alpha class.
  if (alphaType_ == Image::ALPHATYPE_UNKNOWN) alphaType_ = std::make_shared<Image>(whole_)->GetAlphaType();
  wholeUsed_ = Config::checkCount_;
  return *whole_;
}

const TextureSheet::Held& TextureSheet::GetPart(const SheetPart& part, float scale) const {
  if (whole_ && !decoding_.valid() && Config::checkCount_ - wholeUsed_ > WHOLE_KEPT_CHECKS) whole_ = nullptr;
  const std::array<int, 4> key = {part.u, part.v, part.w, part.h};
  if (const auto found = parts_.find(key); found != parts_.end()) return found->second;

  const platform::Texture2D& whole = GetWhole();
  // A pixel more on each side, so that a sample that rounds past the part's edge meets what the sheet holds there.
  const auto edge = [scale](int at, int more) { return static_cast<int>(std::floor(scale * at)) + more; };
  const int left = std::max(0, edge(part.u, -1));
  const int top = std::max(0, edge(part.v, -1));
  const int right = std::min(whole.width(), static_cast<int>(std::ceil(scale * (part.u + part.w))) + 1);
  const int bottom = std::min(whole.height(), static_cast<int>(std::ceil(scale * (part.v + part.h))) + 1);
  const platform::PixelRect area{left, top, std::max(1, right - left), std::max(1, bottom - top)};
  auto image = std::make_shared<Image>(
      std::make_shared<platform::Texture2D>(whole.pixels().Crop(area), whole.format(), whole.filter()));
  image->SetAlphaType(alphaType_);
  image->SetName(String(file_));
  return parts_.emplace(key, Held{std::move(image), area}).first->second;
}

void TextureSheet::Draw(Graphics& g, const SheetPart& part, const BoxF& to) const {
  Cut(part, to.width, to.height).Draw(g, to);
}

TouchEffect::Picture TextureSheet::Cut(const SheetPart& part, float width, float height) const {
  if (width_ == 0) throw Exception(String(file_) + " is not loaded");
  const float scale = static_cast<float>(GetWidth()) / nominalWidth_;
  const Held& held = GetPart(part, scale);
  return {held.image,     width,         height, scale * part.u - held.area.x, scale * part.v - held.area.y,
          scale * part.w, scale * part.h};
}

}  // namespace orvanta
