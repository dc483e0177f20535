#pragma once

#include "framework/render/image.h"
#include "platform/engine/texture.h"

namespace vomel {

// An image's formats and filters are numbered as the platform's.

inline platform::TextureFormat ToTextureFormat(Image::Format format, Image::Format byDefault = Image::DEFAULT_FORMAT) {
  return static_cast<platform::TextureFormat>(format == Image::Format::Default ? byDefault : format);
}

inline platform::TextureFilter ToTextureFilter(Image::Filter filter) {
  return static_cast<platform::TextureFilter>(filter == Image::Filter::Default ? Image::DEFAULT_FILTER : filter);
}

}  // namespace vomel
