#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace support {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  /// Creates the file and its folders.
  void Write(const std::string& name, std::span<const uint8_t> data) const;
  void WriteText(const std::string& name, const std::string& text) const;

 private:
  std::string path_;
};

/// Serves as the data folder while it lives, so that a test never touches the player's saves.
class TempDataFolder : public TempFolder {
 public:
  TempDataFolder();
  ~TempDataFolder();

 private:
  std::string previous_;
};

/// Serves as the asset folder while it lives. It starts with the shipped settings and font, and nothing in "Data".
class TempAssetFolder : public TempFolder {
 public:
  TempAssetFolder();
  ~TempAssetFolder();

 private:
  std::string previous_;
};

}  // namespace support
