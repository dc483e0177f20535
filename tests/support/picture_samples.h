#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/files.h"
#include "platform/engine/paths.h"

namespace support {

/// A file of tests/data/pictures. "corners.gif" and "corners.png" are 2 x 2 and indexed: red, green, then blue,
/// transparent. "orange.jpg" and "orange_progressive.jpg" are 24 x 16, all (200, 100, 50). "noise.gif" and "noise.png"
/// hold the same pixels.
inline std::vector<uint8_t> PictureSample(const std::string& name) {
  return platform::files::Read(platform::paths::ExecutableFolder() + "/test-files/data/pictures/" + name).value();
}

}  // namespace support
