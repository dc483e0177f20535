#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The shipped files, by their path below the asset folder ("Data/system.dat", "font.ttf"). A name may leave out the
/// file's last extension. Names that would leave the asset folder find nothing. Safe on any thread.
namespace platform::resources {

/// The file's full path.
std::optional<std::string> Find(const std::string& name);
/// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::vector<uint8_t>> Load(const std::string& name);

}  // namespace platform::resources
