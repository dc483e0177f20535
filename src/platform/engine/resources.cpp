/*
 * Finds a shipped file by its name, first exactly and then by its stem, and reads it whole. Load
 * puts a system error in the log and returns nothing, so its callers see it as a missing file.
 */
#include "platform/engine/resources.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/debug_log.h"
#include "platform/engine/files.h"
#include "platform/engine/paths.h"

namespace platform::resources {
namespace {

namespace fs = std::filesystem;

// Any ".." is refused, even in "a/../b". A zero byte is too, since the system would end the path
// there.
bool StaysInside(const fs::path& name) {
  return name.is_relative() && name.native().find('\0') == std::string::npos &&
         std::none_of(name.begin(), name.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace

std::optional<std::string> Find(const std::string& name) {
  if (!StaysInside(name)) return std::nullopt;
  const fs::path path = fs::path(paths::AssetFolder()) / name;
  std::error_code error;
  if (fs::is_regular_file(path, error)) return path.string();

  // Of several files with that stem the first by name wins, whatever order the folder lists them in.
  std::optional<std::string> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
    // Only the last extension is dropped: "a.tar" finds "a.tar.gz", but "a" does not.
    if (entry.path().stem() != path.filename() || !entry.is_regular_file(error)) continue;
    if (!found || entry.path().native() < *found) found = entry.path().string();
  }
  return found;
}

std::optional<std::vector<uint8_t>> Load(const std::string& name) {
  try {
    const auto path = Find(name);
    return path ? files::Read(*path) : std::nullopt;
  } catch (const std::system_error& error) {
    DebugLog(error.what());
    return std::nullopt;
  }
}

}  // namespace platform::resources
