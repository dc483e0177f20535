/*
 * Creates uniquely named folders for tests and deletes them on destruction. The two derived
 * classes also redirect a global path for their lifetime and put the previous one back, so nested
 * instances have to end in reverse order.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/engine/files.h"
#include "platform/engine/paths.h"

namespace support {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX") {
  // `mkdtemp` replaces the X's in place, so `path_` holds the real name afterwards.
  if (mkdtemp(path_.data()) == nullptr) throw std::system_error(errno, std::generic_category(), path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, std::span<const uint8_t> data) const {
  platform::files::Write(*this / name, data);
}

void TempFolder::WriteText(const std::string& name, const std::string& text) const {
  platform::files::WriteText(*this / name, text);
}

TempDataFolder::TempDataFolder() : previous_(platform::paths::SetDataFolder(Path())) {}

// Runs before the base destructor removes the folder.
TempDataFolder::~TempDataFolder() { platform::paths::SetDataFolder(previous_); }

TempAssetFolder::TempAssetFolder() : previous_(platform::paths::AssetFolder()) {
  // Links suffice: removing the folder deletes them and leaves their targets alone.
  for (const char* name : {"settings.toml", "font.ttf"})
    std::filesystem::create_symlink(previous_ + "/" + name, *this / name);
  platform::paths::SetAssetFolder(Path());
}

TempAssetFolder::~TempAssetFolder() { platform::paths::SetAssetFolder(previous_); }

}  // namespace support
