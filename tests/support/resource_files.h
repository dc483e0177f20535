#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/vector.h"
#include "framework/draw/sprite.h"
#include "platform/engine/bitmap.h"

// Writers for the files that a resource set reads.

namespace vomel::test {

/// An animation file of format `version` (0 or 1): the keys of each line.
Bytes SebFile(int version, int frames, const std::vector<std::vector<Sprite>>& lines);

Bytes PngFile(const platform::Bitmap& picture);
Bytes TextFile(std::string_view text);

using NamedFiles = std::vector<std::pair<std::string, Bytes>>;
Bytes ArchiveFile(const NamedFiles& entries);

/// Half a second of a 440 Hz tone that peaks at `TONE_PEAK`.
inline constexpr int TONE_MILLIS = 500;
inline constexpr int TONE_PEAK = 16000;
Bytes ToneFile();

}  // namespace vomel::test
