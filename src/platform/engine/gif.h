#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/bitmap.h"

namespace platform {

/// Decodes the first frame of a GIF file whose stated size has been checked. Use DecodePicture.
///
/// Written out here because SDL_image's GIF reader corrupts the heap on damaged files, and pictures are downloaded.
Bitmap DecodeGif(std::span<const uint8_t> file);

}  // namespace platform
