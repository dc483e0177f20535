#pragma once

#include <string>

/// Where the program's files are. Folders are absolute and have no trailing slash.
namespace platform::paths {

/// The folder of saves, preferences and the player's settings: `$XDG_DATA_HOME/orvanta`, or
/// `~/.local/share/orvanta`, unless it was set. It is created by the first write, not by this call.
std::string DataFolder();
/// For `--data-dir` and tests; call it before anything is read. An empty folder restores the default. Returns the
/// folder that was set before, empty when none was.
std::string SetDataFolder(const std::string& folder);

/// The shipped, read-only files: `assets` beside the executable, or `../share/games/orvanta` when installed.
std::string AssetFolder();
void SetAssetFolder(const std::string& folder);

std::string ExecutableFolder();

}  // namespace platform::paths
