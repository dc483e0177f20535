/*
 * Works out two absolute folders, one for the player's data and one for the shipped files, and
 * lets either be set by hand. Both strings are shared state under one mutex, and an empty string
 * means that none was set. The data default is worked out anew at each call, so a changed
 * environment shows; the asset folder is searched for once and then kept.
 */
#include "platform/engine/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace platform::paths {
namespace {

namespace fs = std::filesystem;

std::mutex mutex;
std::string dataFolder;
std::string assetFolder;

std::string Normalise(const fs::path& folder) {
  // "/opt/x/../y/" becomes "/opt/y"; the root alone keeps its slash.
  std::string text = fs::absolute(folder).lexically_normal().string();
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

fs::path DataHome() {
  // The XDG rules call a relative value invalid.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    if (user == nullptr) throw std::runtime_error("no home folder; use --data-dir");
    home = user->pw_dir;
  }
  return fs::path(home) / ".local/share";
}

fs::path FindAssetFolder() {
  const fs::path programs = ExecutableFolder();
  const fs::path beside = programs / "assets";
  // Not ../share/orvanta: installed for one user, under ~/.local, that is the player's data folder.
  const fs::path installed = programs / "../share/games/orvanta";
  std::error_code ignored;
  // When neither folder exists the one beside the executable is returned, without an error.
  return !fs::is_directory(beside, ignored) && fs::is_directory(installed, ignored) ? installed : beside;
}

}  // namespace

std::string DataFolder() {
  const std::scoped_lock lock(mutex);
  return dataFolder.empty() ? Normalise(DataHome() / "orvanta") : dataFolder;
}

std::string SetDataFolder(const std::string& folder) {
  const std::scoped_lock lock(mutex);
  return std::exchange(dataFolder, folder.empty() ? folder : Normalise(folder));
}

std::string AssetFolder() {
  const std::scoped_lock lock(mutex);
  if (assetFolder.empty()) assetFolder = Normalise(FindAssetFolder());
  return assetFolder;
}

void SetAssetFolder(const std::string& folder) {
  const std::scoped_lock lock(mutex);
  // Emptying it makes the next AssetFolder search again.
  assetFolder = folder.empty() ? folder : Normalise(folder);
}

std::string ExecutableFolder() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

}  // namespace platform::paths
