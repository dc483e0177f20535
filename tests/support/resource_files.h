#pragma once

#include <vector>

#include "framework/core/vector.h"
#include "framework/draw/sprite.h"
#include "platform/engine/bitmap.h"

// Writers for the files that a resource set reads.

namespace support {

/// An animation file of format `version` (0 or 1): the keys of each line.
vomel::Bytes SebFile(int version, int frames, const std::vector<std::vector<vomel::Sprite>>& lines);

vomel::Bytes PngFile(const platform::Bitmap& picture);

/// Half a second of a 440 Hz tone that peaks at `TONE_PEAK`.
inline constexpr int TONE_MILLIS = 500;
inline constexpr int TONE_PEAK = 16000;
vomel::Bytes ToneFile();

}  // namespace support
